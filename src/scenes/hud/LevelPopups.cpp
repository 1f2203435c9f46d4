/*
 * Builds the pause popup and the two endings of a level. Victory and defeat both go through
 * BuildEnding, which lays out title, emblem, caption and reward and wires the two ways to leave:
 * the big button for the multiplied reward, the sliding one for the small. The win popup then
 * decorates that result with laurels, rays and confetti. Those go in after the panel, so the panel
 * has to be brought to the front again at the end.
 */
#include "scenes/hud/LevelPopups.h"

#include "engine/draw/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiParticles.h"
#include "game/ui/widgets/UIAnimation.h"
#include "scenes/theme/Popups.h"

#include <fmt/core.h>

namespace fk {
namespace {

/// From the top of an ending's panel to the middle of its emblem.
constexpr float emblemLine = 350;

// Filled by position in BuildWinPopup and BuildLosePopup. Four strings stand in a row, so a
// changed order of fields would still compile and put texts in the wrong places.
struct Ending {
    std::string name;
    std::string title;
    std::string emblem;
    std::string caption;
    Color glow;
};

// Swells the image by 6 percent and lets it shrink again without end. Yoyo runs the scale back to
// 1, where a plain restart would make it jump.
void Bob(Image& image) {
    auto& animation = image.gameObject().AddComponent<UIAnimation>();
    animation.Duration = 1.1f;
    animation.Animations = {{.AnimationType = AnimationType::Scale,
                             .EaseType = Ease::InOutSine,
                             .LoopCount = Tween::forever,
                             .LoopType = LoopType::Yoyo,
                             .scaleStart = Vec3(1),
                             .scaleEnd = Vec3(1.06f)}};
}

void Confetti(Parent parent, Color color) {
    // The emitter lies 40 pixels above the screen's top edge, so pieces are already falling when
    // they come into view. The extent counts from the middle, so half the screen's width covers
    // all of it.
    const ParticleSettings rain{.sprite = FindSprite("fx/confetti"),
                                .rate = 5,
                                .looping = true,
                                .shape = ParticleSettings::Shape::Box,
                                .extent = {screenSize.x / 2, 20},
                                .lifetime = {3.5f, 5},
                                .speed = {300, 560},
                                .direction = -worldUp,
                                .scatter = 14,
                                .size = {24, 40},
                                .rotation = {0, 360},
                                .spin = {-320, 320},
                                .color = color};
    Box(parent, "Confetti", Top(0, -40, 0, 0)).AddComponent<UiParticles>(rain);
}

PopupWinLose& BuildEnding(Parent parent, const Ending& ending, int multiplier) {
    // With closeHides off, the sliding button does not simply hide the popup: its press is
    // answered by the reward callback added at the end.
    auto& popup = BuildPopup<PopupWinLose>(
        parent, ending.name,
        {.title = ending.title, .size = {900, 1240}, .closing = PopupCloseType::Sliding, .closeHides = false});
    RectTransform& panel = *popup.refHolder->cont;
    // Added before the emblem so that it stays behind it. At 560 pixels it shows all round a
    // picture of 390 by 400.
    Rays(panel, Top(0, emblemLine, 560, 560), ending.glow.WithAlpha(0.5f));
    Bob(Picture(panel, ending.emblem, Top(0, emblemLine, 390, 400)));
    Text(panel, ending.caption, TopBand(630, 80, 60), {.size = 54});

    Image& reward = Plate(panel, Top(0, 820, 740, 240));
    Text(reward, "Reward", TopBand(50, 60), {.color = theme::pale});
    popup.textReward = Text(reward, "", BottomBand(90, 140, 30), {.size = theme::heroText});

    // The label is fixed at building time: a multiplier of 3 reads "Claim x3", and a later change
    // to the economy data would not reach it.
    ButtonCool& claim = BuildButton(panel, Bottom(0, 165, 620, 180),
                                    {.label = fmt::format("Claim x{}", multiplier),
                                     .tone = Tone::Gold,
                                     .textSize = theme::titleText,
                                     .behavior = ButtonCoolBehavior::PulseAndShine});
    claim.callback.Add(popup, &PopupWinLose::GetMultipliedReward);
    // This button belongs to the Sliding way of closing chosen above, so the two have to change
    // together.
    popup.refHolder->slidingButtonClose->callback.Add(popup, &PopupWinLose::GetSmallReward);
    return popup;
}

} // namespace

PopupPause& BuildPausePopup(Parent parent) {
    // Without a close button, Resume and Home are the choices offered here.
    auto& popup = BuildPopup<PopupPause>(parent, "Pause",
                                         {.title = "Paused", .size = {820, 720}, .closing = PopupCloseType::NoButton});
    RectTransform& panel = *popup.refHolder->cont;
    // Takes the look by value so that it can set the text size for both buttons, and returns the
    // button so that the caller can attach its own callback. At 236 and 444 with a height of 170,
    // the two stand 38 pixels apart.
    const auto choice = [&](float y, ButtonLook look) -> ButtonCool& {
        look.textSize = 72;
        return BuildButton(panel, Top(0, y, 620, 170), look);
    };
    choice(236, {.label = "Resume", .icon = "icons/play"}).callback.Add(popup, &PopupPause::ResumeGame);
    choice(444, {.label = "Home", .icon = "icons/home", .tone = Tone::Red}).callback.Add(popup, &PopupPause::GoToMenu);
    Paragraph(panel, "Going home ends this battle.", BottomBand(116, 60, 50), {40, theme::pale});
    return popup;
}

PopupWinLose& BuildWinPopup(Parent parent, int multiplier) {
    PopupWinLose& popup =
        BuildEnding(parent, {"Win", "Victory!", "ui/trophy", "The keep stands!", theme::gold}, multiplier);
    RectTransform& panel = *popup.refHolder->cont;
    // The left laurel, side -1, stands at -290 with a scale of 1, as drawn; the right one, side 1,
    // at 290 with a scale of -1, which mirrors it to face the other.
    for (const float side : {-1.0f, 1.0f})
        Picture(panel, "ui/laurel", Top(side * 290, emblemLine + 30, 150, 260))
            .transform()
            .SetLocalScale({-side, 1, 1});

    // Rays and confetti go into the group around the panel and not into the panel, since they
    // spread far beyond its edges.
    CanvasGroup& content = *popup.refHolder->canvas;
    Rays(content, Centre(0, 300, 1900, 1900), theme::gold.WithAlpha(0.3f));
    // An emitter has one colour, so each colour gets its own. Five at a rate of 5 add up to 25,
    // and another colour makes the rain thicker.
    for (const Color color : {theme::gold, theme::red, theme::cyan, theme::lime, theme::violet})
        Confetti(content, color);
    // Later siblings are drawn on top, so without this the rays and the confetti would cover the
    // texts and buttons.
    panel.gameObject().SetAsLastSibling();
    return popup;
}

PopupWinLose& BuildLosePopup(Parent parent, int multiplier) {
    return BuildEnding(parent, {"Lose", "Defeat", "ui/broken_shield", "The keep has fallen", theme::red}, multiplier);
}

} // namespace fk
