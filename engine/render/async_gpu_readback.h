#pragma once
// Reading a render texture back without stalling the frame: the GPU copies the pixels into a
// buffer of its own, and a later frame (or Update) picks them up once its fence has passed.
//
//   auto request = engine::AsyncGPUReadback::Request(rt, [](engine::AsyncGPUReadbackRequest& r) {
//     if (!r.hasError()) Use(r.GetData());
//   });

#include <functional>
#include <memory>
#include <vector>

#include "engine/math/color.h"

namespace engine {

class RenderTexture;

class AsyncGPUReadbackRequest {
 public:
  bool done() const { return done_; }
  bool hasError() const { return error_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // The pixels of mip level 0, rows bottom-up; empty until done or on an error.
  const std::vector<Color32>& GetData() const { return pixels_; }

 private:
  friend class AsyncGPUReadback;
  bool done_ = false;
  bool error_ = false;
  int width_ = 0, height_ = 0;
  std::vector<Color32> pixels_;
  std::function<void(AsyncGPUReadbackRequest&)> callback_;
  unsigned buffer_ = 0;
  void* fence_ = nullptr;
};

class AsyncGPUReadback {
 public:
  using Callback = std::function<void(AsyncGPUReadbackRequest&)>;
  // Starts copying the render texture's pixels (an offscreen render device is started when none
  // runs). Without a texture, or when no device can start, the request is done at once with an
  // error (and the callback runs then).
  static std::shared_ptr<AsyncGPUReadbackRequest> Request(RenderTexture* source, Callback callback = {});
  // Completes the requests whose copies have arrived, oldest first, calling their callbacks on
  // this thread. The frame loop runs it after Update.
  static void Update();
  // Waits for every pending request and completes it.
  static void WaitAllRequests();
  static size_t PendingCount();

 private:
  static void Drain(bool wait);
};

}  // namespace engine
