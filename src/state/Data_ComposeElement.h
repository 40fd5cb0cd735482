#pragma once
// One car of the merge board's record. Level -1 marks a cell held by a falling gift box.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace roadlet {

struct Data_ComposeElement {
    std::int32_t row = -1;
    std::int32_t column = -1;
    std::int32_t level = -1;

    Data_ComposeElement() = default;
    Data_ComposeElement(std::int32_t row_, std::int32_t column_, std::int32_t level_)
        : row(row_), column(column_), level(level_) {}

    // "row<sep>column<sep>level" in decimal.
    std::string getString(std::string_view separator) const;
    // Reads the first three pieces as row, column and level; nothing when there are fewer than
    // three pieces or one of them is not a whole number. Pieces after the third are ignored.
    static std::optional<Data_ComposeElement> tryParse(std::string_view text, std::string_view separator);
    // As tryParse, but a text that cannot be read gives the blank record (-1, -1, -1).
    static Data_ComposeElement parse(std::string_view text, std::string_view separator);

    bool operator==(const Data_ComposeElement&) const = default;
};

} // namespace roadlet
