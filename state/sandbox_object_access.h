#pragma once
// What the saved-object model needs of a sandbox object, which lives in a higher folder: its own
// record and the sandbox object component of a scene object. The sandbox folder installs the
// access at start-up; until then no live object answers.

#include <functional>

#include "engine/core/ref.h"
#include "state/sandbox_records.h"

namespace engine {
class GameObject;
}

namespace Sandbox {

class SandboxObject;

struct SandboxObjectAccess {
  // The object's own record (never null for a live object).
  std::function<SandboxObjectDataT*(SandboxObject& object)> record;
  // The SandboxObject component of a scene object, or none.
  std::function<engine::Ref<SandboxObject>(engine::GameObject& gameObject)> component;

  static void Set(SandboxObjectAccess access);
  static const SandboxObjectAccess& Get();
};

}  // namespace Sandbox
