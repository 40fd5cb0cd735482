#include "state/BoardShape.h"

#include <gtest/gtest.h>

#include <string>

using namespace roadlet;

namespace {

// Each owned-cell count with its shape and the cells it holds, drawn row by row from the top
// ("#" a cell, "." a position of the 3 x 4 grid that is none).
TEST(BoardShape, CellsFillTheFewestColumnsThatThreeRowsAllow) {
    struct Case {
        int count;
        int columns;
        int rows;
        const char* cells;
    };
    const Case cases[] = {
        {1, 1, 1, "#... .... ...."},  {4, 2, 2, "##.. ##.. ...."},  {5, 2, 3, "##.. ##.. #..."},
        {6, 2, 3, "##.. ##.. ##.."},  {7, 3, 3, "###. ###. #..."},  {9, 3, 3, "###. ###. ###."},
        {10, 4, 3, "#### #### ##.."}, {12, 4, 3, "#### #### ####"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoardShape::columns(c.count), c.columns) << c.count;
        EXPECT_EQ(BoardShape::rows(c.count), c.rows) << c.count;
        std::string drawn;
        for (int row = 0; row < 3; ++row) {
            drawn += row > 0 ? " " : "";
            for (int column = 0; column < 4; ++column) {
                drawn += BoardShape::isCell(c.count, row, column) ? '#' : '.';
            }
        }
        EXPECT_EQ(drawn, c.cells) << c.count;
    }
}

TEST(BoardShape, PositionsOffTheGridAreNeverCells) {
    for (int count : {4, 12}) {
        EXPECT_FALSE(BoardShape::isCell(count, -1, 0));
        EXPECT_FALSE(BoardShape::isCell(count, 0, -1));
        EXPECT_FALSE(BoardShape::isCell(count, 3, 0));
        EXPECT_FALSE(BoardShape::isCell(count, 0, 4));
    }
    // Counts past the grid are the full grid; none is no board but the first cell.
    EXPECT_TRUE(BoardShape::isCell(40, 2, 3));
    EXPECT_FALSE(BoardShape::isCell(40, 3, 3));
    EXPECT_TRUE(BoardShape::isCell(0, 0, 0));
    EXPECT_FALSE(BoardShape::isCell(0, 0, 1));
}

} // namespace
