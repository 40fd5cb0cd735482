/*
 * Makes the text behind typeName<T>(): demangles the type's symbol, then strips qualifiers in one
 * left-to-right pass.
 */
#include "core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace roadlet {

std::string typeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free; if it fails, the raw symbol is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Drop every "namespace::" qualifier, also inside template arguments.
    std::string out;
    // An identifier is held back until the next character shows whether it was a qualifier:
    // "a::B<c::D>" becomes "B<D>".
    std::string word;
    for (std::size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            word.clear();
            ++i;
            continue;
        }
        bool identifier =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (identifier) {
            word.push_back(c);
        } else {
            out += word;
            word.clear();
            out.push_back(c);
        }
    }
    out += word;
    return out;
}

} // namespace roadlet
