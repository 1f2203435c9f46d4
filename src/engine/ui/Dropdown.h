#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

#include <string>
#include <vector>

namespace fk {

class Image;
class Label;
struct Sprite;

/// Shows one of several options. A tap on it opens a scrolling list of them above everything else, which closes at the
/// next tap. It makes the graphic of its own object a raycast target.
class Dropdown final : public Component, public ClickHandler {
public:
    struct Option {
        std::string text;
        const Sprite* image = nullptr;
    };

    /// Shows the chosen option's text, and lends the list its style.
    Ref<Label> captionText;
    /// Optional.
    Ref<Image> captionImage;
    const Sprite* listSprite = nullptr;
    Color listColor = Color::Hex(0x3a3066);

    const std::vector<Option>& Options() const { return options; }
    /// Replaces the options and chooses the first.
    void SetOptions(std::vector<Option> list);
    /// The index of the chosen option.
    int Value() const { return value; }
    void SetValue(int index);

private:
    void Awake() override;
    void OnDisable() override { Close(); }
    void OnPointerClick(const PointerEvent&) override;

    void Close();
    void AddRow(GameObject& parent, int index);

    std::vector<Option> options;
    int value = 0;
    Ref<GameObject> openList;
};

} // namespace fk
