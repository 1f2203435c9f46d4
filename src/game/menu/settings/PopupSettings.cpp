/*
 * Keeps the toggles, the saved settings and the running sound and haptics in step. Show draws the
 * toggles from the stored state; each click handler changes the state first and then sets its
 * toggle from the result.
 */
#include "game/menu/settings/PopupSettings.h"

#include "engine/core/Console.h"
#include "game/cheats/CheatsMenu.h"
#include "game/core/HapticManager.h"
#include "game/core/R.h"
#include "game/core/SoundManager.h"
#include "game/menu/settings/ToggleButton.h"
#include "game/progress/SaveManager.h"

namespace fk {

void PopupSettings::Show() {
    // Init leaves a toggle off, so below only the settings that are on need a call.
    haptics->Init();
    music->Init();
    sfx->Init();
    if (SaveManager::get->CheckIfHasHaptics())
        haptics->SetOnInstant();
    if (R::get->hasMusic)
        music->SetOn();
    // The toggles share one punch, so with music and effects both on, this call completes the
    // music toggle's punch and only this one is seen moving.
    if (R::get->hasSFX)
        sfx->SetOn();
    PopupBase::Show();
}

void PopupSettings::Hide(bool /*instant*/) {
    PopupBase::Hide(/*instant=*/false);
}

Routine PopupSettings::HideCoroutine() {
    co_await NextFrame();
    Hide(/*instant=*/false);
}

void PopupSettings::OnClickHaptics() {
    HapticManager::instance->ChangeHaptic();
    if (HapticManager::instance->HapticActived())
        haptics->SetOn();
    else
        haptics->SetOff();
}

void PopupSettings::OnClickMusic() {
    R::get->hasMusic = !R::get->hasMusic;
    SaveManager::get->SetMusic(R::get->hasMusic);
    if (R::get->hasMusic) {
        SoundManager::get->TurnOnMusic();
        music->SetOn();
    } else {
        SoundManager::get->TurnOffMusic();
        music->SetOff();
    }
}

void PopupSettings::OnClickSFX() {
    R::get->hasSFX = !R::get->hasSFX;
    SaveManager::get->SetSFX(R::get->hasSFX);
    if (R::get->hasSFX) {
        SoundManager::get->TurnOnSFX();
        sfx->SetOn();
    } else {
        SoundManager::get->TurnOffSFX();
        sfx->SetOff();
    }
}

void PopupSettings::CheatCode() {
    // The tenth tap reveals the button, and later taps ask for it again, since the count isn't
    // reset here.
    if (++clicks >= tapsToRevealCheats)
        cheatsMenu->ShowButton();
    console::Log(std::to_string(clicks));
}

} // namespace fk
