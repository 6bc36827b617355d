#pragma once
// What a tween acts on: a key to find and kill its tweens by, and a liveness check. A tween whose
// target is gone stops at its next step, killed without completing.

#include <functional>

#include "engine/core/object.h"

namespace engine {

struct TweenTarget {
  const void* key = nullptr;
  // Empty: the target never goes away.
  std::function<bool()> alive;

  bool Alive() const { return !alive || alive(); }

  // An engine object: found by its address, gone when it is destroyed.
  static TweenTarget Of(const Object* object) {
    if (!object) return {};
    return {static_cast<const void*>(object), [handle = object->Handle()] { return handle.IsAlive(); }};
  }
};

}  // namespace engine
