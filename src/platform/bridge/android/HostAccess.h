#pragma once
// What the Android bridges share: the current activity, read afresh from the host player class,
// and the reading of a host callback's arguments.

#include "bridge/jni/JavaValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace roadlet::android {

// The player class's static currentActivity (empty, logged, when there is none).
jni::JavaObject currentActivity();

// Argument `index` of a host callback as an int / text / object. A missing or mistyped one is
// logged (with the callback's name) and answers nothing.
std::optional<int> intArgument(const std::vector<jni::JavaValue>& args, std::size_t index,
                               std::string_view callback);
std::optional<std::string> textArgument(const std::vector<jni::JavaValue>& args, std::size_t index,
                                        std::string_view callback);
std::optional<jni::JavaObject> objectArgument(const std::vector<jni::JavaValue>& args, std::size_t index,
                                              std::string_view callback);

} // namespace roadlet::android
