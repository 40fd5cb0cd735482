#pragma once
// The do-nothing bridge for the rating dialog: what runs where no host is attached. `createInstance` makes
// a bridge of the implementation chosen at start-up (see BridgeImplementations); `Instance` is the
// one made on first use.

#include "bridge/IAppRaterBridge.h"

#include <memory>

namespace roadlet {

class AppRaterBridge : public IAppRaterBridge {
public:
    void ShowRatingDialog() override {}
    void SetFirstShowTime(int /*hours*/) override {}

    static std::unique_ptr<IAppRaterBridge> createInstance();
    static IAppRaterBridge& Instance();
    // The next Instance() makes a fresh one (after the implementation changed).
    static void resetInstance() { s_Instance.reset(); }

private:
    static inline std::unique_ptr<IAppRaterBridge> s_Instance;
};

} // namespace roadlet
