// The board's shape on its own, no scene needed: the grid for each number of owned cells, cell
// centres and hit tests both ways, points that fall in no cell, and the first free cell.

#include "garage/BoardGrid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

namespace roadlet {
namespace {

using GridPos = BoardGrid::GridPos;

// The garage's area: the full board width, its top 1260 units up.
constexpr int kAreaWidth = 1080;
constexpr int kAreaTop = 1260;

TEST(BoardGrid, OwnedCellsMakeTheShapeAndEveryCellMapsBackToItself) {
    struct Case {
        int cells;
        int laidOut;
        int columns;
        int rows;
        int startX;
        int lastRowStartX;
    };
    const Case cases[] = {
        {4, 4, 2, 2, 270, 270}, // 2 x 2, centred
        {5, 5, 2, 3, 270, 405}, // the single last cell centred
        {7, 7, 3, 3, 135, 405}, // 3 x 3 with one centred cell below
        {10, 10, 4, 3, 0, 270}, // two centred cells in the last row
        {12, 12, 4, 3, 0, 0},   // the full board
        {0, 1, 1, 1, 405, 405}, // never fewer than one
        {13, 12, 4, 3, 0, 0},   // nor more than twelve
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cells) + " cells");
        BoardGrid grid(c.cells, kAreaWidth, kAreaTop);
        EXPECT_EQ(grid.cellCount(), c.laidOut);
        EXPECT_EQ(grid.columns(), c.columns);
        EXPECT_EQ(grid.rows(), c.rows);
        EXPECT_EQ(grid.startX(), c.startX);
        EXPECT_EQ(grid.lastRowStartX(), c.lastRowStartX);
        EXPECT_EQ(grid.startY(), kAreaTop);

        for (int i = 0; i < grid.cellCount(); ++i) {
            GridPos cell = grid.positionOf(i);
            EXPECT_EQ(cell, (GridPos{i / c.columns, i % c.columns}));
            ASSERT_TRUE(grid.isCell(cell.row, cell.column)) << "cell " << i;
            BoardGrid::Point centre = grid.centreOf(cell.row, cell.column);
            // Anywhere inside the cell, up to just short of its edges, is that cell.
            constexpr float inside = BoardGrid::CELL_SIZE / 2.0f - 0.5f;
            for (auto [dx, dy] : {std::pair{0.0f, 0.0f},
                                  {-inside, -inside},
                                  {inside, inside},
                                  {-inside, inside},
                                  {inside, -inside}}) {
                auto x = static_cast<float>(centre.x) + dx;
                auto y = static_cast<float>(centre.y) + dy;
                EXPECT_EQ(grid.cellAt(x, y), cell) << "cell " << i << " at " << x << "," << y;
            }
        }
        // The positions beyond the count are no cells.
        for (int i = grid.cellCount(); i < grid.rows() * grid.columns(); ++i) {
            GridPos beyond = grid.positionOf(i);
            EXPECT_FALSE(grid.isCell(beyond.row, beyond.column)) << "position " << i;
        }
    }
}

TEST(BoardGrid, CellsSitSideBySideDownFromTheTop) {
    BoardGrid grid(5, kAreaWidth, kAreaTop);
    EXPECT_EQ(grid.centreOf(0, 0), (BoardGrid::Point{405, 1125}));
    EXPECT_EQ(grid.centreOf(0, 1), (BoardGrid::Point{675, 1125}));
    EXPECT_EQ(grid.centreOf(1, 0), (BoardGrid::Point{405, 855}));
    // The partial last row is centred on its own.
    EXPECT_EQ(grid.centreOf(2, 0), (BoardGrid::Point{540, 585}));
}

TEST(BoardGrid, PointsOutsideTheOwnedCellsFallInNoCell) {
    struct Case {
        const char* where;
        int cells;
        float x;
        float y;
    };
    const Case cases[] = {
        {"right of a partial last row", 5, 540 + 270, 585},
        {"right of the two cells of a partial last row", 10, 270 + 2 * 270 + 10, 585},
        {"left of a partial last row", 7, 400, 585},
        {"above the grid", 12, 540, kAreaTop + 10},
        {"below the grid", 12, 540, kAreaTop - 3 * 270 - 10},
        {"left of a narrow grid", 4, 260, 1125},
        {"right of a narrow grid", 4, 820, 1125},
        {"far off the board", 12, -5000, -5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        BoardGrid grid(c.cells, kAreaWidth, kAreaTop);
        GridPos at = grid.cellAt(c.x, c.y);
        EXPECT_FALSE(grid.isCell(at.row, at.column)) << at.row << "," << at.column;
    }
    // Right of a partial last row the column reads -1.
    EXPECT_EQ(BoardGrid(5, kAreaWidth, kAreaTop).cellAt(540 + 270, 585).column, -1);
}

TEST(BoardGrid, TheFirstEmptyCellIsTheFirstFreeOwnedOneRowByRow) {
    BoardGrid grid(5, kAreaWidth, kAreaTop);
    std::set<std::pair<int, int>> taken;
    auto occupied = [&taken](int row, int column) { return taken.count({row, column}) > 0; };
    EXPECT_EQ(grid.firstEmpty(occupied), (GridPos{0, 0}));
    taken = {{0, 0}, {0, 1}, {1, 1}};
    EXPECT_EQ(grid.firstEmpty(occupied), (GridPos{1, 0}));
    taken.insert({1, 0});
    EXPECT_EQ(grid.firstEmpty(occupied), (GridPos{2, 0}));
    // Full: (2, 1) is free but no cell of five.
    taken.insert({2, 0});
    EXPECT_EQ(grid.firstEmpty(occupied), (GridPos{-1, -1}));
    // No layout yet, no cell at all.
    EXPECT_EQ(BoardGrid().firstEmpty(occupied), (GridPos{-1, -1}));
}

TEST(BoardGrid, OnlyTheThreeByFourPositionsAreOnTheGrid) {
    const std::pair<std::pair<int, int>, bool> cases[] = {
        {{0, 0}, true},  {{2, 3}, true},  {{-1, 0}, false}, {{0, -1}, false},
        {{3, 0}, false}, {{0, 4}, false}, {{2, 4}, false},
    };
    for (auto [at, on] : cases) {
        EXPECT_EQ(BoardGrid::onGrid(at.first, at.second), on) << at.first << "," << at.second;
    }
}

} // namespace
} // namespace roadlet
