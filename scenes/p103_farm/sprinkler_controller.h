#pragma once
// The garden sprinkler of the farm: a tap switches it on or off; while on, every growing plant in
// its spray area grows one step for each `dur` seconds it stays in the spray. The switch is saved.

#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class GameObject;
class PolygonCollider2D;
}  // namespace engine

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

namespace Runtime::P103 {
class PitController;
}

class SprinklerController : public Sandbox::SandboxMonoBehaviour, public Sandbox::IObjectSerializable {
 public:
  static constexpr const char* kSaveKey = "Sprinkler_IsOpen";
  static constexpr int kQueryLayerMask = 5;
  static constexpr float kQueryDepth = 50.0f;
  static constexpr int kMaxHits = 20;

  // Settings of the template.
  engine::Ref<Sandbox::SandboxObject> sandbox;
  engine::Ref<Sandbox::SandboxSlot> mainSlot;
  engine::Ref<engine::PolygonCollider2D> col;
  float dur = 1.5f;
  engine::Ref<engine::GameObject> par;
  std::string sound;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SwitchState();
  void TurnOn();

  void Serialize() override;
  void Deserialize() override;

  bool isOpen() const { return _isOpen; }
  float maxDis() const { return _maxDis; }
  size_t pitCount() const { return _pits.size(); }
  // Seconds of spray the pit has had towards its next step.
  float WateringTime(const Runtime::P103::PitController* pit) const;

  template <class V>
  void VisitFields(V& v) {
    v("sandbox", sandbox);
    v("mainSlot", mainSlot);
    v("col", col);
    v("dur", dur);
    v("par", par);
    v("sound", sound);
  }

 private:
  engine::Routine TurnOff();
  bool InSpray(const Runtime::P103::PitController& pit) const;

  float _maxDis = 0.0f;
  bool _isOpen = false;
  std::vector<engine::Ref<Runtime::P103::PitController>> _pits;
  std::map<const Runtime::P103::PitController*, float> _wateringTime;
  int _clickHandler = 0;
};
