/*
 * Judges from the scene's components, without rendering, which texts a player could see and tap.
 * GatherTexts passes labels and world texts through IsShown; ShownTexts and IsTextShown take that
 * result as it is, while FindTappableText also hit-tests each match. ScreenPoint reduces an object
 * to one point, and both tests use it, so a text is judged by its middle alone.
 */
#include "support/driver/Sight.h"

#include "engine/draw/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectClip.h"

#include <stdexcept>

namespace fk {
namespace {

constexpr float faintest = 0.01f;

struct ShownText {
    GameObject* object = nullptr;
    std::string text;
};

bool IsOnOverlay(const GameObject& object) {
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    return canvas && canvas->IsOverlay();
}

// An interface element has a rectangle, whose centre need not be its pivot. The collider may sit
// on a child, so its own transform places the centre.
Vec3 MiddleOf(const GameObject& object) {
    if (const auto* rect = dynamic_cast<const RectTransform*>(&object.transform()))
        return rect->TransformPoint({rect->LocalRect().Center(), 0});
    if (const auto* collider = object.GetComponentInChildren<BoxCollider>())
        return collider->transform().TransformPoint(collider->center);
    return object.transform().Position();
}

bool IsHiddenBy(const GameObject& ancestor, Vec2 point) {
    if (const auto* group = ancestor.GetComponent<CanvasGroup>(); group && group->alpha < faintest)
        return true;
    if (!ancestor.GetComponent<RectClip>())
        return false;
    const RectTransform& clip = RectOf(ancestor);
    return !clip.LocalRect().Contains(clip.InverseTransformPoint({point, 0}));
}

bool IsShown(const Visual& visual) {
    const GameObject& object = visual.gameObject();
    const Vec3 scale = object.transform().WorldScale();
    // The product is zero when either axis is, so a text squashed flat in one direction counts as
    // gone.
    const bool faded = !visual.IsActiveAndEnabled() || visual.color.a < faintest || scale.x * scale.y == 0;
    // Without a camera a world object has no place on the screen, and making the ScreenPoint below
    // would throw.
    if (faded || (!IsOnOverlay(object) && !Camera::Main()))
        return false;

    const ScreenPoint point(object);
    // The walk begins at the object itself, so its own group or clip counts too.
    for (const GameObject* ancestor = &object; ancestor; ancestor = ancestor->Parent())
        if (IsHiddenBy(*ancestor, point))
            return false;
    return Rect{.max = screenSize}.Contains(point);
}

std::vector<ShownText> GatherTexts() {
    std::vector<ShownText> texts;
    for (const Ref<Visual>& visual : FindComponents<Visual>()) {
        const auto* label = visual.As<Label>();
        const auto* worldText = visual.As<WorldText>();
        // Visuals of other kinds give an empty text and drop out below.
        const std::string text = label ? label->text : worldText ? worldText->text : "";
        if (!text.empty() && IsShown(*visual))
            texts.push_back({&visual->gameObject(), text});
    }
    return texts;
}

bool IsWithin(const GameObject* object, const GameObject& ancestor) {
    while (object && object != &ancestor)
        object = object->Parent();
    return object != nullptr;
}

/// A tap on a button's text may land on the button, or on a part of it beside the text.
bool IsReachable(const GameObject& object) {
    const Graphic* hit = ui::HitTest(ScreenPoint(object));
    // Nothing takes the tap before the text, so nothing covers it.
    if (!hit)
        return true;
    const auto* button = hit->gameObject().GetComponentInParent<ClickHandler>();
    // Without the null check, two objects that both lack a click handler would pass for the same
    // button.
    const bool sameButton = button && button == object.GetComponentInParent<ClickHandler>();
    // A hit on the text itself or on a graphic above it in the tree, such as the panel that holds
    // it, does not count as covering it.
    return sameButton || IsWithin(&object, hit->gameObject());
}

} // namespace

// Overlay canvases are laid out in screen pixels, so their middle is used as it is. Everything
// else goes through the camera, and throws when there is none.
ScreenPoint::ScreenPoint(const GameObject& object)
    : ScreenPoint(IsOnOverlay(object) ? ScreenPoint(Vec2(MiddleOf(object))) : OfWorld(MiddleOf(object))) {}

ScreenPoint::ScreenPoint(const Component& component) : ScreenPoint(component.gameObject()) {}

ScreenPoint ScreenPoint::OfWorld(Vec3 position) {
    if (!Camera::Main())
        throw std::runtime_error("There is no camera to see the world through");
    return Camera::Main()->WorldToScreenPoint(position);
}

std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (ShownText& shown : GatherTexts())
        texts.push_back(std::move(shown.text));
    return texts;
}

bool IsTextShown(std::string_view part) {
    return std::ranges::any_of(ShownTexts(), [&](const std::string& text) { return text.find(part) != text.npos; });
}

GameObject* FindTappableText(std::string_view text) {
    GameObject* partial = nullptr;
    for (const ShownText& shown : GatherTexts()) {
        if (shown.text.find(text) == std::string::npos || !IsReachable(*shown.object))
            continue;
        // An exact match ends the search, even after a partial one: with "Play again" before
        // "Play", asking for "Play" gives the second.
        if (shown.text == text)
            return shown.object;
        // Keeps the first partial match in case no exact one follows.
        partial = partial ? partial : shown.object;
    }
    return partial;
}

} // namespace fk
