#pragma once
// The shape of the merge board for a number of owned cells: the cells fill a grid of up to 3 rows
// by 4 columns in row-major order, with as few columns as three rows allow (4 cells make 2 x 2,
// 5 and 6 cells 2 columns x 3 rows, 7 to 9 cells 3 x 3, 10 to 12 cells 4 columns x 3 rows).
//
// The shape changes as the board grows, so a position can be a cell at one count and not at a
// larger one: (2, 1) is the sixth cell of 6 but lies past the end of 7.

namespace roadlet {

class BoardShape {
public:
    BoardShape() = delete;

    static int columns(int cellCount);
    static int rows(int cellCount);
    // Whether (row, column) is one of the `cellCount` cells.
    static bool isCell(int cellCount, int row, int column);
};

} // namespace roadlet
