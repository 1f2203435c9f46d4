/*
 * Holds a pending clock offset that every edit replaces through `SetPendingGap`, which also
 * redraws the date. `Show` loads the stored offset, so edits left without validation are dropped
 * at the next opening.
 */
#include "game/cheats/CheatsDateTimeMenu.h"

#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "game/cheats/CheatsMenu.h"
#include "game/core/DateTimeManager.h"

namespace fk {

void CheatsDateTimeMenu::Show(PopupShowOptions options) {
    PopupBase::Show(options);
    errorMessage->SetObjectActive(false);
    SetPendingGap(DateTimeManager::GetTimeGap());
}

void CheatsDateTimeMenu::RefreshDisplayedDate() {
    displayedDateText->text = (DateTime::Now() + cacheGap).ToString();
}

void CheatsDateTimeMenu::SetPendingGap(TimeSpan gap) {
    cacheGap = gap;
    RefreshDisplayedDate();
}

void CheatsDateTimeMenu::AddTimeInMinutes(int value) {
    SetPendingGap(cacheGap + TimeSpan::FromMinutes(value));
}

void CheatsDateTimeMenu::ResetAllDateCheats() {
    SetPendingGap({});
}

void CheatsDateTimeMenu::GoToTypedDate() {
    const std::optional<DateTime> date = DateTime::Parse(dateInputField->text);
    // Text that doesn't parse keeps the pending offset and shows the error, and a valid date hides
    // it again. A date two hours ahead of now gives an offset of two hours.
    if (date)
        SetPendingGap(*date - DateTime::Now());
    errorMessage->SetObjectActive(!date);
}

void CheatsDateTimeMenu::OnClickValidateButton() {
    DateTimeManager::SetTimeGap(cacheGap);
    CheatsMenu::cheatsMenu->ReloadCurrentScene();
    Hide(/*instant=*/false);
}

} // namespace fk
