#pragma once
// Growing and shrinking an array that its owner keeps (the array is changed where it is).
// An absent array is an empty vector, as in ArrayExtension.

#include "core/Trace.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace roadlet {

class ArrayHelper {
public:
    // Appends a default-made element and returns it for the caller to fill in. The reference holds
    // until the array next grows.
    template <class T>
    static T& AddArrayElement(std::vector<T>& array) {
        return array.emplace_back();
    }

    template <class T>
    static T& AddArrayElement(std::vector<T>& array, T elToAdd) {
        return array.emplace_back(std::move(elToAdd));
    }

    // Drops the element at index; an index outside the array is a warning and changes nothing.
    template <class T>
    static void DeleteArrayElement(std::vector<T>& array, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= array.size()) {
            Trace::LogWarning("invalid index in DeleteArrayElement: " + std::to_string(index));
            return;
        }
        array.erase(array.begin() + index);
    }
};

} // namespace roadlet
