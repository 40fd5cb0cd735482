#pragma once
// The UI parts of one object, kept by its transform: each UI component joins its list when it is
// attached and leaves when it is torn down, in component order, so the UI walker finds them without
// looking at other components or casting.

#include <algorithm>
#include <vector>

namespace roadlet::engine {

class CanvasGroup;
class FitWidthToText;
class Graphic;
class RectMask;
class Transform;

struct UiParts {
    std::vector<CanvasGroup*> groups;
    std::vector<FitWidthToText*> widthFitters;
    std::vector<RectMask*> masks;
    std::vector<Graphic*> graphics;

    // The record of a transform, made on first use.
    static UiParts& of(Transform& transform);

    template <class T>
    static void join(std::vector<T*>& list, T* part) {
        list.push_back(part); // components are only ever added at the end: component order
    }
    template <class T>
    static void leave(std::vector<T*>& list, T* part) {
        list.erase(std::remove(list.begin(), list.end(), part), list.end());
    }
};

} // namespace roadlet::engine
