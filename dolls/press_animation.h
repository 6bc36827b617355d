#pragma once
// The press of the dolls' interface buttons: the transform shrinks to 0.8 of its rest scale in
// 0.1 s and grows back in 0.1 s, linear, then the end action runs.

#include <functional>

#include "engine/math/vector3.h"
#include "engine/tween/sequence.h"

namespace engine {
class Transform;
}  // namespace engine

struct PressAnimation {
  static engine::Sequence Play(engine::Transform* transform, engine::Vector3 rest, std::function<void()> end);
};
