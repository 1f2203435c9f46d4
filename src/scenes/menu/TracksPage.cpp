#include "engine/ui/CanvasGroup.h"
#include "game/menu/collection/ItemTracksCard.h"
#include "scenes/menu/Pager.h"
#include "scenes/menu/Pages.h"
#include "scenes/menu/Sparkles.h"
#include "scenes/theme/Buttons.h"

namespace fk {
namespace {

constexpr Vec2 cardSize{506, 360};
constexpr float cardEdge = 20;
constexpr float columnsTop = 480;

void AddBody(ItemTracksCard& card, Parent face) {
    card.bgThickness = Plate(face, Stretch());
    card.bg = Plate(face, Stretch(0, 0, 0, cardEdge));
    card.backgroundLockedColor = theme::panel;
    card.backgroundThicknessLockedColor = theme::bar;
    Pill(face, TopBand(20, 12, 26), theme::white.WithAlpha(0.22f));
    Surface(face, "ui/outline", Stretch(-1), theme::ink);
    card.titleText = Text(face, "???", TopBand(62, 60, 24));
}

void AddUnlockedFace(ItemTracksCard& card, Parent face) {
    GameObject& unlocked = Box(face, "Unlocked");
    unlocked.SetActive(false);
    card.unlockedCont = unlocked;
    Image& frame = Plate(unlocked, TopLeft(120, 212, 196, 212), theme::ink.WithAlpha(0.3f));
    card.visual = Picture(frame, "", Stretch(16));
    card.rarityText = Text(unlocked, "", TopRight(144, 124, 236, 46), {.size = 36, .color = theme::lightGold});
    card.levelText = Text(unlocked, "", TopRight(144, 176, 236, 50), {.size = 42});
    card.upgradeButton = BuildPurchaseButton(unlocked, TopRight(144, 268, 244, 104),
                                             {.textSize = 50, .behavior = ButtonCoolBehavior::Shine, .badge = true});
}

void AddLockedFace(ItemTracksCard& card, Parent face) {
    GameObject& locked = Box(face, "Locked");
    card.lockedCont = locked;
    Picture(locked, "icons/lock", Top(0, 172, 116, 116));
    card.unlockedAtLevelText = Text(locked, "", TopBand(282, 50, 24), {.size = 38});
}

template <std::derived_from<ItemTracksCard> T>
T& BuildCard(GameObject& parent) {
    ButtonCool& button = BuildButton(parent, Sized(cardSize.x, cardSize.y), {.bare = true});
    GameObject& object = button.gameObject();
    object.name = "Card";
    // After its button, so that it has the last word on whether that takes clicks.
    T& card = object.AddComponent<T>();
    card.buttonCoolComponent = button;
    button.callback.Add(card, &T::ClickOnTrack);

    GameObject& face = Box(object, "Face");
    card.rTransform = RectOf(face);
    AddBody(card, face);
    AddUnlockedFace(card, face);
    AddLockedFace(card, face);
    card.whiteFlash = Plate(face, Stretch(), theme::white).gameObject().AddComponent<CanvasGroup>();
    card.whiteFlash->alpha = 0;

    UiParticles& sparkles = BuildSparkles(object);
    sparkles.playOnEnable = false;
    card.levelupFX = sparkles.gameObject();
    return card;
}

/// Over the left half of the page from 0, or the right half from 0.5.
RectTransform& BuildColumn(GameObject& page, std::string heading, float from) {
    const float inward = from == 0 ? 14 : -14;
    GameObject& column = Box(page, heading, {.anchorMin{from, 0}, .anchorMax{from + 0.5f, 1}, .position{inward, 0}});
    Text(column, std::move(heading), TopBand(columnsTop - 50, 80), {.size = theme::headingText});
    Pill(column, TopBand(columnsTop, 10, 22), theme::ink);
    return *ScrollingList(column, Stretch(0, columnsTop + 5, 0, tabBarHeight), {.gap = 24, .padding = 24}).content;
}

} // namespace

TracksMenu& BuildTracksPage(GameObject& page) {
    auto& tracks = page.AddComponent<TracksMenu>();
    tracks.type = MainMenuTabType::Tracks;
    tracks.unitCardPrefab = BuildCard<UnitsTracksCard>;
    tracks.itemCardPrefab = BuildCard<ItemTracksCard>;

    Ribbon(page, "Tracks", Top(0, 296, 640, 160));
    tracks.unitsCont = BuildColumn(page, "Units", 0);
    tracks.itemsCont = BuildColumn(page, "Items", 0.5f);
    // Lets the last cards come clear of the raised tab.
    for (const Ref<RectTransform>& column : {tracks.unitsCont, tracks.itemsCont})
        column->gameObject().GetComponent<LayoutGroup>()->padding.bottom = 90;
    return tracks;
}

} // namespace fk
