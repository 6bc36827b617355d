#pragma once
// The slow bobbing of whatever floats or swims in a toy's water (the pet room's pool and fish tank,
// the farm's lake and fish tank): each object swings on the 5 s wave of the sandbox clock from the
// moment it entered its slot, around its saved local position, so that floaters that came in at
// different times do not move in step.

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"

namespace Sandbox {
class SandboxObject;
}

class WaterBobbing {
 public:
  // How far a floater swings either side of its saved resting place, in local units.
  static constexpr float kAmplitude = 0.25f;
  using Objects = std::vector<engine::Ref<Sandbox::SandboxObject>>;
  // Moves one floater, given the sine of its phase and its saved local position.
  using Move = std::function<void(Sandbox::SandboxObject& obj, float s, engine::Vector2 saved)>;

  // Appends the object unless it is listed; removes it, and any that are gone, from the list.
  static void Add(Objects& objects, Sandbox::SandboxObject* obj);
  static void Remove(Objects& objects, Sandbox::SandboxObject* obj);

  // Whether the toy is on screen: as the clipping manager last culled it; on a page without one,
  // always.
  static bool OnScreen(Sandbox::SandboxObject& toy);
  // One frame of bobbing: nothing on odd frames or while the toy is off screen; else every floater,
  // in list order, moved by `move`.
  static void Step(Sandbox::SandboxObject* toy, const Objects& objects, const Move& move);
  // The toy's bobbing routine: a Step every frame for as long as it runs.
  static engine::Routine Run(engine::Ref<Sandbox::SandboxObject> toy, const Objects* objects, Move move);
};
