/*
 * Checks where layout groups place their children, with positions measured from the parent's
 * centre and y pointing up.
 */
#include "engine/ui/Layout.h"

#include "support/fixtures/UiTest.h"

namespace fk {
namespace {

using LayoutTest = UiTest;

Vec2 PlaceOf(const GameObject& object) {
    return object.transform().LocalPosition();
}

TEST_F(LayoutTest, ARowPlacesOnlyTheChildrenThatCount) {
    GameObject& row = Box(screen, {1000, 200});
    auto& layout = row.AddComponent<LinearLayout>(Axis::Horizontal, 10.0f);
    layout.padding = {.left = 30, .top = 20};
    layout.alignment = {0, 1};
    GameObject& first = Box(row, {100, 100});
    Box(row, Vec2(70)).SetActive(false);
    Box(row, Vec2(70)).Destroy();
    GameObject& second = Box(row, {200, 50});
    RectOf(second).SetPivot({0, 1});

    ui::UpdateLayout();
    // The row's left edge is at -500 and its top at 100. Padding of 30 and half a width of 50 give
    // -420, and 100 - 20 - 50 gives 30. The second starts at -500 + 30 + 100 + 10 and has its
    // pivot in its top left corner, so the hidden and the destroyed box take neither room nor
    // spacing.
    EXPECT_EQ(PlaceOf(first), Vec2(-420, 30));
    EXPECT_EQ(PlaceOf(second), Vec2(-360, 80));
}

TEST_F(LayoutTest, NestedGroupsFitTheirContentInOneFrame) {
    GameObject& column = Box(screen, {500, 0});
    auto& outer = column.AddComponent<LinearLayout>(Axis::Vertical, 20.0f);
    outer.fitHeight = true;
    outer.padding = Padding::All(5);
    GameObject& title = Box(column, {500, 60});
    GameObject& cards = Box(column, {500, 0});
    auto& grid = cards.AddComponent<GridLayout>();
    grid.columns = 2;
    grid.spacing = Vec2(10);
    grid.fitHeight = true;
    for (int i = 0; i < 3; ++i)
        Box(cards, Vec2(80));

    Step();
    // The grid's two rows of 100 with a gap of 10 take 210, and 5 + 60 + 20 + 210 + 5 = 300. The
    // outer height depends on the inner one, yet one frame settles both.
    EXPECT_EQ(RectOf(column).Size().y, 300);
    EXPECT_EQ(PlaceOf(title), Vec2(0, 115));
    EXPECT_EQ(PlaceOf(*cards.Children()[1]), Vec2(55, 55));
    EXPECT_EQ(PlaceOf(*cards.Children()[2]), Vec2(-55, -55));
}

} // namespace
} // namespace fk
