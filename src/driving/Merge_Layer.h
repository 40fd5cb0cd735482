#pragma once
// The garage's layer: hidden while driving.

#include "core/MSingleton.h"

namespace roadlet {

class Merge_Layer : public MSingletonComponent<Merge_Layer> {
public:
    void setActive(bool value);
};

} // namespace roadlet
