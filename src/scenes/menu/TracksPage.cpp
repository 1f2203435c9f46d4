/*
 * Builds the page that lists unit and item cards in two columns under fixed headings.
 * BuildTracksPage makes no card: it hands TracksMenu two functions, both made from the BuildCard
 * template, and the two columns that cards go into. A call to one of them makes a full card, with
 * its button, its locked and unlocked faces, a flash and the sparkles. Headings stay on the page,
 * while both columns sit in one scroll list.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/menu/collection/ItemTracksCard.h"
#include "scenes/menu/Pager.h"
#include "scenes/menu/Pages.h"
#include "scenes/menu/Sparkles.h"
#include "scenes/theme/Buttons.h"

namespace fk {
namespace {

constexpr Vec2 cardSize{506, 360};
constexpr float cardEdge = 20;
// Measured from the top of the page to the middle of the line under the headings.
constexpr float columnsTop = 480;
constexpr float cardGap = 24;
constexpr float columnGap = 28;

void AddBody(ItemTracksCard& card, Parent face) {
    card.bgThickness = Plate(face, Stretch());
    // Stops 20 short of the bottom, so that the plate made just before it shows below as a thick
    // edge. In the other order the thickness would cover the background.
    card.bg = Plate(face, Stretch(0, 0, 0, cardEdge));
    card.backgroundLockedColor = theme::panel;
    card.backgroundThicknessLockedColor = theme::bar;
    Pill(face, TopBand(20, 12, 26), theme::white.WithAlpha(0.22f));
    Surface(face, "ui/outline", Stretch(-1), theme::ink);
    card.titleText = Text(face, "???", TopBand(62, 60, 24));
}

void AddUnlockedFace(ItemTracksCard& card, Parent face) {
    GameObject& unlocked = Box(face, "Unlocked");
    // A new card shows its locked face, since this one starts hidden and the other does not.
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

// The type decides which component is added and whose ClickOnTrack is bound. All else is the same
// for both kinds of card, so a change here reaches units and items alike.
template <std::derived_from<ItemTracksCard> T>
T& BuildCard(GameObject& parent) {
    // Bare, because AddBody draws the card's own background and a slab would lie behind it.
    ButtonCool& button = BuildButton(parent, Sized(cardSize.x, cardSize.y), {.bare = true});
    GameObject& object = button.gameObject();
    object.name = "Card";
    // After its button, so that it has the last word on whether that takes clicks.
    T& card = object.AddComponent<T>();
    card.buttonCoolComponent = button;
    button.callback.Add(card, &T::ClickOnTrack);

    // The card's visible parts hang under this box and not under the button itself, so moving or
    // scaling rTransform leaves the area that takes the press, and the sparkles, where they are.
    GameObject& face = Box(object, "Face");
    card.rTransform = RectOf(face);
    AddBody(card, face);
    AddUnlockedFace(card, face);
    AddLockedFace(card, face);
    // Made after the other parts of the face, so that it lies over them. With its group at alpha 0
    // it stays unseen until something raises that.
    card.whiteFlash = Plate(face, Stretch(), theme::white).gameObject().AddComponent<CanvasGroup>();
    card.whiteFlash->alpha = 0;

    UiParticles& sparkles = BuildSparkles(object);
    // Without this the burst could go off when the card appears, and not only when it is asked
    // for.
    sparkles.playOnEnable = false;
    card.levelupFX = sparkles.gameObject();
    return card;
}

/// Over the left half of the page from 0, or the right half from 0.5.
void AddHeading(GameObject& page, std::string heading, float from) {
    // Moves each half 14 towards the middle of the page. The lines under the headings end 22 short
    // of their halves, so the space between them shrinks from 44 to 16.
    const float inward = from == 0 ? 14 : -14;
    // The name takes a copy of the heading, because the next line moves the string away.
    GameObject& top = Box(page, heading, {.anchorMin{from, 0}, .anchorMax{from + 0.5f, 1}, .position{inward, 0}});
    Text(top, std::move(heading), TopBand(columnsTop - 50, 80), {.size = theme::headingText});
    Pill(top, TopBand(columnsTop, 10, 22), theme::ink);
}

RectTransform& AddColumn(GameObject& row, std::string name) {
    // Only the width is fixed. The height starts at 0 and follows the cards through fitHeight.
    GameObject& column = Box(row, std::move(name), Sized(cardSize.x, 0));
    auto& cards = column.AddComponent<LinearLayout>(Axis::Vertical, cardGap);
    cards.alignment = {0.5f, 1};
    cards.fitHeight = true;
    return RectOf(column);
}

/// One list of two columns, so that the page scrolls as a whole wherever it is dragged.
void AddColumns(TracksMenu& tracks, GameObject& page) {
    AddHeading(page, "Units", 0);
    AddHeading(page, "Items", 0.5f);
    // The line under the headings is 10 high with its middle at 480, so the list starts at its
    // lower edge, 485.
    ScrollView& list = MakeScrollView(Box(page, "List", Stretch(0, columnsTop + 5, 0, tabBarHeight)));
    GameObject& row = list.content->gameObject();
    auto& columns = row.AddComponent<LinearLayout>(Axis::Horizontal, columnGap);
    // Lets the last cards come clear of the raised tab.
    columns.padding = {.top = cardGap, .bottom = cardGap + 90};
    columns.alignment = {0.5f, 1};
    // The row is the scrolled content itself. Its height follows the columns and theirs follow the
    // cards, so the list can scroll further as cards are added.
    columns.fitHeight = true;
    tracks.unitsCont = AddColumn(row, "Units");
    tracks.itemsCont = AddColumn(row, "Items");
}

} // namespace

TracksMenu& BuildTracksPage(GameObject& page) {
    auto& tracks = page.AddComponent<TracksMenu>();
    tracks.type = MainMenuTabType::Tracks;
    tracks.unitCardPrefab = BuildCard<UnitsTracksCard>;
    tracks.itemCardPrefab = BuildCard<ItemTracksCard>;

    Ribbon(page, "Tracks", Top(0, 296, 640, 160));
    AddColumns(tracks, page);
    return tracks;
}

} // namespace fk
