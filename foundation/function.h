#pragma once
// Helpers that give scene objects life: a particle effect on a sandbox object, the springy click
// bounce, the animator-driven special bounce, delayed calls (optionally with the game's input locked
// meanwhile), the nearest named ancestor of a transform, and hue/saturation/value colours.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/tween/sequence.h"

class AnimationCurveAsset;

class Function {
 public:
  static constexpr const char* kBounceSoundEvent = "Common_Bounce";
  static constexpr const char* kBounceCurvePath = "Contents/Common/Animations/CommonBtnQ.asset";
  static constexpr const char* kBounceSoundParent = "Sounds";

  // The particle system's new instance of the effect at `path` under `parent`: at its origin, at
  // `correctPos`, or with `action` told the instance's lifetime. `destroyTime` 0 means the effect's
  // own length.
  static engine::GameObject* PlayParticleOnSandObject(const std::string& path, engine::Transform* parent,
                                                      int sortGroup = 100, float destroyTime = 0.0f,
                                                      bool autoDestroy = true);
  static engine::GameObject* PlayParticleOnSandObject(const std::string& path, engine::Transform* parent,
                                                      const engine::Vector3& correctPos, int sortGroup = 100,
                                                      float destroyTime = 0.0f, bool autoDestroy = true);
  static engine::GameObject* PlayParticleOnSandObject(const std::string& path, engine::Transform* parent,
                                                      std::function<void(float)> action, int sortGroup = 100,
                                                      float destroyTime = 0.0f, bool autoDestroy = true);

  // Bounces the scale of `node` from its rest scale (`originscale`, or one when zero; a mirrored
  // object stays mirrored) to `power` times it and back over `time` seconds along the curve (the
  // common click curve when none is given), playing "Common_Bounce" when asked. A new bounce on the
  // same object cuts the old one short, whose callback then never runs. Answers the bounce's
  // duration, or 0 when no curve could be had (the sound still plays).
  static float PlayQAction(engine::Transform* node, engine::Vector3 originscale = engine::Vector3::Zero(),
                           const AnimationCurveAsset* m_curve = nullptr, float power = 1.2f,
                           float time = 0.4f, bool playSound = true, std::function<void()> callback = nullptr,
                           bool isP001Building = false);

  // For the caller to run: clears the animator's bool `parametername`, puts the scale to
  // `savedscale`, and sets the bool one frame later.
  static engine::Routine PlaySpecialQ(engine::Transform* node, std::string parametername,
                                      engine::Vector3 savedscale);

  // Calls `action` after `time` seconds of tween time; a non-empty `id` names the sequence so that
  // it can be killed by it.
  static engine::Sequence DelayCall(float time, std::function<void()> action, const std::string& id = "");
  // The same with the game's input locked until the call.
  static void DelayActionWithLock(float delay, std::function<void()> action);
  // Locks the game's input, waits for `wait` (a nested routine or any wait), unlocks and calls
  // `action`.
  static engine::Routine WaitFunc(engine::Wait wait, std::function<void()> action);
  // WaitFunc on the persistent controller host, so that it outlives the calling object.
  static void WaitActionWithLock(engine::Wait wait, std::function<void()> action);

  // The nearest ancestor named exactly `parentName` (never `child` itself), or none.
  static engine::Transform* GetTFInParentsRecursivly(const engine::Transform* child,
                                                     std::string_view parentName);

  // Hue, saturation and value in 0..1 to red, green and blue.
  static engine::Vector3 HSVToRGB(const engine::Vector3& c);
  // Per component: x - floor(x); |x|; x clamped to 0..1.
  static engine::Vector3 m_frac(const engine::Vector3& _frac);
  static engine::Vector3 m_abs(const engine::Vector3& _abs);
  static engine::Vector3 m_clamp(const engine::Vector3& _clamp);
};
