/*
 * Puts the cheats menu together in code, from an overlay canvas down to its buttons.
 * `BuildCheatsMenu` adds the `CheatsMenu` component first, because the panel and the popups built
 * after it write their widgets into its fields and bind their buttons to its methods. Panel and
 * popups share one scheme: a column from `Form`, filled from top to bottom with captions, fields,
 * dropdowns and lines of buttons that are `formWidth` wide. The clock popup differs in that its
 * buttons call its own component instead of the menu. Nothing here carries out a cheat; a click
 * just hands control to one of those two objects.
 */
#include "scenes/cheats/Cheats.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ConsoleView.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextField.h"
#include "game/cheats/CheatsDateTimeMenu.h"
#include "game/cheats/CheatsMenu.h"
#include "game/data/GameData.h"
#include "scenes/theme/Popups.h"

namespace fk {
namespace {

// The sizes of the popups and the panel are fixed numbers that were summed from these three, so a
// change here means going over those heights as well.
constexpr float gap = 24;
constexpr float formWidth = 800;
constexpr float controlHeight = 124;

/// One button of a line.
struct Action {
    std::string label;
    std::function<void()> run;
    Tone tone = Tone::Blue;
};

/// Buttons that share a line of a form equally.
void AddButtons(Parent form, const std::vector<Action>& actions) {
    // A float, so that the division below keeps its fraction. The list must not be empty, or the
    // width would be divided by zero.
    const auto count = static_cast<float>(actions.size());
    // The gaps are taken off before the rest is shared: two buttons get (800 - 24) / 2 = 388 each,
    // four get (800 - 72) / 4 = 182.
    const Place place = Sized((formWidth - gap * (count - 1)) / count, controlHeight);
    GameObject& line = Row(form, Sized(formWidth, controlHeight), gap);
    for (const Action& action : actions) {
        ButtonCool& button = BuildButton(line, place, {.label = action.label, .tone = action.tone, .textSize = 46});
        // The list is a temporary of the caller, so nothing may hold on to a reference to `action`
        // after this call.
        button.callback.Add(button, action.run);
    }
}

Label& AddCaption(Parent form, std::string text, Color color = theme::pale) {
    return Paragraph(form, std::move(text), Sized(formWidth, 56), {.size = 40, .color = color});
}

TextField& AddField(Parent form, std::string hint) {
    Image& box = Card(form, Sized(formWidth, controlHeight), theme::well);
    // Hint and typed text get the same place and the same justification, so the text begins where
    // the hint did.
    const Place inside = Stretch(36, 0, 36, 0);
    auto& field = box.gameObject().AddComponent<TextField>();
    field.placeholder = Paragraph(box, std::move(hint), inside, {.color = theme::grey, .justify = Justify::Left});
    field.label = Text(box, "", inside, {.size = 52, .justify = Justify::Left});
    return field;
}

Dropdown& AddDropdown(Parent form) {
    Image& box = Card(form, Sized(formWidth, controlHeight));
    auto& dropdown = box.gameObject().AddComponent<Dropdown>();
    dropdown.captionImage = Picture(box, "", Left(74, 0, 84, 84));
    // The insets keep the caption clear of the picture on its left and of the chevron on its
    // right.
    dropdown.captionText = Text(box, "", Stretch(140, 0, 120, 0), {.justify = Justify::Left});
    dropdown.listSprite = FindSprite("ui/round");
    dropdown.listColor = theme::bar;
    Picture(box, "icons/chevron_down", Right(66, 0, 64, 64));
    return dropdown;
}

/// The column that the controls of a panel go in.
GameObject& Form(Parent panel) {
    return Column(panel, Stretch(0, 140, 0, 0), gap);
}

// `PopupBase` is enough where the buttons call the menu; a popup with logic of its own passes its
// class as `T`.
template <class T = PopupBase>
T& CheatPopup(CheatsMenu& menu, const std::string& title, float height) {
    // One order above the menu's own canvas, so a popup opened from the panel covers it. The width
    // of 920 leaves 60 on either side of a form.
    return BuildPopup<T>(menu, title, {.title = title, .size = {920, height}, .order = theme::order::cheats + 1});
}

void AddItemPopup(CheatsMenu& menu) {
    menu.selectItemPopup = CheatPopup(menu, "Brick", 570);
    // The form hangs under the popup's `cont`, so `BuildPopup` must have set `refHolder` and
    // `cont` by the time it returns.
    GameObject& form = Form(*menu.selectItemPopup->refHolder->cont);
    AddCaption(form, "Only between waves");
    menu.itemDropDown = AddDropdown(form);
    // The button keeps a reference to the menu, which therefore has to live as long as the popup
    // does.
    AddButtons(form, {{"Add to loot", [&menu] { menu.AddItemToLoot(); }, Tone::Green}});
}

void AddCurrencyPopup(CheatsMenu& menu) {
    // Higher than the popups of 570 because of one more control: a field of 124 and its gap of 24
    // make 148, rounded up to 150.
    menu.gainCurrencyPopup = CheatPopup(menu, "Currency", 720);
    GameObject& form = Form(*menu.gainCurrencyPopup->refHolder->cont);
    AddCaption(form, "A minus sign empties it");
    menu.currencyDropdown = AddDropdown(form);
    menu.currencyAmountText = AddField(form, "Amount");
    AddButtons(form, {{"Gain", [&menu] { menu.ClickGainCurrencyButton(); }, Tone::Green}});
}

void AddJumpPopup(CheatsMenu& menu) {
    menu.jumpToLevelPopup = CheatPopup(menu, "Go to level", 570);
    GameObject& form = Form(*menu.jumpToLevelPopup->refHolder->cont);
    AddCaption(form, "The first level is 0");
    menu.selectLevelToGoToText = AddField(form, "Level number");
    AddButtons(form, {{"Jump", [&menu] { menu.OnClickJumpToLevelButton(); }, Tone::Green}});
}

void AddSkillPopup(CheatsMenu& menu) {
    menu.skillLevelPopup = CheatPopup(menu, "Skill wheel", 570);
    GameObject& form = Form(*menu.skillLevelPopup->refHolder->cont);
    AddCaption(form, "Replaces the steps bought");
    menu.skillLevelText = AddField(form, "Number of steps");
    AddButtons(form, {{"Apply", [&menu] { menu.ApplySkillLevel(); }, Tone::Green}});
}

void AddSaveViewer(CheatsMenu& menu) {
    // Page, gap and button take 1500 + 24 + 124 = 1648, and with the 140 that `Form` keeps clear
    // this comes to 1788 of the 1860.
    menu.saveJsonDisplayerPopup = CheatPopup(menu, "Save file", 1860);
    GameObject& form = Form(*menu.saveJsonDisplayerPopup->refHolder->cont);
    Image& page = Plate(form, Sized(formWidth, 1500));
    const ScrollView& list = ScrollingList(page, Stretch(20));
    // Height 0 is just a start, since `FitToText` sets it from the text. The width of 740 stays
    // within the 760 that the page has left between its margins.
    Label& json =
        Paragraph(*list.content, "", Sized(formWidth - 60, 0), {theme::smallText, theme::pale, Justify::Left});
    // The save is shown as it is written; with rich text on, anything in it that looks like a tag
    // would be taken for one.
    json.style.rich = false;
    json.style.minSize = 0;
    // The label has to grow with its text, or the list would have no height to scroll through.
    json.gameObject().AddComponent<FitToText>(Axis::Vertical);
    menu.saveJsonDisplayerText = json;
    AddButtons(form, {{"Copy", [&menu] { menu.CopySaveText(); }, Tone::Green}});
}

void AddDateTimePopup(CheatsMenu& menu) {
    // Counted in minutes, the unit of `AddTimeInMinutes`, so a day is 24 * 60 = 1440.
    constexpr int hour = 60;
    constexpr int day = 24 * hour;
    auto& clock = CheatPopup<CheatsDateTimeMenu>(menu, "Clock", 1140);
    menu.cheatsDateTimeMenu = clock;
    // Makes the action for one button. The inner function outlives this call, so it takes
    // `minutes` by value, while `clock` refers to the component itself and not to a local.
    // `shift(-day)` gives a button that adds -1440 minutes.
    const auto shift = [&clock](int minutes) { return [&clock, minutes] { clock.AddTimeInMinutes(minutes); }; };

    GameObject& form = Form(*clock.refHolder->cont);
    clock.displayedDateText = Text(form, "", Sized(formWidth, 100), {theme::headingText, theme::lightGold});
    AddButtons(form, {{"+10 min", shift(10)}, {"+1 hour", shift(hour)}, {"+1 day", shift(day)}});
    AddButtons(form, {{"-10 min", shift(-10)}, {"-1 hour", shift(-hour)}, {"-1 day", shift(-day)}});
    // The hint doubles as the example of how a date is to be typed.
    clock.dateInputField = AddField(form, "2030-12-31 18:00");
    AddButtons(form, {{"Go to date", [&clock] { clock.GoToTypedDate(); }},
                      {"Reset", [&clock] { clock.ResetAllDateCheats(); }, Tone::Violet}});
    // The box of fixed size holds the message's place in the column, so the button below stays put
    // even while the message itself is switched off.
    clock.errorMessage = Paragraph(Box(form, "Error", Sized(formWidth, 50)), "That is not a date", Stretch(),
                                   {.size = 40, .color = theme::red});
    AddButtons(form, {{"Validate", [&clock] { clock.OnClickValidateButton(); }, Tone::Green}});
}

void AddCheats(CheatsMenu& menu, GameObject& form) {
    // Binds a method of the menu to this menu, which fits the buttons because these methods take
    // no arguments.
    const auto cheat = [&menu](void (CheatsMenu::*operation)()) { return std::bind_front(operation, &menu); };
    menu.globalLevelText = Text(form, "", Sized(formWidth, 90), {theme::titleText, theme::lightGold});
    AddButtons(form, {{"Next level", cheat(&CheatsMenu::ProgressByOneLevel)},
                      {"Jump to level", cheat(&CheatsMenu::OpenJumpToLevelPopup)}});
    AddButtons(form, {{"Add brick", cheat(&CheatsMenu::OpenSelectItemPopup)},
                      {"Gain currency", cheat(&CheatsMenu::OpenGainCurrencyPopup)}});
    AddButtons(form, {{"Skill steps", cheat(&CheatsMenu::OpenSkillLevelPopup)},
                      {"Date and time", cheat(&CheatsMenu::OpenDateTimeCheatsMenu)}});

    AddCaption(form, "Game speed");
    AddButtons(form, {{"x1", cheat(&CheatsMenu::SetTimeTox1), Tone::Gold},
                      {"x3", cheat(&CheatsMenu::SetTimeToX3), Tone::Gold},
                      {"x5", cheat(&CheatsMenu::SetTimeToX5), Tone::Gold},
                      {"x10", cheat(&CheatsMenu::SetTimeToX10), Tone::Gold}});

    AddCaption(form, "Tools");
    AddButtons(form, {{"Console", cheat(&CheatsMenu::InstantiateDebugConsole), Tone::Violet},
                      {"View save", cheat(&CheatsMenu::ShowSaveProgressionStateDebugger), Tone::Violet}});
    AddButtons(form, {{"Reload scene", cheat(&CheatsMenu::ReloadCurrentScene), Tone::Violet},
                      {"Hide button", cheat(&CheatsMenu::HideButton), Tone::Violet}});
    AddButtons(form, {{"Clear save", cheat(&CheatsMenu::ClearSave), Tone::Red}});
}

void AddPanel(CheatsMenu& menu) {
    // The panel is a child of the dimmer, so both appear and vanish with this one object.
    menu.menuCont = Blocker(menu, theme::dimmer.WithAlpha(0.75f)).gameObject();
    // The ten lines of `AddCheats` take 1070 and the nine gaps between them 216. With the 140
    // above the form that is 1426 of 1500, so another line of buttons, 148 with its gap, needs a
    // higher panel.
    Image& panel = Surface(*menu.menuCont, "ui/panel", Sized(920, 1500));
    Ribbon(panel, "Cheats", Top(0, 14, 720, 160));
    BuildCloseButton(panel).callback.Add(menu, &CheatsMenu::HideMenu);
    AddCheats(menu, Form(panel));
}

} // namespace

CheatsMenu& BuildCheatsMenu(GameObject& root, const GameData& data) {
    constexpr auto left = CheatsInputTypes::TopLeft;
    constexpr auto right = CheatsInputTypes::TopRight;
    GameObject& canvas = Overlay(root, "Cheats", theme::order::cheats);
    auto& menu = canvas.AddComponent<CheatsMenu>();
    menu.canvasGroup = canvas.AddComponent<CanvasGroup>();
    // Points into `data`, which must outlive the menu.
    menu.gs = &data.settings;
    menu.inputsToShow = {left, right, left, right, left};
    // Handed over as a function and not called, so building the menu creates no console.
    menu.debugConsole = ConsoleView::Create;

    // Under the top bar's corner button, and low enough to leave a tutorial's title alone, above its first card.
    ButtonCool& open = BuildIconButton(menu, TopLeft(90, 332, 100, 104), "icons/wrench", Tone::Grey);
    open.callback.Add(menu, &CheatsMenu::ShowMenu);
    // The menu needs the object and not just the button, so that the whole of it can be hidden.
    menu.showButton = open.gameObject();

    AddPanel(menu);
    AddItemPopup(menu);
    AddCurrencyPopup(menu);
    AddJumpPopup(menu);
    AddSkillPopup(menu);
    AddSaveViewer(menu);
    AddDateTimePopup(menu);
    return menu;
}

} // namespace fk
