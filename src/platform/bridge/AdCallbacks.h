#pragma once
// The callbacks the ad objects hold: plain delegates, invoked on the main thread.

#include <functional>
#include <string>

namespace roadlet {

using VideoAdNormalCallback = std::function<void()>;
using VideoAdEndCallback = std::function<void(bool isSuccessfulView, bool isCallToActionClicked)>;
using VideoAdErrorCallback = std::function<void(int errorCode)>;
using InterstitialAdBridgeCallback = std::function<void()>;
using InterstitialAdErrorCallback = std::function<void(int errorCode)>;
using BannerAdCallback = std::function<void()>;
using BannerAdErrorCallback = std::function<void(const std::string& errorMsg)>;
using DLVideoAdCallback = std::function<void()>;
using DLVideoAdErrorCallback = std::function<void(const std::string& errorMessage)>;
using ExitAdBridgeCallback = std::function<void()>;
using ExitAdErrorCallback = std::function<void(int errorCode)>;

} // namespace roadlet
