/*
 * Shows the console's log in a window over the upper half of the screen. `Create` builds the
 * window, with a header, a close button and a scrolling column, and closes any view already open.
 * From then on `Update` compares the console's running total with the one it last saw, adds a row
 * for each new line and drops the oldest rows. It stays at the newest line unless the reader has
 * scrolled away.
 */
#include "engine/ui/ConsoleView.h"

#include "engine/core/Console.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace fk {
namespace {

constexpr int windowOrder = 20000;
// Limits both the rows added in one update and the rows kept after it.
constexpr std::size_t mostLines = 200;
constexpr float notchHeight = 60;
constexpr float headerHeight = 120;
constexpr float margin = 24;
constexpr float closeWidth = 240;

constexpr TextStyle lineStyle{.size = 34,
                              .weight = FontWeight::Bold,
                              .align = TextAlign::Left,
                              .verticalAlign = VerticalAlign::Top,
                              .wrap = true,
                              .outline = 0,
                              .shadow = 0};

Color ColorOf(LogType type) {
    if (type == LogType::Log)
        return Color::Hex(0xe4e0f4);
    return type == LogType::Warning ? Color::Hex(0xffd24a) : Color::Hex(0xff6b78);
}

/// Returns the close button.
Button& AddHeader(GameObject& window) {
    // Insets are measured from the window's edges, so the header gets its height from what is left
    // below it. A window 900 high leaves 900 - 60 - 120 = 720 there.
    const float below = RectOf(window).Size().y - notchHeight - headerHeight;
    GameObject& header = CreateStretched(window, "Header", {margin, notchHeight, margin, below});
    header.AddComponent<Label>("Console", TextStyle{.size = 56, .align = TextAlign::Left});

    GameObject& close =
        CreateStretched(header, "Close", {.left = RectOf(header).Size().x - closeWidth, .bottom = margin / 2});
    // The button has no look of its own, so this image is both what is seen and what takes the
    // tap.
    close.AddComponent<Image>(nullptr, Color::Hex(0xd93a5b));
    CreateStretched(close, "Text").AddComponent<Label>("Close");
    return close.AddComponent<Button>();
}

} // namespace

ConsoleView& ConsoleView::Create(GameObject& parent) {
    for (const Ref<ConsoleView>& open : FindComponents<ConsoleView>())
        open->Close();

    const World::Wiring wiring;
    GameObject& screen = CreateOverlayCanvas(parent, "Console", windowOrder).gameObject();
    screen.KeepAcrossScenes();
    auto& view = screen.AddComponent<ConsoleView>();

    GameObject& window = CreateStretched(screen, "Window", {.bottom = screenSize.y / 2});
    // As a raycast target the background takes taps that miss the button, so they do not reach an
    // overlay behind.
    window.AddComponent<Image>(nullptr, Color::Hex(0x140e22, 0.95f)).raycastTarget = true;
    AddHeader(window).onClick.Add(view, &ConsoleView::Close);

    view.scroll =
        MakeScrollView(CreateStretched(window, "Lines", {margin, notchHeight + headerHeight, margin, margin}));
    view.scroll->content->gameObject().AddComponent<LinearLayout>(Axis::Vertical, /*spacing=*/8.0f).fitHeight = true;
    return view;
}

void ConsoleView::Update() {
    const auto unseen = static_cast<std::size_t>(console::Written() - std::exchange(seen, console::Written()));
    if (unseen == 0)
        return;
    const RectTransform& content = *scroll->content;
    // Decided before any row is added, since new rows change both the height and the position. A
    // list that still fits its view counts as following.
    const bool following = scroll->NormalizedPosition() < 0.01f || content.Size().y <= RectOf(*scroll).Size().y;

    for (std::size_t i = console::Count() - std::min({unseen, console::Count(), mostLines}); i < console::Count(); ++i)
        AddLine(i);
    const auto& lines = content.gameObject().Children();
    // The oldest rows come first. Adding to `i`, rather than subtracting from the unsigned size,
    // keeps a list shorter than the limit from wrapping round to a huge number.
    for (std::size_t i = 0; i + mostLines < lines.size(); ++i)
        lines[i]->Destroy();

    // The rows need their heights before the scroll position is set, or the end would be measured
    // without them.
    ui::UpdateLayout();
    if (following)
        scroll->SetNormalizedPosition(0);
}

void ConsoleView::AddLine(std::size_t index) {
    const console::Line& line = console::At(index);
    GameObject& row = scroll->content->gameObject().CreateChild<RectTransform>("Line");
    // The text wraps, so its height depends on this width.
    RectOf(row).SetWidth(scroll->content->Size().x);
    row.AddComponent<Label>(line.text, lineStyle).color = ColorOf(line.type);
    row.AddComponent<FitToText>(Axis::Vertical);
}

} // namespace fk
