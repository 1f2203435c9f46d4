#pragma once

#include "game/ui/popups/PopupBase.h"

namespace fk {

/// Stops time for as long as it is open.
class PopupPause : public PopupBase {
public:
    void Show(PopupShowOptions options = {}) override;
    void Hide(bool instant) override;
    /// False as soon as it starts to hide.
    bool IsOpen() const { return open; }

    void SetPause();
    /// Time runs again, unless a level-up still holds it.
    void ResumeGame();
    void GoToMenu();

private:
    bool open = false;
};

} // namespace fk
