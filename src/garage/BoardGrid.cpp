/*
 * Lays a board out as centred rows of square cells and converts between cell positions and points.
 * The constructor fixes the columns, rows and origins that the other methods read. Rows run
 * downwards from the top edge while y grows upwards.
 */
#include "garage/BoardGrid.h"

#include "state/BoardShape.h"

#include <algorithm>
#include <cmath>

namespace roadlet {

BoardGrid::BoardGrid(int cells, int areaWidth, int areaTop)
    : m_CellCount(std::clamp(cells, 1, MAX_MAP_UNIT_COUNT)) {
    m_Columns = BoardShape::columns(m_CellCount);
    m_Rows = BoardShape::rows(m_CellCount);
    m_StartX = (areaWidth - CELL_SIZE * m_Columns) / 2;
    m_StartY = areaTop;
    // The cells left over in an unfinished last row: 11 cells in 4 columns would leave 3, centred
    // as a row of 3. A full last row leaves 0 and keeps the common start.
    int last = m_CellCount % m_Columns;
    m_LastRowStartX = last != 0 ? (areaWidth - last * CELL_SIZE) / 2 : m_StartX;
}

BoardGrid::Point BoardGrid::centreOf(int row, int column) const {
    int left = row + 1 == m_Rows ? m_LastRowStartX : m_StartX;
    return {left + CELL_SIZE / 2 + column * CELL_SIZE, m_StartY - CELL_SIZE / 2 - row * CELL_SIZE};
}

BoardGrid::GridPos BoardGrid::cellAt(float x, float y) const {
    constexpr auto size = static_cast<float>(CELL_SIZE);
    // Floor, not truncation: a point just above the board must give row -1, not 0.
    int row = static_cast<int>(std::floor((static_cast<float>(m_StartY) - y) / size));
    int lastCount = m_CellCount % std::max(1, m_Columns);
    if (row == m_Rows - 1 && lastCount != 0) {
        int column = static_cast<int>(std::floor((x - static_cast<float>(m_LastRowStartX)) / size));
        // Columns beyond the short row's cells become -1, so no missing cell is reported.
        return {row, column >= lastCount ? -1 : column};
    }
    return {row, static_cast<int>(std::floor((x - static_cast<float>(m_StartX)) / size))};
}

bool BoardGrid::isCell(int row, int column) const {
    return m_CellCount > 0 && BoardShape::isCell(m_CellCount, row, column);
}

BoardGrid::GridPos BoardGrid::positionOf(int index) const {
    // Guards the division and remainder below against zero columns.
    if (m_Columns == 0) {
        return {};
    }
    return {index / m_Columns, index % m_Columns};
}

// Tests the largest possible grid, not this board's own cells, which isCell does.
bool BoardGrid::onGrid(int row, int column) {
    return row >= 0 && row < MAX_ROW && column >= 0 && column < MAX_COLUMN;
}

} // namespace roadlet
