#pragma once
// The salon's shampoo chair: two seats (a child's and an adult's), one doll at a time, and a tap
// that runs the water. The basin fills while the water runs and empties a few seconds after it
// stops; a doll lying in the chair under running water gets wet hair (short or long) and loses
// her hair roller and head wear. Whether the water runs is saved.

#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class ClothDeployer;

class CustomActionShampooChair : public Sandbox::SandboxMonoBehaviour,
                                 public Sandbox::ICustomActionAfterPlace,
                                 public Sandbox::IObjectSerializable {
 public:
  static constexpr const char* kTypeName = "CustomActionShampooChair";
  static constexpr const char* kProgress = "_Progress";
  static constexpr float kEmpty = 0.05f;
  static constexpr int kShortWetHair = 96;
  static constexpr int kLongWetHair = 98;

  engine::Ref<Sandbox::SandboxSlot> childSlot;
  engine::Ref<Sandbox::SandboxSlot> adultSlot;
  engine::Ref<engine::GameObject> stopcockGO;
  engine::Ref<engine::GameObject> emptyGO;
  engine::Ref<Sandbox::SandboxSlot> waterSlot;
  engine::Color liquidColor{0.55f, 0.8f, 1.0f, 0.8f};
  engine::Ref<engine::Transform> liquidTf;
  std::function<void()> onEmpty;
  std::function<void()> onNotEmpty;
  engine::Ref<engine::ParticleSystem> ps;
  engine::Ref<engine::ParticleSystem> ps2;
  float maxProgress = 0.74f;

  template <class V>
  void VisitFields(V& v) {
    v("childSlot", childSlot);
    v("adultSlot", adultSlot);
    v("stopcockGO", stopcockGO);
    v("emptyGO", emptyGO);
    v("waterSlot", waterSlot);
    v("liquidColor", liquidColor);
    v("liquidTf", liquidTf);
    v("ps", ps);
    v("ps2", ps2);
    v("maxProgress", maxProgress);
  }

  void Start() override;
  void OnDestroy() override;

  // A tap on the tap.
  void ClickWater();
  bool isOpen() const { return _isOpen; }
  float liquidProgress() const;
  engine::Material* liquidMat() const { return _liquidMat.Get(); }

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;

  // Short hair becomes the short wet style, long hair the long one; the colour stays.
  static void ChangeWetHair(ClothDeployer* cloth);
  // Tweens the material's float to `target` in `seconds` under the id; a target of kEmpty or less
  // calls onEmpty when it completes (or is killed there), a higher one onNotEmpty at once.
  void ChangeMatData(const std::string& property, float target, const std::string& tweenId, float seconds,
                     engine::Material* material);

  std::string SaveKey() const;
  void Serialize() override;
  void Deserialize() override;

 private:
  bool IsSeat(const Sandbox::SandboxSlot* slot) const;
  Sandbox::SandboxObject* SeatedDoll() const;
  void CheckLiquid();
  void LevelTo(float target, float seconds);
  void Spray(bool on);
  void ShowTap();
  void SetProgress(float value);
  void DropAtChair(Sandbox::SandboxSlot* slot);
  static void Fall(Sandbox::SandboxObject* doll);
  void Seat(engine::Ref<Sandbox::SandboxObject> doll);

  bool _isOpen = false;
  engine::Ref<engine::Material> _liquidMat;
  engine::Tween _level;
  engine::Tween _drainWait;
  engine::Tween _seating;
  int _clickId = -1;
};
