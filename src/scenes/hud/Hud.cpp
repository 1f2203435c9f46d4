/*
 * Puts the battle scene's interface together under one "UI" object and hands its screens and
 * popups to UIManager. BuildHud makes the start screen, the in-game screen, the top bar, the
 * popups and the loading cover in turn, and the helpers above it wire button presses to the
 * methods of the screen that owns them. Texts that depend on the battle are created blank, with
 * their labels stored in the screens.
 */
#include "scenes/hud/Hud.h"

#include "game/data/GameData.h"
#include "game/ui/screens/EndOfWavePanel.h"
#include "game/ui/screens/MenuIngame.h"
#include "game/ui/screens/MenuStart.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/widgets/BetterFillBar.h"
#include "game/ui/widgets/FloatingTextManager.h"
#include "scenes/hud/DetailsPopup.h"
#include "scenes/hud/LevelPopups.h"
#include "scenes/hud/LevelUpMenu.h"
#include "scenes/hud/TopBar.h"
#include "scenes/theme/Gauges.h"
#include "scenes/theme/LoadingCover.h"
#include "scenes/theme/Messages.h"
#include "scenes/theme/Tutorials.h"

namespace fk {
namespace {

MenuStart& StartScreen(Parent parent) {
    GameObject& canvas = Overlay(parent, "StartScreen", theme::order::hud);
    auto& screen = canvas.AddComponent<MenuStart>();
    // Goes in before the ribbon and the button so that it lies beneath them; added last, it would
    // cover the button.
    Blocker(canvas, theme::dimmer.WithAlpha(0.6f));
    screen.levelText = Ribbon(canvas, "", Centre(0, 300, 820, 200));
    BuildButton(canvas, Centre(0, -100, 600, 210), {.label = "Start", .tone = Tone::Gold, .textSize = theme::heroText})
        .callback.Add(screen, &MenuStart::ClickButtonStart);
    return screen;
}

void AddLootButtons(MenuIngame& hud) {
    constexpr float line = 165;
    // Both buttons hang from this box, so switching it off hides the pair.
    hud.lootUI = Box(hud, "LootButtons");
    // Places count to a button's middle, so unequal widths need unequal offsets for equal margins:
    // 280 - 436 / 2 and 312 - 500 / 2 both leave 62 pixels to the screen's edge.
    hud.rerollButton = BuildPurchaseButton(*hud.lootUI, BottomLeft(280, line, 436, theme::buttonHeight),
                                           {.label = "Reroll", .tone = Tone::Blue});
    BuildButton(*hud.lootUI, BottomRight(312, line, 500, theme::buttonHeight),
                {.label = "Fight!", .textSize = theme::titleText, .behavior = ButtonCoolBehavior::Shine})
        .callback.Add(hud, &MenuIngame::OnClickContinueButton);
}

/// Narrow enough to leave room for a counter that opens below the coins.
void AddBossPanel(MenuIngame& hud) {
    hud.bossCont = Box(hud, "BossPanel", Top(0, 272, 540, 120));
    // Negative insets let the card reach beyond the box on all sides, while the name and the bar
    // are still placed by the box itself.
    Card(*hud.bossCont, Stretch(-20, -10, -20, -16), theme::card.WithAlpha(0.85f));
    hud.bossName = Text(*hud.bossCont, "", TopBand(30, 60), {.size = 50});
    // Shifted right by 26 so that it ends flush with the box, 26 + 488 / 2 = 270, and begins 52
    // pixels in. The skull reaches to 76 and is added afterwards, so it lies over the start of the
    // bar.
    hud.bossLifeBar = BuildFillBar(*hud.bossCont, Bottom(26, 30, 488, 50), theme::red);
    Picture(*hud.bossCont, "icons/skull", BottomLeft(34, 34, 84, 84));
}

Label& Payout(Parent parent, float x, Color color) {
    return Text(Plate(parent, Bottom(x, 130, 300, 130)), "", Stretch(16, 0, 16, 4), {72, color});
}

EndOfWavePanel& WavePayout(Parent parent) {
    Image& body = Surface(parent, "ui/panel", Top(0, 820, 740, 320));
    body.gameObject().name = "EndOfWave";
    // It shows after every wave that the base outlasts, whether the enemies fell or walked into the wall.
    Ribbon(body, "Wave survived!", Top(0, 14, 820, 160));
    auto& panel = body.gameObject().AddComponent<EndOfWavePanel>();
    // Two plates of 300 at -164 and 164 leave a gap of 28 pixels between them; the sign of x alone
    // decides the side.
    panel.energyText = Payout(body, -164, theme::cyan);
    panel.ingameText = Payout(body, 164, theme::lightGold);
    return panel;
}

MenuIngame& InGameScreen(Parent parent) {
    GameObject& canvas = Overlay(parent, "Hud", theme::order::hud);
    // Its purchase buttons may not wake before they have a price.
    canvas.SetActive(false);
    auto& hud = canvas.AddComponent<MenuIngame>();
    hud.floatingTextManager = BuildFloatingTexts(canvas);
    AddLootButtons(hud);
    AddBossPanel(hud);
    hud.endOfWavePanel = WavePayout(canvas);
    hud.xpUpgradeMenu = BuildLevelUpMenu(canvas);
    // Hangs beside the canvas and not within it, so the canvas being inactive does not switch the
    // tutorial off as well.
    hud.firstGameTuto = BuildGameplayTutorial(parent);
    return hud;
}

} // namespace

UIManager& BuildHud(GameObject& root, const GameData& data) {
    // Both endings get the multiplier of the first entry, whatever level is played. The list must
    // hold at least one entry, and it is read before any object is created.
    const int multiplier = data.economy.LootsEconomyDatas.at(0).endGameRewardsRVMultiplier;
    GameObject& object = root.CreateChild("UI");
    auto& ui = object.AddComponent<UIManager>();
    ui.menuStart = StartScreen(object);
    // This screen comes back inactive, and nothing here turns it on.
    ui.menuIngame = InGameScreen(object);
    ui.menuTop = BuildTopBar(object, Mode::Game);
    // The battle goes on behind the sheet, so a level-up has to be able to open over it.
    ui.trackDetailPopup = BuildDetailsPopup(object, levelUpOrder - 1);
    ui.menuPause = BuildPausePopup(object);
    ui.menuWin = BuildWinPopup(object, multiplier);
    ui.menuLose = BuildLosePopup(object, multiplier);
    ui.loadingScreen = BuildLoadingCover(object);
    return ui;
}

} // namespace fk
