/*
 * Keeps one program-wide settings value; use() overwrites it in place, so references from
 * current() show the new values.
 */
#include "engine/EngineSettings.h"

#include <utility>

namespace roadlet::engine {
namespace {
EngineSettings& settings() {
    static EngineSettings s;
    return s;
}
} // namespace

const EngineSettings& EngineSettings::current() {
    return settings();
}

void EngineSettings::use(EngineSettings s) {
    settings() = std::move(s);
}

} // namespace roadlet::engine
