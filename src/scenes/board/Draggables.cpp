#include "scenes/board/Draggables.h"

#include "engine/physics/Collider.h"
#include "game/board/ExtraSlot.h"
#include "game/board/Fret.h"
#include "game/board/SequencerItem.h"
#include "game/core/FX.h"
#include "scenes/board/DrawingOrder.h"
#include "scenes/combat/Effects.h"
#include "scenes/theme/WorldPieces.h"

namespace fk {

using namespace board;

namespace {

/// How far a brick's face stands out until a fret presses it.
constexpr Vec2 raised{0, 0.05f};

// Within a brick, what is made later draws in front. Frets come and go, so what covers them needs an order.
constexpr Sorting overFrets{.order = 1};
constexpr Sorting overIcon{.order = 2};

Fret& BuildFret(GameObject& parent) {
    GameObject& object = Node(parent, "Fret");
    auto& fret = object.AddComponent<Fret>();
    fret.visual = Art(object, "board/fret", {.size = {0.13f, 1}});
    // Stops short of the brick's outline.
    fret.visual->transform().SetLocalScale({1, 0.9f, 1});
    fret.peg = Art(object, "board/fret_peg", {.sorting = overIcon}).transform();
    return fret;
}

void BuildLevelLabel(SequencerItem& brick, GameObject& look) {
    GameObject& holder = Node(look, "Level");
    brick.levelTextCartel = holder.transform();
    // Set from the right, so that "MAX" grows into the brick.
    brick.levelText = Caption(holder, "1", {-0.1f, -0.03f},
                              {.size = 34, .align = TextAlign::Right, .minSize = 22, .outline = 0.15f}, overIcon);
    brick.levelText->box = {56, 44};
}

} // namespace

SequencerItem& BuildBrick(GameObject& parent) {
    GameObject& object = Node(parent, "Brick");
    auto& brick = object.AddComponent<SequencerItem>();
    brick.sorting = object.AddComponent<SortingGroup>(pieceOrder);
    GameObject& look = Node(object, "Look");
    brick.look = look.transform();

    brick.backgroundSide = Art(look, "board/brick_body", {.at = {0, -0.02f}});
    brick.background = Art(look, "board/brick_body", {.at = raised});
    brick.backgroundSprite = brick.background;
    brick.gloss = Art(brick.background->gameObject(), "board/brick_gloss");
    // Sets a blue minion off from its blue brick.
    Art(brick.background->gameObject(), "ui/glow", {.size = Vec2(1.15f), .color = Color::white.WithAlpha(0.7f)});
    brick.flashedBackground = Art(brick.background->gameObject(), "ui/round_small");
    brick.fretVisualsParent = Node(look, "Frets", raised);
    brick.fretPrefab = BuildFret;
    brick.borders = Art(look, "board/brick_outline", {.at = raised, .sorting = overFrets});
    brick.itemIcon = Node(look, "Icon", raised).AddComponent<SpriteRenderer>(nullptr, overFrets);
    brick.itemIcon->pivot = Vec2(0.5f);
    BuildLevelLabel(brick, look);

    brick.mergeFX = HoldEffect(Node(object, "Merge effect"), BuildMergeEffect);
    return brick;
}

ExtraSlot& BuildExtraSlot(GameObject& parent) {
    GameObject& object = Node(parent, "Extra slot");
    auto& extraSlot = object.AddComponent<ExtraSlot>();
    extraSlot.sorting = object.AddComponent<SortingGroup>(pieceOrder);
    GameObject& look = Node(object, "Look");
    extraSlot.look = look.transform();

    GameObject& cells = Node(look, "Cells");
    extraSlot.backgroundSprite = Art(cells, "ui/outline_small");
    extraSlot.backgroundMargin = Vec2(0.1f);
    extraSlot.slotSprite = Art(cells, "board/extra_slot");
    extraSlot.slotSprite->gameObject().AddComponent<BoxCollider>();
    return extraSlot;
}

} // namespace fk
