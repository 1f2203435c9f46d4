/*
 * Checks what canvases really draw by looking at the vertices. Tests build boxes on `screen`, and
 * `Drawn` or `DrawnSize` draws the scene anew at each call, so a changed property shows without a
 * `Step` in between. Sizes are compared as the bounds of everything drawn, which is why each scene
 * holds little else.
 */
#include "engine/draw/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectClip.h"
#include "support/fixtures/UiTest.h"

namespace fk {
namespace {

class CanvasTest : public UiTest {
protected:
    std::span<const DrawList::Vertex> Drawn() { return engine->Draw(1).Vertices(); }

    Vec2 DrawnSize() {
        // Starts inside out, so that the first vertex sets both corners. With nothing drawn the
        // size comes out negative, so emptiness is tested on `Drawn` instead.
        Rect bounds{screenSize, Vec2(0)};
        for (const DrawList::Vertex& vertex : Drawn())
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        return glm::round(bounds.Size());
    }
};

TEST_F(CanvasTest, ANestedCanvasFadesWithTheGroupsAroundItButEscapesTheirClip) {
    screen.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& window = Box(screen, Vec2(100));
    window.AddComponent<RectClip>();
    window.AddComponent<CanvasGroup>().alpha = 0.4f;
    GameObject& picture = Box(window, {300, 50});
    picture.AddComponent<Image>();
    // The window cuts the 300 wide picture to its own 100. With a canvas of its own the picture is
    // drawn whole.
    EXPECT_EQ(DrawnSize(), Vec2(100, 50));

    picture.AddComponent<Canvas>();
    EXPECT_EQ(DrawnSize(), Vec2(300, 50));
    ASSERT_EQ(Drawn().size(), 4u);
    // 0.5 * 0.4 = 0.2 of 255.
    EXPECT_EQ(Drawn()[0].color[3], 51);
}

TEST_F(CanvasTest, APartlyFilledBarKeepsItsRoundedEnd) {
    auto& bar = Box(screen, {400, 64}).AddComponent<Image>(FindSprite("ui/pill"));
    const std::size_t whole = Drawn().size();
    bar.fillAmount = 0.5f;
    EXPECT_EQ(DrawnSize(), Vec2(200, 64));
    // The same number of vertices at half the width means that the pieces of the rounded end are
    // still there, moved inwards rather than cut off.
    EXPECT_EQ(Drawn().size(), whole);
    bar.fillAmount = 0;
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(CanvasTest, AWorldCanvasIsSeenThroughTheCameraAndTakesNoPointer) {
    Spawn<Camera>().halfHeight = 7;
    GameObject& overhead = CreateWorldCanvas(Root(), "Overhead", {SortingLayer::Battle}).gameObject();
    // Asks for the pointer, so the miss below is due to the canvas and not to the image.
    Box(overhead, {100, 20}).AddComponent<Image>().raycastTarget = true;
    EXPECT_EQ(DrawnSize(), Vec2(200, 40));
    EXPECT_FALSE(ui::HitTest(Vec2(0)));
}

TEST_F(CanvasTest, AGraphicWithoutARectangleIsReportedAndSpoilsNothingElse) {
    GameObject& window = Box(screen, Vec2(100));
    window.AddComponent<RectClip>();
    // A plain child has no RectTransform, which an image needs to know its place.
    window.CreateChild("Plain object").AddComponent<Image>().raycastTarget = true;
    Box(screen, {300, 50}).AddComponent<Image>();

    EXPECT_EQ(DrawnSize(), Vec2(300, 50));
    EXPECT_EQ(errors.Take("Plain object"), 1);
    Tap(middle);
    EXPECT_EQ(errors.Take("Plain object"), 1);
}

// Past the first few children, whose activity the parent keeps, the walk reads each child's own.
TEST_F(CanvasTest, ChildrenAreDrawnInTheirOrderAndTheHiddenAreLeftOut) {
    GameObject& row = Box(screen, Vec2(0));
    for (int i = 0; i < 40; ++i) {
        // Widths from 10 to 49 tell the children apart in the vertices.
        GameObject& child = Box(row, {10.0f + static_cast<float>(i), 10});
        child.AddComponent<Image>();
        child.SetActive(i % 3 != 1);
    }
    // Each index refers to the order left by the line before. With child 2 moved to the end, `[4]`
    // is the child made with i = 5.
    row.Children()[2]->SetAsLastSibling();
    row.Children()[4]->SetActive(false);
    row.Children()[30]->SetParent(*row.Children()[5]);
    row.Children()[20]->SetAsLastSibling();

    std::vector<float> shown;
    // Walks parents before their children and skips everything below a hidden one. It gets itself
    // as an argument because a lambda can't name itself.
    const auto note = [&](const auto& self, const GameObject& object) -> void {
        for (const auto& child : object.Children())
            if (child->IsActiveSelf()) {
                shown.push_back(RectOf(*child).Size().x);
                self(self, *child);
            }
    };
    note(note, row);
    std::vector<float> drawn;
    const auto vertices = Drawn();
    // Each image is four vertices, with the first and third at opposite corners.
    for (std::size_t i = 0; i + 4 <= vertices.size(); i += 4)
        drawn.push_back(std::round(vertices[i + 2].position.x - vertices[i].position.x));
    EXPECT_EQ(drawn, shown);
}

} // namespace
} // namespace fk
