/*
 * Builds the game's buttons from a ButtonLook. Assemble does the shared work for both component
 * types: a touch area, the toolkit's Button, the backgrounds, the face, a badge if wanted and the
 * click feedback. BuildButton and BuildPurchaseButton then bind their own click handler on top,
 * and the icon and close buttons are BuildButton with a ready look. Both hold a World::Wiring
 * while they add and connect the parts.
 */
#include "scenes/theme/Buttons.h"

#include "engine/scene/World.h"
#include "engine/ui/Effects.h"
#include "game/ui/widgets/UIAnimation.h"

namespace fk {
namespace {

constexpr float smallestTouchArea = 100;
/// A slab's face lies this far above its middle, because of its thick lower edge.
constexpr float faceLift = 7;
constexpr float outlineWidth = 7;
constexpr float textMargin = 26;
constexpr float iconGap = 18;

// Makes both slabs at once, so that a change of state only has to switch them. The shine sits on
// the enabled slab and therefore goes away with it.
void AddBackgrounds(ButtonCool& button, const ButtonLook& look) {
    button.enabledCont = Slab(button, look.tone, Stretch());
    button.disabledCont = Slab(button, Tone::Grey, Stretch());
    button.enabledCont->SetObjectActive(!look.bare);
    button.disabledCont->SetObjectActive(false);
    button.shine = button.enabledCont->gameObject().AddComponent<Shine>();
    button.shine->inset = outlineWidth;
    button.shine->SetEnabled(false);
}

void AddFace(ButtonCool& button, const ButtonLook& look) {
    const Vec2 size = RectOf(button).Size();
    const float lift = look.bare ? 0 : faceLift;
    const float shortSide = std::min(size.x, size.y);
    // An icon alone on a bare button fills the short side. Otherwise it takes 0.64 of it: on a
    // button of 680 x 170 that is 108.8.
    const float iconSize = look.bare && look.label.empty() ? shortSide : shortSide * 0.64f;
    const bool hasIcon = !look.icon.empty();
    const bool hasLabel = !look.label.empty();

    const Place middle = Centre(0, lift, iconSize, iconSize);
    // A lower margin of twice the lift moves the middle of the text up by 7, level with the icon.
    const Place face = Stretch(textMargin, 0, textMargin, 2 * lift);
    // A row centres an icon and a label as a pair.
    const bool paired = hasIcon && hasLabel;
    GameObject& holder = paired ? Row(button, face, iconGap) : button.gameObject();
    button.icon = Picture(holder, look.icon, middle);
    button.icon->SetObjectActive(hasIcon);
    button.text = Text(holder, look.label, paired ? middle : face, {.size = look.textSize});
    // With neither label nor icon the text stays on, so that an owner can fill it in later, as
    // with a price.
    button.text->SetObjectActive(hasLabel || !hasIcon);
    // In a row the label has to be as wide as its words, or the pair would be centred by a box
    // that does not match them.
    if (paired)
        button.text->gameObject().AddComponent<FitToText>();

    // A child of the button and not of the row, so it stays in the middle and takes no part in the
    // layout.
    button.padlock = Picture(button, "icons/lock", middle);
    button.padlock->SetObjectActive(false);
}

template <class T>
T& Assemble(Parent parent, Place place, const ButtonLook& look) {
    Image& touchArea = Blocker(parent, Color::clear, place);
    // Worked out for each axis and split over both sides: a button of 80 x 120 gets 10 more at its
    // left and right and nothing above or below. Larger buttons get 0, never less.
    touchArea.touchPadding = glm::max(smallestTouchArea - touchArea.rectTransform().Size(), 0.0f) / 2.0f;
    GameObject& object = touchArea.gameObject();
    object.name = "Button " + (look.label.empty() ? look.icon : look.label);

    auto& toolkitButton = object.AddComponent<Button>();
    T& button = object.AddComponent<T>();
    button.button = toolkitButton;
    button.behavior = look.behavior;
    // Backgrounds come before the face, and the face before the badge, because later children are
    // drawn on top.
    AddBackgrounds(button, look);
    AddFace(button, look);
    if (look.badge) {
        button.notif = BuildBadge(button);
        button.notif->buttonParent = toolkitButton;
    }
    toolkitButton.onClick.Add(button, &T::ClickFeedback);
    return button;
}

} // namespace

ButtonCool& BuildButton(Parent parent, Place place, const ButtonLook& look) {
    // Named, so that it lasts until the function returns. A nameless one would end on this line,
    // before anything is built.
    const World::Wiring wiring;
    auto& button = Assemble<ButtonCool>(parent, place, look);
    button.button->onClick.Add(button, &ButtonCool::OnClick);
    return button;
}

ButtonCool& BuildIconButton(Parent parent, Place place, std::string icon, Tone tone) {
    return BuildButton(parent, place, {.icon = std::move(icon), .tone = tone});
}

ButtonCool& BuildCloseButton(Parent panel) {
    const Place corner = TopRight(30, 24, theme::iconButtonSize, theme::iconButtonSize + 6);
    return BuildIconButton(panel, corner, "icons/close", Tone::Red);
}

ButtonPurchase& BuildPurchaseButton(Parent parent, Place place, const ButtonLook& look) {
    const World::Wiring wiring;
    auto& button = Assemble<ButtonPurchase>(parent, place, look);
    button.behaviorOnNotifOnly = look.badge;
    button.RVIcon = Picture(button, "icons/video", TopLeft(20, 14, 72, 72));
    button.RVIcon->SetObjectActive(false);
    button.button->onClick.Add(button, &ButtonPurchase::OnClickPurchase);
    return button;
}

Notification& BuildBadge(Parent parent, Place place) {
    GameObject& badge = Box(parent, "Badge", place);
    badge.SetActive(false);
    // The animation sits on the picture, so its scale leaves the badge's own rect alone.
    auto& popIn = Picture(badge, "icons/alert", Stretch()).gameObject().AddComponent<UIAnimation>();
    popIn.Duration = 0.3f;
    // Lets the badge pop in even while game time is stopped.
    popIn.IgnoreTimeScale = true;
    popIn.Animations = {{.AnimationType = AnimationType::Scale, .EaseType = Ease::OutBack, .scaleEnd = Vec3(1)}};
    return badge.AddComponent<Notification>();
}

} // namespace fk
