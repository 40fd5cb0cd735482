// The board's shape for each number of owned cells, the cell positions both ways, and the grid
// growing with the player's level.

#include "GarageFixture.h"

namespace roadlet::testing {
namespace {

using Grid = ComposeHandleLayer::GridPos;

class BoardLayout : public GarageTest {};

TEST_F(BoardLayout, OwnedCellsMakeTheGridShape) {
    struct Case {
        int playerLevel;
        int cells;
        int columns;
        int rows;
        int startX;
        int lastRowStartX;
    };
    const Case cases[] = {
        {1, 4, 2, 2, 270, 270}, // 2 x 2
        {2, 5, 2, 3, 270, 405}, // the single last cell centred
        {4, 7, 3, 3, 135, 405}, // 3 x 3 with one centred cell below
        {7, 10, 4, 3, 0, 270},  // two centred cells in the last row
        {9, 12, 4, 3, 0, 0},    // the full board
        {30, 12, 4, 3, 0, 0},   // and never more
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("player level " + std::to_string(c.playerLevel));
        startOver();
        setPlayerLevel(c.playerLevel);
        build();
        EXPECT_EQ(board->m_ComposeMapUnitCount, c.cells);
        EXPECT_EQ(board->m_ComposeMapColumn, c.columns);
        EXPECT_EQ(board->m_ComposeMapRow, c.rows);
        EXPECT_EQ(board->m_ComposeMapStartX, c.startX);
        EXPECT_EQ(board->m_ComposeMapLastRowStartX, c.lastRowStartX);
        ASSERT_EQ(static_cast<int>(board->m_MapUnitList.size()), c.cells);

        // Every cell centre maps back to its own cell, and its background stands there.
        for (int i = 0; i < c.cells; ++i) {
            int row = i / c.columns;
            int column = i % c.columns;
            engine::Vector2 centre = board->convertGridToScreenPos(row, column);
            EXPECT_EQ(board->convertScreenToGridPos(centre.x, centre.y), (Grid{row, column})) << "cell " << i;
            EXPECT_EQ(board->m_MapUnitList[static_cast<std::size_t>(i)]->transform().localPosition().xy(),
                      centre);
        }
        // Right of a partial last row there is no cell.
        int last = c.cells % c.columns;
        if (last != 0) {
            engine::Vector2 lastCell = board->convertGridToScreenPos(c.rows - 1, last - 1);
            Grid beyond = board->convertScreenToGridPos(lastCell.x + 270.0f, lastCell.y);
            EXPECT_EQ(beyond.column, -1);
            EXPECT_FALSE(board->isCell(beyond.row, beyond.column));
        }
    }
}

TEST_F(BoardLayout, CellsStandWhereThePlayerSeesThem) {
    setPlayerLevel(9);
    build();
    // The 720-wide canvas shows the 1080-unit board: a cell is 180 pixels and the first column
    // starts at the left edge.
    engine::Vector2 first = cellPoint(0, 0);
    engine::Vector2 next = cellPoint(0, 1);
    engine::Vector2 below = cellPoint(1, 0);
    EXPECT_NEAR(first.x, 90.0f, 0.5f);
    EXPECT_NEAR(next.x - first.x, 180.0f, 0.5f);
    EXPECT_NEAR(first.y - below.y, 180.0f, 0.5f);
    // The pointer over a cell centre is that cell in board units.
    engine::Input::moveTo(cellPoint(2, 3));
    frame();
    engine::Vector2 at = board->pointerInBoardUnits();
    EXPECT_EQ(board->convertScreenToGridPos(at.x, at.y), (Grid{2, 3}));
}

TEST_F(BoardLayout, ALevelUpWithANewCellRepacksTheCarsRowByRow) {
    // Level 1 (4 cells, 2 x 2), 8 exp short of level 2; merging two level-1 cars gives 8 exp.
    store().setInt("save-id-playerExp", DictManger::m_PlayerDict.data[0].exp - 8);
    saveBoard("0,0,1|0,1,1|1,0,4|1,1,5");
    store().setInt(G::KEY_CUR_MAX_COMPOSE_ELE_LEVEL, 5);
    build();
    drag(cellPoint(0, 0), cellPoint(0, 1));
    run(1.0f);
    EXPECT_EQ(G::player.level(), 2);
    EXPECT_EQ(board->m_ComposeMapUnitCount, 5);
    EXPECT_EQ(board->m_ComposeMapColumn, 2);
    EXPECT_EQ(board->m_ComposeMapRow, 3);
    EXPECT_EQ(board->m_MapUnitList.size(), 5u);
    // The merged car (at (0, 1)), then the 4 and the 5, packed from the top left.
    EXPECT_EQ(levelAt(0, 0), 2);
    EXPECT_EQ(levelAt(0, 1), 4);
    EXPECT_EQ(levelAt(1, 0), 5);
    EXPECT_EQ(levelAt(1, 1), 0);
    EXPECT_EQ(levelAt(2, 0), 0);
    // Each car's record names its new cell and each car stands on it.
    for (auto [row, column] : {std::pair{0, 0}, {0, 1}, {1, 0}}) {
        Model_ComposeElementBase* piece = board->pieceAt(row, column);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->m_Data->row, row);
        EXPECT_EQ(piece->m_Data->column, column);
        EXPECT_EQ(piece->transform()->localPosition().xy(), board->convertGridToScreenPos(row, column));
    }
    // And saved as shown.
    EXPECT_EQ(savedBoard(), "0,0,2|0,1,4|1,0,5");
}

TEST_F(BoardLayout, ASavedCarOutsideTheOwnedCellsMovesToAFreeOne) {
    // (2, 0) is on the 3 x 4 grid but not one of a new player's four cells.
    saveBoard("0,0,3|2,0,4|1,1,5");
    build();
    EXPECT_EQ(levelAt(0, 0), 3);
    EXPECT_EQ(levelAt(0, 1), 4);
    EXPECT_EQ(levelAt(1, 1), 5);
    EXPECT_EQ(levelAt(2, 0), 0);
    EXPECT_EQ(board->getGoldIncomeOfSecond(), (3 + 4 + 5) * 100);
}

} // namespace
} // namespace roadlet::testing
