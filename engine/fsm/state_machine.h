#pragma once
// A finite-state machine over an enumeration, living on a behaviour. A table binds each state by
// name to the behaviour's methods named after it: "<State>_Enter" (a call, or a routine that the
// machine runs on the behaviour), "<State>_Update" (driven by the driver's Update event) and
// "<State>_Exit".
//
//   fsm.Bind("Idle_Enter", [this] { PlayIdle(); })
//      .Bind("Show_Enter", [this] { return ShowOnce(); })   // an engine::Routine
//      .Bind("Idle_Update", [this] { CountIdle(); });
//   fsm.ChangeState(State::Idle);
//   ...
//   void Update() override { fsm.driver.Update.Invoke(); }
//
// Rules of a change (with overwrite, the only kind the game uses):
// - a change to the current state does nothing;
// - otherwise the running enter routine stops, the old state's exit runs, the old state becomes
//   LastState, the new one becomes State, then its enter runs at once; an enter routine runs up to
//   its first wait inside the call. An enter routine that changes the state itself runs on to its
//   next wait and then ends.
// - the driver's Update reaches the current state's update, but not while its enter routine runs.
// A change without overwrite while an enter routine runs waits until that routine ends.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine::fsm {

template <class S>
class StateMachine {
  static_assert(std::is_enum_v<S>, "a state machine runs over an enumeration");

 public:
  // The per-frame events the owner invokes; the machine routes them to the current state.
  struct Driver {
    Event<> Update;
  };

  // `stateNames` names the enumeration's values in order: stateNames[i] is the state of value i.
  StateMachine(Behaviour* host, std::vector<std::string> stateNames)
      : host_(host), names_(std::move(stateNames)), bindings_(names_.size()) {
    driver.Update.Add([this] { RunUpdate(); });
  }
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  // Binds "<State>_Enter", "<State>_Update" or "<State>_Exit". An enter may return a Routine.
  // An unknown state or method is logged and ignored.
  template <class F>
  StateMachine& Bind(std::string_view method, F&& call) {
    const size_t cut = method.rfind('_');
    ENGINE_FAIL_COND_V_MSG(cut == std::string_view::npos, *this, "FSM", "no state in '" + std::string(method) + "'");
    const std::optional<size_t> index = IndexOf(method.substr(0, cut));
    ENGINE_FAIL_COND_V_MSG(!index, *this, "FSM", "no state named in '" + std::string(method) + "'");
    Binding& b = bindings_[*index];
    const std::string_view kind = method.substr(cut + 1);
    if constexpr (std::is_same_v<std::invoke_result_t<F&>, Routine>) {
      ENGINE_FAIL_COND_V_MSG(kind != "Enter", *this, "FSM", "only an enter may be a routine: " + std::string(method));
      b.enterRoutine = std::forward<F>(call);
      b.enter = nullptr;
    } else if (kind == "Enter") {
      b.enter = std::forward<F>(call);
      b.enterRoutine = nullptr;
    } else if (kind == "Update") {
      b.update = std::forward<F>(call);
    } else if (kind == "Exit") {
      b.exit = std::forward<F>(call);
    } else {
      Log::Error("FSM", "no such state method: " + std::string(method));
    }
    return *this;
  }

  void ChangeState(S next, bool overwrite = true) {
    const size_t index = static_cast<size_t>(next);
    ENGINE_FAIL_COND_MSG(index >= bindings_.size(), "FSM", "no such state: " + std::to_string(index));
    if (!overwrite && EnterRunning()) {
      pending_ = next;
      return;
    }
    pending_.reset();
    if (current_ && *current_ == next) return;
    StopEnter();
    if (current_) {
      if (const std::function<void()>& exit = bindings_[static_cast<size_t>(*current_)].exit) exit();
      last_ = current_;
    }
    current_ = next;
    Binding& b = bindings_[index];
    if (b.enter) {
      b.enter();
    } else if (b.enterRoutine) {
      enterHandle_ = host_->StartCoroutine(RunEnter(b.enterRoutine()));
    }
  }

  // The current state; the enumeration's first value before any change.
  S State() const { return current_.value_or(S{}); }
  // The state before the current one; the first value before the second change.
  S LastState() const { return last_.value_or(S{}); }
  // True while the current state's enter routine has not ended.
  bool EnterRunning() const { return enterHandle_.IsRunning(); }
  const std::string& NameOf(S state) const {
    static const std::string none;
    const size_t index = static_cast<size_t>(state);
    return index < names_.size() ? names_[index] : none;
  }

  Driver driver;

 private:
  struct Binding {
    std::function<void()> enter;
    std::function<Routine()> enterRoutine;
    std::function<void()> update;
    std::function<void()> exit;
  };

  std::optional<size_t> IndexOf(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == name) return i;
    return std::nullopt;
  }

  void StopEnter() {
    if (enterHandle_.IsRunning()) host_->StopCoroutine(enterHandle_);
    enterHandle_ = RoutineHandle();
  }

  // Runs the enter routine, then a change that waited for it.
  Routine RunEnter(Routine enter) {
    co_await std::move(enter);
    if (pending_) {
      const S next = *pending_;
      pending_.reset();
      enterHandle_ = RoutineHandle();
      ChangeState(next);
    }
  }

  void RunUpdate() {
    if (!current_ || EnterRunning()) return;
    if (const std::function<void()>& update = bindings_[static_cast<size_t>(*current_)].update) update();
  }

  Behaviour* host_;
  std::vector<std::string> names_;
  std::vector<Binding> bindings_;
  std::optional<S> current_;
  std::optional<S> last_;
  std::optional<S> pending_;
  RoutineHandle enterHandle_;
};

}  // namespace engine::fsm
