/*
 * Builds the two ways to tell the player something in passing. Floating texts come from a function
 * that the manager calls when it needs one, while the toast is a single object that is made here
 * and used again.
 */
#include "scenes/theme/Messages.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/widgets/FloatingTextManager.h"
#include "game/ui/widgets/InfoMessage.h"

namespace fk {
namespace {

// One label for each kind of message, all empty and all over the same area, so a text is shown by
// filling the label of its kind.
FloatingText& BuildFloatingText(GameObject& parent) {
    GameObject& object = Box(parent, "FloatingText", BottomLeft(0, 0, 600, 120));
    const auto style = [&](float size, Color color) -> Label& { return Text(object, "", Stretch(), {size, color}); };
    auto& text = object.AddComponent<FloatingText>();
    text.textNormal = style(52, theme::white);
    text.textBad = style(48, theme::red);
    text.textCoin = style(52, theme::lightGold);
    text.textHeal = style(52, theme::green);
    text.textBadLuck = style(52, theme::violet);
    text.textNotarget = style(40, theme::pale);
    text.textCrit = style(76, theme::gold);
    text.textBurn = style(46, theme::orange);
    text.textPoison = style(46, theme::lime);
    text.textXP = style(48, theme::cyan);
    return text;
}

} // namespace

FloatingTextManager& BuildFloatingTexts(Parent parent) {
    auto& manager = Box(parent, "FloatingTexts").AddComponent<FloatingTextManager>();
    manager.prefabFloatingText = BuildFloatingText;
    // Looked up among the parents at build time, so the parent has to be under its canvas already.
    manager.canvasScaler = parent.object.GetComponentInParent<CanvasScaler>();
    return manager;
}

InfoMessage& BuildToast(Parent parent) {
    GameObject& object = Box(Overlay(parent, "Toast", theme::order::toast), "Message", Centre(0, -200, 920, 150));
    Image& content = Plate(object, Stretch(), theme::ink.WithAlpha(0.94f));
    Surface(content, "ui/outline", Stretch(-1), theme::violet);
    // Only the content is hidden. The object that carries InfoMessage stays active, so the
    // component can bring the content back.
    content.SetObjectActive(false);

    auto& toast = object.AddComponent<InfoMessage>();
    toast.canvasGroup = content.gameObject().AddComponent<CanvasGroup>();
    toast.contentText = Paragraph(content, "", Stretch(40, 14, 40, 14));
    toast.verticalMovement = 40;
    return toast;
}

} // namespace fk
