#pragma once
// The sweets factory's chocolate river: what the child drops into it swims, drifting along the
// river's course (a cubic Bezier curve), turning back at either end and bobbing on the sandbox
// clock. Each swimmer's direction is saved on its own record, so a restored swimmer drifts on the
// same way; a swimmer put in afresh first glides onto the course. The river's particle look
// follows the weather.
//
// The drift moves the course parameter by moveSpeed per frame, not per second: the river's
// settings were chosen for that.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/arch/i_unregister.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

struct WeatherChangedEvent;

namespace Sandbox {
class SandboxObject;
}

class CustomActionAfterPlaceChocolateRiver : public Sandbox::SandboxMonoBehaviour,
                                             public Sandbox::ICustomActionAfterSwimming,
                                             public IPrefabRequiredAssets {
 public:
  static constexpr const char* kDirKey = "ChocolateRiver_Dir";
  static constexpr const char* kSwitcher = "PartilcesSwitcher";
  static constexpr const char* kWaterWave = "Contents/Common/Prefabs/Pool/WaterWave.prefab";
  static constexpr float kGlideSeconds = 0.1f;

  engine::Ref<engine::Transform> startPoint;
  engine::Ref<engine::Transform> controlPoint;
  engine::Ref<engine::Transform> controlPoint2;
  engine::Ref<engine::Transform> endPoint;
  float moveSpeed = 0.005f;
  float duration = 5.0f;
  float height = 0.1f;
  float correct = 0.5f;
  float saveInterval = 0.5f;

  engine::Vector3 startPos, controlPos, controlPos2, endPos;
  float countingTime = 0.0f;

  engine::Vector3 Bezier3(float t) const;
  // The course parameter whose point has the local x (bisection, the course running right to left).
  float FindT(float x) const;
  static void SaveDir(Sandbox::SandboxObject* swimmer, engine::Vector2 dir);
  static engine::Vector2 GetDir(Sandbox::SandboxObject* swimmer);
  static std::string GlideId(const Sandbox::SandboxObject* swimmer);

  // The drifting swimmers in order of arrival, with their directions and course parameters.
  const std::vector<engine::Ref<Sandbox::SandboxObject>>& riverObjects() const { return _riverObjects; }
  engine::Vector2 DirOf(const Sandbox::SandboxObject* swimmer) const;
  float DeltaOf(const Sandbox::SandboxObject* swimmer) const;

  void StartCustomActionAfterSwimming(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                      Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterSwimming(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                    Sandbox::SandboxBehaviour* behaviour) override;
  void OnWeatherChanged(const WeatherChangedEvent& event);
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  void InitPoint();
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  template <class V>
  void VisitFields(V& v) {
    v("startPoint", startPoint);
    v("controlPoint", controlPoint);
    v("controlPoint2", controlPoint2);
    v("endPoint", endPoint);
    v("moveSpeed", moveSpeed);
    v("duration", duration);
    v("height", height);
    v("correct", correct);
    v("saveInterval", saveInterval);
  }

 private:
  void Drift(Sandbox::SandboxObject* swimmer, engine::Vector2 dir, float t);
  static float WaveOffsetY(Sandbox::SandboxObject* swimmer);
  static void LetPetShow(Sandbox::SandboxObject* swimmer);

  std::vector<engine::Ref<Sandbox::SandboxObject>> _riverObjects;
  std::unordered_map<int, engine::Vector2> _dirData;
  std::unordered_map<int, float> _deltaData;
  engine::arch::IUnRegister _weatherSubscription;
};
