/*
 * Builds a brick's visuals from its definition, then keeps them in step with merges, dragging and
 * the playhead. `Init` has to run first, as the rest reads `data`. `level` decides the frets, the
 * label and the resell price, and a successful `TryMergeWith` raises it through `LevelUp`. The
 * merge and block feedback and the playhead all write the same line colours, so the highlight and
 * the reset first deal with fades still running on the frets.
 */
#include "game/board/SequencerItem.h"

#include "engine/core/Random.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/text/WorldText.h"
#include "engine/tween/Tweens.h"
#include "game/board/BoardAccess.h"
#include "game/board/BrickAction.h"
#include "game/board/Fret.h"
#include "game/board/GridSlot.h"
#include "game/board/LootManager.h"
#include "game/combat/BattleAccess.h"
#include "game/combat/BattleManager.h"
#include "game/core/FX.h"
#include "game/core/Lists.h"
#include "game/data/GameSettings.h"
#include "game/ui/screens/MenuIngame.h"
#include "game/ui/widgets/FloatingTextManager.h"

namespace fk {

namespace {

constexpr Color mergeYellow{1, 235.0f / 255, 4.0f / 255, 1};
/// How far a brick's lines lean toward the colour of a merge or of a refusal.
constexpr float feedbackShare = 0.25f;
constexpr float pushDownTime = 0.05f;
constexpr float pushUpTime = 0.15f;

/// As fractions of the brick's width.
std::vector<float> FretPositions(int width, int level) {
    // Merged bricks two or three cells wide use fixed places. At level 1 a width of 2 gives 0.25
    // and 0.75, the middles of its two cells, where the even spacing below would give 1/3 and 2/3.
    if (level > 0 && width == 2)
        return level == 1 ? std::vector{0.25f, 0.75f} : std::vector{0.25f, 0.5f, 0.75f};
    if (level > 0 && width == 3)
        return level == 1 ? std::vector{0.33f, 0.66f} : std::vector{0.165f, 0.5f, 0.835f};

    // Even spacing, with the same gap at both ends: level 0 gives 1/2, level 2 gives 1/4, 2/4 and
    // 3/4.
    std::vector<float> positions;
    for (int i = 0; i <= level; ++i)
        positions.push_back(static_cast<float>(i + 1) / static_cast<float>(level + 2));
    return positions;
}

} // namespace

void SequencerItem::Init(const ItemData* definition, Vec2 localPosition) {
    data = definition;
    gameObject().name = data->Name + " brick";
    lastStableLocalPosition = Vec3(localPosition, 0);
    transform().SetLocalPosition(lastStableLocalPosition);
    goID = guid = gameObject().GetInstanceID();
    // Read before a press can move the background, since `Dip` and `AnimatePress` bring the parts
    // back to this height.
    baseYForRaisedTransforms = background->transform().LocalPosition().y;
    AllFrets.clear();
    BuildVisual();
}

Vec2 SequencerItem::ShapeSize() const {
    return Vec2(GetItemWidth(), GetItemHeight());
}

void SequencerItem::BuildVisual() {
    // With margins of 0.05, a 2 by 1 brick is drawn at 1.95 by 0.95. The collider below takes the
    // same full rectangle.
    const Vec2 size = ShapeSize() - board::Sequencer().margins;
    for (const Ref<SpriteRenderer>& sprite : {background, flashedBackground, gloss, backgroundSide, borders})
        sprite->SetSize(size);

    flashedBackground->color = data->OutlineAndFretColor.WithAlpha(0);
    backgroundSide->color = data->ItemThicknessColor;
    borders->color = data->OutlineAndFretColor;
    background->material.colorTop = data->GradientTop;
    background->material.colorBot = data->GradientBot;
    ShowIcon();

    auto& collider = background->gameObject().AddComponent<BoxCollider>();
    collider.size = Vec3(size, 1);
    colliders = {collider};

    PlaceLabel();
    SetUpFrets();
}

void SequencerItem::ShowIcon() {
    // Icons come in any size: a summon brick shows its unit's own figure.
    constexpr Vec2 padding{0.24f, 0.1f};
    constexpr Vec2 largest{1.4f};
    itemIcon->sprite = data->Icon;
    if (!data->Icon)
        return;
    // The smaller ratio scales both sides, so the icon keeps its proportions. On a 2 by 1 brick
    // the room is 1.4 by 0.9, and a 2 by 2 sprite gets min(0.7, 0.45), which draws it at 0.9 by
    // 0.9.
    const Vec2 fit = glm::min(ShapeSize() - padding, largest) / data->Icon->size;
    itemIcon->SetSize(data->Icon->size * std::min(fit.x, fit.y));
}

void SequencerItem::PlaceLabel() {
    constexpr Vec2 corner{0.25f, -0.27f};
    // Lowest row first, then the rightmost cell in it: of (0,0), (1,0) and (0,1) this picks (1,0).
    // The shape needs at least one cell, as the minimum of an empty range is undefined.
    const Vec2i bottomRight =
        std::ranges::min(SlotsTakenPositions(), {}, [](Vec2i cell) { return std::pair(cell.y, -cell.x); });
    levelTextCartel->SetLocalPosition(Vec3(Vec2(bottomRight) + corner - GetItemCenterOffset(), 0));
}

void SequencerItem::SetUpFrets() {
    // Frets already there are moved and only the missing ones are created. When a brick two cells
    // wide reaches level 1, its first fret goes from 0.5 to 0.25 and a new one appears at 0.75.
    const std::vector<float> positions = FretPositions(GetItemWidth(), level);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Fret& fret = i < AllFrets.size() ? *AllFrets[i] : AddFret();
        fret.Init({positions[i], DirectionType::Horizontal}, *this);
        PlaceFret(fret);
    }
}

Fret& SequencerItem::AddFret() {
    Fret& fret = Instantiate(fretPrefab, *fretVisualsParent);
    // Once only, so that the frets of a merged brick are all as thick as each other.
    fret.Visual().SetSize(fret.Visual().Size() - Vec2(board::Sequencer().margins.x, 0));
    AllFrets.emplace_back(fret);
    return fret;
}

void SequencerItem::PlaceFret(Fret& fret) const {
    const bool horizontal = fret.Direction == DirectionType::Horizontal;
    std::vector<Vec2i> crossed;
    const int length =
        horizontal ? GetItemHeightAtPosition(fret.position, crossed) : GetItemWidthAtPosition(fret.position, crossed);
    fret.Visual().SetSize({fret.Visual().Size().x, static_cast<float>(length) - board::Sequencer().margins.y});
    fret.peg->SetLocalY(fret.Visual().Size().y / 2);

    // `position` runs from 0 to 1 across the shape: 0.25 on a width of 2 lies 0.5 left of the
    // centre. The other axis is centred on the crossed cells alone, so that a fret in an uneven
    // shape sits over the cells it really spans.
    const Vec2 along = (fret.position - 0.5f) * ShapeSize();
    const Vec2 across = CenterOf(crossed) - GetItemCenterOffset();
    fret.transform().SetLocalPosition(horizontal ? Vec3(along.x, across.y, 0) : Vec3(across.x, along.y, 0));
}

int SequencerItem::GetItemWidthAtPosition(float fretPosition, std::vector<Vec2i>& slotsCrossedByFret) const {
    return data->GetItemWidthAtPosition(fretPosition, slotsCrossedByFret);
}

int SequencerItem::GetItemHeightAtPosition(float fretPosition, std::vector<Vec2i>& slotsCrossedByFret) const {
    return data->GetItemHeightAtPosition(fretPosition, slotsCrossedByFret);
}

void SequencerItem::Update() {
    constexpr int firstRowOrder = 10;
    // Starts at the grid's height, which a brick without cells keeps. On a grid 4 high such a
    // brick gets order 14, and one covering rows 1 and 2 gets 11.
    int topRow = board::Grid().CurrentHeight;
    for (const Ref<GridSlot>& slot : SlotsTaken)
        topRow = std::min(topRow, slot->PosY);
    sorting->sorting.order = firstRowOrder + topRow;

    // Cells slide when the grid changes size.
    if (!IsDragged() && !IsReturning() && refSlot && IsPlaced())
        transform().SetPosition(refSlot->transform().Position() + Vec3(GetItemCenterOffset(), 0));
}

int SequencerItem::ResellPrice() const {
    // The factor is 1, 2, 4 and 9 for levels 0 to 3; `level + 1` wins only at levels 0 and 1. The
    // product is rounded up, so 1.5 coins become 2.
    const int factor = std::max(level * level, level + 1);
    return CeilToInt(R::get->GS->resellPriceMultiplier * static_cast<float>(Price()) * static_cast<float>(factor));
}

bool SequencerItem::IsPlaced() const {
    return Contains(board::Grid().CurrentItems, *this);
}

void SequencerItem::SetSlotsTaken(std::vector<Ref<GridSlot>> slots, Ref<GridSlot> originSlot) {
    SlotsTaken = std::move(slots);
    refSlot = originSlot;
}

void SequencerItem::ResetPositionInLoot() {
    Draggable::ResetPositionInLoot();
    if (IsPlaced())
        board::Grid().RemoveItem(*this);
}

void SequencerItem::KillTweens() {
    Draggable::KillTweens();
    for (const Ref<Fret>& fret : AllFrets)
        tween::Complete(fret->transform());
}

bool SequencerItem::CanMergeWith(const SequencerItem& held) const {
    // A bought brick on the grid accepts a held brick from anywhere. Any other target accepts only
    // one that is neither placed nor bought, so a bought brick can't be merged into an unbought
    // one.
    const bool ontoGrid = IsPlaced() && HasBeenBought;
    const bool freshFromLoot = !held.IsPlaced() && !held.HasBeenBought;
    return (ontoGrid || freshFromLoot) && level != R::get->GS->maxMergeLevel && held.data == data &&
           held.level == level;
}

bool SequencerItem::TryMergeWith(SequencerItem& held) {
    if (!CanMergeWith(held))
        return false;

    if (held.HasBeenBought) {
        board::Grid().RemoveItem(held);
    } else {
        // Priced and checked before anything changes, and before `HasBeenBought` is set below,
        // because `MergePrice` reads that flag on both bricks.
        const int price = MergePrice(held);
        if (board::Coins() < price)
            return false;
        board::SpendCoins(price);
    }
    // Even a bought brick may have come from the loot row, which would otherwise sell it again.
    board::Loot().RemoveItemFromLoot(held);

    if (!HasBeenBought) {
        board::Loot().RemoveItemsPriceTag(*this);
        HasBeenBought = true;
    }
    held.gameObject().Destroy();
    LevelUp();
    return true;
}

void SequencerItem::LevelUp() {
    ++level;
    levelText->text = levelTextStr();
    SetUpFrets();

    // Completed, as a punch cut short would leave the brick swollen or askew.
    tween::Complete(transform());
    battle::Hud().floatingTextManager->ShowFloatingText(transform().Position(), "Level " + levelTextStr(),
                                                        FloatingTextType::Normal);
    tween::PunchScale(transform(), 0.1f, 0.15f, tween::outAndBack);
    mergeFX->Hide();
    mergeFX->Show();
}

// Merging needs equal definitions, so doubling the held price pays for both. At a price of 5 the
// charge is 5 onto a bought brick, 10 onto an unbought one, and 0 if the held brick is bought.
int SequencerItem::MergePrice(const SequencerItem& held) const {
    if (held.HasBeenBought)
        return 0;
    return HasBeenBought ? held.Price() : 2 * held.Price();
}

std::string SequencerItem::levelTextStr() const {
    return level == R::get->GS->maxMergeLevel ? "MAX" : std::to_string(level + 1);
}

void SequencerItem::TintLines(Color color) {
    borders->color = color;
    for (const Ref<Fret>& fret : AllFrets)
        fret->Visual().color = color;
}

void SequencerItem::SetOnMergeState() {
    TintLines(Lerp(data->OutlineAndFretColor, mergeYellow, feedbackShare));
    itemIcon->color = mergeYellow;
}

void SequencerItem::SetOnBlockState() {
    TintLines(Lerp(data->OutlineAndFretColor, Color::red, feedbackShare));
    itemIcon->color = Color::red;
}

void SequencerItem::ResetColorFeedbackState() {
    // A fade left by `OnPlayheadExit` would go on writing its own colours over the fret tint set
    // next.
    for (const Ref<Fret>& fret : AllFrets)
        tween::Complete(fret->Visual());
    TintLines(data->OutlineAndFretColor);
    itemIcon->color = Color::white;
}

void SequencerItem::HighlightBordersAndFrets() {
    // Killed, not completed, since the lines turn white at once and an old fade would pull them
    // back. The id carries `guid`, so other bricks' borders keep their fades.
    tween::Kill(TweenId("borderColor", guid));
    for (const Ref<Fret>& fret : AllFrets)
        tween::Kill(fret->Visual());
    TintLines(Color::white);
}

void SequencerItem::OnPlayheadExit() {
    constexpr float fadeTime = 0.15f;
    tween::Tint(*borders, data->OutlineAndFretColor, fadeTime).Id(TweenId("borderColor", guid));
    for (const Ref<Fret>& fret : AllFrets)
        tween::Tint(fret->Visual(), data->OutlineAndFretColor, fadeTime);
}

void SequencerItem::OnPlayedChildFret() {
    AnimatePress();
    // The press shows even if the action doesn't fire, but the curse needs both a fired action and
    // a cursed definition.
    if (FireBrickAction(*this) && data->cursed)
        battle::Field().ApplyCurse();
}

void SequencerItem::AnimatePress() {
    // Finishing the last flash first lets quick presses restart it instead of stacking. The flash
    // is gone 0.15 after the press, and the icon is white again after 0.25.
    tween::Complete(*flashedBackground);
    flashedBackground->color.a = 0.9f;
    tween::Fade(*flashedBackground, 0, 0.1f).Delay(0.05f);

    tween::Complete(*itemIcon);
    itemIcon->color = {0.65f, 0.65f, 0.65f, 1};
    tween::Tint(*itemIcon, Color::white, 0.15f).Delay(0.1f);

    Dip(background->transform());

    const TweenId down("pushdown_border", guid);
    const TweenId up("pushup_border", guid);
    tween::Kill(down);
    tween::Kill(up);
    Transform& outline = borders->transform();
    // The outline drops at once, so the tween from 0 to 0 only holds it there for 0.05 before the
    // rise starts. Both stages have ids, so a new press can stop either one.
    outline.SetLocalPosition({outline.LocalPosition().x, 0, 0});
    tween::LocalMoveY(outline, 0, pushDownTime).Eased(Ease::OutSine).Id(down).OnComplete([this, &outline, up] {
        tween::LocalMoveY(outline, baseYForRaisedTransforms, pushUpTime).Id(up);
    });

    Dip(itemIcon->transform());
    tween::Complete(fretVisualsParent->transform());
    Dip(fretVisualsParent->transform());
}

// The part ends at the background's resting height, not at the height it started from, so pass
// only parts that rest there. It is captured by reference and has to outlive the tween.
void SequencerItem::Dip(Transform& part) const {
    tween::LocalMoveY(part, 0, pushDownTime).Eased(Ease::OutSine).OnComplete([&part, rest = baseYForRaisedTransforms] {
        tween::LocalMoveY(part, rest, pushUpTime);
    });
}

void SequencerItem::SetOnShake() {
    // The loops below never end by themselves, so a second call would add another pair on top.
    if (onShake)
        return;
    onShake = true;
    constexpr float tilt = 2;
    const TweenId id("TweenShakeItem", goID);
    transform().SetLocalRotation(AboutZ(-tilt));
    // Swings between -2 and 2 degrees. The random extra makes one swing last 0.11 to 0.16, which
    // keeps shaking bricks out of step.
    tween::LocalRotate(transform(), {0, 0, tilt}, 0.11f + cosmeticDice.Range(0.0f, 0.05f))
        .Eased(Ease::Linear)
        .Loops(Tween::forever, LoopType::Yoyo)
        .Id(id);
    tween::ShakePosition(transform(), {0.025f, 0.025f, 0}, 3, {.vibrato = 10, .randomness = 90})
        .Eased(Ease::Linear)
        .Loops(Tween::forever)
        .Id(id);
}

void SequencerItem::StopShake() {
    onShake = false;
    // The shared id ends both the tilt and the jitter. The rotation is then set by hand, as the
    // tilt's own end points are not level.
    tween::Complete(TweenId("TweenShakeItem", goID));
    transform().SetLocalRotation(noRotation);
}

} // namespace fk
