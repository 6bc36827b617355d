#pragma once
// Lazy loading spreads callbacks over frames: code registers a request carrying a callback, and
// the runner on the "LazyLoading" object answers at most one request per frame, in the order
// registered. A request can be withdrawn before its turn; a scene unload drops every request.
// Everything runs on the main thread. A request handle never comes back to life: answered or
// withdrawn, it stays spent (requests are not reused under an old handle).

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

class LoadingRequest {
 public:
  std::function<void()> callBack;
  // Free for reuse.
  bool isInPool = true;
  // Still to be answered.
  bool isResponse = false;
};

using LoadingRequestHandle = std::shared_ptr<LoadingRequest>;

class RequestPool {
 public:
  explicit RequestPool(int defaultSize);
  // The first free request of the list, else a new one (not added to the list); taken out.
  LoadingRequestHandle Spawn();
  // Makes a request of the list free again; others are left alone.
  void UnSpawn(const LoadingRequestHandle& request);
  size_t capacity() const { return mPool.capacity(); }

 private:
  std::vector<LoadingRequestHandle> mPool;
};

class LazyLoadingManager {
 public:
  static LazyLoadingManager* Instance();
  // For tests: forgets the instance (its host object lives on until the scene's objects go).
  static void ResetForTests();

  // The first call logs "初始化lazyloading", makes the pool and the host object "LazyLoading".
  void Init(int defaultSize);
  bool initialised() const { return mInit; }
  // Queues the callback; an empty callback is refused (logged) and answers no handle.
  LoadingRequestHandle RegisterRequest(std::function<void()> callback);
  // Withdraws the request: it is skipped when its turn comes.
  void UnRegisterRequest(const LoadingRequestHandle& request);
  void ClearAll();
  size_t queued() const { return mRequestQueue.size(); }

  // One step of the runner: answers the next answerable request, then gives the spent ones back.
  void Step();

 private:
  std::deque<LoadingRequestHandle> mRequestQueue;
  std::vector<LoadingRequestHandle> mReleaseList;
  std::unique_ptr<RequestPool> mPool;
  bool mInit = false;
};

// The host of the runner: kept across scene loads, it stops the runner and drops the queue when a
// scene unloads and starts it again when one loads.
class LazyLoading : public engine::Behaviour {
 public:
  void Awake() override;
  void OnDestroy() override;
  bool running() const { return mLazyCoroutine.has_value(); }

 private:
  engine::Routine Run();
  void StartRunner();

  std::optional<engine::RoutineHandle> mLazyCoroutine;
  int unloadedListener_ = -1;
  int loadedListener_ = -1;
};
