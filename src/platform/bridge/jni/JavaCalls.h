#pragma once
// Calls into the host by class and member name with boxed arguments. Class names are binary names
// ("com.example.Ads", "com.example.Ads$Listener"). Every call checks for a Java exception: one
// thrown by the host (or a missing class, member or VM) is cleared, logged as an error and
// answered with nothing; a call that worked answers its result (null for void).

#include "bridge/jni/JavaValue.h"

#include <optional>
#include <string_view>
#include <vector>

namespace roadlet::jni {

using JavaArgs = std::vector<JavaValue>;

class JavaCalls {
public:
    static std::optional<JavaValue> callStatic(std::string_view className, std::string_view method,
                                               const JavaArgs& args = {});
    static std::optional<JavaValue> call(const JavaObject& target, std::string_view method,
                                         const JavaArgs& args = {});
    static std::optional<JavaValue> construct(std::string_view className, const JavaArgs& args = {});
    static std::optional<JavaValue> getStaticField(std::string_view className, std::string_view field);
    static bool setStaticField(std::string_view className, std::string_view field, const JavaValue& value);
};

} // namespace roadlet::jni
