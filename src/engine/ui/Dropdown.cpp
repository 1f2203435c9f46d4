/*
 * Keeps one option of a list chosen and builds the pop-up from which another is picked. A click
 * creates a new overlay canvas under the world's root, with a screen-wide button behind a
 * scrolling column of rows. A tap on a row goes through SetValue and then Close, while a tap
 * elsewhere goes straight to Close. The caption label must be assigned before Awake, since
 * SetValue writes to it unconditionally.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace fk {
namespace {

constexpr int listOrder = 30000;
constexpr float rowHeight = 104;
constexpr float mostRowsShown = 7.5f;
constexpr float margin = 14;

/// Hangs the list below the box, or stands it on top where there is no room for that.
void PlaceList(RectTransform& list, const RectTransform& box, std::size_t rows) {
    const std::array<Vec3, 4> corners = box.WorldCorners();
    const Rect area{corners[0], corners[2]};
    const float height = std::min(static_cast<float>(rows), mostRowsShown) * rowHeight + 2 * margin;
    // The space below the box is its lower edge's height above y = 0. Three rows need 3 * 104 + 2
    // * 14 = 340, so a box whose lower edge is at 300 gets its list on top; from eight rows on,
    // the height stays at 808.
    const bool below = area.min.y >= height;
    list.SetPivot({0, below ? 1 : 0});
    list.SetSize({area.Size().x, height});
    list.SetPosition({area.min.x, below ? area.min.y : area.max.y, 0});
}

} // namespace

void Dropdown::SetOptions(std::vector<Option> list) {
    // The rows of an open list carry indices into the old options, so the list has to go before
    // these are replaced.
    Close();
    options = std::move(list);
    SetValue(0);
}

void Dropdown::SetValue(int index) {
    // With no options the upper bound is still 0, so the value becomes 0 and the caption is
    // emptied below.
    value = std::clamp(index, 0, std::max(static_cast<int>(options.size()) - 1, 0));
    const Option chosen = options.empty() ? Option() : options[value];
    captionText->text = chosen.text;
    if (captionImage) {
        captionImage->sprite = chosen.image;
        captionImage->SetEnabled(chosen.image != nullptr);
    }
}

void Dropdown::Awake() {
    MakeRaycastTarget(gameObject());
    SetValue(value);
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    const World::Wiring wiring;
    GameObject& screen = CreateOverlayCanvas(World::Current().Root(), "Dropdown list", listOrder).gameObject();
    openList = screen;
    screen.AddComponent<Image>(nullptr, Color::clear);
    screen.AddComponent<Button>().onClick.Add(*this, &Dropdown::Close);

    GameObject& panel = screen.CreateChild<RectTransform>("Panel");
    PlaceList(RectOf(panel), RectOf(*this), options.size());
    panel.AddComponent<Image>(listSprite, listColor);

    GameObject& view = CreateStretched(panel, "Options", Padding::All(margin));
    GameObject& rows = MakeScrollView(view).content->gameObject();
    rows.AddComponent<LinearLayout>(Axis::Vertical).fitHeight = true;
    for (int i = 0; i < std::ssize(options); ++i)
        AddRow(rows, i);
}

void Dropdown::Close() {
    if (openList)
        openList->Destroy();
}

void Dropdown::AddRow(GameObject& parent, int index) {
    const Option& option = options[index];
    GameObject& row = CreateStretched(parent, option.text);
    // Anchored to both upper corners, the row follows the column's width while its height stays
    // fixed.
    RectOf(row).SetAnchors({0, 1}, {1, 1});
    RectOf(row).SetHeight(rowHeight);
    row.AddComponent<Image>(nullptr, Color::white.WithAlpha(index == value ? 0.18f : 0));
    row.AddComponent<Button>().onClick.Add(*this, [this, index] {
        SetValue(index);
        Close();
    });

    if (option.image) {
        // Leaves a square at the left: in a row 500 wide the right margin is 410, so the icon is
        // 500 - 14 - 410 = 76 wide, as high as 104 less two margins.
        const float right = RectOf(row).Size().x - rowHeight + margin;
        GameObject& icon = CreateStretched(row, "Image", {margin, margin, right, margin});
        icon.AddComponent<Image>(option.image).preserveAspect = true;
    }

    TextStyle style = captionText->style;
    style.align = TextAlign::Left;
    style.minSize = style.size / 2;
    const Padding aroundText{.left = option.image ? rowHeight : margin, .right = margin};
    CreateStretched(row, "Text", aroundText).AddComponent<Label>(option.text, style);
}

} // namespace fk
