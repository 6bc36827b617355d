#pragma once
// The engine room of a value tween: reads a start value through a getter when it starts, and writes
// the eased value through a setter at every step.

#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/tween/tween_defaults.h"
#include "engine/tween/tween_node.h"

namespace engine::detail {

// Straight-line interpolation; whole numbers round to the nearest.
template <class T>
T LerpValue(const T& from, const T& to, float share) {
  if constexpr (std::is_integral_v<T>) {
    return static_cast<T>(std::lround(static_cast<double>(from) + (static_cast<double>(to) - from) * share));
  } else {
    return from + (to - from) * share;
  }
}

template <class T>
class ValueTweener final : public TweenNode {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  // The value at an eased share, from the start and end captured when the tween started.
  using Evaluator = std::function<T(const T& start, const T& end, float share)>;
  // Adjusts the captured start and end (the shortest turn of a rotation, a shake's path).
  using StartupHook = std::function<void(T& start, T& end)>;

  ValueTweener(Getter getter, Setter setter, T endValue, float duration)
      : TweenNode(kDefaultTweenEase),
        getter_(std::move(getter)),
        setter_(std::move(setter)),
        endValue_(endValue),
        duration_(duration > 0.0f ? duration : 0.0f) {}

  double LoopDuration() const override { return duration_; }

  Evaluator evaluate;
  StartupHook startupHook;

  const T& StartValue() const { return start_; }
  const T& EndValue() const { return end_; }

 private:
  void Startup() override {
    start_ = getter_ ? getter_() : T{};
    end_ = relative ? start_ + endValue_ : endValue_;
    if (startupHook) startupHook(start_, end_);
  }

  bool Render(double, double to, bool, bool) override { return Show(EasedShare(to)); }

  bool RenderBeforeStart(bool) override {
    if (!target.Alive()) return LoseTarget();
    if (setter_) setter_(start_);
    return !Killed();
  }

  bool Show(float share) {
    if (!target.Alive()) return LoseTarget();
    if (setter_) setter_(evaluate ? evaluate(start_, end_, share) : LerpValue(start_, end_, share));
    return !Killed();
  }

  Getter getter_;
  Setter setter_;
  T endValue_;
  T start_{};
  T end_{};
  double duration_;
};

}  // namespace engine::detail
