/*
 * Plays one of two timed sequences, a gift that opens on an item or a row of currency cards. Each
 * Show overload fills one reward field, empties the other and starts the matching routine. Both
 * routines clear the stage first and bring in the continue button last; its click hides the screen
 * and drops isShowing, which tells the opener that it is done. Init has to run before Show, since
 * it records the background alpha that ClearStage applies.
 */
#include "game/menu/track/ProgressTrackRewardScreen.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "game/core/R.h"
#include "game/data/BattleActorData.h"
#include "game/data/ItemData.h"
#include "game/menu/MainMenu.h"
#include "game/menu/collection/TracksMenu.h"
#include "game/ui/buttons/ButtonCool.h"
#include "game/ui/currency/GenericCurrencyCartel.h"
#include "game/ui/widgets/TrackBlockUI.h"

#include <fmt/core.h>

namespace fk {
namespace {

constexpr TweenId giftPulse("LootChestPulse");
constexpr float waitBeforeContinue = 0.35f;

// The scale drops to zero at once and not when the tween starts, so a part stays unseen through a
// delay added to the result, as in RevealUnit.
Tween GrowFromNothing(Transform& part, float duration, Vec3 fullScale = Vec3(1)) {
    part.SetLocalScale(0);
    return tween::Scale(part, fullScale, duration).Eased(Ease::OutBack);
}

Tween FadeIn(Visual& part, float duration) {
    part.color.a = 0;
    return tween::Fade(part, 1, duration);
}

void BringOrnamentIn(Image& ornament) {
    Transform& part = ornament.transform();
    // The resting place is read before the part is moved to 0, and its scale is passed along
    // before it is zeroed. An ornament mirrored by a scale of -1 therefore stays mirrored.
    const float restX = part.LocalPosition().x;
    GrowFromNothing(part, 0.3f, part.LocalScale());
    part.SetLocalX(0);
    tween::LocalMoveX(part, restX, 0.3f).Eased(Ease::OutCubic);
    FadeIn(ornament, 0.2f);
}

} // namespace

void ProgressTrackRewardScreen::Init() {
    RectTransform& rect = RectOf(*this);
    // A change of parent can alter the size, so it is noted before and put back after.
    const Vec2 size = rect.Size();
    gameObject().SetParent(R::get->mainMenu->gameObject());
    rect.SetLocalPosition(Vec3(0));
    rect.SetSize(size);
    baseBgAlpha = baseAlphaBackground;
    background->color.a = 0;
    Hide();
}

void ProgressTrackRewardScreen::Show(const ItemData* item) {
    // Show may follow an earlier one, and a list left over would make ClearStage turn the currency
    // cards on.
    currencyRewards.clear();
    itemReward = item;
    StartShowing(RevealGift());
}

void ProgressTrackRewardScreen::Show(std::vector<CurrencyWithAmount> currencies) {
    currencyRewards = std::move(currencies);
    itemReward = nullptr;
    StartShowing(DealCurrencies());
}

void ProgressTrackRewardScreen::StartShowing(Routine sequence) {
    // Set before the routine starts, so that an opener who looks right after Show finds the screen
    // open.
    isShowing = true;
    SetObjectActive(true);
    StartRoutine(std::move(sequence));
}

void ProgressTrackRewardScreen::Hide() {
    isShowing = false;
    SetObjectActive(false);
}

void ProgressTrackRewardScreen::ShowBackground(bool instant) {
    if (instant)
        background->color.a = baseBgAlpha;
    else
        tween::Fade(*background, baseBgAlpha, 0.2f);
}

void ProgressTrackRewardScreen::ClearStage() {
    ShowBackground(/*instant=*/true);
    buttonContinue->SetObjectActive(false);
    currencyCont->SetActive(HasCurrency());
    for (const Ref<GenericCurrencyCartel>& card : listCurrencyCartels)
        card->Hide();
    // The gift and its ray are hidden by scale, not switched off, because BringGiftIn grows them
    // from zero.
    giftCont->SetLocalScale(0);
    ray->transform().SetLocalScale(0);
    titleCont->gameObject().SetActive(false);
    itemIcon->SetObjectActive(false);
    itemUnitIcon->SetObjectActive(false);
    descriptionText->SetObjectActive(false);
}

// Needs an item. Both callers are reached only after HasItem has been checked.
bool ProgressTrackRewardScreen::SummonsMinion() const {
    return itemReward->actionType == ItemActionType::Summon;
}

Routine ProgressTrackRewardScreen::RevealGift() {
    ClearStage();
    if (HasItem()) {
        DrawItem();
        R::get->mainMenu->trackMenu->Init();
    }
    gift->transform().SetLocalScale(1);
    // The closed gift is one image and the open one is two halves, which stay off until LiftLid
    // swaps them.
    giftTop->SetEnabled(false);
    giftBottom->SetEnabled(false);
    // A full turn at linear speed ends as it began, so the endless loop shows no seam or change of
    // pace.
    tween::LocalRotate(ray->transform(), {0, 0, 360}, 6, tween::Turn::Full).Eased(Ease::Linear).Loops(Tween::forever);
    co_await Seconds(0.2f);

    BringGiftIn();
    co_await Seconds(0.2f);
    BringTitleIn();
    co_await Seconds(0.3f);
    // Untouched, the gift opens by itself after 0.2 + 0.2 + 0.3 = 0.7 seconds.
    OnClickGift();
}

void ProgressTrackRewardScreen::DrawItem() {
    itemIcon->CreateItemVisual(itemReward);
    if (SummonsMinion())
        itemUnitIcon->sprite = itemReward->UnitToSummon->prefab.sprite;
    titleText->text = fmt::format("Unlocked\n {}", itemReward->Name);
}

void ProgressTrackRewardScreen::BringGiftIn() {
    GrowFromNothing(*giftCont, 0.4f);
    // The pulse has no end of its own. Its id lets LiftLid and DealCurrencies stop it without
    // holding on to the tween.
    tween::PunchScale(gift->transform(), 0.25f, 0.8f, {.vibrato = 1}).Loops(Tween::forever).Id(giftPulse);
    GrowFromNothing(ray->transform(), 0.25f);
    FadeIn(*ray, 0.15f);
}

void ProgressTrackRewardScreen::BringTitleIn() {
    BringOrnamentIn(*leftTitle);
    BringOrnamentIn(*rightTitle);
    FadeIn(*titleText, 0.2f);
    GrowFromNothing(titleText->transform(), 0.3f);
}

void ProgressTrackRewardScreen::OnClickGift() {
    giftButton->SetEnabled(false);
    StartRoutine(OpenGift());
}

// After an early tap this plays twice. Each punch and jump first completes the one before, which would otherwise hand
// it a start value from the middle of a swing.
Routine ProgressTrackRewardScreen::OpenGift() {
    LiftLid();
    co_await Seconds(0.3f);
    if (HasItem())
        RevealItem();
    co_await Seconds(waitBeforeContinue);
    buttonContinue->SetObjectActive(true);
}

void ProgressTrackRewardScreen::LiftLid() {
    constexpr Vec3 liftedLid{-63, 187, 0};
    constexpr float openTime = 0.7f;
    gift->SetEnabled(false);
    giftTop->SetEnabled(true);
    giftBottom->SetEnabled(true);
    tween::Kill(giftPulse);
    // After an early tap the gift may still be growing. Completing that gives the punch its full
    // scale to start from.
    tween::Complete(*giftCont);
    tween::PunchScale(*giftCont, 0.2f, 0.6f, {.vibrato = 1});
    tween::LocalMove(giftTop->transform(), liftedLid, 0.6f).Eased(Ease::OutCubic);
    tween::LocalRotate(giftTop->transform(), {0, 0, 18}, 0.4f);

    // The lid's move takes 0.6 seconds and these fades wait 0.7, so the lid comes to rest before
    // the halves and the ray vanish.
    tween::Fade(*giftTop, 0, 0.15f).Eased(Ease::InQuad).Delay(openTime);
    tween::Fade(*giftBottom, 0, 0.15f).Eased(Ease::InQuad).Delay(openTime);
    tween::Fade(*ray, 0, 0.1f).Eased(Ease::InQuad).Delay(openTime);
}

void ProgressTrackRewardScreen::RevealItem() {
    Transform& brick = itemIcon->transform();
    itemIcon->SetObjectActive(true);
    itemIcon->canvasGroup->alpha = 0;
    tween::Fade(*itemIcon->canvasGroup, 1, 0.15f);
    // Comes before GrowFromNothing, since completing afterwards would finish the new growth at
    // once. The brick is then put at -400 and rises to 200 while it grows.
    tween::Complete(brick);
    GrowFromNothing(brick, 0.4f);
    brick.SetLocalPosition({0, -400, 0});
    tween::LocalMove(brick, {0, 200, 0}, 0.4f).Eased(Ease::OutBack);
    if (SummonsMinion())
        RevealUnit();

    titleCont->gameObject().SetActive(true);
    GrowFromNothing(*titleCont, 0.2f);
    descriptionText->SetObjectActive(true);
    descriptionText->text = itemReward->Description;
    FadeIn(*descriptionText, 0.3f).Eased(Ease::Linear);
}

void ProgressTrackRewardScreen::RevealUnit() {
    // Matches the 0.4 seconds of the brick's rise in RevealItem, so the unit appears once the
    // brick has arrived.
    constexpr float delay = 0.4f;
    Transform& unit = itemUnitIcon->transform();
    itemUnitIcon->SetObjectActive(true);
    tween::Complete(unit);
    GrowFromNothing(unit, 0.3f).Delay(delay);
    // The jump ends where it starts. That place is read after the Complete above has landed an
    // earlier jump, or the unit would settle in mid-air.
    tween::LocalJump(unit, unit.LocalPosition(), /*power=*/100, /*jumps=*/2, 0.5f).Eased(Ease::Linear).Delay(delay);
}

Routine ProgressTrackRewardScreen::DealCurrencies() {
    ClearStage();
    tween::Kill(giftPulse);
    // Five currencies on three cards show the first three. Two currencies leave the third card as
    // ClearStage hid it.
    const std::size_t cards = std::min(currencyRewards.size(), listCurrencyCartels.size());
    for (std::size_t i = 0; i < cards; ++i)
        listCurrencyCartels[i]->Init(currencyRewards[i].type, currencyRewards[i].amount);

    // The cards follow each other by 0.2 seconds, so with three of them the continue button comes
    // after 0.6 + 0.35 = 0.95 seconds.
    for (std::size_t i = 0; i < cards; ++i) {
        listCurrencyCartels[i]->Show();
        co_await Seconds(0.2f);
    }
    co_await Seconds(waitBeforeContinue);
    buttonContinue->SetObjectActive(true);
}

} // namespace fk
