/*
 * Keeps the flag and the wakeup under one mutex, so Cancel and SetWakeup cannot miss each other:
 * whichever comes second runs the callback, which must not call the token itself.
 */
#include "engine/net/cancel_token.h"

#include <chrono>

namespace engine {

CancelToken::CancelToken() : state_(std::make_shared<State>()) {}

void CancelToken::Cancel() const {
  std::lock_guard lock(state_->mutex);
  if (state_->cancelled) return;
  state_->cancelled = true;
  state_->changed.notify_all();
  // Run under the lock so that SetWakeup(nullptr) cannot return while the callback still runs.
  if (state_->wakeup) state_->wakeup();
}

bool CancelToken::IsCancelled() const {
  std::lock_guard lock(state_->mutex);
  return state_->cancelled;
}

bool CancelToken::WaitFor(double seconds) const {
  std::unique_lock lock(state_->mutex);
  auto duration = std::chrono::duration<double>(seconds);
  auto until = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::nanoseconds>(duration);
  // The predicate is tested before sleeping too, so an earlier Cancel ends the wait at once, and a
  // spurious wake does not.
  state_->changed.wait_until(lock, until, [&] { return state_->cancelled; });
  return !state_->cancelled;
}

void CancelToken::SetWakeup(std::function<void()> wakeup) const {
  std::lock_guard lock(state_->mutex);
  state_->wakeup = std::move(wakeup);
  if (state_->cancelled && state_->wakeup) state_->wakeup();
}

}  // namespace engine
