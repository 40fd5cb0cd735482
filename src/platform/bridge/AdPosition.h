#pragma once

namespace roadlet {

// The screen edge a banner sits on.
enum class AdPosition { Top = 0, Bottom = 1 };

} // namespace roadlet
