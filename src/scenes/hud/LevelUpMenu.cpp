/*
 * Builds the level-up overlay: a banner with the old and new level, a column of upgrade cards and
 * a reroll button near the bottom. Each card is a bare button that carries an XPUpgradeCartel, and
 * the helpers store its icons, texts and stars there, mostly blank until an upgrade is put on the
 * card. The menu keeps the cards in the order in which they were built.
 */
#include "scenes/hud/LevelUpMenu.h"

#include "engine/ui/CanvasGroup.h"
#include "game/ui/screens/XPUpgradeCartel.h"
#include "scenes/theme/Buttons.h"

namespace fk {
namespace {

constexpr int cardCount = 3;
constexpr Vec2 cardSize{950, 310};
constexpr float cardGap = 44;
/// Where a card's texts begin, right of its icon.
constexpr float textLeft = 300;
// 950 - 300 - 36 = 614, so texts end 36 pixels before the card's right edge.
constexpr float textWidth = cardSize.x - textLeft - 36;

// Starts with no width and lets FitToText widen it to its number, so the arrow beside it moves
// along as the digits grow. The height allows 1.2 times the text size.
Label& Figure(Parent row, TextLook look) {
    Label& label = Text(row, "", Sized(0, look.size * 1.2f), look);
    label.gameObject().AddComponent<FitToText>();
    return label;
}

Image& BuildStar(GameObject& parent) {
    return Picture(parent, "icons/star", Sized(54, 54));
}

void AddIcons(XPUpgradeCartel& card, Parent face) {
    Image& frame = Card(face, Left(152, 8, 236, 236), theme::bar);
    Picture(frame, "ui/glow", Stretch(6), theme::violet.WithAlpha(0.7f));
    card.icon = Picture(frame, "", Stretch(30));
    card.secondaryIcon = Picture(frame, "", BottomRight(34, 36, 104, 104));
}

void AddValues(XPUpgradeCartel& card, Parent face) {
    // Places count to the middle, so half the width is added to the left edge: 300 + 307 = 607.
    // The name and the stars use the same sum to start on one line.
    Image& strip = Pill(face, BottomLeft(textLeft + textWidth / 2, 88, textWidth, 92));
    card.valueAddedText = Text(strip, "", Left(130, 2, 200, 80), {theme::headingText, theme::lime, Justify::Left});
    GameObject& change = Row(strip, Stretch(240, 0, 34, 4), 14, Justify::Right);
    card.oldValueText = Figure(change, {.color = theme::pale});
    Picture(change, "icons/arrow", Sized(40, 40));
    card.newValueText = Figure(change, {.size = 52});
}

XPUpgradeCartel& UpgradeCard(Parent parent) {
    ButtonCool& button = BuildButton(parent, Sized(cardSize.x, cardSize.y), {.bare = true});
    button.gameObject().name = "UpgradeCard";
    auto& card = button.gameObject().AddComponent<XPUpgradeCartel>();
    // The card has an animation of its own for a pick, which a punch would fight.
    button.button->onClick.Clear();
    // With the button's earlier listeners cleared, its click feedback has to be added again, this
    // time without the scaling. The pick itself is a listener of its own after it.
    button.button->onClick.Add(button, &ButtonCool::ClickFeedbackNoScale);
    button.button->onClick.Add(card, &XPUpgradeCartel::OnClick);

    Image& face = Slab(card, Tone::Blue, Stretch());
    // The card's animation gets the face to move, while the button around it stays where the
    // column has put it.
    card.localMoveParent = face.rectTransform();
    AddIcons(card, face);
    card.nameText = Text(face, "", TopLeft(textLeft + textWidth / 2, 72, textWidth, 76),
                         {.size = theme::headingText, .justify = Justify::Left});
    // With the pivot at the left end, a change of width or scale leaves the first star in its
    // place.
    const Place starLine = TopLeft(textLeft + textWidth / 2, 140, textWidth, 54).Pivoted({0, 0.5f});
    GameObject& stars = Row(face, starLine, 0, Justify::Left);
    BuildStar(stars);
    card.starsParent = RectOf(stars);
    // One star is there from the start, and this function makes further ones of the same size.
    // With no gap between them, 11 fit the line: 11 * 54 = 594 of 614 pixels.
    card.starTemplate = BuildStar;
    AddValues(card, face);
    // Added last so that it covers the icons and texts too. An alpha of 0 keeps it unseen until it
    // is raised.
    card.nonChosenMask = Plate(face, Stretch(), theme::dimmer.WithAlpha(0));
    return card;
}

void AddBanner(XPUpgradeMenu& menu) {
    GameObject& banner = Box(menu, "Banner", Top(0, 520, 900, 400));
    menu.levelUpCont = banner.transform();
    Rays(banner, Centre(0, 20, 900, 900), theme::gold.WithAlpha(0.35f));
    Ribbon(banner, "Level up!", Centre(0, 80, 820, 200));

    GameObject& levels = Row(banner, Centre(0, -100, 900, 170), 26);
    Picture(levels, "ui/laurel", Sized(90, 155));
    menu.previousLevelText = Figure(levels, {theme::titleText, theme::pale});
    Picture(levels, "icons/arrow", Sized(64, 64));
    menu.levelText = Figure(levels, {theme::heroText, theme::lightGold});
    // The same picture as on the left, mirrored so that the pair frames the levels.
    Picture(levels, "ui/laurel", Sized(90, 155)).transform().SetLocalScale({-1, 1, 1});
    Text(banner, "Choose an upgrade", Centre(0, -260, 900, 70), {.size = 52, .color = theme::pale});
}

} // namespace

XPUpgradeMenu& BuildLevelUpMenu(Parent parent) {
    GameObject& object = Overlay(parent, "LevelUp", levelUpOrder);
    auto& menu = object.AddComponent<XPUpgradeMenu>();
    menu.canvasGroup = object.AddComponent<CanvasGroup>();
    menu.background = Blocker(object, theme::dimmer.WithAlpha(0.9f));
    AddBanner(menu);

    // Three cards with two gaps: 3 * (310 + 44) - 44 = 1018. Half of it is added below because Top
    // wants the middle, which puts the first card's upper edge at 870 whatever the number of
    // cards.
    constexpr float height = cardCount * (cardSize.y + cardGap) - cardGap;
    GameObject& cards = Column(object, Top(0, 870 + height / 2, cardSize.x, height), cardGap);
    menu.cartelsGroup = cards.GetComponent<LinearLayout>();
    for (int i = 0; i < cardCount; ++i)
        menu.cartels.emplace_back(UpgradeCard(cards));

    menu.rerollButton =
        BuildPurchaseButton(object, Bottom(0, 350, 420, 200), {.label = "Reroll", .tone = Tone::Violet});
    return menu;
}

} // namespace fk
