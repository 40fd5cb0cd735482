#pragma once
// What the rating dialog needs from the host.

namespace roadlet {

class IAppRaterBridge {
public:
    virtual ~IAppRaterBridge() = default;
    virtual void ShowRatingDialog() = 0;
    virtual void SetFirstShowTime(int hours) = 0;
};

} // namespace roadlet
