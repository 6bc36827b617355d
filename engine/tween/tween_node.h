#pragma once
// The play-head of one tween or sequence: its settings, its position across loops and the rules
// for moving it, shared by the value tweens and the sequences. Game code uses the Tween and
// Sequence handles; this is their engine room.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_target.h"

namespace engine {

enum class LoopType {
  Restart,  // every loop plays from the start again
  Yoyo,     // loops alternate forwards and backwards
};

namespace detail {

class TweenNode : public std::enable_shared_from_this<TweenNode> {
 public:
  explicit TweenNode(Ease defaultEase);
  virtual ~TweenNode() = default;
  TweenNode(const TweenNode&) = delete;
  TweenNode& operator=(const TweenNode&) = delete;

  // ---- settings
  std::string id;
  TweenTarget target;
  Ease ease;
  EaseFunction customEase;  // overrides `ease` when set
  float overshootOrAmplitude;
  float period;
  int loops = 1;  // -1: for ever
  LoopType loopType = LoopType::Restart;
  float delay = 0.0f;
  float timeScale = 1.0f;
  bool autoKill = true;
  bool relative = false;

  Event<> onStart;
  Event<> onUpdate;
  Event<> onComplete;
  Event<> onKill;

  // ---- play state of a top-level tween (a nested one follows its sequence)
  bool paused = false;
  double delayElapsed = 0.0;
  bool delayDone = false;

  // Seconds of one loop.
  virtual double LoopDuration() const = 0;
  // Loops included; infinite for endless loops.
  double FullDuration() const;
  // Seconds played, loops included.
  double Elapsed() const;
  // Seconds into the current loop, counted forwards.
  double LoopElapsed() const { return pos_; }
  int CompletedLoops() const;

  bool Started() const { return started_; }
  bool Killed() const { return killed_; }
  // Reached the end of its last loop (and has not been moved back since).
  bool Complete() const { return complete_; }
  bool Nested() const { return nested_; }
  // Sequences refuse new parts and nested tweens refuse timing changes once this is set.
  bool Locked() const { return started_ || Nested(); }

  // Moves the play-head to `position` (seconds from the start, loops included; clamped to the full
  // duration), rendering each loop it crosses. With `silent` no callback runs. Returns false when the
  // move was cut short: the tree was killed or moved again by a callback, or a target went away.
  bool MoveTo(double position, bool silent);
  // Puts the node back before its first moment: start values shown, its end armed again.
  bool MoveBeforeStart(bool silent);

  // Moves a top-level tween (a frame step, or a jump to its end), then does what its callbacks
  // asked of it meanwhile, and kills it at its end when it auto-kills.
  void Drive(double position);
  // True while Drive runs: a callback of the tween itself is running.
  bool Driving() const { return driving_ > 0; }
  // Asked from the tween's own callback: the running move goes on, then jumps to the end (and
  // kills it, with `thenKill`).
  void RequestComplete(bool thenKill) {
    completeRequested_ = true;
    killRequested_ = killRequested_ || thenKill;
  }

  // Kills this node and everything nested in it; the kill callbacks (unless dropped without them)
  // run inner parts first.
  void KillTree(bool runCallbacks = true);
  // The outermost sequence this node belongs to (itself when top-level).
  TweenNode& Root();
  // Bumped on every kill and every jump of the play-head, so that a move in progress can see that a
  // callback changed the tree under it.
  uint64_t Generation() { return Root().generation_; }
  void BumpGeneration() { ++Root().generation_; }

  void SetParent(const std::shared_ptr<TweenNode>& parent) {
    parent_ = parent;
    nested_ = true;
  }

 protected:
  // Captures start values; runs once, at the first move.
  virtual void Startup() {}
  // Shows the node at loop-local time `to` (direction already resolved), coming from `from`.
  // `includeFrom` marks a pass that starts afresh, so events exactly at `from` happen too.
  virtual bool Render(double from, double to, bool includeFrom, bool silent) = 0;
  // Shows the node as before its first moment.
  virtual bool RenderBeforeStart(bool silent) = 0;
  // Kills the nested parts (see KillTree).
  virtual void KillChildren(bool /*runCallbacks*/) {}

  float EasedShare(double localTime) const;
  // Runs the handlers; false when the tree was killed or moved while they ran.
  bool Fire(const Event<>& event);
  // The target went away: the whole tree stops, killed without completing.
  bool LoseTarget();

 private:
  bool RenderLoop(double from, double to, bool includeFrom, bool silent);
  bool MoveForward(double position, bool silent);
  bool MoveBackward(double position, bool silent);
  bool FinishMove(bool silent);

  std::weak_ptr<TweenNode> parent_;
  bool nested_ = false;
  bool started_ = false;
  bool killed_ = false;
  bool complete_ = false;
  bool atStart_ = true;       // before its first moment: the next forward pass includes time 0
  bool zeroReached_ = false;  // a zero-length node has shown its end
  int64_t loop_ = 0;
  double pos_ = 0.0;  // seconds into the current loop, counted forwards
  uint64_t generation_ = 0;
  int driving_ = 0;
  bool completeRequested_ = false;
  bool killRequested_ = false;

  friend class SequenceNode;
};

}  // namespace detail
}  // namespace engine
