#pragma once
// Values the garage scene carries for its panels: the diamonds of each of the seven sign-in days.

#include "engine/Component.h"

#include <vector>

namespace roadlet {

struct SigninDetail {
    int num = 0;
};

class ValueManager : public engine::Component {
public:
    static inline ValueManager* Instance = nullptr;

    std::vector<SigninDetail> signinRewardList;

    // The game's seven sign-in rewards, day 1 first.
    static std::vector<SigninDetail> defaultSigninRewards();

    void Awake() override;
    void OnDestroy() override;

    static void resetToStartup();
};

} // namespace roadlet
