#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

#include <string>

namespace fk {

class Image;
class Label;

/// One line that the player types. A press on it gives it the keyboard, until return or a press elsewhere. It makes the
/// graphic of its own object a raycast target.
class TextField final : public Component, public PointerDownHandler {
public:
    std::string text;
    /// Shows the text, without reading tags in it. Let it shrink if the text may grow too long for it.
    Ref<Label> label;
    /// Optional; shown while there is no text.
    Ref<Label> placeholder;

    /// Whether some field has the keyboard, so that keys should mean nothing else.
    static bool IsAnyFocused() { return bool(focused); }
    bool IsFocused() const { return focused.Get() == this; }

private:
    void Awake() override;
    void OnDisable() override { Blur(); }
    void Update() override;
    void LateUpdate() override;
    void OnPointerDown(const PointerEvent&) override;

    void Type(char key);
    void Blur();
    void PlaceCaret();

    static inline Ref<TextField> focused;

    Ref<Image> caret;
    double blinkStart = 0;
    std::int64_t focusFrame = 0;
};

} // namespace fk
