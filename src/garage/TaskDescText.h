#pragma once
// The task tables' description texts: "{0}" and "{1}" stand for the arguments.

#include <string>
#include <string_view>
#include <vector>

namespace roadlet {

class TaskDescText {
public:
    // Each "{n}" with an argument n replaced by it; anything else is kept as written.
    static std::string format(std::string_view text, const std::vector<std::string>& args);
};

} // namespace roadlet
