#pragma once
// A handle to a running tween: its settings (chainable), callbacks and controls. Handles are cheap
// to copy; a tween lives until it is killed (or completes, with auto-kill on) whether or not
// anyone holds a handle, and a handle to a killed tween reads as inactive and ignores every call.
//
//   engine::DOLocalMove(transform, {0, 2, 0}, 0.5f).SetEase(engine::Ease::OutBack).OnComplete(done);
//
// A new tween starts on the next engine step: settings made right after creating it apply from its
// first frame, and its start values are read then (after its delay).

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/ease.h"
#include "engine/tween/tween_defaults.h"
#include "engine/tween/tween_node.h"
#include "engine/tween/tween_target.h"

namespace engine {

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenNode> node) : node_(std::move(node)) {}

  // Made and not yet killed. An empty handle is never active.
  bool IsActive() const { return node_ && !node_->Killed(); }
  explicit operator bool() const { return IsActive(); }
  // Active, not paused and not at its end. A tween inside a sequence plays when its sequence does.
  bool IsPlaying() const;
  bool IsComplete() const { return IsActive() && node_->Complete(); }
  // Seconds without the delay; loops included unless told otherwise (infinite for endless loops).
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  int CompletedLoops() const { return IsActive() ? node_->CompletedLoops() : 0; }
  int Loops() const { return node_ ? node_->loops : 0; }
  float Delay() const { return node_ ? node_->delay : 0.0f; }
  float TimeScale() const { return node_ ? node_->timeScale : 0.0f; }
  const std::string& Id() const;

  // ---- settings. Timing settings (loops, delay) are fixed once the tween is inside a sequence.
  Tween& SetEase(Ease ease);
  Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = kDefaultEasePeriod);
  // A custom curve: progress in [0, 1] in, share of the way out.
  Tween& SetEase(EaseFunction curve);
  // `loops` plays in all; -1 for ever (inside a sequence, endless loops become one).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  Tween& SetId(std::string id);
  Tween& SetTarget(TweenTarget target);
  // The end value is an offset from the start value read when the tween starts.
  Tween& SetRelative(bool relative = true);
  // Off: the tween stays after its end, paused there, until killed (it can be restarted).
  Tween& SetAutoKill(bool autoKill);
  // Multiplies the frame time this tween advances by; 0 holds it where it is.
  Tween& SetTimeScale(float scale);

  // ---- callbacks; several of one kind run in the order they were added.
  // When it first starts (after its delay).
  Tween& OnStart(std::function<void()> callback);
  // After every step that moved it.
  Tween& OnUpdate(std::function<void()> callback);
  // When it reaches its end. Never for a tween killed without completing.
  Tween& OnComplete(std::function<void()> callback);
  // When it is killed, which includes its auto-kill at the end.
  Tween& OnKill(std::function<void()> callback);

  // ---- controls, for top-level tweens (a nested one is driven by its sequence).
  void Play();
  void Pause();
  void TogglePause();
  // Back to the start values and playing again; the delay waits again with `includeDelay`.
  void Restart(bool includeDelay = true);
  // Back to the start values and paused.
  void Rewind();
  // Jumps to the end, running what lies on the way (completion callbacks included); endless loops
  // have no end, so this does nothing for them.
  void Complete();
  // Stops the tween. With `complete` it first jumps to its end as Complete does.
  void Kill(bool complete = false);

  friend bool operator==(const Tween& a, const Tween& b) { return a.node_ == b.node_; }

 protected:
  // For the settings: true when the handle has a live tween.
  bool Live() const { return IsActive(); }
  // For the controls: true for a live top-level tween; logs the misuse of a nested one.
  bool Controllable(const char* what) const;

  std::shared_ptr<detail::TweenNode> node_;

  friend class Sequence;
};

}  // namespace engine
