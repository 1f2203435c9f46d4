/*
 * Checks the larger widgets the way a player works them, with taps and typing, and reads the
 * result from labels, events or the scene. Widgets built from a template go through `Instantiate`
 * with a function that puts the parts together. Lists and windows that open by themselves are
 * found by object name through `Locate`, which works only while they are open.
 */
#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/ui/AttractedParticles.h"
#include "engine/ui/ConsoleView.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "support/fixtures/UiTest.h"

namespace fk {
namespace {

using WidgetsTest = UiTest;

Vec2 Locate(std::string_view name) {
    return Ref<GameObject>(FindObject(name))->transform().Position();
}

TEST_F(WidgetsTest, ADropdownListsAboveEverythingAndClosesAtTheNextTap) {
    GameObject& box = Box(screen, {500, 100});
    box.AddComponent<Image>();
    Label& caption = Box(box, {500, 100}).AddComponent<Label>();
    // The builder adds to the existing `box` and ignores the parent it is given, so the caption is
    // linked before the dropdown is in use.
    Dropdown& dropdown = Instantiate<Dropdown>([&](GameObject&) -> Dropdown& {
        auto& built = box.AddComponent<Dropdown>();
        built.captionText = caption;
        return built;
    });
    dropdown.SetOptions({{"Soft"}, {"Hard"}, {"Energy"}});
    // Spans from 60 to 1060 below the middle: it leaves the dropdown itself free, but lies over
    // the place where the list opens.
    AddButton(CreateOverlayCanvas(Root(), "Popups", 100).gameObject(), "covered", {1000, 1000}, {0, -560});

    Tap(middle);
    Tap(Locate("Hard"));
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(caption.text, "Hard");

    Tap(middle);
    // This point is on the covered button too, so the tap that closes the list must not also click
    // what is behind it.
    Tap({100, 300});
    EXPECT_FALSE(FindObject("Hard"));
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(WidgetsTest, ATextFieldTakesTypingOnlyWhileItHasTheKeyboard) {
    TextField& field = Instantiate<TextField>(
        [](GameObject& parent) -> TextField& {
            GameObject& box = Box(parent, {500, 100});
            box.AddComponent<Image>();
            auto& built = box.AddComponent<TextField>();
            built.label = Box(box, {500, 100}).AddComponent<Label>();
            return built;
        },
        screen);
    const auto type = [this](std::string_view text) {
        input::feed::Type(text);
        Step();
    };

    type("a");
    Tap(middle);
    // The first backspace meets an empty field, the second removes the two bytes of "é" together,
    // and the line break gives up the keyboard, so "b" is lost.
    type("\b1é\b2\nb");
    Tap(middle);
    type("3");
    Tap({10, 10});
    type("c");
    EXPECT_EQ(field.label->text, "123");
}

TEST_F(WidgetsTest, AttractedParticlesReportEachArrivalAndThenTheLast) {
    Time::SetScale(0);
    auto& particles = Box(screen, Vec2(0)).AddComponent<AttractedParticles>();
    std::string events;
    particles.onParticleFinished.Add(particles, [&] { events += '.'; });
    // A "?" would mean that the particles still count as playing when the last one is reported.
    particles.onLastParticleFinished.Add(particles, [&] { events += particles.IsPlaying() ? '?' : '!'; });

    // Three arrivals give "...!", none gives just "!", and one gives ".!". Playing zero still
    // reports its end.
    for (const int count : {3, 0, 1}) {
        particles.Play(count);
        EXPECT_TRUE(particles.IsPlaying());
        RunFor(2);
    }
    EXPECT_EQ(events, "...!!.!");
}

TEST_F(WidgetsTest, TheConsoleKeepsItsNewestLineInViewUntilItIsClosed) {
    const Template<ConsoleView> window = ConsoleView::Create;
    Instantiate(window);
    // Opens the console a second time. One tap on "Close" leaves no view at all, so two must not
    // stand side by side.
    const Ref<ConsoleView> view = Instantiate(window);
    for (int i = 0; i < 600; ++i) {
        console::Log(std::to_string(i));
        // Runs one frame after every hundredth line, so many lines arrive between two frames.
        Step(i % 100 == 99);
    }

    const Ref<Label> newest = view->gameObject().GetComponentsInChildren<Label>().back();
    EXPECT_EQ(newest->text, "599");
    EXPECT_NEAR(newest->transform().Position().y, middle.y + 50, 50);

    Tap(Locate("Close"));
    EXPECT_FALSE(FindComponent<ConsoleView>());
}

TEST(GradientTest, ColourAndAlphaFollowTheirOwnKeys) {
    // The alpha inside a colour key is ignored: green has 0 there, yet the result keeps 0.5 from
    // the alpha key. Before the first key and after the last, the nearest one holds, and 0.5 lies
    // midway between 0.25 and 0.75.
    const Gradient gradient{{{Color::red, 0.25f}, {Color::green.WithAlpha(0), 0.75f}}, {{0.5f, 1}}};
    EXPECT_EQ(gradient.Evaluate(0), Color::red.WithAlpha(0.5f));
    EXPECT_EQ(gradient.Evaluate(0.5f), (Color{0.5f, 0.5f, 0, 0.5f}));
    EXPECT_EQ(gradient.Evaluate(1), Color::green.WithAlpha(0.5f));
}

} // namespace
} // namespace fk
