#pragma once
// The Android host's implementations of every bridge contract, for BridgeImplementations.

#include "bridge/BridgeImplementations.h"

namespace roadlet {

BridgeImplementations androidBridges();

} // namespace roadlet
