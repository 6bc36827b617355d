#pragma once
// The component on every doll's body object (the child "Main" of its sandbox object): the doll's
// self-saving component, which hands its look to the three look savers; its two form changes
// (child and adult proportions, the human and mermaid skeletons); the sprite-mask setting of its
// sandbox object applied to its skeleton materials; its animator's parameters across a disable
// and an enable; its breathing pulse; and the list of its ragdolls that are applied now.
//
//   manager->sc.ChangeAdult(true, true);     // a potion: sound, effect, and the doll is saved
//   manager->sc.ChangeMermaid(false, true);  // the swap runs as a routine on the manager

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "dolls/doll_look_savers.h"
#include "dolls/doll_rig_parts.h"
#include "engine/anim/animator_parameter_keeper.h"
#include "engine/core/behaviour.h"
#include "engine/core/message.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite_mask_interaction.h"
#include "engine/tween/tween.h"
#include "sandbox/behaviours/characters/i_doll_wear_parts.h"
#include "sandbox/i_object_serializable.h"

class DeployersGenerator;
class NpcTFMgr;
class SpineAttachmentSwitchEx;
namespace engine {
class Animator;
class Material;
class SkeletonRenderer;
class SkeletonRenderSeparator;
}  // namespace engine
namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class NpcManager : public engine::Behaviour,
                   public Sandbox::IObjectSerializable,
                   public Sandbox::INpcManager,
                   public Sandbox::ISkeletonChanger,
                   public engine::IMessageReceiver {
 public:
  using AnimParam = engine::AnimatorParameterKeeper::AnimParam;

  static constexpr const char* kTransformSound = "P007Magic_magictransform";
  static constexpr const char* kHumanSkeletonPath = "Spines/Npc/Npc_SkeletonData.asset";
  static constexpr const char* kMermaidSkeletonPath = "Spines/Npc/Mermaid_SkeletonData.asset";
  static constexpr const char* kEffectPathStem = "Particles/Prefabs/P007Magic/P007_";

  // The form changer.
  class SkeletonChange {
   public:
    explicit SkeletonChange(NpcManager* manager);
    // Finds the parts on the manager's object and around it; the manager calls it at its creation.
    void TakeParts();

    // Child or adult proportions at once. `serialize`: asked by play (a doll that has the form
    // already only sparkles; otherwise sound, effect and a save); without it, the restore path.
    void ChangeAdult(bool isChild2Adult, bool serialize);
    // Starts the swap between the human and the mermaid skeleton as a routine on the manager; a
    // request while one runs is dropped.
    void ChangeMermaid(bool isMermaid2Human, bool serialize);
    // The effect "P007_<name>" under `parent`, moved to `worldPosition`.
    static void PlayPar(const std::string& name, engine::Transform* parent, engine::Vector3 worldPosition);

    bool isChanging = false;
    engine::Ref<DeployersGenerator> deployersGenerator;
    engine::Ref<NpcTFMgr> tfMgr;
    NpcManager* manager = nullptr;
    engine::Ref<engine::Transform> spineLayersTF;
    engine::Ref<engine::Transform> bodyPartTF;
    engine::Ref<engine::Transform> otherPartTF;
    engine::Ref<engine::Transform> allItems;
    engine::Ref<engine::Transform> particleHair;
    engine::Ref<engine::Transform> particleCloth;
    engine::Ref<engine::Transform> beChildParTF;
    engine::Ref<engine::SkeletonRenderer> sm;
    engine::Ref<engine::SkeletonRenderSeparator> srs;
    engine::Ref<IScaledBoneFollower> faceBone;
    engine::Ref<IScaledBoneFollower> wingBone;
    engine::Ref<IScaledBoneFollower> hatBone;
    engine::Ref<IScaledBoneFollower> xiongBone;
    engine::Ref<IScaledBoneFollower> handRBone;
    engine::Ref<IScaledBoneFollower> handLBone;
    engine::Ref<Sandbox::SandboxObject> obj;
    const engine::Vector2 npcScale{0.7f, 0.7f};

   private:
    engine::Routine Mermaid(bool isMermaid2Human, bool serialize);
    engine::Transform* ParParent() const;
    // Takes the worn object out of its slot and drops it beside the doll.
    void DropWorn(Sandbox::SandboxObject* worn, engine::Vector3 scale, engine::Vector2 offset, bool behind,
                  Sandbox::SandboxSlot* slot);
  };

  // The ragdolls of the doll that are applied now; whoever applies one adds it and removes it when
  // it stops it. A destroyed ragdoll reads as none.
  class RagdollNpcMgr {
   public:
    std::vector<engine::Ref<IFreeSkeletonsRagdollNpc2D>>& WorkingRagdolls() { return workingRagdolls; }
    void SetWorkingRagdolls(std::vector<engine::Ref<IFreeSkeletonsRagdollNpc2D>> list) {
      workingRagdolls = std::move(list);
    }

   private:
    std::vector<engine::Ref<IFreeSkeletonsRagdollNpc2D>> workingRagdolls;
  };

  NpcManager();
  ~NpcManager() override;

  MermaidSerialization mermaidSerialization{this};
  ClothSerialization clothSerialization{this};
  AnimatorSerialization animatorSerialization{this};
  engine::Ref<DeployersGenerator> generator;
  engine::Ref<Sandbox::SandboxSlot> slot;
  engine::Ref<Sandbox::SandboxObject> sandboxObject;
  engine::Ref<engine::Animator> anim;
  engine::AnimatorParameterKeeper parms;
  SkeletonChange sc{this};
  RagdollNpcMgr ragdollNpcMgr;
  bool isDiyDress = false;
  int diyIndex = 0;
  bool firstSetFinished = false;
  engine::Tween breathTween;

  // The template sets nothing: every part is found at creation.
  template <class V>
  void VisitFields(V&) {}

  // IObjectSerializable: the three savers in the order mermaid, cloth, animator.
  void Serialize() override;
  void Deserialize() override;
  // A restore started by Deserialize still runs.
  bool IsRestoring() const;
  // INpcManager.
  void SetIsDiyDress(bool value) override { isDiyDress = value; }
  void SetDiyIndex(int value) override { diyIndex = value; }
  // ISkeletonChanger: the form changer's.
  void ChangeAdult(bool isChild2Adult, bool serialize) override { sc.ChangeAdult(isChild2Adult, serialize); }
  void ChangeMermaid(bool isMermaid2Human, bool serialize) override { sc.ChangeMermaid(isMermaid2Human, serialize); }

  // The sprite-mask setting of the doll's sandbox object ("NpcMaskSet" carries both values).
  void NpcMaskSet(bool firstSetMask, engine::SpriteMaskInteraction interaction);
  bool ReceiveMessage(std::string_view methodName, const std::any& value) override;
  // The breathing pulse: the body's scale from its rest scale to 1.04 times it (x and y) and back,
  // 2 s each way, without end.
  void DOPlayBreathing();
  // Writes the stencil comparison and reference of the interaction into the material.
  static void WriteStencil(engine::Material* material, engine::SpriteMaskInteraction interaction);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // Saves the doll's object through the object system.
  void SaveDoll() const;
  engine::Routine MaskSetUp(bool firstSetMask, engine::SpriteMaskInteraction interaction);
  std::vector<engine::RoutineHandle> restoring_;
  engine::Vector3 restScale_ = engine::Vector3::One();
  bool restScaleTaken_ = false;
};
