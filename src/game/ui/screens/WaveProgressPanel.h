#pragma once

#include "engine/scene/Component.h"

namespace fk {

class Image;
class Label;

/// The top bar's wave number, over a bar that fills as the wave is beaten.
class WaveProgressPanel : public Component {
public:
    Ref<Label> waveText;
    Ref<Image> barFill;

    void SetWave(int waveIndex, int waveTotal);
    void SetWaveProgress(float value, bool instant = false);
};

} // namespace fk
