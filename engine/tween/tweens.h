#pragma once
// The tween manager: makes value tweens and sequences, steps every running tween (the engine does
// once per frame through TweenRunner; tests without an engine call Step by hand), and finds tweens
// by id or target to kill or query them. Main thread only.
//
// A new tween first moves on the next step: one made during an engine frame waits for the next
// frame, one made outside frames for the next Step. Tweens step in the order they were made. Only
// top-level tweens are found by id or target; a tween inside a sequence goes with its sequence.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"
#include "engine/tween/value_tweener.h"

namespace engine {

namespace detail {
// Hands a new top-level tween to the manager; it starts on the next step.
void RegisterTween(std::shared_ptr<TweenNode> node);

template <class T>
std::shared_ptr<ValueTweener<T>> MakeValueTween(std::function<T()> getter,
                                                std::function<void(const T&)> setter, T endValue,
                                                float duration) {
  auto node = std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), endValue, duration);
  RegisterTween(node);
  return node;
}
}  // namespace detail

class Tweens {
 public:
  // A tween of any value with + and - and scaling by a float (numbers, vectors, colours): the start
  // is read through `getter` when the tween starts, and every step writes through `setter`.
  template <class T>
  static Tween To(std::function<T()> getter, std::function<void(const T&)> setter, T endValue,
                  float duration) {
    return Tween(detail::MakeValueTween<T>(std::move(getter), std::move(setter), endValue, duration));
  }

  static engine::Sequence Sequence();

  // Advances every running tween by `deltaTime` seconds (each scaled by its own time scale).
  static void Step(float deltaTime);

  // Kill the live top-level tweens with this id / this target / all of them, in the order they
  // were made; with `complete` each jumps to its end first. Answer how many were killed.
  static int Kill(std::string_view id, bool complete = false);
  static int KillTarget(const void* targetKey, bool complete = false);
  // The tweens of an engine object (those made for a transform target the transform).
  static int KillTarget(const Object* target, bool complete = false) {
    return KillTarget(static_cast<const void*>(target), complete);
  }
  static int KillAll(bool complete = false);

  // Some live top-level tween with this id has not reached its end (paused ones count).
  static bool IsTweening(std::string_view id);
  // Some live top-level tween with this id is playing: not paused and not at its end. A tween whose
  // completion callbacks are running does not count.
  static bool IsPlaying(std::string_view id);
  // Live top-level tweens, those waiting for their first step included.
  static int ActiveCount();

  // Forgets every tween without running any callback (tests, shutdown).
  static void Clear();
};

}  // namespace engine
