#pragma once
// The snow park's claw machine: two buttons move the claw left and right, a third starts a grab.
// The claw goes down on its stretching cable, always catches one of ten little doll figures, lifts
// it and shakes, then drops it (the figure falls and is gone) or carries it to the prize chute,
// where it becomes an ordinary toy the child can drag away and keep.

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/animation_curve_asset.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class CustomActionDollMachine : public Sandbox::SandboxMonoBehaviour {
 public:
  static constexpr const char* kMoveId = "ClawMoveX";
  static constexpr const char* kMoveToEndId = "MoveToEnd";
  static constexpr const char* kDollPrefix = "Contents/P105SnowPark/Prefabs/Object/LittleDoll/Obj_P105_LittleDoll_";
  static constexpr int kDollCount = 10;

  // Settings of the template.
  engine::Ref<Sandbox::SandboxSlot> LeftButton;
  engine::Ref<Sandbox::SandboxSlot> RightButton;
  engine::Ref<Sandbox::SandboxSlot> StartButton;
  engine::Ref<engine::GameObject> GreenLight;
  engine::Ref<engine::Transform> Claw;
  engine::Ref<engine::SpriteRenderer> ClawPart01;
  engine::Ref<engine::Transform> ClawPart02;
  engine::Ref<engine::Transform> DollPos;
  engine::Ref<AnimationCurveAsset> _curve;
  engine::Ref<engine::Transform> LeftClawPart;
  engine::Ref<engine::Transform> RightClawPart;
  engine::Ref<engine::Transform> DropPos;
  float MinX = 0.0f;
  float MaxX = 0.0f;
  float MoveDis = 0.0f;
  float MaxY = 0.0f;
  float MoveSpeedX = 1.0f;
  float MoveTimeY = 1.0f;
  float ShakeTime = 0.5f;
  float RotateTime = 0.3f;
  float DropTime = 0.5f;
  int DropRate = 0;
  engine::Ref<AnimationCurveAsset> Curve1;
  engine::Ref<AnimationCurveAsset> Curve2;
  engine::Ref<AnimationCurveAsset> Curve3;

  bool BeginClaw = false;

  // The template path of figure `n` (1 to 10).
  static std::string DollPath(int n);
  // The figure of the grab running now, if any.
  Sandbox::SandboxObject* caught() const { return _doll.Get(); }

  void MoveClaw(float dis);
  engine::Routine StartClaw();

  void Awake() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V& v) {
    v("LeftButton", LeftButton);
    v("RightButton", RightButton);
    v("StartButton", StartButton);
    v("GreenLight", GreenLight);
    v("Claw", Claw);
    v("ClawPart01", ClawPart01);
    v("ClawPart02", ClawPart02);
    v("DollPos", DollPos);
    v("_curve", _curve);
    v("LeftClawPart", LeftClawPart);
    v("RightClawPart", RightClawPart);
    v("DropPos", DropPos);
    v("MinX", MinX);
    v("MaxX", MaxX);
    v("MoveDis", MoveDis);
    v("MaxY", MaxY);
    v("MoveSpeedX", MoveSpeedX);
    v("MoveTimeY", MoveTimeY);
    v("ShakeTime", ShakeTime);
    v("RotateTime", RotateTime);
    v("DropTime", DropTime);
    v("DropRate", DropRate);
    v("Curve1", Curve1);
    v("Curve2", Curve2);
    v("Curve3", Curve3);
  }

 private:
  void Play(const std::string& eventName);
  void EndGrab();

  engine::Ref<Sandbox::SandboxObject> _doll;
};
