#pragma once
// The fruit buttons over the sweets belt: a tap shows the button's pressed look and, after
// CreateTime, drops its fruit: straight into each food under the drop point with room on top, or
// else as a falling fruit that a cream may catch and that otherwise lands on the belt. While a
// button is busy all buttons ignore taps.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class CustomActionAfterClickFruitAdder : public Sandbox::SandboxMonoBehaviour, public IPrefabRequiredAssets {
 public:
  static constexpr int kFruits = 3;
  static constexpr float kDropLength = 2.5f;
  static constexpr const char* kFallPrefix = "FactoryFruitFall";

  std::vector<engine::Ref<Sandbox::SandboxSlot>> Buttons;
  std::vector<engine::Ref<engine::BoxCollider2D>> ButtonsCollider;
  engine::Ref<engine::Transform> BornPoint;
  engine::Ref<Sandbox::SandboxSlot> BeltContainer;
  float FallTime = 1.0f;
  float CreateTime = 0.5f;

  static std::string FruitPath(int n);
  static std::string FallId(const Sandbox::SandboxObject* fruit);

  engine::Routine ClickToCreateFruit(int index);
  void AddFruits(int index);
  // Into `slot` when given, else a fruit falling from BornPoint towards the belt.
  void CreateOneFruit(Sandbox::SandboxSlot* slot, int index);
  void ChangeButtonState(bool on);
  // A tap on button `index`; ignored while its collider is off.
  void OnButtonClicked(int index);

  void GetRequiredAssets(std::vector<std::string>& assets) override;
  void Start() override;

  template <class V>
  void VisitFields(V& v) {
    v("Buttons", Buttons);
    v("ButtonsCollider", ButtonsCollider);
    v("BornPoint", BornPoint);
    v("BeltContainer", BeltContainer);
    v("FallTime", FallTime);
    v("CreateTime", CreateTime);
  }
};
