/*
 * Builds tutorial screens out of numbered lesson cards on one hidden canvas. `BuildTutorial` turns
 * each `Lesson` into a card through `LessonCard`, which adds a `TappingHand` where the lesson has
 * a tap point, and collects the parts in the order of the lessons. The two builders at the end
 * supply the lessons and leave the rest to it.
 */
#include "scenes/theme/Tutorials.h"

#include "engine/ui/CanvasGroup.h"
#include "game/ui/tutorial/TutoHandTap.h"

namespace fk {
namespace {

constexpr Vec2 lessonSize{1040, 480};
constexpr float pictureScale = 1.3f;

void TappingHand(Parent parent, Vec2 point) {
    // The hand draws back by a fixed distance between taps. Scaled down, that leaves the finger on its target.
    constexpr float reach = 0.35f;
    // A rectangle without size, so that the ring and the hand, both anchored to its middle, meet
    // exactly at `point`.
    GameObject& object = Box(parent, "Tap", Centre(point.x, point.y, 0, 0));
    object.transform().SetLocalScale(reach);
    auto& tap = object.AddComponent<TutoHandTap>();
    // Dividing by `reach` cancels the scale of the parent: 56 / 0.35 = 160, which shows as 56
    // again.
    tap.circle = Picture(object, "ui/ring", Sized(56 / reach, 56 / reach));
    // The pivot lies 35% across and 98% up the sprite and is placed on the target. The rotation
    // below turns about that same point, so the fingertip stays put while the hand tilts.
    const Place byTheFingertip{.size = Vec2{105, 129} / reach, .pivot = {0.35f, 0.98f}};
    tap.hand = Picture(object, "ui/hand", byTheFingertip);
    tap.hand->transform().SetLocalRotation(AboutZ(20));
}

TutorialPart& LessonCard(Parent parent, const Lesson& lesson, int number) {
    // The picture comes to 546 x 416. The text column then starts at 546 + 64 = 610, is 1040 - 610
    // - 32 = 398 wide and has its middle at 809, which is what `TopLeft` expects.
    constexpr Vec2 picture = Vec2{420, 320} * pictureScale;
    constexpr float inset = 32;
    constexpr float textLeft = picture.x + 2 * inset;
    constexpr float textWidth = lessonSize.x - textLeft - inset;
    constexpr float textMiddle = textLeft + textWidth / 2;

    // The middle of the card below the top of the canvas: 650, 1174 and 1698 for numbers 1 to 3,
    // which leaves 44 between cards 480 high.
    const float y = 650 + static_cast<float>(number - 1) * (lessonSize.y + 44);
    Image& card = Card(parent, Top(0, y, lessonSize.x, lessonSize.y), theme::card);
    Image& illustration = Picture(card, lesson.picture, Left(inset + picture.x / 2, 0, picture.x, picture.y));
    Text(card, lesson.heading, TopLeft(textMiddle, 92, textWidth, 90), {68, theme::lightGold, Justify::Left});
    Label& caption =
        Paragraph(card, lesson.caption, TopLeft(textMiddle, 296, textWidth, 290), {44, theme::white, Justify::Left});
    // The caption's box runs from 151 to 441 below the card's top, and the heading's ends at 137.
    // Aligned to the top, a short caption stays close under its heading.
    caption.style.verticalAlign = VerticalAlign::Top;

    // With its middle at (34, 30) and a side of 100, the badge sticks out of the card's corner by
    // 16 to the left and 20 upwards.
    Image& rim = Picture(card, "ui/circle", TopLeft(34, 30, 100, 100), theme::ink);
    Picture(rim, "ui/circle", Stretch(7), theme::gold);
    Text(rim, std::to_string(number), Stretch(), {.size = theme::headingText});
    // Tap points are in the sprite's own pixels, so they grow with the picture: (18, 2) becomes
    // (23.4, 2.6).
    if (lesson.tap)
        TappingHand(illustration, *lesson.tap * pictureScale);

    auto& part = card.gameObject().AddComponent<TutorialPart>();
    part.canvasGroup = card.gameObject().AddComponent<CanvasGroup>();
    return part;
}

} // namespace

TutorialScreen& BuildTutorial(Parent parent, std::string title, const std::vector<Lesson>& lessons) {
    GameObject& canvas = Overlay(parent, "Tutorial", theme::order::tutorial);
    canvas.SetActive(false);
    auto& tutorial = canvas.AddComponent<TutorialScreen>();
    tutorial.background = Blocker(canvas, theme::nightBottom);
    tutorial.title = Text(canvas, std::move(title), TopBand(250, 150, theme::margin), {.size = theme::heroText});
    // The number is taken before the part is added, so the first card gets 1.
    for (const Lesson& lesson : lessons)
        tutorial.parts.emplace_back(LessonCard(canvas, lesson, static_cast<int>(tutorial.parts.size()) + 1));

    tutorial.buttonContinue =
        BuildButton(canvas, Bottom(0, 280, 600, 190),
                    {.label = "Got it!", .textSize = theme::titleText, .behavior = ButtonCoolBehavior::Shine});
    tutorial.buttonContinue->callback.Add(tutorial, &TutorialScreen::Hide);
    return tutorial;
}

TutorialScreen& BuildGameplayTutorial(Parent parent) {
    // The second lesson gives no tap point, so its picture has no hand.
    return BuildTutorial(
        parent, "How to play",
        {{"tutorial/drag", "Build", "Buy a brick by dragging it from the shop onto your grid.", Vec2{18, 2}},
         {"tutorial/frets", "Fight", "The playhead sweeps the grid. Each gold-tipped fret it crosses fires its brick."},
         {"tutorial/merge", "Merge", "Drop a brick on an equal one. More frets fire more often!", Vec2{-74, 104}}});
}

TutorialScreen& BuildMenuTutorial(Parent parent) {
    return BuildTutorial(
        parent, "Grow stronger",
        {{"tutorial/tracks", "Tracks", "Spend energy <sprite name=Energy> to level up your units and items."},
         {"tutorial/wheel", "Skills", "Spend gems <sprite name=Soft> on upgrades that last for good."},
         {"tutorial/play", "Battle", "Win chapters to earn more of both, and face new foes.", Vec2{52, -100}}});
}

} // namespace fk
