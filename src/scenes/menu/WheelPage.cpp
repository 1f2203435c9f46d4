/*
 * Builds the skills page: a scroll list with two sections of cards above a fixed footer. Unlike a
 * page that is given a prefab, this one makes all its cards at once, one for each entry in the two
 * lists of the StatSettings, and hands them to SkillWheelMenu in that number. Titles, icons and
 * values start out blank. In the footer a message, the panel for a finished collection and the
 * purchase button share one spot, so what is switched on decides what the player sees.
 */
#include "engine/ui/Effects.h"
#include "game/data/StatSettings.h"
#include "game/menu/wheel/MainMenuUpgradesItem.h"
#include "scenes/menu/Pager.h"
#include "scenes/menu/Pages.h"
#include "scenes/menu/Sparkles.h"
#include "scenes/theme/Buttons.h"

namespace fk {
namespace {

constexpr Vec2 cardSize{250, 318};
constexpr float gap = 18;
constexpr float listTop = 380;
/// Between the list and the tab bar, for the button.
constexpr float footerHeight = 300;

// Everything hangs under unlockedCont, which therefore has to exist before the call, and hides
// together with it. The level and the check mark share the same circle.
void AddLevelPastille(MainMenuUpgradesItem& card) {
    Image& rim = Surface(*card.unlockedCont, "ui/circle", TopLeft(36, 36, 76, 76), theme::ink);
    Surface(rim, "ui/circle", Stretch(6), theme::gold);
    card.levelText = Text(rim, "", Stretch(4), {.size = 40});
    card.maxLevelCheck = Picture(rim, "icons/check", Stretch(10));
}

MainMenuUpgradesItem& BuildCard(Parent parent) {
    Image& body = Card(parent, Sized(cardSize.x, cardSize.y), Color::Hex(0x5d4fa6));
    auto& card = body.gameObject().AddComponent<MainMenuUpgradesItem>();
    card.bg = body;
    card.maxLevelPastilleColor = Color::Hex(0x2f9e63);
    card.typeIcon = Picture(body, "", Top(0, 90, 140, 140));
    card.titleText = Text(body, "", TopBand(198, 80, 14), {.size = 36});
    card.titleText->style.wrap = true;
    card.titleText->style.lineHeight = 0.95f;
    // Used twice: the value and the padlock take the same spot, one in the unlocked container and
    // the other in the locked one.
    const Place footer = BottomBand(44, 58, 18);

    card.unlockedCont = Box(body, "Unlocked");
    Image& trough = Pill(*card.unlockedCont, footer, theme::ink.WithAlpha(0.55f));
    card.valueText = Text(trough, "", Stretch(), {.size = 42, .color = theme::lightGold});
    AddLevelPastille(card);

    // Covers the whole card and is made after the icon and the title, so these still show through
    // it, darkened.
    card.lockedCont = Plate(body, Stretch(), theme::ink.WithAlpha(0.55f)).gameObject();
    Picture(*card.lockedCont, "icons/lock", footer);

    // The card fades its alpha from 1, so the gradient is what lets the card show through.
    card.highlight = Plate(body, Stretch(-6), theme::white);
    card.highlight->gameObject().AddComponent<GradientEffect>().gradient =
        Gradient::Between(theme::gold.WithAlpha(0.8f), theme::lightGold.WithAlpha(0.5f));
    // Comes last, so that the stars fly over the highlight too.
    card.levelupFX = BuildSparkles(body).gameObject();
    return card;
}

// Adds to the end of the list, so the order of the calls is the order on the page. A count of 0
// leaves the heading above an empty grid.
std::vector<Ref<MainMenuUpgradesItem>> BuildSection(Parent list, std::string heading, std::size_t cardCount) {
    Text(list, std::move(heading), TopBand(0, 56, theme::margin), {.size = 48});
    GameObject& section = Box(list, "Cards", TopBand(0, 0));
    auto& grid = section.AddComponent<GridLayout>();
    // Four cards and three gaps take 4 x 250 + 3 x 18 = 1054 of the width.
    grid.columns = 4;
    grid.cellSize = cardSize;
    grid.spacing = Vec2(gap);
    // The section starts with no height and grows with its rows: 10 cards make 3 rows, 3 x 318 + 2
    // x 18 = 990.
    grid.fitHeight = true;

    std::vector<Ref<MainMenuUpgradesItem>> cards;
    while (cards.size() < cardCount)
        cards.emplace_back(BuildCard(section));
    return cards;
}

ScrollView& BuildList(GameObject& page) {
    ScrollView& list =
        ScrollingList(page, Stretch(0, listTop, 0, tabBarHeight + footerHeight), {.gap = gap, .padding = 20});
    // The content hangs from the bottom edge of the list here, so the next line lifts it by the
    // list's height to bring it level with the top. That height is read once, so the page needs
    // its size by now.
    list.content->SetAnchors({0, 0}, {1, 0});
    list.content->SetAnchoredY(RectOf(list).Size().y);
    return list;
}

GameObject& BuildMaxPanel(Parent parent, Place place) {
    Image& panel = Card(parent, place, theme::panel);
    panel.gameObject().name = "MaxPanel";
    Picture(panel, "ui/trophy", Left(100, 0, 130, 130));
    Text(panel, "All skills mastered!", Stretch(180, 0, 30, 0), {.size = 56, .color = theme::lightGold});
    return panel.gameObject();
}

} // namespace

SkillWheelMenu& BuildWheelPage(GameObject& page, const StatSettings& upgrades) {
    auto& wheel = page.AddComponent<SkillWheelMenu>();
    wheel.type = MainMenuTabType::SkillWheel;
    // Rises slowly and then fast: by 0.05 over the first half and by 0.2 over the second.
    wheel.randomSpeedCurve = {{{0, 0.09f}, {0.5f, 0.14f}, {1, 0.34f}}};

    // Has to come first: cont is taken from this list, and both sections are built into cont.
    wheel.scrollRect = BuildList(page);
    wheel.cont = wheel.scrollRect->content;
    wheel.metaUpgradeCards = BuildSection(*wheel.cont, "Permanent bonuses", upgrades.AvailableMenuUpgrades.size());
    wheel.shopUpgradeCards = BuildSection(*wheel.cont, "Level-up choices", upgrades.xpUpgradeDatas.size());
    Ribbon(page, "Skills", Top(0, 296, 640, 160));

    // Placed by its middle, so half its height is added. It fills the 300 that BuildList left free
    // above the tab bar.
    Image& footer = Surface(page, "", BottomBand(tabBarHeight + footerHeight / 2, footerHeight), theme::panel);
    Surface(footer, "", TopBand(0, 8), theme::ink);
    // Shows while the button is away.
    Text(Plate(footer, Top(0, 120, 600, 130)), "Drawing...", Stretch(), {.size = 56, .color = theme::pale});
    wheel.reachMaxPanel = BuildMaxPanel(footer, Top(0, 120, 860, 170));
    wheel.upgradeButton = BuildPurchaseButton(
        footer, Top(0, 120, 680, 170), {.textSize = 68, .behavior = ButtonCoolBehavior::PulseAndShine, .badge = true});
    // Hidden at the start, which leaves the spot to the pieces made before it until the menu shows
    // the button.
    wheel.upgradeButton->SetObjectActive(false);
    return wheel;
}

} // namespace fk
