/*
 * Queues picture downloads and starts them from Update, one coroutine per task. Each coroutine
 * takes the oldest task, waits for its request and hands the texture or the error to the
 * callbacks.
 */
#include "panels/toolkit/image_downloader.h"

#include "assets/web_request_wait.h"
#include "engine/core/asset_store.h"
#include "engine/core/log.h"
#include "engine/net/web_request.h"
#include "engine/render/texture_2d.h"

void ImageDownloader::GetOne(const std::string& url, std::function<void(engine::Texture2D*)> callback) {
  Enqueue(url, std::move(callback));
}

void ImageDownloader::Enqueue(const std::string& url, std::function<void(engine::Texture2D*)> callback) {
  mQueue.push_back({url, std::move(callback)});
}

void ImageDownloader::GetAll(const std::vector<std::string>& urls,
                             const std::vector<std::function<void(engine::Texture2D*)>>& callbacks) {
  for (size_t i = 0; i < urls.size(); ++i) Enqueue(urls[i], i < callbacks.size() ? callbacks[i] : nullptr);
}

// With nothing queued the coroutine ends at once and the count stays as it was.
void ImageDownloader::Update() {
  if (mCurrentCount < MAX_REQUEST) StartCoroutine(Download());
}

engine::Routine ImageDownloader::Download() {
  if (mQueue.empty()) co_return;
  // Moved into the coroutine's own frame, so it outlives the wait while the queue changes.
  TaskInfo task = std::move(mQueue.front());
  mQueue.pop_front();
  engine::Log::Message("Start: " + task.url);
  auto request = std::make_shared<engine::WebRequest>(task.url);
  ++mCurrentCount;
  co_await OSTREL::Addressable::WebRequestWait::SendAndWait(request);
  if (request->GetResult() != engine::WebRequest::Result::Success) {
    // Without an error text the status code stands in, such as "HTTP 404".
    const std::string error = request->Error().empty() ? "HTTP " + std::to_string(request->ResponseCode()) : request->Error();
    engine::Log::Error(error);
    if (OnError) OnError(*request, error);
  } else {
    auto* texture = engine::AssetStore::Create<engine::Texture2D>(2, 2);
    if (!texture->LoadImage(request->Body())) {
      // A body that is no picture counts as a failed download.
      const std::string error = "not a picture: " + task.url;
      engine::Log::Error(error);
      if (OnError) OnError(*request, error);
    } else {
      // The task's own callback comes before OnDone and runs on success only; a failure is
      // reported through OnError alone.
      if (task.callback) task.callback(texture);
      if (OnDone) OnDone(*request, texture);
    }
  }
  // Success and failure both end here and free the slot for Update.
  --mCurrentCount;
}
