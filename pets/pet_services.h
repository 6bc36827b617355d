#pragma once
// What pets and animals ask of the toys and services of the folders above them: the drinking
// cup, the pet toilet's dropping place, the horse's and dog's toilet counters, the bone followers
// of the toolkit and the total play time. Those folders fill the hooks at start-up; an unset hook
// answers none (or does nothing), and tests fill them with fakes.

#include <functional>
#include <optional>
#include <string>

#include "engine/math/vector3.h"

namespace engine {
class Behaviour;
class SkeletonRenderer;
}  // namespace engine

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

// A drinking cup filled at a drink machine: its level and its draining. Also reused by the dolls'
// drinking.
class IDrinkCup {
 public:
  virtual ~IDrinkCup() = default;
  virtual float liquidprogress() const = 0;
  virtual float maxprogress() const = 0;
  // Tweens the cup's material property `property` by `delta` over `duration` seconds, as the tween
  // named `tweenId`.
  virtual void ChangeMatData(const std::string& property, float delta, const std::string& tweenId, float duration) = 0;
};

struct PetServices {
  // The total play time in seconds.
  static inline std::function<float()> totalPlayTime;
  // Points a bone follower of the pet (a toolkit component) at the new grade's skeleton renderer.
  static inline std::function<void(engine::Behaviour& follower, engine::SkeletonRenderer* renderer)>
      setBoneFollowerSkeleton;
  // The toilet slot's place for a dropping left by an animal standing at `from`.
  static inline std::function<std::optional<engine::Vector3>(Sandbox::SandboxSlot& toilet, engine::Vector3 from)>
      getRandomShitPos;
  // The horse's and the dog's toilet counters, fed when they eat.
  static inline std::function<void(Sandbox::SandboxObject& horse)> horseTryToCreateShit;
  static inline std::function<void(Sandbox::SandboxObject& dog)> dogTryToCreateShit;
  // The dog is relieving itself.
  static inline std::function<bool(Sandbox::SandboxObject& dog)> dogShitting;

  static float TotalPlayTime() { return totalPlayTime ? totalPlayTime() : 0.0f; }
};
