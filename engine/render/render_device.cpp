/*
 * Keeps one context and the GPU objects made in it in a single static state that the methods reach
 * through State(). StartHeadless makes an offscreen context and hands it to Start, which tears
 * down the earlier device before filling the state again. The device counts as started exactly
 * while the GPU resources exist.
 */
#include "engine/render/render_device.h"

#include "engine/core/log.h"
#include "engine/render/egl_offscreen_context.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/gles.h"
#include "engine/render/gpu_resources.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "RenderDevice";

struct DeviceState {
  std::unique_ptr<GraphicsContext> context;
  std::unique_ptr<GpuResources> gpu;
  std::string rendererName;
};

DeviceState& State() {
  static DeviceState state;
  return state;
}

}  // namespace

bool RenderDevice::StartHeadless() {
  if (IsStarted()) return true;
  std::string error;
  std::unique_ptr<GraphicsContext> context = EglOffscreenContext::Create(error);
  ENGINE_FAIL_COND_V_MSG(!context, false, kTag, "no offscreen OpenGL ES 3 context: " + error);
  return Start(std::move(context));
}

bool RenderDevice::Start(std::unique_ptr<GraphicsContext> context) {
  ENGINE_FAIL_COND_V_MSG(!context, false, kTag, "Start needs a context");
  // A null context has already returned and left a running device as it was. From here the old
  // device is gone, even if the new context then cannot be made current.
  Shutdown();
  ENGINE_FAIL_COND_V_MSG(!context->MakeCurrent(), false, kTag,
                         context->Kind() + ": the context cannot be made current");
  DeviceState& s = State();
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  s.rendererName = renderer ? renderer : "";
  Log::Message(kTag, context->Kind() + ": " + s.rendererName + ", " + (version ? version : ""));
  s.gpu = std::make_unique<GpuResources>(context->HasScreenFramebuffer());
  // A new screen shows nothing yet, whatever the frame before showed.
  FrameRenderer::Invalidate();
  // The move comes last because the lines above still read `context`.
  s.context = std::move(context);
  return true;
}

bool RenderDevice::IsStarted() { return State().gpu != nullptr; }

void RenderDevice::Shutdown() {
  DeviceState& s = State();
  // GL objects are freed in the context that holds them, so it is made current first and outlives
  // `gpu`. With nothing started each step does nothing, which Start relies on.
  if (s.context) s.context->MakeCurrent();
  s.gpu.reset();
  s.context.reset();
  s.rendererName.clear();
}

GraphicsContext* RenderDevice::Context() { return State().context.get(); }
const std::string& RenderDevice::RendererName() { return State().rendererName; }
GpuResources* RenderDevice::Resources() { return State().gpu.get(); }

}  // namespace engine
