#pragma once
// What a behaviour is entered or started with: a world position chosen by the starter (the landing
// point of a falling object), the pointer event that started a drag, and the behaviour a cast found.

#include <memory>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/ui/pointer_event_data.h"

namespace Sandbox {

class SandboxBehaviour;

struct BehaviourArgs {
  engine::Vector2 targetWorldPosition{-engine::Mathf::Infinity, -engine::Mathf::Infinity};
  // The gesture's one event record, shared from press to release.
  std::shared_ptr<engine::PointerEventData> pointerEventData;
  SandboxBehaviour* targetBehaviour = nullptr;
};

}  // namespace Sandbox
