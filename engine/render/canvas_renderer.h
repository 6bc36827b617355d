#pragma once
// Queues the UI canvases for drawing: images (plain, sliced, or a coloured rectangle without a
// sprite), raw images and texts, each tinted by its colour times the alpha of the canvas groups
// above it. Internal to the renderer.

#include <vector>

#include "engine/render/draw_batcher.h"
#include "engine/render/frame_renderer.h"

namespace engine {

class Camera;
class Canvas;

// Both take the frame's canvases, those of the loaded scenes in hierarchy order (as
// Object::FindObjectsOfType<Canvas> lists them), gathered once for the frame.
class CanvasRenderer {
 public:
  // The canvases a camera draws after its renderers: camera canvases of that camera and world
  // canvases on a layer it sees.
  static void QueueCameraCanvases(const std::vector<Canvas*>& canvases, const Camera& camera, int matrix,
                                  DrawBatcher& batcher, ShaderLibrary& shaders, FrameStats& stats);
  // The overlay canvases over the whole screen, by their sorting order.
  static void QueueOverlayCanvases(const std::vector<Canvas*>& canvases, int screenWidth, int screenHeight,
                                   DrawBatcher& batcher, ShaderLibrary& shaders, FrameStats& stats);
};

}  // namespace engine
