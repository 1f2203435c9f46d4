/*
 * Sets up the top bar for the scene it is in: the wave panel shows in battle, the experience track
 * in the menu. The two button handlers check the mode again, because each reaches an object meant
 * for one scene.
 */
#include "game/ui/screens/MenuTop.h"

#include "game/core/OrvaneLogger.h"
#include "game/core/R.h"
#include "game/menu/MainMenu.h"
#include "game/menu/track/ProgressTrackCartel.h"
#include "game/ui/currency/Bank.h"
#include "game/ui/popups/PopupPause.h"
#include "game/ui/screens/UIManager.h"
#include "game/ui/screens/WaveProgressPanel.h"

namespace fk {

void MenuTop::Init() {
    bank->Init();
    wavePanel->SetObjectActive(R::get->mode == Mode::Game);
    if (R::get->mode == Mode::Menu) {
        experienceCartel->SetObjectActive(true);
        // Switched on before its Init, and set up only in the menu scene.
        experienceCartel->Init();
        OrvaneLogger::Log("Affichage de la progress bar d'XP", LogCategory::UI, this);
    } else {
        OrvaneLogger::Log("Masquer de la progress bar d'XP", LogCategory::UI, this);
        // The reference may be empty in battle, so it is tested before use.
        if (experienceCartel)
            experienceCartel->SetObjectActive(false);
    }
}

void MenuTop::ClickButtonPause() {
    if (R::get->mode == Mode::Game)
        R::get->ui->menuPause->Show();
}

void MenuTop::ClickButtonSettings() {
    if (R::get->mode == Mode::Menu)
        R::get->mainMenu->ShowSettings();
}

} // namespace fk
