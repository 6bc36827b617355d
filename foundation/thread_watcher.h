#pragma once
// The shared part of the watcher components: start a caller's worker thread when the component
// starts, poll it every frame, and once it has ended report and destroy the watcher's object.

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "engine/core/background_work.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

template <class Arg>
class ThreadWatcher : public engine::Behaviour {
 public:
  using Body = std::function<void(Arg)>;

  ~ThreadWatcher() override { Release(); }

  void Start() override {
    if (!body_) return;
    // The worker owns copies of everything it touches, so it may outlive this component.
    auto finished = finished_;
    worker_ = std::thread([body = body_, arg = argument_, finished, work = engine::BackgroundWork::Begin()]() mutable {
      body(arg);
      work.reset();
      finished->store(true);
    });
  }

  void Update() override {
    if (!worker_.joinable() || !finished_->load()) return;
    worker_.join();
    Report();
    engine::Object::DestroyImmediate(gameObject());
  }

  void OnDestroy() override { Release(); }

 protected:
  void Prepare(Body body, Arg argument) {
    body_ = std::move(body);
    argument_ = std::move(argument);
  }
  // Called on the main thread once the worker has ended.
  virtual void Report() = 0;

 private:
  // A watcher destroyed before its worker ended lets the worker finish on its own, unreported.
  void Release() {
    if (worker_.joinable()) worker_.detach();
  }

  Body body_;
  Arg argument_{};
  std::thread worker_;
  std::shared_ptr<std::atomic<bool>> finished_ = std::make_shared<std::atomic<bool>>(false);
};
