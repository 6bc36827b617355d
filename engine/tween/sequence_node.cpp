/*
 * Keeps parts sorted by start and moves them to match the sequence's own time, forward or
 * backward. Render turns local time into line time through the ease, then splits the stretch at
 * the breakpoints and plays one span after another. Each span visits the parts in order, firing
 * callbacks it crosses and moving tweens to their place. A false result means the tree was killed
 * or moved from inside a callback, and it stops the callers at once, so that no stale time is
 * applied.
 */
#include "engine/tween/sequence_node.h"

#include <algorithm>

#include "engine/tween/tween_defaults.h"

namespace engine::detail {

SequenceNode::SequenceNode() : TweenNode(kDefaultSequenceEase) {}

void SequenceNode::InsertTween(double time, std::shared_ptr<TweenNode> tween) {
  // A nested tween's own delay moves it later on the line.
  double start = time + std::max(0.0f, tween->delay);
  // A tween placed at 1 with a delay of 0.5 and a full duration of 2 starts at 1.5 and stretches
  // the line to at least 3.5.
  duration_ = std::max(duration_, start + tween->FullDuration());
  // The time without the delay is kept, so a joined part does not inherit its neighbour's delay.
  lastInsertTime_ = time;
  tween->SetParent(shared_from_this());
  // The upper bound places a new part after those with an equal start, which keeps the order of
  // adding.
  auto at = std::upper_bound(parts_.begin(), parts_.end(), start,
                             [](double s, const Part& p) { return s < p.start; });
  parts_.insert(at, Part{start, std::move(tween), {}});
}

void SequenceNode::InsertCallback(double time, std::function<void()> callback) {
  duration_ = std::max(duration_, time);
  lastInsertTime_ = time;
  auto at = std::upper_bound(parts_.begin(), parts_.end(), time,
                             [](double s, const Part& p) { return s < p.start; });
  parts_.insert(at, Part{time, nullptr, std::move(callback)});
}

void SequenceNode::AppendInterval(double seconds) {
  // A part joined after an interval starts where the empty time begins, not where it ends.
  lastInsertTime_ = duration_;
  duration_ += std::max(0.0, seconds);
}

bool SequenceNode::IsSelfOrAncestor(const TweenNode& node) {
  std::shared_ptr<TweenNode> current = shared_from_this();
  while (current) {
    if (current.get() == &node) return true;
    current = current->parent_.lock();
  }
  return false;
}

double SequenceNode::SequenceTime(double localTime) const {
  if (duration_ <= 0.0) return 0.0;
  if (!customEase && ease == Ease::Linear) return std::clamp(localTime, 0.0, duration_);
  // The clamp keeps an ease that overshoots within the line. On a line of 2 seconds, an eased
  // share of 0.25 gives 0.5.
  return std::clamp(static_cast<double>(EasedShare(localTime)), 0.0, 1.0) * duration_;
}

std::vector<double> SequenceNode::Breakpoints(double low, double high) const {
  std::vector<double> points;
  auto add = [&](double t) {
    if (t > low && t < high) points.push_back(t);
  };
  for (const Part& p : parts_) {
    add(p.start);
    if (p.tween) add(p.start + p.tween->FullDuration());
  }
  std::sort(points.begin(), points.end());
  points.erase(std::unique(points.begin(), points.end()), points.end());
  return points;
}

bool SequenceNode::Render(double from, double to, bool includeFrom, bool silent) {
  double a = SequenceTime(from);
  double b = SequenceTime(to);
  // Direction is judged after easing, since an ease may run back while local time goes forward.
  return b >= a ? Forward(a, b, includeFrom, silent) : Backward(a, b, includeFrom, silent);
}

// The line is played span by span between the moments where parts begin or end, so that every
// start, end and callback happens in time order even when one frame covers several of them.
bool SequenceNode::Forward(double from, double to, bool includeFrom, bool silent) {
  for (double point : Breakpoints(from, to)) {
    if (!ForwardSpan(from, point, includeFrom, silent)) return false;
    from = point;
    // The next span begins at a point already played, so counting it again would run its callbacks
    // twice.
    includeFrom = false;
  }
  return ForwardSpan(from, to, includeFrom, silent);
}

bool SequenceNode::Backward(double from, double to, bool includeFrom, bool silent) {
  std::vector<double> points = Breakpoints(to, from);
  for (auto it = points.rbegin(); it != points.rend(); ++it) {
    if (!BackwardSpan(from, *it, includeFrom, silent)) return false;
    from = *it;
    includeFrom = false;
  }
  return BackwardSpan(from, to, includeFrom, silent);
}

bool SequenceNode::RunCallback(const std::function<void()>& callback) {
  if (!callback) return true;
  // The generation is read before the call, so a change made inside the callback shows up
  // afterwards.
  uint64_t generation = Generation();
  callback();
  return !Killed() && Generation() == generation;
}

bool SequenceNode::ForwardSpan(double from, double to, bool includeFrom, bool silent) {
  for (const Part& p : parts_) {
    if (!p.tween) {
      // A span owns its end but not its beginning, except where includeFrom adds it.
      bool passed = p.start <= to && (p.start > from || (includeFrom && p.start == from));
      if (passed && !silent && !RunCallback(p.callback)) return false;
      continue;
    }
    TweenNode& t = *p.tween;
    double r = to - p.start;
    if (r < 0.0) continue;
    // A part at 1 lasting 2 is held at 2 when the span ends at 4.
    double target = std::min(r, t.FullDuration());
    // Matching elapsed time alone does not show that the part's value was applied: it may not have
    // started, may be back before its start, or may have no length.
    bool shown = t.Started() && !t.atStart_ && (t.LoopDuration() > 0.0 || t.zeroReached_);
    if (shown && t.Elapsed() == target) continue;
    if (!t.MoveTo(target, silent)) return false;
  }
  return true;
}

bool SequenceNode::BackwardSpan(double from, double to, bool includeFrom, bool silent) {
  // Reverse order lets the earliest of several parts on one value write last, so its start value
  // remains.
  for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
    const Part& p = *it;
    if (!p.tween) {
      bool passed = p.start >= to && (p.start < from || (includeFrom && p.start == from));
      if (passed && !silent && !RunCallback(p.callback)) return false;
      continue;
    }
    TweenNode& t = *p.tween;
    // A part not reached yet, or already put back, has nothing to undo.
    if (!t.Started() || t.atStart_) continue;
    double r = to - p.start;
    if (r < 0.0) {
      // Sweep back through the part's own start, then leave it as it was before it began.
      if (t.LoopDuration() > 0.0 && !t.MoveTo(0.0, silent)) return false;
      if (!t.MoveBeforeStart(silent)) return false;
      continue;
    }
    double target = std::min(r, t.FullDuration());
    if (t.Elapsed() == target) continue;
    if (!t.MoveTo(target, silent)) return false;
  }
  return true;
}

bool SequenceNode::RenderBeforeStart(bool silent) {
  for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
    if (it->tween && !it->tween->MoveBeforeStart(silent)) return false;
  }
  return true;
}

void SequenceNode::KillChildren(bool runCallbacks) {
  for (const Part& p : parts_) {
    if (p.tween) p.tween->KillTree(runCallbacks);
  }
}

}  // namespace engine::detail
