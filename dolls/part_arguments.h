#pragma once
// What to put into one skeleton slot: the picture, its trim and offset, the size to keep, and the
// stencil values of the sprite mask over it.

#include <string>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/render/texture.h"

struct PartArguments {
  std::string slotName;
  engine::Ref<engine::Texture> partTexture;
  // The picture is a trimmed part of a larger one.
  bool isTrimValid = false;
  // Region offset in pixels.
  engine::Vector2 offset = engine::Vector2::Zero();
  // The clone keeps the size of the attachment's original region.
  bool useOriginalRegionSize = false;
  // Stencil comparison written to the materials; 8 is "always".
  int maskFunction = 8;
  // Written as the stencil reference value.
  int maskInteraction = 0;
  // Which of the slot's attachments in the skin is replaced.
  int attachmentIndexInSlot = 0;
  bool usePMA = false;
  // Kept with the change; no step reads it.
  float zoom = 1.0f;
  std::string shaderName;
  // The untrimmed picture in pixels.
  int originWidth = 0;
  int originHeight = 0;

  void Clear() { *this = PartArguments(); }
};
