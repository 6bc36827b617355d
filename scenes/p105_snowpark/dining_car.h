#pragma once
// The snow park's dining car: a carousel of food icons that moves on by one place every few
// seconds or when the child taps the icon panel, indicator points that mark the food chosen, and
// a button that drops the chosen food into the serving slot, where the child can take it.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "foundation/animation_curve_asset.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class CustomActionDinningCar : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kFoodPrefix = "Contents/P105SnowPark/Prefabs/Object/Food/Food_P105_Food";
  static constexpr int kFoods = 10;
  static constexpr int kPlaces = 4;
  static constexpr float kStepSeconds = 0.5f;
  static constexpr float kSlideSeconds = 0.4f;
  static constexpr float kDropHeight = 2.0f;
  static constexpr float kDropSeconds = 0.3f;

  engine::Ref<Sandbox::SandboxSlot> iconSlot;
  engine::Ref<Sandbox::SandboxSlot> startSlot;
  engine::Ref<Sandbox::SandboxSlot> createContainer;
  std::vector<engine::Ref<engine::Transform>> iconPointTfArray;
  std::vector<engine::Ref<engine::Transform>> iconPosArray;
  std::vector<engine::Ref<engine::Transform>> iconArray;
  engine::Ref<AnimationCurveAsset> foodFallCurve;
  float timeInterval = 3.0f;
  std::string getSound = "P105SnowPark_GrabMachine_Get";
  std::string buttonSound = "UI_Button";
  std::string iconSound = "P102Ice_Change";
  engine::Ref<engine::GameObject> pressGO;

  bool isMoving = false;
  float timeCount = 0.0f;
  engine::Tween upTween;

  template <class V>
  void VisitFields(V& v) {
    v("iconSlot", iconSlot);
    v("startSlot", startSlot);
    v("createContainer", createContainer);
    v("iconPointTfArray", iconPointTfArray);
    v("iconPosArray", iconPosArray);
    v("iconArray", iconArray);
    v("foodFallCurve", foodFallCurve);
    v("timeInterval", timeInterval);
    v("getSound", getSound);
    v("buttonSound", buttonSound);
    v("iconSound", iconSound);
    v("pressGO", pressGO);
  }

  static std::string FoodPath(int n);
  // The first hidden child of the icon panel, or -1 when every child is shown.
  int foodIndex() const;
  // One carousel step; nothing while a step runs.
  void ClickIcon();
  // The icon panel's tap.
  void TapIcons();
  // The dispense button's tap: answers the new food, or none.
  Sandbox::SandboxObject* Dispense();

  void Start() override;
  void Update() override;
};
