/*
 * Writes the wave number and moves the bar, at once or over 0.3 seconds.
 */
#include "game/ui/screens/WaveProgressPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"

#include <fmt/core.h>

namespace fk {

void WaveProgressPanel::SetWave(int waveIndex, int waveTotal) {
    // The index counts from 0: index 0 of 5 reads "Wave 1/5".
    waveText->text = fmt::format("Wave {}/{}", waveIndex + 1, waveTotal);
}

void WaveProgressPanel::SetWaveProgress(float value, bool instant) {
    // Needed for the instant case too, or a running tween would overwrite the value set.
    tween::Kill(*barFill);
    if (instant)
        barFill->fillAmount = value;
    else
        tween::FillAmount(*barFill, value, 0.3f).Eased(Ease::Linear);
}

} // namespace fk
