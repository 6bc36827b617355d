/*
 * Implements the handle over a shared tween node. Settings write straight into the node while it
 * is live and return the handle, so a chain on a killed or empty one runs through without effect.
 * Controls first pass Controllable, which turns away tweens nested in a sequence. Moving the tween
 * in time is left to the node; the handle sets the delay and pause state around that.
 */
#include "engine/tween/tween.h"

#include <string>

#include "engine/core/log.h"

namespace engine {
namespace {

// Lets Id return a reference even when there is no node; the static outlives each call.
const std::string& EmptyId() {
  static const std::string empty;
  return empty;
}

}  // namespace

bool Tween::IsPlaying() const {
  if (!IsActive()) return false;
  // A nested tween cannot be paused by itself, so the pause is read from the root. Both ends are
  // checked, as a nested tween may be over while its sequence still runs.
  detail::TweenNode& root = node_->Root();
  return !root.Killed() && !root.paused && !root.Complete() && !node_->Complete();
}

float Tween::Duration(bool includeLoops) const {
  if (!node_) return 0.0f;
  return static_cast<float>(includeLoops ? node_->FullDuration() : node_->LoopDuration());
}

float Tween::Elapsed(bool includeLoops) const {
  if (!node_) return 0.0f;
  return static_cast<float>(includeLoops ? node_->Elapsed() : node_->LoopElapsed());
}

const std::string& Tween::Id() const { return node_ ? node_->id : EmptyId(); }

Tween& Tween::SetEase(Ease ease) {
  if (Live()) {
    node_->ease = ease;
    node_->customEase = nullptr;
  }
  return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  if (Live()) {
    SetEase(ease);
    node_->overshootOrAmplitude = overshootOrAmplitude;
    node_->period = period;
  }
  return *this;
}

Tween& Tween::SetEase(EaseFunction curve) {
  if (Live()) node_->customEase = std::move(curve);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (!Live()) return *this;
  ENGINE_FAIL_COND_V_MSG(
      node_->Nested(), *this,
      Tagged("Tween", "the loops of a tween inside a sequence are fixed when it is added"));
  // -5 becomes -1 and 0 becomes 1. Complete and Kill test for a negative count to recognise
  // endless loops.
  node_->loops = loops < 0 ? -1 : std::max(loops, 1);
  node_->loopType = type;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (!Live()) return *this;
  ENGINE_FAIL_COND_V_MSG(node_->Nested(), *this,
                         Tagged("Tween", "the delay of a tween inside a sequence is fixed when it is added"));
  ENGINE_FAIL_COND_V_MSG(node_->Started(), *this,
                         Tagged("Tween", "a tween's delay cannot change once it has started"));
  node_->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (Live()) node_->id = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(TweenTarget target) {
  if (Live()) node_->target = std::move(target);
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (Live()) node_->relative = relative;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (Live()) node_->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetTimeScale(float scale) {
  if (Live()) node_->timeScale = std::max(0.0f, scale);
  return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
  // An empty function is dropped here, since calling one later would throw.
  if (Live() && callback) node_->onStart.Add(std::move(callback));
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
  if (Live() && callback) node_->onUpdate.Add(std::move(callback));
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (Live() && callback) node_->onComplete.Add(std::move(callback));
  return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
  if (Live() && callback) node_->onKill.Add(std::move(callback));
  return *this;
}

bool Tween::Controllable(const char* what) const {
  if (!IsActive()) return false;
  if (node_->Nested()) {
    Log::Error(
        Tagged("Tween", std::string("cannot ") + what + " a tween inside a sequence; control the sequence"));
    return false;
  }
  return true;
}

void Tween::Play() {
  if (Controllable("play")) node_->paused = false;
}

void Tween::Pause() {
  if (Controllable("pause")) node_->paused = true;
}

void Tween::TogglePause() {
  if (Controllable("pause")) node_->paused = !node_->paused;
}

void Tween::Restart(bool includeDelay) {
  if (!Controllable("restart")) return;
  node_->BumpGeneration();
  if (!node_->MoveBeforeStart(true)) return;
  if (includeDelay) {
    node_->delayElapsed = 0.0;
    node_->delayDone = false;
  } else {
    node_->delayDone = true;
  }
  node_->paused = false;
}

void Tween::Rewind() {
  if (!Controllable("rewind")) return;
  node_->BumpGeneration();
  if (!node_->MoveBeforeStart(true)) return;
  // The delay starts over too, so a later Play waits for it again.
  node_->delayElapsed = 0.0;
  node_->delayDone = false;
  node_->paused = true;
}

// Both work on a copy of the handle's pointer: a callback may destroy whatever holds this handle.
void Tween::Complete() {
  if (!Controllable("complete") || node_->loops < 0) return;
  std::shared_ptr<detail::TweenNode> node = node_;
  // While the node is being driven, for example when one of its callbacks calls this, the jump is
  // only requested; a second Drive is not started inside the first. Kill makes the same request
  // with true.
  if (node->Driving()) {
    node->RequestComplete(false);
    return;
  }
  node->BumpGeneration();
  // Skips what is left of the delay, so the full duration below goes to the motion itself.
  node->delayDone = true;
  node->Drive(node->FullDuration());
}

void Tween::Kill(bool complete) {
  if (!Controllable("kill")) return;
  std::shared_ptr<detail::TweenNode> node = node_;
  if (complete && node->loops >= 0) {
    if (node->Driving()) {
      node->RequestComplete(true);
      return;
    }
    Complete();
  }
  // With auto-kill on, Complete may already have killed the node, so KillTree can meet a dead one;
  // the OnKill callbacks must still run just once.
  node->KillTree();
}

}  // namespace engine
