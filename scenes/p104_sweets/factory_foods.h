#pragma once
// What the sweets line's toys share about the foods and the objects they make: the food kinds and
// their "Container" slot, making an object the child keeps, placing an object into a slot from
// code, and the per-object tween ids.

#include <functional>
#include <string>
#include <string_view>

#include "engine/physics2d/raycast_hit2d.h"

class SandboxObjectSystem;

namespace engine {
class Object;
}

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class FactoryFoods {
 public:
  static constexpr const char* kContainer = "Container";
  static constexpr const char* kCake = "FactoryCake";
  static constexpr const char* kCream = "FactoryCream";
  static constexpr const char* kFruit = "FactoryFruit";

  static bool IsFood(const Sandbox::SandboxObject* obj);
  // The food's "Container" slot when it is not full; none for anything else.
  static Sandbox::SandboxSlot* FreeContainer(Sandbox::SandboxObject* obj);
  // The sandbox object of the slot on the hit collider's scene object, or none.
  static Sandbox::SandboxObject* ObjectOfHit(const engine::RaycastHit2D& hit);

  static SandboxObjectSystem* System();
  // Kept with the scene: created New, or Preset in the designers' edit mode.
  static void MarkNew(Sandbox::SandboxObject& obj);
  // Starts the Place behaviour of `obj` into `slot`; false when the slot does not take it.
  static bool StartPlace(Sandbox::SandboxObject* obj, Sandbox::SandboxSlot* slot,
                         std::function<void()> onEnd = nullptr);
  // Places `obj` into `slot` with its landing silenced; the end of the place gives it back the fall
  // sound it had.
  static bool PlaceSilently(Sandbox::SandboxObject* obj, Sandbox::SandboxSlot* slot);
  // Ends the object's current behaviour unless it has ended.
  static void EndCurrentBehaviour(Sandbox::SandboxObject* obj);

  // prefix + the decimal instance number + suffix.
  static std::string TweenId(std::string_view prefix, const engine::Object* obj, std::string_view suffix = {});
};
