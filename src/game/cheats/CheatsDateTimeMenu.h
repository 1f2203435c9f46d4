#pragma once

#include "engine/platform/DateTime.h"
#include "game/ui/popups/PopupBase.h"

namespace fk {

class Label;
class TextField;

/// Edits the offset of the game's clock. Nothing is stored until it is validated.
class CheatsDateTimeMenu : public PopupBase {
public:
    Ref<TextField> dateInputField;
    Ref<Label> errorMessage;
    Ref<Label> displayedDateText;

    void Show(PopupShowOptions options = {}) override;
    void RefreshDisplayedDate();

    void AddTimeInMinutes(int value);
    void ResetAllDateCheats();
    void GoToTypedDate();
    /// Reloads the scene, so that every screen reads the new clock.
    void OnClickValidateButton();

private:
    void SetPendingGap(TimeSpan gap);

    TimeSpan cacheGap;
};

} // namespace fk
