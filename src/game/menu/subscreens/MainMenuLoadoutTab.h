#pragma once

#include "engine/scene/Component.h"

namespace fk {

class Button;
class Image;
class Label;
class RectTransform;

/// A tab with its own content, which dims while that is hidden. No scene has one yet.
class MainMenuLoadoutTab : public Component {
public:
    Ref<RectTransform> cont;
    Ref<Image> background;
    Ref<Label> textName;
    Ref<Image> notification;
    Ref<Button> tabBtn;
    Ref<Image> padlock;
    bool forceLock = false;

    virtual void Init();
    virtual void Show();
    virtual void Reset() {}

    void Hide();
    void Lock();
    void SetNotification(bool active);
};

} // namespace fk
