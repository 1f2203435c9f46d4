#pragma once

#include "engine/scene/Component.h"

namespace fk {

class Bank;
class ProgressTrackCartel;
class WaveProgressPanel;

/// The top bar of both scenes: the bank, beside the wave in battle or the progress track in the menu.
class MenuTop : public Component {
public:
    Ref<Bank> bank;
    Ref<WaveProgressPanel> wavePanel;
    /// The battle scene may do without.
    Ref<ProgressTrackCartel> experienceCartel;

    void Init();
    void Show() { SetObjectActive(true); }
    void Hide() { SetObjectActive(false); }

    /// In the battle scene only.
    void ClickButtonPause();
    /// In the menu scene only.
    void ClickButtonSettings();
};

} // namespace fk
