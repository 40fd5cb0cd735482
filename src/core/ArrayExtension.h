#pragma once
// Copy-and-change helpers on arrays, random picks and grids.
//
// Arrays are std::vector. An absent ("null") array is simply an empty vector: every helper gives
// the same result for both (inserting into nothing makes a new array, removing from nothing leaves
// nothing), so there is no separate null state to carry around. The helpers take their array by
// value and return the result, so `arr = ArrayExtension::Insert(std::move(arr), x)` changes in place
// without a copy.
//
// Grids are vectors of rows (grid[row][column]) with rows of equal length.

#include "core/Trace.h"
#include "engine/Random.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace roadlet {

class ArrayExtension {
public:
    template <class T>
    static std::vector<T> Insert(std::vector<T> array, T elementToAdd) {
        array.push_back(std::move(elementToAdd));
        return array;
    }

    // Inside the array the element goes in at index and the later ones move up; at or past the end
    // the array grows to index + 1 (new slots default) and the element lands at index. A negative
    // index counts as 0.
    template <class T>
    static std::vector<T> Insert(std::vector<T> array, T elementToAdd, int index) {
        auto at = static_cast<std::size_t>(std::max(index, 0));
        if (at < array.size()) {
            array.insert(array.begin() + static_cast<std::ptrdiff_t>(at), std::move(elementToAdd));
        } else {
            array.resize(at + 1);
            array[at] = std::move(elementToAdd);
        }
        return array;
    }

    // Without the first element equal to elementToRemove; unchanged when there is none.
    template <class T, class U>
    static std::vector<T> Remove(std::vector<T> array, const U& elementToRemove) {
        auto found = std::find(array.begin(), array.end(), elementToRemove);
        if (found != array.end()) {
            array.erase(found);
        }
        return array;
    }

    // Unchanged when removeIndex is outside the array.
    template <class T>
    static std::vector<T> RemoveAt(std::vector<T> array, int removeIndex) {
        if (removeIndex >= 0 && static_cast<std::size_t>(removeIndex) < array.size()) {
            array.erase(array.begin() + removeIndex);
        }
        return array;
    }

    // Without count elements from index on. Unchanged when index is outside the array; a count
    // running past the end stops at the end.
    template <class T>
    static std::vector<T> RemoveRange(std::vector<T> array, int index, int count) {
        if (index < 0 || static_cast<std::size_t>(index) >= array.size() || count <= 0) {
            return array;
        }
        std::size_t last =
            std::min(array.size(), static_cast<std::size_t>(index) + static_cast<std::size_t>(count));
        array.erase(array.begin() + index, array.begin() + static_cast<std::ptrdiff_t>(last));
        return array;
    }

    // New slots default, surplus dropped; a negative size counts as 0.
    template <class T>
    static std::vector<T> Resize(std::vector<T> array, int newSize) {
        array.resize(static_cast<std::size_t>(std::max(newSize, 0)));
        return array;
    }

    // An index drawn uniformly from [startIndex, length) (a negative start counts as 0), leaving out
    // excludeIndex when it lies in that range (-1: leave out nothing). When nothing is left to pick
    // from, logs an error and returns -1.
    template <class T>
    static int GetRandomIndex(const std::vector<T>& arr, int startIndex = 0, int excludeIndex = -1) {
        return randomIndex(static_cast<int>(arr.size()), startIndex, excludeIndex);
    }

    // The element at such an index; a default value when there is none (after the error).
    template <class T>
    static T GetRandomValue(const std::vector<T>& arr, int startIndex = 0, int excludeIndex = -1) {
        int index = GetRandomIndex(arr, startIndex, excludeIndex);
        return index < 0 ? T{} : arr[static_cast<std::size_t>(index)];
    }

    // Fisher–Yates in place, from a generator of its own for this shuffle, seeded by one draw of the
    // shared generator: the same `--seed` gives the same shuffles, and a long shuffle moves the
    // shared sequence by one step only.
    template <class T>
    static void Shuffle(std::vector<T>& arr) {
        engine::Random random = newShuffleRandom();
        for (std::size_t i = arr.size(); i-- > 1;) {
            auto r = static_cast<std::size_t>(random.range(0, static_cast<int>(i) + 1));
            std::swap(arr[i], arr[r]);
        }
    }

    template <class T, class U>
    static bool Contains(const std::vector<T>& arr, const U& val) {
        return std::find(arr.begin(), arr.end(), val) != arr.end();
    }

    // Mirrored left to right: result[i][j] = arr2D[i][columns - 1 - j].
    template <class T>
    static std::vector<std::vector<T>> FlipX(std::vector<std::vector<T>> arr2D) {
        for (std::vector<T>& row : arr2D) {
            std::reverse(row.begin(), row.end());
        }
        return arr2D;
    }

    // Mirrored top to bottom: result[i][j] = arr2D[rows - 1 - i][j].
    template <class T>
    static std::vector<std::vector<T>> FlipY(std::vector<std::vector<T>> arr2D) {
        std::reverse(arr2D.begin(), arr2D.end());
        return arr2D;
    }

    // The generator a shuffle uses: seeded by one draw of the shared seeded generator.
    static engine::Random newShuffleRandom();

private:
    static int randomIndex(int length, int startIndex, int excludeIndex);
};

} // namespace roadlet
