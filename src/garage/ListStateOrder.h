#pragma once
// The order of the garage's state-sorted lists (buff cards, daily tasks, achievements), in three
// buckets: rows in the top state come first (each new one above the others, so the later table row
// leads), then the rows of any other state in table order, then the rows in the end state in table
// order. The buff cards put the cards on sale on top and the bought ones last; the task lists put
// the rewards to claim on top and the claimed ones last.

#include <cstdint>
#include <vector>

namespace roadlet {

class ListStateOrder {
public:
    // The table rows (indexes into `states`) in the order the list shows them.
    static std::vector<int> order(const std::vector<std::int32_t>& states, std::int32_t topState,
                                  std::int32_t endState);
};

} // namespace roadlet
