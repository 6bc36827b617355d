#pragma once
// What the party's toys do alike: save an object after a change, and report an "interact" with the
// page and two content paths.

#include <string>

namespace engine::arch {
class IController;
}

namespace Sandbox {
class SandboxObject;
}

class PartyKit {
 public:
  // Writes the object's record now: belong data kept, not placed at its birth, time stamp renewed.
  static void Save(engine::arch::IController& controller, Sandbox::SandboxObject* obj);
  // "interact" with the current page, 2, the acting object's content path and `second`.
  static void Interact(engine::arch::IController& controller, const Sandbox::SandboxObject* actor,
                       const std::string& second);
};
