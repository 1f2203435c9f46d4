#pragma once

#include "engine/scene/Template.h"

#include <vector>

namespace fk {

class CanvasGroup;
class CheatsDateTimeMenu;
class ConsoleView;
class Dropdown;
class Label;
class PopupBase;
class TextField;
struct GameSettings;
struct ItemData;

enum class CheatsInputTypes { TopLeft, TopRight };

/// The developers' panel. Its button stays hidden until a sequence of taps in the top corners, or the settings' hidden
/// spot, reveals it. A cheat that fails logs why and changes nothing.
///
/// It outlives every scene, so it keeps nothing of one: each cheat looks up the registry and the save afresh.
class CheatsMenu : public Component {
public:
    /// The first one created; later ones destroy themselves.
    static inline Ref<CheatsMenu> cheatsMenu;

    Ref<CanvasGroup> canvasGroup;
    std::vector<CheatsInputTypes> inputsToShow;
    Ref<GameObject> showButton;
    Ref<GameObject> menuCont;
    Ref<Label> globalLevelText;
    Ref<TextField> selectLevelToGoToText;
    Ref<TextField> skillLevelText;
    Ref<Dropdown> itemDropDown;
    Ref<Dropdown> currencyDropdown;
    Ref<TextField> currencyAmountText;
    Ref<PopupBase> jumpToLevelPopup;
    Ref<PopupBase> selectItemPopup;
    Ref<PopupBase> gainCurrencyPopup;
    Ref<PopupBase> skillLevelPopup;
    Ref<PopupBase> saveJsonDisplayerPopup;
    Ref<CheatsDateTimeMenu> cheatsDateTimeMenu;
    Ref<Label> saveJsonDisplayerText;
    const GameSettings* gs = nullptr;
    Template<ConsoleView> debugConsole;

    // Both are remembered for the next start.
    void ShowButton() { RevealButton(true); }
    void HideButton() { RevealButton(false); }
    void ShowMenu();
    void HideMenu();
    void Refresh();
    void ReloadCurrentScene();

    void OpenSelectItemPopup();
    /// In a loot phase only.
    void AddItemToLoot();
    void OpenGainCurrencyPopup();
    /// An amount that starts with a minus sign empties the currency.
    void ClickGainCurrencyButton();

    void ProgressByOneLevel();
    void OpenJumpToLevelPopup();
    void OnClickJumpToLevelButton();
    /// Counted from 0. A negative level stands for the one typed in the field.
    void JumpToLevel(int level);
    void OpenSkillLevelPopup();
    void ApplySkillLevel();

    void SetTimeTox1();
    void SetTimeToX3() { ForceTimeScale(3); }
    void SetTimeToX5() { ForceTimeScale(5); }
    void SetTimeToX10() { ForceTimeScale(10); }
    void OpenDateTimeCheatsMenu();

    void ClearSave();
    void InstantiateDebugConsole();
    void ShowSaveProgressionStateDebugger();
    void CopySaveText();

private:
    void Awake() override;
    void Update() override;

    void RevealButton(bool revealed);
    void FollowCornerTap(Vec2 point);
    void ListCurrencies();
    void ListItems();
    void ForceTimeScale(int scale);
    /// The level numbers change only once the reloaded scene has read them.
    Routine RefreshInNextScene();

    /// The bricks of `itemDropDown`, in its order.
    std::vector<const ItemData*> allItems;
    bool isOn = false;
    int inputsDoneCount = 0;
};

} // namespace fk
