#pragma once
// The drawing device: one OpenGL ES 3 context (offscreen through EGL, or a window's) and the GPU
// side of the engine's pictures. Start it once before drawing; FrameRenderer draws through it.
//
//   if (!engine::RenderDevice::StartHeadless()) return;  // logged
//   engine::FrameRenderer::Render();

#include <memory>
#include <string>

#include "engine/render/graphics_context.h"

namespace engine {

class GpuResources;

class RenderDevice {
 public:
  // An offscreen context; true at once when a device is already started. False (logged) when no
  // context can be made.
  static bool StartHeadless();
  // Draws through `context` from now on (a window's), replacing an earlier device.
  static bool Start(std::unique_ptr<GraphicsContext> context);
  static bool IsStarted();
  // Frees the GPU objects and the context.
  static void Shutdown();

  static GraphicsContext* Context();
  // The GL renderer's name ("llvmpipe (LLVM 15.0.6, 256 bits)"); empty before a start.
  static const std::string& RendererName();
  // For the renderer's own code; nullptr before a start.
  static GpuResources* Resources();
};

}  // namespace engine
