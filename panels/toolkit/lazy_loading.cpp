/*
 * Runs queued callbacks one per frame through a coroutine. LazyLoadingManager holds the queue and
 * the release list; LazyLoading is the host whose coroutine calls Step every frame. A withdrawn
 * request is only flagged and stays queued until Step reaches it. Init makes the host, so requests
 * registered earlier wait in the queue until then.
 */
#include "panels/toolkit/lazy_loading.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"

namespace {
constexpr const char* kTag = "LazyLoading";
std::unique_ptr<LazyLoadingManager>& ManagerInstance() {
  static std::unique_ptr<LazyLoadingManager> instance;
  return instance;
}
}  // namespace

// ---- RequestPool ----

RequestPool::RequestPool(int defaultSize) { mPool.reserve(static_cast<size_t>(std::clamp(defaultSize, 0, 100))); }

LoadingRequestHandle RequestPool::Spawn() {
  for (const LoadingRequestHandle& r : mPool) {
    if (!r->isInPool) continue;
    r->isInPool = false;
    r->isResponse = true;
    return r;
  }
  auto request = std::make_shared<LoadingRequest>();
  request->isInPool = false;
  request->isResponse = true;
  return request;
}

void RequestPool::UnSpawn(const LoadingRequestHandle& request) {
  if (std::find(mPool.begin(), mPool.end(), request) == mPool.end()) return;
  request->callBack = nullptr;
  request->isInPool = true;
  request->isResponse = false;
}

// ---- LazyLoadingManager ----

LazyLoadingManager* LazyLoadingManager::Instance() {
  // After ResetForTests the next call makes a fresh manager on which Init works again. A host
  // still running steps the new one, because Run asks for the instance each frame.
  if (!ManagerInstance()) ManagerInstance() = std::make_unique<LazyLoadingManager>();
  return ManagerInstance().get();
}

void LazyLoadingManager::ResetForTests() { ManagerInstance().reset(); }

void LazyLoadingManager::Init(int defaultSize) {
  if (mInit) return;
  mInit = true;
  engine::Log::Message("初始化lazyloading");
  mPool = std::make_unique<RequestPool>(defaultSize);
  engine::GameObject::Create("LazyLoading")->AddComponent<LazyLoading>();
}

LoadingRequestHandle LazyLoadingManager::RegisterRequest(std::function<void()> callback) {
  ENGINE_FAIL_COND_V_MSG(!callback, nullptr, kTag, "RegisterRequest: the callback is empty");
  // A request may come before Init; Init then replaces this pool but leaves the queue, so nothing
  // registered early is lost.
  if (!mPool) mPool = std::make_unique<RequestPool>(0);
  LoadingRequestHandle request = mPool->Spawn();
  request->callBack = std::move(callback);
  mRequestQueue.push_back(request);
  return request;
}

void LazyLoadingManager::UnRegisterRequest(const LoadingRequestHandle& request) {
  // A refused registration returns a null handle, which is ignored here.
  if (!request) return;
  request->isResponse = false;
  mReleaseList.push_back(request);
}

void LazyLoadingManager::ClearAll() {
  // The dropped requests are spent too: an old handle never reads as still to be answered.
  for (const LoadingRequestHandle& r : mRequestQueue) r->isResponse = false;
  mRequestQueue.clear();
  mReleaseList.clear();
}

void LazyLoadingManager::Step() {
  LoadingRequestHandle next;
  // Withdrawn requests cost no frame: with A withdrawn and B live, one Step drops A and answers B.
  while (!mRequestQueue.empty()) {
    LoadingRequestHandle r = std::move(mRequestQueue.front());
    mRequestQueue.pop_front();
    if (r && r->isResponse) {
      next = std::move(r);
      break;
    }
  }
  if (next) {
    // Answered once: the handle is spent before the callback can register more work.
    next->isResponse = false;
    // The queue loop has ended by now, so a request registered by this callback waits for a later
    // Step.
    if (next->callBack) next->callBack();
    mReleaseList.push_back(next);
  }
  std::vector<LoadingRequestHandle> released;
  released.swap(mReleaseList);
  if (mPool)
    for (const LoadingRequestHandle& r : released) mPool->UnSpawn(r);
}

// ---- LazyLoading ----

void LazyLoading::Awake() {
  engine::Object::DontDestroyOnLoad(gameObject());
  StartRunner();
  auto& unloaded = engine::SceneManager::SceneUnloaded();
  auto& loaded = engine::SceneManager::SceneLoaded();
  // Without the removal a second Awake would subscribe twice. The ids start at -1, so 0 counts as
  // a real one.
  if (unloadedListener_ >= 0) unloaded.Remove(unloadedListener_);
  if (loadedListener_ >= 0) loaded.Remove(loadedListener_);
  unloadedListener_ = unloaded.Add([this](engine::Scene) {
    LazyLoadingManager::Instance()->ClearAll();
    if (mLazyCoroutine) StopCoroutine(*mLazyCoroutine);
    // StartRunner starts a coroutine only while this is empty; without the reset, the next scene
    // load would leave the runner stopped.
    mLazyCoroutine.reset();
  });
  loadedListener_ = loaded.Add([this](engine::Scene, engine::LoadSceneMode) { StartRunner(); });
}

void LazyLoading::OnDestroy() {
  // The listeners capture this object, so they must go when it does.
  if (unloadedListener_ >= 0) engine::SceneManager::SceneUnloaded().Remove(unloadedListener_);
  if (loadedListener_ >= 0) engine::SceneManager::SceneLoaded().Remove(loadedListener_);
  unloadedListener_ = loadedListener_ = -1;
}

void LazyLoading::StartRunner() {
  if (!mLazyCoroutine) mLazyCoroutine = StartCoroutine(Run());
}

engine::Routine LazyLoading::Run() {
  while (true) {
    LazyLoadingManager::Instance()->Step();
    co_await engine::NextFrame{};
  }
}
