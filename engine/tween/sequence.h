#pragma once
// A handle to a sequence: tweens, intervals and callbacks on one time line, played as one tween.
//
//   engine::Sequence s = engine::Tweens::Sequence();
//   s.Append(engine::DOLocalMove(t, {0, 1, 0}, 0.3f)).Join(engine::DOScale(t, 1.2f, 0.3f));
//   s.AppendInterval(0.5f).AppendCallback([] { Ring(); });
//
// Parts are added before the sequence starts (its first engine step); a tween added to a sequence
// belongs to it from then on and is no longer stepped, found or killed on its own. A sequence's own
// ease is linear unless set.

#include <functional>
#include <memory>

#include "engine/tween/tween.h"

namespace engine {

namespace detail {
class SequenceNode;
}

class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<detail::SequenceNode> node);

  // At the end of the line.
  Sequence& Append(const Tween& tween);
  // Starting together with the part appended or inserted last.
  Sequence& Join(const Tween& tween);
  // At `time` seconds from the start of the line.
  Sequence& Insert(float time, const Tween& tween);
  // Empty time at the end of the line.
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float time, std::function<void()> callback);

 private:
  detail::SequenceNode* Node() const;
  bool CanChange() const;
  void AddTween(double time, const Tween& tween);
  static detail::TweenNode* NodeOf(const Tween& tween) { return tween.node_.get(); }
};

}  // namespace engine
