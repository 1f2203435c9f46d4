/*
 * Faults come in two ways: a console line that is not a warning is judged as soon as it is logged,
 * and CheckFrame looks at the state of the game itself. Balances are read in every frame, but
 * time, picture and screens only in every fifteenth. Both ways end in one map keyed by the text of
 * the fault, so a repeat changes nothing and the first frame stays. Until CheckFrame first runs,
 * that frame is 0.
 */
#include "support/players/Referee.h"

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/ui/ConsoleView.h"
#include "game/board/GameManager.h"
#include "game/cheats/CheatsMenu.h"
#include "game/combat/BattleAccess.h"
#include "game/core/R.h"
#include "game/data/EnumNames.h"
#include "game/data/GameData.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MainMenuHorizontalScroll.h"
#include "game/menu/track/ProgressTrackMenu.h"
#include "game/menu/track/ProgressTrackRewardScreen.h"
#include "game/progress/EconomyManager.h"
#include "game/ui/popups/PopupBase.h"
#include "game/ui/screens/EndOfWavePanel.h"
#include "game/ui/screens/MenuIngame.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/XPUpgradeMenu.h"
#include "game/ui/tutorial/LoadingScreen.h"
#include "game/ui/tutorial/TutorialScreen.h"

#include <fmt/core.h>

namespace fk {
namespace {

constexpr int framesPerSecond = 60;
/// What takes a walk through the whole scene is not checked in every frame.
constexpr int framesBetweenLooks = 15;

// A level-up menu that awaits a pick, or the word Resume on the screen, counts as a way on.
// Without R or its ui the answer is false before the hud is asked for.
bool CanRestartTime() {
    return R::get && R::get->ui && (battle::Hud().xpUpgradeMenu->IsAwaitingPick() || IsTextShown("Resume"));
}

template <class Screen>
void NoteIfShown(std::set<std::string>& names, std::string name) {
    if (FindComponent<Screen>())
        names.insert(std::move(name));
}

std::set<std::string> ScreensShown() {
    const std::string scene(World::Current().ActiveSceneName());
    std::set<std::string> names{scene};
    // The names form a set, so two popups of the same name make one entry.
    for (const Ref<PopupBase>& popup : FindComponents<PopupBase>())
        names.insert("Popup " + popup->name());
    NoteIfShown<TutorialScreen>(names, scene + " tutorial");
    NoteIfShown<XPUpgradeMenu>(names, "Level-up");
    NoteIfShown<EndOfWavePanel>(names, "Wave survived");
    NoteIfShown<ProgressTrackMenu>(names, "Progress track");
    NoteIfShown<ProgressTrackRewardScreen>(names, "Progress track reward");
    NoteIfShown<ConsoleView>(names, "Console");
    if (CheatsMenu::cheatsMenu && CheatsMenu::cheatsMenu->menuCont->IsActiveSelf())
        names.insert("Cheats");
    if (Time::Scale() > 1)
        names.insert(fmt::format("Speed x{}", Time::Scale()));
    if (R::get && R::get->game) {
        names.insert("Phase " + ToString(R::get->game->phase));
        if (battle::Hud().bossCont->IsActiveSelf())
            names.insert("Boss");
    }
    if (R::get && R::get->mainMenu && !FindComponent<LoadingScreen>()) {
        const MainMenuHorizontalScroll& pager = *R::get->mainMenu->horizontalScroll;
        names.insert("Page " + ToString(pager.GetTab(pager.currentID).type));
    }
    return names;
}

} // namespace

Referee::Referee(GameDriver& game) : game(game) {
    // The callback holds the address of this object. That is why a Referee cannot be copied, and
    // why the destructor has to take the callback back.
    console::Redirect([this](const console::Line& line) {
        if (line.type != LogType::Warning)
            CheckError(line.text);
    });
}

Referee::~Referee() {
    console::Redirect(nullptr);
}

void Referee::CheckFrame() {
    ++frame;
    CheckBalances();
    if (frame % framesBetweenLooks != 0)
        return;
    CheckTime();
    CheckPicture();
    NoteScreens();
}

void Referee::CheckError(const std::string& error) {
    if (std::ranges::any_of(excusedErrors, [&](const std::string& part) { return error.find(part) != error.npos; }))
        ++errorsExcused;
    else
        Fault("Logged: " + error);
}

void Referee::CheckBalances() {
    for (const auto& [type, amount] : game.Data().economy.currenciesAmount)
        if (amount < 0)
            Fault("A negative balance of " + ToString(type));
}

void Referee::CheckTime() {
    const bool stopped = Time::Scale() == 0;
    // Both counts grow by 15 a look and fall to 0 at the first look that finds time running.
    // Stranded time also starts over once a way on shows. The limit of 120 frames is passed at
    // 135, the ninth such look in a row.
    framesStopped = stopped ? framesStopped + framesBetweenLooks : 0;
    framesStranded = stopped && !CanRestartTime() ? framesStranded + framesBetweenLooks : 0;
    // A card that was picked stays for a second, and then time runs again by itself.
    if (framesStranded > 2 * framesPerSecond)
        Fault("Time stands still, and nothing on the screen restarts it");
    if (framesStopped > 300 * framesPerSecond)
        Fault("Time stands still, and what would restart it is out of reach");
}

void Referee::CheckPicture() {
    for (const DrawList::Vertex& vertex : game.Draw().Vertices())
        if (!std::isfinite(vertex.position.x + vertex.position.y))
            return Fault("Something is drawn at no finite position");
}

void Referee::NoteScreens() {
    // The new set is built first, then swapped in for the old one. A screen that stays up is
    // counted once, and again only after a look has missed it; one that comes and goes between two
    // looks is not counted.
    const std::set<std::string> before = std::exchange(showing, ScreensShown());
    for (const std::string& name : showing)
        if (!before.contains(name))
            ++screens[name];
}

} // namespace fk
