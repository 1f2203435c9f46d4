/*
 * Turns a battlefield point into a canvas position and plays a text there. Idle texts leave the
 * queue at the front and come back at the end; one in use is not in the queue until
 * AddFloatingTextBackToPool returns it.
 */
#include "game/ui/widgets/FloatingTextManager.h"

#include "engine/ui/Canvas.h"
#include "game/core/R.h"
#include "game/core/U.h"

namespace fk {

void FloatingTextManager::Init() {
    constexpr int initialPoolSize = 6;
    poolFloatingText.clear();
    for (int i = 0; i < initialPoolSize; ++i)
        poolFloatingText.emplace_back(InstantiateFloatingText());
}

FloatingText& FloatingTextManager::InstantiateFloatingText() {
    FloatingText& text = Instantiate(prefabFloatingText, gameObject());
    text.Init(*this);
    return text;
}

void FloatingTextManager::ShowFloatingText(Vec3 pos, int value, FloatingTextType type, float delay, float uiYOffset) {
    // No duration is passed, so numbers last for defaultDuration, 0.7 s, not the 0.6 s of
    // FloatingText::Show.
    ShowFloatingText(pos, std::to_string(value), type, delay, uiYOffset);
}

void FloatingTextManager::ShowFloatingText(Vec3 pos, std::string value, FloatingTextType type, float delay,
                                           float uiYOffset, float totalDuration) {
    const Vec2 point = U::WorldToUIPos(pos, *R::get->mainCamera, *canvasScaler);
    // The offset is added after the conversion, so it is in canvas units and doesn't depend on the
    // camera.
    TakeIdleText().Show(point + Vec2{0, uiYOffset}, std::move(value), type, delay, totalDuration);
}

FloatingText& FloatingTextManager::TakeIdleText() {
    if (poolFloatingText.empty())
        return InstantiateFloatingText();
    FloatingText& text = *poolFloatingText.front();
    poolFloatingText.pop_front();
    return text;
}

void FloatingTextManager::AddFloatingTextBackToPool(FloatingText& text) {
    // Hidden before it is queued, so an idle text is inactive and has no motion left running.
    text.Hide();
    poolFloatingText.emplace_back(text);
}

} // namespace fk
