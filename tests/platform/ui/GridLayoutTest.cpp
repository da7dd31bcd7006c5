/*
 * Builds a two-column grid with four children, one of them hidden, and checks the local positions
 * that arrange gives the shown ones, before and after a change of sibling order.
 */
#include <gtest/gtest.h>

#include "platform/SceneObject.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/RectArea.h"
#include "support/TestEnv.h"

namespace {

class GridLayoutTest : public testenv::EngineTest {};

TEST_F(GridLayoutTest, ShownChildrenFillCellsInSiblingOrder) {
    pf::SceneObject& grid = scene().create("Grid");
    grid.addComponent<pf::RectArea>(pf::Vec2{200, 300});
    auto& layout = grid.addComponent<pf::GridLayout>();
    layout.cellSize = {100, 100};
    layout.columns = 2;
    pf::SceneObject* kids[4];
    for (int i = 0; i < 4; ++i) kids[i] = &scene().create("Child" + std::to_string(i), &grid);
    kids[1]->setActive(false);  // a hidden child takes no cell
    layout.arrange();
    // Positions are cell centres measured from the middle of the 200 x 300 area: the first column
    // is at -100 + 50 = -50 and the first row at 150 - 50 = 100.
    EXPECT_EQ(kids[0]->localPosition().x, -50.0f);
    EXPECT_EQ(kids[0]->localPosition().y, 100.0f);
    EXPECT_EQ(kids[2]->localPosition().x, 50.0f);
    EXPECT_EQ(kids[3]->localPosition().x, -50.0f);
    EXPECT_EQ(kids[3]->localPosition().y, 0.0f);
    // Moving a child to the end moves it to the last cell.
    kids[0]->setSiblingIndex(3);
    // The shown order is now 2, 3, 0, so child 0 lands in the third cell, at the left of the
    // second row.
    layout.arrange();
    EXPECT_EQ(kids[2]->localPosition().x, -50.0f);
    EXPECT_EQ(kids[0]->localPosition().y, 0.0f);
    EXPECT_EQ(kids[0]->localPosition().x, -50.0f);
}

}  // namespace
