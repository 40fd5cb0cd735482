#pragma once
// The plain class name of a type ("Manager_Level"), for log lines and auto-created objects.

#include <string>
#include <typeinfo>

namespace roadlet {

// The demangled name without namespaces or template arguments' namespaces.
std::string typeName(const std::type_info& type);

template <class T>
const std::string& typeName() {
    static const std::string name = typeName(typeid(T));
    return name;
}

} // namespace roadlet
