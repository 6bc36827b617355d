#pragma once
// The snowball: rolled over snow it turns, sprays snow and grows one size for every maxDragTime
// seconds of rolling, from S up to XL. Snowballs, twigs and hand-held things put on its places
// build a snowman: a smaller ball sits on a larger one, twigs hang as arms (mirrored on the other
// side), a hand-held thing is tilted. The ball's size is saved with it.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/physics2d/circle_collider2d.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p102_snow/snow_rubbing.h"

// A size is also the index of the child of "Main" that draws it.
enum class SnowballSize : int32_t { None = -1, S = 0, M = 1, L = 2, XL = 3 };

class SnowballCustomAction : public Sandbox::SandboxMonoBehaviour,
                             public Sandbox::ICustomActionContact,
                             public Sandbox::ICustomActionDrag,
                             public Sandbox::ICustomActionAfterPlace,
                             public Sandbox::IObjectSerializable,
                             public Sandbox::ICustomActionWhenDrag {
 public:
  static constexpr const char* kTypeName = "SnowballCustomAction";
  static constexpr const char* kSizeSuffix = "_snowBallSize";
  static constexpr const char* kGroundVariety = "SnowGround";
  static constexpr const char* kVariety = "Snowball";
  static constexpr const char* kMakeSnowmanParticle = "Particles/Prefabs/p102/P102_MakeSnowman.prefab";
  static constexpr const char* kSetSnowmanParticle = "Particles/Prefabs/p102/P102_SetSnowman.prefab";
  static constexpr const char* kDressUpSound = "Particle_DressUp";
  // The drawing turns back upright in this time when the drag ends.
  static constexpr float kTurnBackSeconds = 0.4f;

  // Settings of the template.
  SnowballSize size = SnowballSize::L;
  float maxDragTime = 1.5f;
  engine::Ref<engine::GameObject> dragParticleGO;
  std::string snowballDragSound;

  // The child of "Main" that draws the current size.
  engine::Transform* ActiveSnowTf() const { return activeSnowTf.Get(); }
  float dragTimeCount() const { return _dragTimeCount; }
  bool isContaining() const { return isContaining_; }
  bool isParPlaying() const { return psArray.playing(); }
  float oneDegreeDis() const { return _oneDegreeDis; }
  // "<main slot>_SnowballCustomAction_snowBallSize".
  std::string SaveKey() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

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
  void Drag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                 Sandbox::SandboxBehaviour* behaviour) override;
  void Serialize() override;
  void Deserialize() override;

  template <class V>
  void VisitFields(V& v) {
    v("size", size);
    v("maxDragTime", maxDragTime);
    v("dragParticleGO", dragParticleGO);
    v("snowballDragSound", snowballDragSound);
  }

 private:
  // Shows the child of the current size and takes its colliders and slots; after a size step it
  // also writes the saved entry.
  void UpdateSize(bool afterStep);
  void CountingCheck();
  void StopCounting();
  engine::Routine Counting();
  void CountContained();
  void KillSpriteTweens();

  engine::Ref<Sandbox::SandboxObject> obj;
  engine::Ref<Sandbox::SandboxSlot> slot;
  engine::Ref<engine::CircleCollider2D> mainCol;
  engine::Ref<engine::CircleCollider2D> circleCol;
  engine::Ref<engine::Transform> activeSnowTf;
  engine::Ref<engine::Transform> activeSnowSpriteTf;
  std::vector<engine::Ref<Sandbox::SandboxSlot>> containers;
  int containCount = 0;
  bool isContaining_ = false;
  SnowRubbing psArray;
  float _dragTimeCount = 0.0f;
  float lastFramePosX = 0.0f;
  float _oneDegreeDis = 0.0f;
  bool isContacting = false;
  bool isDragging = false;
  engine::RoutineHandle countRoutine;
};
