#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineTest.h"

namespace fk {

/// An overlay canvas, and a finger to work it with.
class UiTest : public EngineTest {
protected:
    static constexpr Vec2 middle{562.5f, 1218};

    /// A new element, placed from its parent's centre.
    static GameObject& Box(GameObject& parent, Vec2 size, Vec2 position = Vec2(0), std::string name = "Box") {
        GameObject& box = parent.CreateChild<RectTransform>(std::move(name));
        RectOf(box).SetSize(size);
        RectOf(box).SetAnchoredPosition(position);
        return box;
    }

    /// A button that notes its name in `clicks`.
    Button& AddButton(GameObject& parent, std::string name, Vec2 size = Vec2(200), Vec2 position = Vec2(0)) {
        GameObject& box = Box(parent, size, position, name);
        box.AddComponent<Image>();
        auto& button = box.AddComponent<Button>();
        button.onClick.Add(button, [this, name] { clicks.push_back(name); });
        return button;
    }

    void Tap(Vec2 point) {
        input::feed::Press(point);
        input::feed::Release(point);
        Step(2);
    }

    /// Presses, and moves the finger over ten frames without lifting it.
    void Pull(Vec2 from, Vec2 by) {
        input::feed::Press(from);
        Step();
        for (float part = 1; part <= 10; ++part) {
            input::feed::MovePointer(from + by * part / 10.0f);
            Step();
        }
    }

    void Lift() {
        input::feed::Release(input::PointerPosition());
        Step();
    }

    GameObject& screen = CreateOverlayCanvas(Root(), "Screen").gameObject();
    std::vector<std::string> clicks;
};

} // namespace fk
