/*
 * Builds the strip at the top of the screen, in the menu and in battle alike, as one canvas with a
 * MenuTop on it. The mode decides only the corner button: its icon, its object name and the
 * MenuTop method bound to it. The wave panel and the bank are built in both modes and reach the
 * MenuTop through its fields.
 */
#include "scenes/hud/TopBar.h"

#include "game/ui/currency/Bank.h"
#include "game/ui/screens/WaveProgressPanel.h"
#include "scenes/theme/Buttons.h"
#include "scenes/theme/Currencies.h"
#include "scenes/theme/Gauges.h"

namespace fk {
namespace {

WaveProgressPanel& WavePanel(Parent parent) {
    GameObject& object = Box(parent, "WavePanel", Top(0, theme::topBarLine, 380, 112));
    auto& panel = object.AddComponent<WaveProgressPanel>();
    // Enemies march in behind it.
    Card(object, Stretch(-12, -10, -12, -16), theme::card.WithAlpha(0.85f));
    panel.waveText = Text(object, "", TopBand(32, 70, 12), {.size = 56});
    panel.barFill = BuildProgressBar(object, BottomBand(22, 38, 8), theme::gold);
    return panel;
}

} // namespace

MenuTop& BuildTopBar(Parent parent, Mode mode) {
    constexpr float side = theme::iconButtonSize;
    GameObject& canvas = Overlay(parent, "TopBar", theme::order::topBar);
    auto& bar = canvas.AddComponent<MenuTop>();

    // Places are given by the middle, so half the side is added to keep the button's left edge on
    // the margin.
    const Place corner = TopLeft(theme::margin + side / 2, theme::topBarLine, side, side + 6);
    const bool inBattle = mode == Mode::Game;
    ButtonCool& button = BuildIconButton(canvas, corner, inBattle ? "icons/pause" : "icons/gear");
    button.gameObject().name = inBattle ? "PauseButton" : "SettingsButton";
    button.callback.Add(bar, inBattle ? &MenuTop::ClickButtonPause : &MenuTop::ClickButtonSettings);
    bar.wavePanel = WavePanel(canvas);
    bar.bank = BuildBank(canvas);
    return bar;
}

} // namespace fk
