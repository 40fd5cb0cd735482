#pragma once
// The shape of the merge board: how the cells the player owns are laid out on the 3 x 4 grid, where
// each cell stands and which cell a point falls in. Plain numbers only, so the rules hold (and are
// tested) without a scene.
//
// Board units: the board's own space, 1080 x 1920 with the origin at its lower left corner; a cell is
// 270 square, so a full row of four spans the width. Rows count down from the top of the grid.
//
// The shape for a number of cells is BoardShape's (the saved game checks records against the same
// rule). The grid is centred in its area, and a partial last row is centred on its own.

#include "state/Tuning.h"

namespace roadlet {

class BoardGrid {
public:
    static constexpr int MAX_COLUMN = Tuning::MAP_COLUMN_COUNT;
    static constexpr int MAX_ROW = Tuning::MAP_ROW_COUNT;
    static constexpr int MAX_MAP_UNIT_COUNT = Tuning::MAX_MAP_UNIT_COUNT;
    // A cell's side in board units.
    static constexpr int CELL_SIZE = 270;
    // The board's space: a full row wide and as tall as the 9:16 screen it covers.
    static constexpr int BOARD_WIDTH = MAX_COLUMN * CELL_SIZE;
    static constexpr int BOARD_HEIGHT = 1920;

    struct GridPos {
        int row = -1;
        int column = -1;
        bool operator==(const GridPos&) const = default;
    };
    struct Point {
        int x = 0;
        int y = 0;
        bool operator==(const Point&) const = default;
    };

    // No cells at all (before the board has laid itself out).
    BoardGrid() = default;
    // `cells` owned cells (held to 1..12) centred in an area `areaWidth` wide whose top edge is at
    // `areaTop`.
    BoardGrid(int cells, int areaWidth, int areaTop);

    // References, so that the board can show them under its own long-standing names.
    const int& cellCount() const { return m_CellCount; }
    const int& rows() const { return m_Rows; }
    const int& columns() const { return m_Columns; }
    // Left edge of a full row, left edge of the last row, top edge of the grid.
    const int& startX() const { return m_StartX; }
    const int& lastRowStartX() const { return m_LastRowStartX; }
    const int& startY() const { return m_StartY; }

    // The centre of a grid position.
    Point centreOf(int row, int column) const;
    // The grid position a point falls in. It may lie off the layout (negative, beyond it, or column -1
    // to the right of a partial last row): check it with isCell.
    GridPos cellAt(float x, float y) const;
    // One of the owned cells of this layout.
    bool isCell(int row, int column) const;
    // The grid position of the cell with that index (cells count row-major).
    GridPos positionOf(int index) const;
    // One of the 3 x 4 positions any layout can use.
    static bool onGrid(int row, int column);

    // The first owned cell, row-major, for which `occupied(row, column)` is false; (-1, -1) if none.
    template <class Occupied>
    GridPos firstEmpty(Occupied occupied) const {
        for (int index = 0; index < m_CellCount; ++index) {
            GridPos at = positionOf(index);
            if (!occupied(at.row, at.column)) {
                return at;
            }
        }
        return {};
    }

private:
    int m_CellCount = 0;
    int m_Rows = 0;
    int m_Columns = 0;
    int m_StartX = 0;
    int m_LastRowStartX = 0;
    int m_StartY = 0;
};

} // namespace roadlet
