/*
 * Writes a new cell into the piece's record, creating a default record first if there is none.
 */
#include "garage/Model_ComposeElementBase.h"

namespace roadlet {

void Model_ComposeElementBase::move(int row, int column) {
    if (!m_Data) {
        m_Data = Data_ComposeElement{};
    }
    m_Data->row = row;
    m_Data->column = column;
}

} // namespace roadlet
