#pragma once
// The snow shovel: rubbed over the snow ground it throws snow, and every maxDragTime seconds of
// steady rubbing it makes a snowball under itself that drops to the ground, until the page has as
// many live snowballs as the shovel's cap; from then on it only throws snow.

#include <string>
#include <vector>

#include "effects/triggers/play_skeleton_animation_on_enable.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "scenes/p102_snow/snow_rubbing.h"
#include "scenes/shared/snowball_counters.h"

class SnowToolCustomAction : public Sandbox::SandboxMonoBehaviour,
                             public Sandbox::ICustomActionContact,
                             public Sandbox::ICustomActionDrag,
                             public IPrefabRequiredAssets {
 public:
  static constexpr const char* kTypeName = "SnowToolCustomAction";
  static constexpr const char* kSnowballPath = "Contents/P102Snow/Prefabs/Object/Snowball_P102.prefab";

  // The live snowballs of the snow pages, kept in the toy kit where every snow page's balls reach
  // them; the shovel enforces their caps.
  static inline int& CurrentSnowBallCount = SnowballCounters::CurrentSnowBallCount;
  static inline int& CurrentSnowBallCountSpecial1 = SnowballCounters::CurrentSnowBallCountSpecial1;

  // Settings of the template.
  int MaxSnowBallCount = 20;
  int MaxSnowBallCountSpecial1 = 20;
  float maxDragTime = 1.5f;
  engine::Ref<engine::GameObject> dragParticleGO;
  std::string createSnowballSound;
  std::string SnowBallPath = kSnowballPath;
  engine::Ref<PlaySkeletonAnimationOnEnable> SpineTras;

  float dragTimeCount() const { return _dragTimeCount; }
  bool isParPlaying() const { return psArray.playing(); }

  void Awake() override;
  void Start() override;

  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                              Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                           Sandbox::SandboxBehaviour* behaviour) override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  template <class V>
  void VisitFields(V& v) {
    v("MaxSnowBallCount", MaxSnowBallCount);
    v("MaxSnowBallCountSpecial1", MaxSnowBallCountSpecial1);
    v("maxDragTime", maxDragTime);
    v("dragParticleGO", dragParticleGO);
    v("createSnowballSound", createSnowballSound);
    v("SnowBallPath", SnowBallPath);
    v("SpineTras", SpineTras);
  }

 private:
  void StateCheck();
  void StopRubbing();
  void StopSnow();
  engine::Routine Rubbing();
  void CreateSnowball(float x, float y);

  engine::Ref<Sandbox::SandboxObject> obj;
  bool isContacting = false;
  bool isDragging = false;
  float _dragTimeCount = 0.0f;
  engine::RoutineHandle dragCountCor;
  SnowRubbing psArray;
  engine::Ref<engine::Transform> SnowGround;
};
