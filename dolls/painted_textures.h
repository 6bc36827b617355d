#pragma once
// The pictures of a painted suit, which the dressing owns: scaled copies for the arms, and the
// hand-over that destroys the picture a new one replaces.

#include <optional>

#include "dolls/painted_suit_source.h"
#include "engine/core/ref.h"

namespace engine {
class Texture2D;
}  // namespace engine

struct PaintedTextures {
  // The record of the painted suit of that number from the installed source; none without one.
  static std::optional<DoodlingDataInfo> Record(int suitIndex);
  // Keeps `texture` in `held`, destroying the picture it replaces.
  static void Hold(engine::Ref<engine::Texture2D>& held, engine::Texture2D* texture);
  // A new RGBA32 picture of the source's size times `factor` (at least one pixel), sampled
  // bilinearly, named like the source; none for an unreadable source. The caller owns it.
  static engine::Texture2D* ZoomTexture2D(const engine::Texture2D* source, float factor);
};
