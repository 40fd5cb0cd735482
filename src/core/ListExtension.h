#pragma once
// Helpers on lists (std::vector, as arrays are; a null list is an empty one).

#include "core/ArrayExtension.h"
#include "core/TextForm.h"
#include "core/Trace.h"
#include "engine/Random.h"

#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace roadlet {

class ListExtension {
public:
    // The element at an index drawn uniformly from [startIndex, count), from the shared generator.
    // When that range is empty: an error and a default value.
    template <class T>
    static T GetRandomValue(const std::vector<T>& list, int startIndex = 0) {
        return ArrayExtension::GetRandomValue(list, startIndex, -1);
    }

    // In place, from a generator of its own seeded by the shared one (see ArrayExtension::Shuffle):
    // for n from count down to 2, swap element n - 1 with one drawn from [0, n - 1].
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        engine::Random random = ArrayExtension::newShuffleRandom();
        for (std::size_t n = list.size(); n >= 2; --n) {
            auto r = static_cast<std::size_t>(random.range(0, static_cast<int>(n)));
            std::swap(list[r], list[n - 1]);
        }
    }

    // Drops, walking from the end, every element that is null or whose text form is "null". Null
    // means a null raw or smart pointer, an expired weak_ptr (the object is gone) or an empty
    // optional; the text form is the element's own or, for a pointer, its target's (see TextForm.h).
    template <class T>
    static void RemoveNullValues(std::vector<T>& list) {
        for (std::size_t i = list.size(); i-- > 0;) {
            if (isNullValue(list[i])) {
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }

private:
    template <class T>
    struct PointerLike : std::false_type {};
    template <class T>
    struct PointerLike<T*> : std::true_type {};
    template <class T, class D>
    struct PointerLike<std::unique_ptr<T, D>> : std::true_type {};
    template <class T>
    struct PointerLike<std::shared_ptr<T>> : std::true_type {};

    template <class T>
    static bool saysNull(const T& value) {
        if constexpr (HasTextForm<T>) {
            return textForm(value) == "null";
        } else {
            return false;
        }
    }

    template <class T>
    static bool isNullValue(const T& value) {
        if constexpr (text_form_detail::IsCharPointer<T>) {
            return value == nullptr || std::string_view(value) == "null";
        } else if constexpr (PointerLike<T>::value) {
            return value == nullptr || saysNull(*value);
        } else if constexpr (requires {
                                 value.expired();
                                 value.lock();
                             }) {
            auto locked = value.lock();
            return locked == nullptr || saysNull(*locked);
        } else if constexpr (requires {
                                 value.has_value();
                                 *value;
                             }) {
            return !value.has_value() || saysNull(*value);
        } else {
            return saysNull(value);
        }
    }
};

} // namespace roadlet
