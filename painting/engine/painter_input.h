#pragma once
// Where a touch comes from, for the two users of the brush engine: the doodling page passes a
// screen position and the camera that sees the canvas, the station a world position (its pen's
// tip). Each input also names the few things its canvases do their own way.

#include "engine/math/vector3.h"

namespace engine {
class Camera;
}  // namespace engine

class CustomTexturePainting;

namespace SkeletonPainter {

class TexturePainter;

struct ScreenInput {
  using Painter = TexturePainter;
  static constexpr const char* kCanvasShader = "Painter/Canvas Particle Shader";
  static constexpr const char* kQuadName = "";
  // The plain line marks the particle mask along its stroke.
  static constexpr bool kLineMarksParticleMask = true;
  // The colour test's readable copy of the mask is made at the first test on a new mask.
  static constexpr bool kCopyMaskWhenSet = false;
  // The render-texture descriptions are filled when the painter is made.
  static constexpr bool kRtDesAtCreation = true;
  // The world point of a touch; false when there is no camera to see it through.
  static bool ToWorld(const engine::Vector3& screenPosition, engine::Camera* camera, engine::Vector3& world);
};

struct WorldInput {
  using Painter = ::CustomTexturePainting;
  static constexpr const char* kCanvasShader = "Painter/Canvas Particle Shader Light";
  static constexpr const char* kQuadName = "CustomTexturePainting";
  static constexpr bool kLineMarksParticleMask = false;
  // The copy is made once, when the mask is set, so the per-frame colour test never copies.
  static constexpr bool kCopyMaskWhenSet = true;
  static constexpr bool kRtDesAtCreation = false;
  static bool ToWorld(const engine::Vector3& position, engine::Camera*, engine::Vector3& world) {
    world = position;
    return true;
  }
};

}  // namespace SkeletonPainter
