/*
 * Takes typed characters into text while focused and shows them through the label. The static
 * focused reference is shared by all fields, so a press on another field takes the keyboard by
 * overwriting it. Update edits the text, then LateUpdate copies it to the label before the caret
 * is placed by measuring that.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace fk {
namespace {

constexpr float caretWidth = 5;
constexpr double blinkPeriod = 1;

/// Takes off a whole UTF-8 sequence.
void EraseLastCharacter(std::string& text) {
    while (!text.empty()) {
        // For the bytes C3 A9, A9 is a continuation and C3 ends the loop.
        const bool continuation = (text.back() & 0xC0) == 0x80;
        text.pop_back();
        if (!continuation)
            return;
    }
}

} // namespace

void TextField::Awake() {
    MakeRaycastTarget(gameObject());
    label->style.rich = false;
    caret = label->gameObject().CreateChild<RectTransform>("Caret").AddComponent<Image>();
    caret->rectTransform().SetSize({caretWidth, label->style.size});
    caret->SetEnabled(false);
}

void TextField::OnPointerDown(const PointerEvent&) {
    focused = this;
    blinkStart = Time::RealNow();
    focusFrame = Time::Frame();
}

void TextField::Update() {
    // The press that gave focus is still reported in that frame and must not take it away.
    if (input::PointerPressed() && Time::Frame() != focusFrame)
        Blur();
    // Focus is checked for each key, because a return drops it and the rest must be ignored.
    for (const char key : input::TypedText())
        if (IsFocused())
            Type(key);
}

void TextField::LateUpdate() {
    label->text = text;
    if (placeholder)
        placeholder->SetEnabled(text.empty() && !IsFocused());
    caret->SetEnabled(IsFocused() && std::fmod(Time::RealNow() - blinkStart, blinkPeriod) < blinkPeriod / 2);
    if (IsFocused())
        PlaceCaret();
}

void TextField::Type(char key) {
    blinkStart = Time::RealNow();
    if (key == '\n')
        Blur();
    else if (key == '\b')
        EraseLastCharacter(text);
    else
        text += key;
}

void TextField::Blur() {
    // A field being disabled must not take the keyboard from another.
    if (IsFocused())
        focused = nullptr;
}

void TextField::PlaceCaret() {
    const Rect box = label->rectTransform().LocalRect();
    const float width = label->Measure(box.Size()).x;
    const TextAlign align = label->style.align;
    const float slackBefore = align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
    // Centred text 80 wide in a box from -100 to 100 ends at -100 + 60 + 80 = 40.
    const float textEnd = box.min.x + (box.Size().x - width) * slackBefore + width;
    caret->transform().SetLocalPosition({textEnd + caretWidth * 1.5f, box.Center().y, 0});
    caret->color = label->color;
}

} // namespace fk
