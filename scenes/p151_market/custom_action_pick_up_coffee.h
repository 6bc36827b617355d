#pragma once
// The coffee machine's spout: while the machine is on, every cup standing under the spout fills
// with the machine's drink; a cup stops when it is taken away or the machine is switched. The
// cups are looked for straight down from the spout's mouth on every fifth frame.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "scenes/p005_party/drink.h"

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class CustomActionPickUpCoffee : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr float kRayLength = 0.8f;
  static constexpr int kMaxHits = 10;
  static constexpr int kEveryFrames = 5;
  static constexpr const char* kCupVariety = "LiquidCup";

  engine::Ref<engine::Transform> RayPoint;
  engine::Ref<Sandbox::SandboxSlot> Switch;
  engine::Ref<DrinkData> data;
  engine::Ref<engine::GameObject> Light;
  std::vector<engine::Ref<engine::GameObject>> skes;
  engine::Ref<Sandbox::SwitchActiveChild> sw;

  bool CanCast() const { return _canCast; }
  const std::vector<engine::Ref<Sandbox::SandboxObject>>& CastObjs() const { return _castObjs; }

  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  // The cup search of one frame, whatever its number.
  void Search();

  template <class V>
  void VisitFields(V& v) {
    v("RayPoint", RayPoint);
    v("Switch", Switch);
    v("data", data);
    v("Light", Light);
    v("skes", skes);
    v("sw", sw);
  }

 private:
  void ReadLight();
  void OnSwitch();
  static void EndPick(Sandbox::SandboxObject* cup);

  bool _canCast = false;
  std::vector<engine::Ref<Sandbox::SandboxObject>> _castObjs;
  int _listener = -1;
};
