#pragma once
// A pair of skis (or an adult doll, pet or animal the slope gave this component): handed a run by
// the ski slope, it follows the rest of its track, tilting with it, twice as fast in the slope's
// fast zones, with a snow spray and a skiing sound; an adult doll on board goes limp and does a
// show at the bottom. Picked up, the run stops and the skis level; stickers stuck on them sparkle.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/tween/tween.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"

class SkiProps : public Sandbox::SandboxMonoBehaviour,
                 public Sandbox::ICustomActionDrag,
                 public Sandbox::ICustomActionAfterPlace,
                 public Sandbox::ICustomActionContact,
                 public IPrefabRequiredAssets {
 public:
  static constexpr const char* kStickerParticle = "Particles/Prefabs/p105/P105_Sticker.prefab";
  static constexpr const char* kSprayParticle = "Particles/Prefabs/p105/P105_SkisS.prefab";
  static constexpr const char* kSkiingSound = "P105SnowPark_Skiing";

  engine::Ref<Sandbox::SandboxObject> sandboxObject;
  engine::Ref<Sandbox::SandboxObject> currentadult;
  bool canSkiing = false;
  float moveSpeed = 0.0f;
  std::vector<engine::Vector3> trackPoints;
  std::vector<engine::Vector3> poins;
  engine::Ref<engine::GameObject> PartObj;
  engine::Tween CurrentTween;
  float CurrentSpeed = 1.0f;
  float MadeInHeavenSpeed = 2.0f;

  void StartSkiing(const std::vector<engine::Vector3>& track, float speed);
  // The run stops: no spray, no tween, the skis level.
  void StopRun();

  void GetRequiredAssets(std::vector<std::string>& assets) override;

  void StartCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                           Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
  void EnterCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {
    StopRun();
  }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  template <class V>
  void VisitFields(V&) {}

 private:
  void BeginRun();
  void Tilt();
  void FastZones();
  void EndRun();
  void GoLimp(Sandbox::SandboxObject* doll);
  void StopRagdoll(Sandbox::SandboxObject* doll);
};
