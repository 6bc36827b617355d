#pragma once
// The saving shared by the pets' self-saving components: the key of an entry and a save of the
// whole object.

#include <string>
#include <string_view>

namespace engine::arch {
class IController;
}

namespace Sandbox {
class SandboxObject;
}

class PetSaving {
 public:
  // The sandbox object's name, "_" and the class name.
  static std::string Key(const Sandbox::SandboxObject* obj, std::string_view className);
  // Saves the object and its self-saving components (no holder update, no move to its birth place,
  // a new time stamp).
  static void Save(engine::arch::IController& controller, Sandbox::SandboxObject* obj);
};
