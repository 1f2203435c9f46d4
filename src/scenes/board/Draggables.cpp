#include "scenes/board/Draggables.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/board/ExtraSlot.h"
#include "game/board/Fret.h"
#include "game/board/SequencerItem.h"
#include "game/core/FX.h"
#include "scenes/board/Parts.h"
#include "scenes/theme/Theme.h"

namespace fk {

using namespace board;

namespace {

/// How far a brick's face stands out until a fret presses it.
constexpr Vec2 raised{0, 0.05f};

// Within a brick, what is made later draws in front. Frets come and go, so what covers them needs an order.
constexpr Sorting overFrets{.order = 1};

Fret& BuildFret(GameObject& parent) {
    GameObject& object = Node(parent, "Fret");
    auto& fret = object.AddComponent<Fret>();
    fret.visual = Art(object, "board/fret", {.size = {0.13f, 1}});
    // Stops short of the brick's outline.
    fret.visual->transform().SetLocalScale({1, 0.9f, 1});
    return fret;
}

GameObject& BuildMergeBurst(GameObject& parent) {
    GameObject& burst = Node(parent, "Merge burst");
    constexpr Sorting overBrick{SortingLayer::Effects};
    burst.AddComponent<ParticleSystem>(ParticleSettings{.sprite = FindSprite("fx/ring"),
                                                        .burst = 1,
                                                        .lifetime = 0.35f,
                                                        .size = 3,
                                                        .sizeOverLife = {0.3f, 0.85f, 1},
                                                        .color = theme::lightGold},
                                       overBrick);
    burst.AddComponent<ParticleSystem>(ParticleSettings{.sprite = FindSprite("fx/star"),
                                                        .burst = 14,
                                                        .shape = ParticleSettings::Shape::Ring,
                                                        .extent = Vec2(0.4f),
                                                        .lifetime = {0.4f, 0.65f},
                                                        .speed = {4, 8},
                                                        .drag = 5,
                                                        .size = {0.3f, 0.55f},
                                                        .sizeOverLife = {1, 1, 0.2f},
                                                        .spin = {-240, 240},
                                                        .color = theme::gold,
                                                        .otherColor = theme::white},
                                       overBrick);
    return burst;
}

void BuildLevelLabel(SequencerItem& brick) {
    GameObject& holder = Node(brick.gameObject(), "Level");
    brick.levelTextCartel = holder.transform();
    // Set from the right, so that "MAX" grows into the brick.
    brick.levelText = Caption(holder, "1", {-0.23f, 0.02f},
                              {.size = 34, .align = TextAlign::Right, .minSize = 24, .outline = 0.13f}, overFrets);
    brick.levelText->box = {70, 44};
}

} // namespace

SequencerItem& BuildBrick(GameObject& parent) {
    GameObject& object = Node(parent, "Brick");
    auto& brick = object.AddComponent<SequencerItem>();
    brick.sorting = object.AddComponent<SortingGroup>(pieceOrder);

    brick.backgroundSide = Art(object, "board/brick_body", {.at = {0, -0.02f}});
    brick.background = Art(object, "board/brick_body", {.at = raised});
    brick.backgroundSprite = brick.background;
    brick.gloss = Art(brick.background->gameObject(), "board/brick_gloss");
    brick.flashedBackground = Art(brick.background->gameObject(), "ui/round_small");
    brick.fretVisualsParent = Node(object, "Frets", raised);
    brick.fretPrefab = BuildFret;
    brick.borders = Art(object, "board/brick_outline", {.at = raised, .sorting = overFrets});
    brick.itemIcon = Node(object, "Icon", raised).AddComponent<SpriteRenderer>(nullptr, overFrets);
    brick.itemIcon->pivot = Vec2(0.5f);
    BuildLevelLabel(brick);

    brick.mergeFX = Node(object, "Merge effect").AddComponent<FX>();
    brick.mergeFX->fxPrefab = BuildMergeBurst;
    return brick;
}

ExtraSlot& BuildExtraSlot(GameObject& parent) {
    GameObject& object = Node(parent, "Extra slot");
    auto& extraSlot = object.AddComponent<ExtraSlot>();
    extraSlot.sorting = object.AddComponent<SortingGroup>(pieceOrder);

    GameObject& cells = Node(object, "Cells");
    extraSlot.backgroundSprite = Art(cells, "ui/outline_small");
    extraSlot.backgroundMargin = Vec2(0.1f);
    extraSlot.slotSprite = Art(cells, "board/extra_slot");
    extraSlot.slotSprite->gameObject().AddComponent<BoxCollider>();
    return extraSlot;
}

} // namespace fk
