/*
 * Moves a play-head across loops by cutting each move at the loop borders and handing the pieces
 * to the virtual Render. Drive is the way in for a top-level tween and calls MoveTo, which starts
 * the node once, picks MoveForward or MoveBackward and ends in FinishMove with the update and
 * completion events. A false return passes up through these steps: a callback or a lost target
 * stopped the move, and its remaining passes and events are skipped.
 */
#include "engine/tween/tween_node.h"

#include <algorithm>
#include <limits>

#include "engine/tween/tween_defaults.h"

namespace engine::detail {
namespace {

// Sums of float frame times land a hair short of an end; closer than this counts as there.
constexpr double kEndTolerance = 1e-6;

}  // namespace

TweenNode::TweenNode(Ease defaultEase)
    : ease(defaultEase), overshootOrAmplitude(kDefaultEaseOvershoot), period(kDefaultEasePeriod) {}

double TweenNode::FullDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return LoopDuration() * std::max(loops, 1);
}

double TweenNode::Elapsed() const {
  double d = LoopDuration();
  return d > 0.0 ? static_cast<double>(loop_) * d + pos_ : 0.0;
}

int TweenNode::CompletedLoops() const {
  double d = LoopDuration();
  if (d <= 0.0) return zeroReached_ ? std::max(1, static_cast<int>(loop_)) : 0;
  // A play-head resting on a border stays in the finished loop: 2 s loops moved to 4 s leave loop_
  // at 1 and pos_ at 2, which counts as 2 loops.
  return static_cast<int>(loop_) + (pos_ >= d ? 1 : 0);
}

TweenNode& TweenNode::Root() {
  TweenNode* node = this;
  while (std::shared_ptr<TweenNode> parent = node->parent_.lock()) node = parent.get();
  return *node;
}

float TweenNode::EasedShare(double localTime) const {
  double d = LoopDuration();
  float t = d > 0.0 ? static_cast<float>(std::clamp(localTime / d, 0.0, 1.0)) : 1.0f;
  if (customEase) return customEase(t);
  return EvaluateEase(ease, t, overshootOrAmplitude, period);
}

bool TweenNode::Fire(const Event<>& event) {
  if (event.Empty()) return !killed_;
  uint64_t generation = Generation();
  event.Invoke();
  // After a kill or a jump by a handler, loop_ and pos_ may not be what the caller was working
  // with, so it has to stop.
  return !killed_ && Generation() == generation;
}

bool TweenNode::LoseTarget() {
  Root().KillTree();
  return false;
}

void TweenNode::KillTree(bool runCallbacks) {
  if (killed_) return;
  // Set before any handler runs, so a kill asked for again from within onKill returns at once.
  killed_ = true;
  BumpGeneration();
  KillChildren(runCallbacks);
  if (runCallbacks) onKill.Invoke();
}

bool TweenNode::MoveTo(double position, bool silent) {
  if (killed_) return false;
  double full = FullDuration();
  position = std::clamp(position, 0.0, full);
  if (full - position < kEndTolerance) position = full;

  if (!started_) {
    if (!target.Alive()) return LoseTarget();
    started_ = true;
    Startup();
    if (!silent && !Fire(onStart)) return false;
  }

  double d = LoopDuration();
  bool ok = true;
  if (d <= 0.0) {
    // A zero-length loop shows its whole pass at once; endless ones show one pass per move.
    if (loops < 0 || !zeroReached_) {
      atStart_ = false;
      ok = Render(0.0, 0.0, true, silent);
      zeroReached_ = true;
      if (loops < 0) ++loop_;
    }
  } else if (position >= Elapsed()) {
    ok = MoveForward(position, silent);
  } else {
    ok = MoveBackward(position, silent);
  }
  return ok && FinishMove(silent);
}

void TweenNode::Drive(double position) {
  std::shared_ptr<TweenNode> keep = shared_from_this();  // a callback may drop every handle to it
  uint64_t generation = Generation();
  ++driving_;
  MoveTo(position, false);
  // A completion asked for by a callback continues from where this move got to, so nothing on
  // the way runs twice.
  while (!killed_ && completeRequested_ && !complete_ && loops >= 0) {
    completeRequested_ = false;
    delayDone = true;
    MoveTo(FullDuration(), false);
  }
  --driving_;
  completeRequested_ = false;
  bool kill = killRequested_;
  killRequested_ = false;
  if (killed_) return;
  // A callback that bumped the generation cancels the auto-kill, but a kill it asked for still
  // happens.
  if (kill || (Generation() == generation && complete_ && autoKill)) KillTree();
}

bool TweenNode::MoveForward(double position, bool silent) {
  const double d = LoopDuration();
  bool includeFrom = atStart_;
  atStart_ = false;
  while (true) {
    double local = position - static_cast<double>(loop_) * d;
    // With 2 s loops, going from 1.5 to 5 renders 1.5 to 2, then 0 to 2, then 0 to 1. Landing
    // exactly on a border keeps the end values showing, not the next loop's start.
    if (local <= d) {
      if (!RenderLoop(pos_, local, includeFrom, silent)) return false;
      pos_ = local;
      return true;
    }
    if (!RenderLoop(pos_, d, includeFrom, silent)) return false;
    ++loop_;
    pos_ = 0.0;
    // A restarting loop jumps back to the start values; a yoyo turns round where it is.
    includeFrom = loopType == LoopType::Restart;
    if (includeFrom && !RenderBeforeStart(true)) return false;
  }
}

bool TweenNode::MoveBackward(double position, bool silent) {
  const double d = LoopDuration();
  atStart_ = false;
  while (true) {
    double local = position - static_cast<double>(loop_) * d;
    if (local >= 0.0 || loop_ == 0) {
      local = std::max(local, 0.0);
      if (!RenderLoop(pos_, local, false, silent)) return false;
      pos_ = local;
      return true;
    }
    if (!RenderLoop(pos_, 0.0, false, silent)) return false;
    --loop_;
    pos_ = d;
    // The earlier loop finished on its end values, so it is shown there, without events, before it
    // is played backwards.
    if (loopType == LoopType::Restart && !RenderLoop(0.0, d, false, true)) return false;
  }
}

bool TweenNode::RenderLoop(double from, double to, bool includeFrom, bool silent) {
  // Odd yoyo loops are mirrored here alone: with d = 2, a pass from 0.5 to 1.5 becomes 1.5 to 0.5,
  // while pos_ goes on counting forwards.
  if (loopType == LoopType::Yoyo && loop_ % 2 == 1) {
    const double d = LoopDuration();
    from = d - from;
    to = d - to;
  }
  return Render(from, to, includeFrom, silent);
}

bool TweenNode::FinishMove(bool silent) {
  bool atEnd = false;
  if (loops >= 0) {
    double d = LoopDuration();
    atEnd = d <= 0.0 ? zeroReached_ : (loop_ >= std::max(loops, 1) - 1 && pos_ >= d);
  }
  bool wasComplete = complete_;
  // Silent moves set this too, so an end reached silently does not fire onComplete on a later move
  // that stays there.
  complete_ = atEnd;
  if (!silent && !Fire(onUpdate)) return false;
  if (complete_ && !wasComplete && !silent && !Fire(onComplete)) return false;
  return true;
}

bool TweenNode::MoveBeforeStart(bool silent) {
  if (killed_) return false;
  if (!started_ || atStart_) return true;
  if (!RenderBeforeStart(silent)) return false;
  // The play-head is reset only once the start is shown. started_ stays set, so a replay runs
  // neither Startup nor onStart again.
  loop_ = 0;
  pos_ = 0.0;
  atStart_ = true;
  zeroReached_ = false;
  complete_ = false;
  return true;
}

}  // namespace engine::detail
