/*
 * Builds the progress track in two parts: the cartel with its medal and bar, and the full screen
 * with a scrolling list, a header and a footer. The list stays empty here: the menu receives
 * functions that make a left or right row, the end of the track or the reward popup each time they
 * are called. The list is added before the header and the footer, which lie over it, and the click
 * blocker comes last, on top of them all.
 */
#include "scenes/menu/ProgressTrackScreen.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "game/menu/track/ProgressTrackCartel.h"
#include "game/menu/track/ProgressTrackLine.h"
#include "game/menu/track/ProgressTrackMenu.h"
#include "game/ui/widgets/OpaqueScreen.h"
#include "scenes/menu/ProgressTrackGift.h"
#include "scenes/theme/Buttons.h"
#include "scenes/theme/Gauges.h"

namespace fk {
namespace {

// Also the length of the upright rails, so that in rows that touch, a rail reaches from the middle
// of one level to the middle of the next.
constexpr float rowHeight = 380;
constexpr float railWidth = 52;
constexpr float rewardDistance = 330;
constexpr float headerHeight = 460;
constexpr float footerHeight = 300;

// The values serve as signs: times `rewardDistance` they put the reward at -330 or 330.
enum class Side { Left = -1, Right = 1 };

/// An ink rail that fills with gold. Its ends are square, as they lie under what it connects.
Slider& Rail(Parent row, Place place, Slider::Direction direction) {
    constexpr float rim = 10;
    // An upright rail of 380 keeps a groove of 380 - 2 * 70 = 240. The level's slab is 162 high
    // and covers 81 of the rail from its middle, so the groove begins 11 under the slab's edge. A
    // level rail has its groove run to both ends.
    const bool upright = direction == Slider::Direction::TopToBottom;
    Image& rail = Surface(row, "", place, theme::ink);
    // The groove leaves out the covered ends, so that the first and last of a fill can be seen.
    GameObject& groove = Box(rail, "Groove", upright ? Stretch(rim, 70, rim, 70) : Stretch(0, rim, 0, rim));
    auto& slider = rail.gameObject().AddComponent<Slider>();
    slider.direction = direction;
    slider.fill = Surface(groove, "", Stretch(), theme::gold).rectTransform();
    return slider;
}

GameObject& WaitingLook(Parent reward) {
    GameObject& look = Box(reward, "Available");
    Surface(look, "ui/glow", Stretch(-120), theme::lightGold.WithAlpha(0.8f));
    Slab(look, Tone::Gold, Stretch());
    // It hangs below the reward, and looks like a button, so it takes the reward's taps too.
    Image& tag = Slab(look, Tone::Green, Bottom(0, -8, 236, 88));
    // The tag's middle is 8 below the reward's lower edge, so 52 of its 88 pixels hang outside the
    // area that the reward itself can be tapped on.
    tag.raycastTarget = true;
    Text(tag, "Collect", Stretch(16, 0, 16, 14), {.size = 42});
    return look;
}

GameObject& CollectedLook(Parent reward) {
    GameObject& look = Box(reward, "Collected");
    Card(look, Stretch(), theme::panel);
    Picture(look, "icons/check", TopRight(22, 22, 96, 96));
    return look;
}

void AddReward(ProgressTrackLine& line, Place place) {
    GameObject& reward = Box(line, "Reward", place);
    // Has nothing to draw, but gives the button an area to be tapped on, as the decoration on top
    // does not take taps by default.
    reward.AddComponent<Image>(nullptr, Color::clear);
    reward.AddComponent<Button>().onClick.Add(line, &ProgressTrackLine::OnTakeReward);
    Card(reward, Stretch(), Color::Hex(0x5a4ea0));
    Picture(reward, "ui/glow", Stretch(10), theme::violet.WithAlpha(0.7f));
    line.rewardContainer = reward.transform();
    // Both looks exist from the start, for the line to choose from. They are made before the
    // icons, so that the reward's picture stays in front of either.
    line.rewardAvailableIcon = WaitingLook(reward);
    line.rewardCollectedIcon = CollectedLook(reward);
    line.rewardIcon = Picture(reward, "", Centre(0, 10, 180, 180));
    line.rewardItemIcon = Picture(reward, "", Sized(210, 210));
    line.rewardQuantityText = Text(reward, "", Bottom(0, 82, 250, 80), {.size = 68, .justify = Justify::Right});
    line.iconChest = FindSprite("icons/chest");
}

ProgressTrackLine& BuildLine(GameObject& parent, Side side) {
    using enum Slider::Direction;
    const float rewardX = static_cast<float>(side) * rewardDistance;
    auto& line = Box(parent, "Level", Sized(screenSize.x, rowHeight)).AddComponent<ProgressTrackLine>();
    // With the unlock, two seconds a level: the player cannot skip it, and often has several levels to watch.
    line.waitAfterExperienceFly = 0.2f;
    line.verticalFillSpeed = 1;

    // The upper rail spans 0 to 380 above the row's middle and the lower one 0 to 380 below it. In
    // rows that touch, the lower rail of one and the upper rail of the next therefore share a
    // place. The upper one starts full.
    line.verticalFillBarPreviousLevel = Rail(line, Centre(0, rowHeight / 2, railWidth, rowHeight), TopToBottom);
    line.verticalFillBarPreviousLevel->SetValue(1);
    line.verticalFillBar = Rail(line, Centre(0, -rowHeight / 2, railWidth, rowHeight), TopToBottom);
    // Runs from the level out to the reward. Its middle is 132 from the row's, so it spans 62 to
    // 202: 16 pixels lie under the slab, which ends at 78, and 17 under the reward, which begins
    // at 185.
    line.horizontalFillBar =
        Rail(line, Centre(rewardX * 0.4f, 0, 140, 40), side == Side::Left ? RightToLeft : LeftToRight);
    AddReward(line, Centre(rewardX, 0, 290, 300));

    // Made after the rails, to cover their ends.
    line.levelTextContainer = Slab(line, Tone::Grey, Sized(156, 162));
    line.levelText = Text(*line.levelTextContainer, "", Stretch(14, 0, 14, 18), {.size = theme::titleText});
    line.backgroundLevelLocked = FindSprite("ui/slab_grey");
    line.backgroundLevelUnlocked = FindSprite("ui/slab_gold");
    return line;
}

GameObject& BuildTrackEnd(GameObject& parent) {
    GameObject& end = Box(parent, "TrackEnd", Sized(screenSize.x, 520));
    Surface(end, "ui/glow", Centre(0, 50, 620, 620), theme::lightGold.WithAlpha(0.6f));
    Picture(end, "ui/trophy", Centre(0, 50, 340, 340));
    Text(end, "Track complete!", BottomBand(70, 100), {.size = theme::titleText, .color = theme::lightGold});
    return end;
}

void AddList(ProgressTrackMenu& menu) {
    // The backdrop and the list share this place, so rows are cut off at the header's lower edge.
    const Place underHeader = Stretch(0, headerHeight, 0, 0);
    Backdrop(menu, theme::skyTop, theme::skyBottom, underHeader);
    menu.scrollRect = ScrollingList(menu, underHeader, {.padding = 40});
    menu.contentRectTransform = menu.scrollRect->content;
    // Room for the footer, so that the end of the list can be scrolled clear of the button. The
    // list's content must already have its layout.
    menu.contentRectTransform->gameObject().GetComponent<LayoutGroup>()->padding.bottom = footerHeight;
    // A row is scrolled to the content's anchors.
    menu.contentRectTransform->SetAnchors({0, 0.5f}, {1, 0.5f});
    // The menu passes only the list, so each function fixes the side itself. They capture nothing
    // and can be called long after this one returns.
    menu.levelLinePrefabLeft = [](GameObject& list) -> ProgressTrackLine& { return BuildLine(list, Side::Left); };
    menu.levelLinePrefabRight = [](GameObject& list) -> ProgressTrackLine& { return BuildLine(list, Side::Right); };
    menu.reachedMaxPrefab = BuildTrackEnd;
}

void AddHeader(ProgressTrackMenu& menu) {
    Image& header = Blocker(menu, theme::card, TopBand(headerHeight / 2, headerHeight));
    Surface(header, "", BottomBand(0, 8), theme::ink);
    Image& counter = Pill(header, TopLeft(200, theme::topBarLine, 290, 72));
    Picture(counter, "icons/ProgressTrackXP", Left(24, 0, 92, 92));
    menu.currentAvailableXpText = Text(counter, "", Stretch(80, 0, 28, 2), {.justify = Justify::Right});
    menu.currentLevelText = Ribbon(header, "", Top(0, 280, 640, 160));
    Text(header, "Level up tracks to earn stars", BottomBand(54, 60), {.size = 42, .color = theme::pale});
}

/// The track runs on under it, so that nothing looks missing while the button is away.
void AddFooter(ProgressTrackMenu& menu) {
    Image& footer = Backdrop(menu, theme::dimmer.WithAlpha(0), theme::dimmer.WithAlpha(0.9f),
                             BottomBand(footerHeight / 2, footerHeight));
    ButtonCool& back = BuildButton(footer, Sized(340, theme::buttonHeight),
                                   {.label = "Back", .icon = "icons/back", .tone = Tone::Violet});
    back.callback.Add(menu, &ProgressTrackMenu::Hide);
    // The menu gets the button alone, not the footer, so hiding it leaves the fade in place.
    menu.backButton = back.gameObject();
}

} // namespace

ProgressTrackCartel& BuildProgressCartel(Parent parent, Place place) {
    GameObject& object = Box(parent, "ProgressCartel", place);
    auto& cartel = object.AddComponent<ProgressTrackCartel>();
    object.AddComponent<Image>(nullptr, Color::clear);
    object.AddComponent<Button>().onClick.Add(cartel, &ProgressTrackCartel::OnClick);

    GameObject& content = Box(object, "Content");
    // The group sits on the content, one level below the tap area, so fading it leaves the image
    // and the button of the cartel alone.
    cartel.content = content.AddComponent<CanvasGroup>();
    cartel.fillBar = BuildProgressBar(content, Left(212, 0, 292, 52), theme::gold);
    // Made after the bar, which starts at 66 and so runs under the medal's right edge at 98. The
    // gold face is inset by 9 above and 15 below, against 7 for the orange disc, which leaves a
    // rim of 2 at the top and 8 at the bottom.
    Image& medal = Surface(content, "ui/circle", Left(50, 0, 96, 96), theme::ink);
    Surface(medal, "ui/circle", Stretch(7), Color::Hex(0xf09a22));
    Surface(medal, "ui/circle", Stretch(11, 9, 11, 15), theme::gold);
    cartel.experienceText = Text(medal, "1", Stretch(12, 0, 12, 4), {.size = 52});
    cartel.animAnchor = medal.transform();
    cartel.notification = BuildBadge(content, Left(346, 24, 60, 60));
    return cartel;
}

ProgressTrackMenu& BuildProgressTrackScreen(Parent parent) {
    GameObject& screen = Overlay(parent, "ProgressTrack", theme::order::subScreen);
    // Switched off before it is filled, so no half-built screen is ever active.
    screen.SetActive(false);
    auto& menu = screen.AddComponent<ProgressTrackMenu>();
    // The canvas is looked up on the parent's own object, so `parent` should be the canvas itself
    // and not something inside it.
    screen.AddComponent<OpaqueScreen>().covered = parent.object.GetComponent<Canvas>();
    AddList(menu);
    AddHeader(menu);
    AddFooter(menu);
    // While active, it keeps taps from the list, the header and the footer.
    menu.clickBlocker = Blocker(menu, Color::clear).gameObject();
    menu.rewardPopupPrefab = BuildRewardPopup;
    return menu;
}

} // namespace fk
