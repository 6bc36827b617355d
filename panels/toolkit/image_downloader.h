#pragma once
// Downloads pictures from web addresses into textures, at most 10 at a time and at most one new
// one a frame, in the order asked. No retry, no cache and no time-out of its own.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "foundation/mono_singleton.h"

namespace engine {
class Texture2D;
class WebRequest;
}  // namespace engine

class ImageDownloader : public MonoSingleton<ImageDownloader> {
 public:
  static constexpr int MAX_REQUEST = 10;

  struct TaskInfo {
    std::string url;
    std::function<void(engine::Texture2D*)> callback;
  };

  std::function<void(engine::WebRequest&, const std::string&)> OnError;
  std::function<void(engine::WebRequest&, engine::Texture2D*)> OnDone;

  void GetOne(const std::string& url, std::function<void(engine::Texture2D*)> callback = nullptr);
  void Enqueue(const std::string& url, std::function<void(engine::Texture2D*)> callback = nullptr);
  // Every url in order, each with the callback at its index (none past the callbacks' end).
  void GetAll(const std::vector<std::string>& urls, const std::vector<std::function<void(engine::Texture2D*)>>& callbacks);

  int currentCount() const { return mCurrentCount; }
  size_t queued() const { return mQueue.size(); }

  void Update() override;

 private:
  engine::Routine Download();

  std::deque<TaskInfo> mQueue;
  int mCurrentCount = 0;
};
