#pragma once
// Resumable routines: C++20 coroutines that run on a behaviour and wait across frames.
//
//   engine::Routine Blink() {
//     while (true) {
//       co_await engine::WaitForSeconds{0.5f};
//       Toggle();
//     }
//   }
//   ...
//   StartCoroutine(Blink());
//
// A routine may wait for: the next frame (NextFrame), scaled seconds (WaitForSeconds), real
// seconds (WaitForSecondsRealtime), the end of the frame (WaitForEndOfFrame), a predicate
// (WaitUntil / WaitWhile), a nested routine (co_await Child(): it runs at once and the parent
// goes on when it ends), a routine running elsewhere (its RoutineHandle), or a wait instruction
// such as an AsyncOperation (held as std::shared_ptr). Waits other than a nested routine resume
// at the earliest in the next frame, after Update; the end-of-frame wait after LateUpdate.
// A routine that throws is logged and ends.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Behaviour;

struct NextFrame {};
struct WaitForSeconds {
  float seconds = 0.0f;
};
struct WaitForSecondsRealtime {
  float seconds = 0.0f;
};
struct WaitForEndOfFrame {};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};

// A wait of the game's own: polled once per frame after Update until KeepWaiting is false.
class CustomYieldInstruction {
 public:
  virtual ~CustomYieldInstruction() = default;
  virtual bool KeepWaiting() const = 0;
};

namespace detail {
struct RoutinePromise;
struct RoutineTask;
class RoutineScheduler;
}  // namespace detail

// A routine not yet started; it owns its coroutine until StartCoroutine (or a parent) takes it.
class Routine {
 public:
  using promise_type = detail::RoutinePromise;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  bool Valid() const { return static_cast<bool>(handle_); }

 private:
  friend struct detail::RoutinePromise;
  friend class detail::RoutineScheduler;
  explicit Routine(std::coroutine_handle<detail::RoutinePromise> handle) : handle_(handle) {}
  std::coroutine_handle<detail::RoutinePromise> Release() { return std::exchange(handle_, {}); }

  std::coroutine_handle<detail::RoutinePromise> handle_;
};

// Names a started routine; it does not keep the routine alive.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  // True until the routine ends or is stopped.
  bool IsRunning() const;
  bool operator==(const RoutineHandle& other) const {
    return !task_.owner_before(other.task_) && !other.task_.owner_before(task_);
  }

 private:
  friend class detail::RoutineScheduler;
  friend struct detail::RoutinePromise;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : task_(std::move(task)) {}
  std::weak_ptr<detail::RoutineTask> task_;
};

// Any one wait, as a value that can be passed around and awaited later.
class Wait {
 public:
  using Value = std::variant<NextFrame, WaitForSeconds, WaitForSecondsRealtime, WaitForEndOfFrame, WaitUntil,
                             WaitWhile, std::shared_ptr<CustomYieldInstruction>, RoutineHandle, Routine>;
  Wait() = default;
  Wait(NextFrame w) : value_(w) {}
  Wait(WaitForSeconds w) : value_(w) {}
  Wait(WaitForSecondsRealtime w) : value_(w) {}
  Wait(WaitForEndOfFrame w) : value_(w) {}
  Wait(WaitUntil w) : value_(std::move(w)) {}
  Wait(WaitWhile w) : value_(std::move(w)) {}
  Wait(std::shared_ptr<CustomYieldInstruction> w) : value_(std::move(w)) {}
  Wait(RoutineHandle w) : value_(std::move(w)) {}
  Wait(Routine w) : value_(std::move(w)) {}

 private:
  friend struct detail::RoutinePromise;
  Value value_;
};

namespace detail {

enum class WaitKind : uint8_t {
  None,  // resume at once
  NextFrame,
  ScaledSeconds,
  RealSeconds,
  EndOfFrame,
  Until,
  While,
  Instruction,
  OtherRoutine,
  Nested,
};

struct WaitState {
  WaitKind kind = WaitKind::None;
  int64_t frame = 0;            // the frame the wait began in
  uint64_t endOfFramePass = 0;  // the end-of-frame passes run when it began
  double deadline = 0.0;
  std::function<bool()> predicate;
  std::shared_ptr<CustomYieldInstruction> instruction;
  std::weak_ptr<RoutineTask> other;
  std::coroutine_handle<RoutinePromise> nested;  // owned here until the scheduler runs it
};

struct RoutinePromise {
  WaitState wait;
  std::exception_ptr exception;

  ~RoutinePromise();
  Routine get_return_object() { return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { exception = std::current_exception(); }

  std::suspend_always await_transform(NextFrame);
  std::suspend_always await_transform(WaitForSeconds w);
  std::suspend_always await_transform(WaitForSecondsRealtime w);
  std::suspend_always await_transform(WaitForEndOfFrame);
  std::suspend_always await_transform(WaitUntil w);
  std::suspend_always await_transform(WaitWhile w);
  std::suspend_always await_transform(std::shared_ptr<CustomYieldInstruction> instruction);
  std::suspend_always await_transform(const RoutineHandle& other);
  std::suspend_always await_transform(Routine nested);
  std::suspend_always await_transform(Wait wait);

 private:
  void Begin(WaitKind kind);
};

// Runs every started routine from the engine's frame step.
class RoutineScheduler {
 public:
  static RoutineHandle Start(Behaviour* host, Routine routine, std::string_view kind = {});
  static void Stop(Behaviour* host, const RoutineHandle& handle);
  // Stops the host's routines started with `kind`.
  static void StopKindOf(Behaviour* host, std::string_view kind);
  static void StopAllOf(Behaviour* host);
  // Resumes the routines whose waits are over: the frame pass after Update, or the end-of-frame
  // pass after LateUpdate.
  static void RunFramePass();
  static void RunEndOfFramePass();
  static size_t RunningCount();
  // Drops every routine without resuming it.
  static void Clear();
};

}  // namespace detail
}  // namespace engine
