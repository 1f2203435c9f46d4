/*
 * Builds the popup in which a gift opens and shows its reward. BuildRewardPopup makes the canvas
 * and the dimmer, then the title, the gift, the item and the currency cards, and the button last,
 * so that later parts lie over earlier ones. Each helper leaves its pieces in the fields of the
 * ProgressTrackRewardScreen, which receives the taps on the gift and on the button.
 */
#include "scenes/menu/ProgressTrackGift.h"

#include "engine/ui/UiParticles.h"
#include "game/data/CurrencyType.h"
#include "game/data/EnumNames.h"
#include "game/menu/track/ProgressTrackRewardScreen.h"
#include "game/ui/buttons/CallbackOnMouseDown.h"
#include "game/ui/currency/GenericCurrencyCartel.h"
#include "game/ui/widgets/TrackBlockUI.h"
#include "scenes/theme/BrickPicture.h"
#include "scenes/theme/Buttons.h"
#include "scenes/theme/Currencies.h"

namespace fk {
namespace {

// Shared by the gift, its rays, the confetti and the stage of the item, so that they stay together
// when it changes.
constexpr float giftY = -460;
constexpr float giftScale = 1.6f;

void AddHalo(Parent parent, float y) {
    Rays(parent, Centre(0, y, 1300, 1300), theme::violet.WithAlpha(0.35f));
    Surface(parent, "ui/glow", Centre(0, y, 950, 950), theme::lightGold.WithAlpha(0.55f));
}

/// Bursts as soon as it shows.
void AddConfetti(Parent parent, float y) {
    // An emitter has one colour, so there is one for each: 4 bursts of 22 make 88 pieces.
    for (const Color color : {theme::gold, theme::cyan, theme::red, theme::lime}) {
        const ParticleSettings confetti{.sprite = FindSprite("fx/confetti"),
                                        .burst = 22,
                                        .extent = {90, 20},
                                        .lifetime = {1.6f, 2.6f},
                                        .speed = {1200, 3400},
                                        .direction = worldUp,
                                        .scatter = 34,
                                        .gravity = 1300,
                                        .drag = 2,
                                        .size = {24, 44},
                                        .rotation = {0, 360},
                                        .spin = {-420, 420},
                                        .color = color};
        Box(parent, "Confetti", Centre(0, y, 0, 0)).AddComponent<UiParticles>(confetti);
    }
}

/// With the title comes the rest of the celebration.
void AddTitle(ProgressTrackRewardScreen& popup) {
    constexpr float titleY = 720;
    GameObject& title = Box(popup, "Title", Sized(0, 0));
    popup.titleCont = RectOf(title);
    AddHalo(title, -60);
    // A child of the title although it starts at the gift's height, so that it bursts when the
    // title is shown.
    AddConfetti(title, giftY);
    popup.leftTitle = Picture(title, "ui/laurel", Centre(-430, titleY, 140, 240));
    popup.rightTitle = Picture(title, "ui/laurel", Centre(430, titleY, 140, 240));
    popup.rightTitle->transform().SetLocalScale({-1, 1, 1});
    popup.titleText = Text(title, "", Centre(0, titleY, 700, 260), {.size = 104, .color = theme::lightGold});
}

void AddGift(ProgressTrackRewardScreen& popup) {
    // Scales the offsets along with the sprites, so that the two halves still meet: -50 becomes
    // -80 and 66 becomes 105.6. It reads `giftCont` when it is called, so that box has to be made
    // before the first part. Each sprite must exist, as its size is read at once.
    const auto part = [&](std::string_view sprite, float y) -> Image& {
        const Vec2 size = FindSprite(sprite)->size * giftScale;
        return Picture(*popup.giftCont, sprite, Centre(0, y * giftScale, size.x, size.y));
    };
    popup.ray = Surface(popup, "ui/rays", Centre(0, giftY, 1100, 1100), theme::lightGold);
    popup.giftCont = RectOf(Box(popup, "Gift", Centre(0, giftY, 520, 520)));
    popup.giftBottom = part("ui/gift_bottom", -50);
    popup.giftTop = part("ui/gift_top", 66);
    popup.gift = part("ui/gift", 0);
    // The clear blocker catches touches on the whole box of the gift, not just where a picture is
    // drawn.
    popup.giftButton = Blocker(*popup.giftCont, Color::clear);
    auto& touch = popup.giftButton->gameObject().AddComponent<CallbackOnMouseDown>();
    touch.callback.Add(popup, &ProgressTrackRewardScreen::OnClickGift);
}

void AddItem(ProgressTrackRewardScreen& popup) {
    // The brick rises from 400 below this point, inside the gift, to 200 above it.
    GameObject& stage = Box(popup, "Stage", Centre(0, giftY + 180, 0, 0));
    // The stage lies at -460 + 180 = -280, so the brick travels from -680 to -80. The gift's box
    // spans -720 to -200: the brick starts within it and ends above it.
    popup.itemIcon = BuildBrickPicture(stage, Sized(220, 220));
    // With the pivot on its lower edge, the picture keeps its foot in place when it is scaled.
    popup.itemUnitIcon = Picture(stage, "", Centre(0, 450, 340, 300).Pivoted({0.5f, 0}));
    popup.descriptionText = Paragraph(popup, "", Centre(0, 480, 960, 160), {.size = 54});
}

void AddCurrencyCards(ProgressTrackRewardScreen& popup) {
    constexpr std::size_t cardsInARow = 3;
    constexpr float gap = 36;
    GameObject& holder = Box(popup, "Currencies");
    popup.currencyCont = holder;
    AddHalo(holder, 100);
    AddConfetti(holder, giftY);
    Ribbon(holder, "Rewards", Centre(0, 520, 800, 210));

    Ref<GameObject> row;
    // One card for each currency, in the order of EnumValues. `row` is still empty at the first
    // card, so that row goes to 100 and a later one to -280. Five currencies give rows of three
    // and two. There are places for two rows, which hold six currencies at most.
    for (std::size_t i = 0; i < EnumValues<CurrencyType>().size(); ++i) {
        if (i % cardsInARow == 0)
            row = Row(holder, Centre(0, row ? -280 : 100, screenSize.x, 340), gap);
        popup.listCurrencyCartels.emplace_back(BuildCurrencyCard(*row, Sized(300, 340)));
    }
}

} // namespace

// It has the shape that `rewardPopupPrefab` of the track's menu takes, and each call makes a new
// popup.
ProgressTrackRewardScreen& BuildRewardPopup(GameObject& parent) {
    auto& popup = Overlay(parent, "RewardPopup", theme::order::popups).AddComponent<ProgressTrackRewardScreen>();
    popup.background = Blocker(popup, theme::dimmer);
    popup.baseAlphaBackground = 0.97f;
    AddTitle(popup);
    AddGift(popup);
    AddItem(popup);
    AddCurrencyCards(popup);
    popup.buttonContinue = BuildButton(popup, Bottom(0, 350, 560, 180),
                                       {.label = "Continue", .textSize = 72, .behavior = ButtonCoolBehavior::Shine});
    popup.buttonContinue->callback.Add(popup, &ProgressTrackRewardScreen::ClickButtonContinue);
    return popup;
}

} // namespace fk
