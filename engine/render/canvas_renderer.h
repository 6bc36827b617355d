#pragma once
// Queues the UI canvases for drawing: images (plain, sliced, or a coloured rectangle without a
// sprite), raw images and texts, each tinted by its colour times the alpha of the canvas groups
// above it. Internal to the renderer.

#include "engine/render/draw_batcher.h"
#include "engine/render/frame_renderer.h"

namespace engine {

class Camera;

class CanvasRenderer {
 public:
  // The canvases a camera draws after its renderers: camera canvases of that camera and world
  // canvases on a layer it sees.
  static void QueueCameraCanvases(const Camera& camera, int matrix, DrawBatcher& batcher,
                                  ShaderLibrary& shaders, FrameStats& stats);
  // The overlay canvases over the whole screen, by their sorting order.
  static void QueueOverlayCanvases(int screenWidth, int screenHeight, DrawBatcher& batcher,
                                   ShaderLibrary& shaders, FrameStats& stats);
};

}  // namespace engine
