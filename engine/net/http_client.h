#pragma once
// The engine's HTTP client on libcurl: GET and POST exchanges with the answer's body streamed to
// the caller as it arrives, run on worker threads, with their outcomes handed to the main thread
// through a queue that the frame drains (Poll). Certificates are always checked against the
// system's trust store.

#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/net/cancel_token.h"
#include "engine/net/http_types.h"
#include "engine/net/main_thread_queue.h"
#include "engine/net/worker_pool.h"

namespace engine {

class HttpClient {
 public:
  explicit HttpClient(int workerCount = 8);
  // Cancels every exchange still running, waits for the workers and drops undelivered outcomes.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The client the engine frame polls.
  static HttpClient& Default();

  // Runs one exchange on the calling thread; onComplete is not called (the result is returned).
  HttpResult Perform(const HttpRequest& request, const HttpHandlers& handlers, const CancelToken& cancel);

  // Runs the exchange on a worker. onComplete runs on the main thread, in the Poll that follows the end
  // of the exchange, or directly on the worker when `completeOnWorker` is set.
  void Start(HttpRequest request, HttpHandlers handlers, CancelToken cancel = {}, bool completeOnWorker = false);

  // Runs `work` on a worker and then `onMainThread` in a later Poll. The work sees the token, which
  // the client's destructor cancels.
  void RunJob(std::function<void(const CancelToken&)> work, std::function<void()> onMainThread);

  // Runs `work` on the main thread in the next Poll; callable from any thread.
  void Post(std::function<void()> work);

  // Delivers the outcomes of finished exchanges; the engine calls it once per frame.
  int Poll();
  // Blocks until an outcome is ready or `maxSeconds` have passed, then polls. For blocking reads
  // on the main thread and for tests.
  int WaitAndPoll(double maxSeconds);

 private:
  int Track(const CancelToken& cancel);
  void Untrack(int id);

  MainThreadQueue queue_;
  std::mutex mutex_;
  std::unordered_map<int, CancelToken> running_;
  int nextId_ = 0;
  std::unique_ptr<WorkerPool> workers_;
};

}  // namespace engine
