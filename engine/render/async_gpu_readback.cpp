/*
 * Reads a render texture's pixels back without stalling the frame. Request has the GPU copy them
 * into a buffer, sets a fence behind the copy and puts the request on a pending list. Update polls
 * the fences after each engine update, and Drain copies out what has arrived, frees the GL objects
 * and runs the callbacks. WaitAllRequests takes the same path but blocks on the fences.
 */
#include "engine/render/async_gpu_readback.h"

#include <algorithm>
#include <cstring>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/gles.h"
#include "engine/render/gpu_resources.h"
#include "engine/render/render_device.h"
#include "engine/render/render_texture.h"

namespace engine {

namespace {

constexpr std::string_view kTag = "AsyncGPUReadback";

// The list shares ownership, so a request lives until it is finished even if the caller drops its
// pointer.
std::vector<std::shared_ptr<AsyncGPUReadbackRequest>>& Pending() {
  static std::vector<std::shared_ptr<AsyncGPUReadbackRequest>> pending;
  return pending;
}

}  // namespace

std::shared_ptr<AsyncGPUReadbackRequest> AsyncGPUReadback::Request(RenderTexture* source, Callback callback) {
  auto request = std::make_shared<AsyncGPUReadbackRequest>();
  request->callback_ = std::move(callback);
  // Like drawing, reading needs a context: an offscreen one is made when none runs.
  if (source && !RenderDevice::IsStarted()) RenderDevice::StartHeadless();
  GpuResources* gpu = RenderDevice::Resources();
  // On failure the callback runs before Request returns, and the request never enters the pending
  // list.
  if (!source || !gpu) {
    Log::Error(kTag, source ? "no render device to read from" : "no render texture to read");
    request->error_ = request->done_ = true;
    if (request->callback_) request->callback_(*request);
    return request;
  }
  Engine::AddPhaseHook(Engine::Phase::AfterUpdate, &AsyncGPUReadback::Update);
  request->width_ = source->Width();
  request->height_ = source->Height();
  // Four bytes per pixel, widened before multiplying so that a large size does not overflow int:
  // 1920 x 1080 needs 8,294,400 bytes.
  size_t bytes = static_cast<size_t>(request->width_) * static_cast<size_t>(request->height_) * 4;
  GLint previous = 0;
  // The binding is saved before anything below changes it and put back afterwards, so a request
  // does not disturb drawing in progress.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  // Pixels written from code but not yet drawn with are still only in memory: upload them first.
  if (!source->DrawnOnDevice()) {
    int w = 0, h = 0;
    gpu->BindTarget(source, w, h, false);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, gpu->TargetFramebuffer(source));
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
  glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr, GL_STREAM_READ);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // With a pack buffer bound the null pointer means offset 0 in that buffer, so the call need not
  // wait for the pixels.
  glReadPixels(0, 0, request->width_, request->height_, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Left bound, the buffer would catch later pixel reads meant for memory.
  glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  request->buffer_ = buffer;
  // The fence must come after the read, so that its signal means the copy is complete.
  request->fence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  Pending().push_back(request);
  return request;
}

namespace {

// Copies the arrived pixels of the request out of its buffer (waiting for its fence when `wait`);
// false while they have not arrived.
bool Collect(GLsync fence, GLuint buffer, bool wait, bool& error, std::vector<Color32>& pixels, int width,
             int height) {
  // The flush makes sure the fence reaches the GPU, or polling might never see it signalled. The
  // timeout is in nanoseconds: 5 seconds when waiting, 0 for a mere look.
  GLenum state = glClientWaitSync(fence, GL_SYNC_FLUSH_COMMANDS_BIT, wait ? GLuint64{5'000'000'000} : 0);
  if (state == GL_TIMEOUT_EXPIRED && !wait) return false;
  // A timeout while waiting counts as a failure; the function still returns true, so the request
  // is finished and not tried again.
  error = state == GL_WAIT_FAILED || state == GL_TIMEOUT_EXPIRED;
  if (!error) {
    size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer);
    const void* data =
        glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(count * 4), GL_MAP_READ_BIT);
    error = data == nullptr;
    if (data) {
      pixels.resize(count);
      std::memcpy(pixels.data(), data, count * 4);
      glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
    }
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
  }
  return true;
}

}  // namespace

void AsyncGPUReadback::Drain(bool wait) {
  auto& pending = Pending();
  // Without a running device the requests stay pending, as their GL objects cannot be used.
  if (pending.empty() || !RenderDevice::IsStarted()) return;
  std::vector<std::shared_ptr<AsyncGPUReadbackRequest>> ready;
  for (auto it = pending.begin(); it != pending.end();) {
    AsyncGPUReadbackRequest& r = **it;
    auto fence = static_cast<GLsync>(r.fence_);
    if (!Collect(fence, r.buffer_, wait, r.error_, r.pixels_, r.width_, r.height_)) {
      ++it;
      continue;
    }
    glDeleteSync(fence);
    GLuint buffer = r.buffer_;
    glDeleteBuffers(1, &buffer);
    r.fence_ = nullptr;
    r.buffer_ = 0;
    // Set before the callbacks run, so they see a finished request, failed or not.
    r.done_ = true;
    if (r.error_) Log::Error(kTag, "the read-back of " + std::to_string(r.width_) + " x " +
                                       std::to_string(r.height_) + " pixels failed");
    // Kept here before the erase, which may drop the last other owner.
    ready.push_back(*it);
    it = pending.erase(it);
  }
  // Callbacks run after the list is settled: one may start another request.
  for (auto& r : ready)
    if (r->callback_) r->callback_(*r);
}

void AsyncGPUReadback::Update() { Drain(false); }

// Waits up to 5 seconds for each request. One started by a callback during this call stays
// pending.
void AsyncGPUReadback::WaitAllRequests() { Drain(true); }

size_t AsyncGPUReadback::PendingCount() { return Pending().size(); }

}  // namespace engine
