/*
 * Builds the frame of a popup and records its parts in a `PopupRefHolder` added to the popup's own
 * object. `FramePopup` stores that holder in the popup before calling `AddCloseButtons`, which
 * finds the panel through it, so `cont` has to be set by then too. The dimmer is made before the
 * content, so the panel is drawn over it.
 */
#include "scenes/theme/Popups.h"

#include "engine/ui/CanvasGroup.h"
#include "game/ui/widgets/GradientUIBackground.h"

namespace fk {
namespace {

// The ribbon's label is a child of its banner, so an empty title switches off the parent and the
// returned label still exists. A panel 940 wide gives a ribbon of min(740, 760) = 740.
Label& Title(RectTransform& panel, const std::string& title) {
    constexpr float roomForTheCross = 100;
    const float width = std::min(panel.Size().x - 2 * roomForTheCross, 760.0f);
    Label& label = Ribbon(panel, title, Top(0, 14, width, 160));
    label.gameObject().Parent()->SetActive(!title.empty());
    return label;
}

void AddCloseButtons(PopupBase& popup, const PopupLook& look) {
    PopupRefHolder& refs = *popup.refHolder;
    refs.baseButtonClose = BuildCloseButton(*refs.cont);
    refs.slidingButtonClose =
        BuildButton(*refs.cont, Bottom(0, -110, 700, 130), {.tone = Tone::Violet, .textSize = 50});

    // Both buttons are built whatever `closing` says, and both start inactive.
    for (const Ref<ButtonCool>& button : {refs.baseButtonClose, refs.slidingButtonClose}) {
        button->SetObjectActive(false);
        if (look.closeHides)
            button->callback.Add(popup, [&popup] { popup.Hide(/*instant=*/false); });
    }
}

} // namespace

void FramePopup(PopupBase& popup, const PopupLook& look) {
    auto& refs = popup.gameObject().AddComponent<PopupRefHolder>();
    popup.refHolder = refs;
    popup.closingType = look.closing;
    refs.background = Blocker(popup, theme::dimmer);

    GameObject& content = Box(popup, "Content");
    refs.canvas = content.AddComponent<CanvasGroup>();
    refs.cont = Surface(content, "ui/panel", Sized(look.size.x, look.size.y)).rectTransform();
    refs.gradientUIBackgrounds = {refs.cont->gameObject().AddComponent<GradientUIBackground>()};
    refs.titleText = Title(*refs.cont, look.title);
    AddCloseButtons(popup, look);
}

} // namespace fk
