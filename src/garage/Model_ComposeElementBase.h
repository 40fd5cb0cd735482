#pragma once
// What stands in a board cell: a car or a falling gift box. Both are buttons carrying their record
// (row, column, level; level -1 for a gift box), which always names the cell they occupy.

#include "state/Data_ComposeElement.h"
#include "ui/UIButton.h"

#include <functional>
#include <optional>

namespace roadlet {

class Model_ComposeElementBase : public UIButton {
public:
    std::optional<Data_ComposeElement> m_Data;

    // Takes the record and shows it; with showComposeAni the merge animation plays first and
    // finishCallback runs when it ends.
    virtual void loadData(const Data_ComposeElement& data, bool showComposeAni,
                          std::function<void()> finishCallback) = 0;
    // The record now names another cell.
    void move(int row, int column);

    bool hasData() const { return m_Data.has_value(); }
    // The record's level, or 0 without a record.
    int level() const { return m_Data ? m_Data->level : 0; }
};

} // namespace roadlet
