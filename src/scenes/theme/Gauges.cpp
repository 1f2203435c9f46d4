/*
 * Builds bars and status icons. A fill bar has two pills whose widths can change, one behind the
 * other, while a progress bar has one image that is cut off by its fill amount. Both set their
 * fill inside the trough by the same rim.
 */
#include "scenes/theme/Gauges.h"

#include "game/ui/widgets/BetterFillBar.h"

namespace fk {
namespace {

/// How far a bar's fill stays inside its trough.
float RimOf(const Image& trough) {
    // A trough 30 high gets 4.8. One of 16 would get 2.56 and is raised to 3, and one of 60 is
    // held at 8.
    return std::clamp(trough.rectTransform().Size().y * 0.16f, 3.0f, 8.0f);
}

RectTransform& Fill(GameObject& groove, Color color) {
    // Tied to the left edge with its pivot there, so a change of width moves only the right end.
    // The full width is read from the groove once, at this moment.
    const Place full{
        .anchorMin = {0, 0}, .anchorMax = {0, 1}, .size = {RectOf(groove).Size().x, 0}, .pivot = {0, 0.5f}};
    return Pill(groove, full, color).rectTransform();
}

std::string_view SpriteOf(UIEffectType type) {
    switch (type) {
    case UIEffectType::Poison: return "icons/status_poison";
    case UIEffectType::Slow: return "icons/status_slow";
    case UIEffectType::Freeze: return "icons/status_freeze";
    case UIEffectType::Shield: return "icons/status_shield";
    case UIEffectType::Barrier: break;
    }
    return "icons/status_barrier";
}

} // namespace

BetterFillBar& BuildFillBar(Parent parent, Place place, Color color) {
    Image& trough = Pill(parent, place, theme::ink);
    GameObject& groove = Box(trough, "Groove", Stretch(RimOf(trough)));
    auto& bar = trough.gameObject().AddComponent<BetterFillBar>();
    // Made first, so it lies behind the coloured fill and shows only where it is the longer of the
    // two.
    bar.barFillWhite = Fill(groove, theme::white);
    bar.barFill = Fill(groove, color);
    return bar;
}

Image& BuildProgressBar(Parent parent, Place place, Color color) {
    Image& trough = Pill(parent, place, theme::ink);
    Image& fill = Pill(trough, Stretch(RimOf(trough)), color);
    fill.fillAmount = 0;
    return fill;
}

EffectIcon& BuildEffectIcon(Parent parent, UIEffectType type, float size) {
    GameObject& object = Box(parent, "EffectIcon", Sized(size, size));
    object.SetActive(false);
    auto& effect = object.AddComponent<EffectIcon>();
    effect.type = type;
    effect.icon = Picture(object, SpriteOf(type), Stretch());
    // Scales with the icon: a size of 50 gives text of 35.
    effect.valueText = Text(object, "0", BottomRight(size * 0.1f, size * 0.15f, size, size), {.size = size * 0.7f});
    return effect;
}

} // namespace fk
