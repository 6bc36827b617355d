#pragma once
// The farm's water toys (the lake and the fish tank) bob what swims or stands in them on the 5 s
// wave of the sandbox clock, phased by each object's belong-slot time stamp, around its saved
// local position; on even frames only and only while the toy's own object is on screen.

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
  // Where the wave puts an object: its saved local position and the sine of its phase now.
  using Place = std::function<void(Sandbox::SandboxObject& obj, engine::Vector2 saved, float sine)>;

  // The sine of the object's wave at `nowMilliseconds`.
  static float Sine(const Sandbox::SandboxObject& obj, int64_t nowMilliseconds);
  static engine::Vector2 SavedLocalPosition(const Sandbox::SandboxObject& obj);
  // Moves `objects` each even frame while `toy` is on screen, for as long as the toy lives.
  static engine::Routine Run(engine::Ref<Sandbox::SandboxObject> toy,
                             const std::vector<engine::Ref<Sandbox::SandboxObject>>* objects, Place place);
  // Adds the object unless it is listed; removes it.
  static void Add(std::vector<engine::Ref<Sandbox::SandboxObject>>& objects, Sandbox::SandboxObject* obj);
  static void Remove(std::vector<engine::Ref<Sandbox::SandboxObject>>& objects, const Sandbox::SandboxObject* obj);
};
