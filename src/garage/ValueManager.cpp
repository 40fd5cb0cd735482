#include "garage/ValueManager.h"

#include "core/StaticResets.h"

namespace roadlet {
namespace {
const bool registered = (StaticResets::add(&ValueManager::resetToStartup), true);
} // namespace

void ValueManager::resetToStartup() {
    (void)registered;
    Instance = nullptr;
}

std::vector<SigninDetail> ValueManager::defaultSigninRewards() {
    // A little more each day, and a big seventh day to come back for.
    return {{5}, {10}, {15}, {20}, {25}, {30}, {50}};
}

void ValueManager::Awake() {
    Instance = this;
}

void ValueManager::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
    }
}

} // namespace roadlet
