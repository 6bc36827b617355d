#pragma once
// How a 2D renderer meets the sprite masks over it: drawn regardless, only inside them, or only
// outside them.

namespace engine {

enum class SpriteMaskInteraction { None = 0, VisibleInsideMask = 1, VisibleOutsideMask = 2 };

}  // namespace engine
