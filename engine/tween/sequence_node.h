#pragma once
// The engine room of a Sequence: nested tweens, intervals and callbacks placed on one time line,
// played in time order.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween_node.h"

namespace engine::detail {

class SequenceNode final : public TweenNode {
 public:
  SequenceNode();

  double LoopDuration() const override { return duration_; }

  // Places a tween (its own delay and loops included) at `time`; the line grows to hold it.
  void InsertTween(double time, std::shared_ptr<TweenNode> tween);
  void InsertCallback(double time, std::function<void()> callback);
  // Extends the line by empty time.
  void AppendInterval(double seconds);
  // Where the next appended part starts, and where a joined one does.
  double AppendTime() const { return duration_; }
  double JoinTime() const { return lastInsertTime_; }
  void SetJoinTime(double time) { lastInsertTime_ = time; }
  // True when `node` is this sequence or one of its parents.
  bool IsSelfOrAncestor(const TweenNode& node);

 private:
  struct Part {
    double start;                      // where the part begins on this sequence's line
    std::shared_ptr<TweenNode> tween;  // or, when empty, a callback
    std::function<void()> callback;
  };

  bool Render(double from, double to, bool includeFrom, bool silent) override;
  bool RenderBeforeStart(bool silent) override;
  void KillChildren(bool runCallbacks) override;

  double SequenceTime(double localTime) const;
  bool Forward(double from, double to, bool includeFrom, bool silent);
  bool Backward(double from, double to, bool includeFrom, bool silent);
  bool ForwardSpan(double from, double to, bool includeFrom, bool silent);
  bool BackwardSpan(double from, double to, bool includeFrom, bool silent);
  // False when the callback killed or moved the tree.
  bool RunCallback(const std::function<void()>& callback);
  // The moments strictly between `low` and `high` where some part begins or ends, ascending.
  std::vector<double> Breakpoints(double low, double high) const;

  std::vector<Part> parts_;  // ordered by start; equal starts keep the order they were added in
  double duration_ = 0.0;
  double lastInsertTime_ = 0.0;
};

}  // namespace engine::detail
