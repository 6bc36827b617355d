#pragma once
// What an object carries in its slots, shed when the object is put away (a tray on the floating
// rack, a broom on its stand): each carried object with a behaviour leaves its slot for the
// sandbox world, gets its initial rotation and scale back, has its behaviour ended and drops at
// the carrier's place.

#include <functional>

namespace Sandbox {
class SandboxObject;
}

class CarriedObjects {
 public:
  // `onStillRunning` hears each object whose behaviour had not ended yet, before it is ended.
  static void CastOff(Sandbox::SandboxObject& carrier, const std::function<void(Sandbox::SandboxObject&)>& onStillRunning = {});
};
