/*
 * Writes a board record as three numbers joined by a separator and reads it back, with one reader
 * that reports failure and one that replaces it with the blank record.
 */
#include "state/Data_ComposeElement.h"

#include "state/ToolUtils.h"

namespace roadlet {

std::string Data_ComposeElement::getString(std::string_view separator) const {
    std::string text = std::to_string(row);
    text.append(separator);
    text += std::to_string(column);
    text.append(separator);
    text += std::to_string(level);
    return text;
}

std::optional<Data_ComposeElement> Data_ComposeElement::tryParse(std::string_view text,
                                                                 std::string_view separator) {
    std::vector<std::string_view> pieces = ToolUtils::Split(text, separator);
    // Tested first because the lines below index three pieces.
    if (pieces.size() < 3) {
        return std::nullopt;
    }
    std::optional<std::int32_t> r = ToolUtils::ParseInt(pieces[0]);
    std::optional<std::int32_t> c = ToolUtils::ParseInt(pieces[1]);
    std::optional<std::int32_t> l = ToolUtils::ParseInt(pieces[2]);
    // All or nothing: one unreadable piece rejects the record, so read numbers are never mixed
    // with default ones.
    if (!r || !c || !l) {
        return std::nullopt;
    }
    return Data_ComposeElement(*r, *c, *l);
}

Data_ComposeElement Data_ComposeElement::parse(std::string_view text, std::string_view separator) {
    return tryParse(text, separator).value_or(Data_ComposeElement{});
}

} // namespace roadlet
