#pragma once
// The ad services the desktop host offers, one per bridge contract that shows something.

namespace roadlet {

enum class DesktopAdKind { Video, Interstitial, Banner, Promo, Exit };

const char* desktopAdKindName(DesktopAdKind kind);

} // namespace roadlet
