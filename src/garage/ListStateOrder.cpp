/*
 * Sorts row indexes into three buckets in one pass over the states.
 */
#include "garage/ListStateOrder.h"

namespace roadlet {

std::vector<int> ListStateOrder::order(const std::vector<std::int32_t>& states, std::int32_t topState,
                                       std::int32_t endState) {
    std::vector<int> rows;
    rows.reserve(states.size());
    int endCount = 0;
    for (int i = 0; i < static_cast<int>(states.size()); ++i) {
        std::int32_t state = states[static_cast<std::size_t>(i)];
        if (state == topState) {
            rows.insert(rows.begin(), i);
        } else if (state == endState) {
            rows.push_back(i);
            ++endCount;
        } else {
            // Steps back over the end rows already placed: states 1, 0, 2, 1, 0 with top 1 and end
            // 2 give rows 3, 0, 1, 4, 2.
            rows.insert(rows.end() - endCount, i);
        }
    }
    return rows;
}

} // namespace roadlet
