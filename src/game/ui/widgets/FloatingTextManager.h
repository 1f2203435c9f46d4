#pragma once

#include "engine/scene/Template.h"
#include "game/ui/widgets/FloatingText.h"

#include <deque>

namespace fk {

class CanvasScaler;

/// Shows texts at points of the battlefield, from a pool that grows when it runs dry.
class FloatingTextManager : public Component {
public:
    static constexpr float defaultDuration = 0.7f;

    Template<FloatingText> prefabFloatingText;
    /// Of the canvas that the texts are on.
    Ref<CanvasScaler> canvasScaler;

    void Init();
    FloatingText& InstantiateFloatingText();

    void ShowFloatingText(Vec3 pos, int value, FloatingTextType type, float delay = 0, float uiYOffset = 0);
    void ShowFloatingText(Vec3 pos, std::string value, FloatingTextType type, float delay = 0, float uiYOffset = 0,
                          float totalDuration = defaultDuration);
    void AddFloatingTextBackToPool(FloatingText& text);

private:
    FloatingText& TakeIdleText();

    std::deque<Ref<FloatingText>> poolFloatingText;
};

} // namespace fk
