#pragma once
// The lists of behaviour kinds that callers walk, the kind named by a saved text, and the class of
// each kind. Classes are found by their full names ("Sandbox.SandboxBehaviourPlace") in one
// registration table that each kind fills at start-up.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/behaviour_type.h"

namespace Sandbox {

class SandboxBehaviour;
class SandboxSlot;
class SandboxObject;

class SandboxBehaviourTypes {
 public:
  // Makes an instance of one kind's class for (receiver, giver); both may be none.
  using Factory = std::function<std::unique_ptr<SandboxBehaviour>(SandboxSlot*, SandboxObject*)>;

  // The name of the game's code module that holds the behaviour classes.
  static constexpr const char* kModuleName = "Game.Runtime";

  // The kinds tried, in this order of precedence, for every slot under a dragged object.
  static const std::vector<BehaviourType> Drag;
  // The kinds a falling object may land in.
  static const std::vector<BehaviourType> Cast;
  // The kinds whose objects a doll lets go of when it falls asleep or is tipped out.
  static const std::vector<BehaviourType> StartSleep;
  // The kinds whose objects the drag behaviour brings forward on release.
  static const std::vector<BehaviourType> BringToFront;

  static bool Is(const SandboxBehaviour* behaviour, BehaviourType type);
  // Base for an empty text; the kind of "Sandbox.SandboxBehaviourPlace", "SandboxBehaviourPlace"
  // or "Place". Throws std::invalid_argument for a text naming no kind from Contact to Hang.
  static BehaviourType GetBehaviourType(std::string_view text);
  // The factory of the kind's class. Throws std::runtime_error when the class is not registered.
  static const Factory& GetClassType(BehaviourType type);

  // Enters a class under its full name; the behaviour base is always there.
  static void RegisterClass(const std::string& fullName, Factory factory);
  // Registers class T under "Sandbox." + className.
  template <class T>
  static void RegisterClass(const std::string& className) {
    RegisterClass("Sandbox." + className, [](SandboxSlot* r, SandboxObject* g) -> std::unique_ptr<SandboxBehaviour> {
      return std::make_unique<T>(r, g);
    });
  }
  static void UnregisterClass(const std::string& fullName);
};

}  // namespace Sandbox
