#pragma once
// A pet: an egg that hatches after four taps into a child, which grows into an adult by the
// experience of what it eats and drinks. Owns the current grade's skeleton, the grade's drag
// offset, sounds, main-collider size and decoration placements, and saves grade and experience
// in the pet's record.

#include <optional>
#include <string>
#include <vector>

#include "config/pet_info_template.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/skeleton/skeleton_animator.h"
#include "sandbox/sandbox_slot.h"
#include "pets/pet_exp_ui.h"
#include "sandbox/behaviours/characters/i_pet_base.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object_configs.h"

namespace engine {
class Animator;
class BoxCollider2D;
}  // namespace engine

namespace QVLibraryUnityDynamicTexture {
class DynamicTexture;
}

namespace Sandbox {
class SandboxObject;
class SandboxSlot;
}  // namespace Sandbox

class PetState;
class SpineAttachmentSwitchEx;

class PetBase : public Sandbox::SandboxMonoBehaviour,
                public Sandbox::IObjectSerializable,
                public IPrefabRequiredAssets,
                public Sandbox::IPetBase {
 public:
  using PetGrade = Sandbox::PetGrade;
  using DragSound = Sandbox::SandboxObjectConfigs::DragSound;
  using FallSound = Sandbox::SandboxObjectConfigs::FallSound;

  // The pet's own sounds, per grade.
  struct BehaviourConfigSound {
    DragSound eggDragSound = DragSound::Common_Drag_01;
    FallSound eggFallSound = FallSound::Common_FallIn_01;
    DragSound dragSound = DragSound::Common_Drag_01;
    FallSound fallSound = FallSound::Common_FallIn_01;
    std::string customAnimalSound;

    template <class V>
    void VisitFields(V& v) {
      v("eggDragSound", eggDragSound);
      v("eggFallSound", eggFallSound);
      v("dragSound", dragSound);
      v("fallSound", fallSound);
      v("customAnimalSound", customAnimalSound);
    }
  };

  static constexpr const char* kEggPrefab = "Contents/P006PetRoom/Prefabs/Pet/Egg.prefab";
  static constexpr const char* kEggTextureRoot = "Contents/P006PetRoom/Textures/Egg/";
  static constexpr const char* kBreakEggEffect = "Particles/Prefabs/P006PetRoom/P006_BreakEgg.prefab";
  static constexpr const char* kBornEffect = "Particles/Prefabs/P006PetRoom/P006_Born.prefab";
  static constexpr const char* kGrownEffectSmall = "Particles/Prefabs/P006PetRoom/P006_Grown_001.prefab";
  static constexpr const char* kGrownEffectLarge = "Particles/Prefabs/P006PetRoom/P006_Grown_002.prefab";

  // IPetBase.
  std::string petKey() const override { return _petKey; }
  PetGrade petGrade() const override { return _petGrade; }
  Sandbox::PetState PetCurrentState() const override;

  // Stores the grade and saves the pet.
  void SetPetGrade(PetGrade grade);
  void SavePetInfo();
  ::PetState* PetState() const { return _petState.Get(); }
  const PetInfoTemplate& PetInfo() const { return _petInfo; }
  int petExp() const { return _petExp; }
  // The animator of the current grade's skeleton.
  engine::Animator* PetAnimator() const;
  SpineAttachmentSwitchEx* PetAttachmentSwitch() const;
  engine::SkeletonAnimator* CurrentSkeleton() const;
  engine::Vector2 OffsetParticle() const;
  // The pet's position raised by half the height of the "Main" collider.
  engine::Vector3 PetCenter() const;
  // A blocked pet's main collider is off, so its main slot receives no touches.
  void SetBlock(bool block);
  void ChangeSkin(const std::string& slotName, QVLibraryUnityDynamicTexture::DynamicTexture* dyTex, bool refresh);
  void UpdateSkeleton();
  void UpdateMainSlotCollider();
  void UpdateBoneFollowers(engine::SkeletonAnimator* skeleton);
  void UpdateDress();
  engine::Routine Init();
  engine::Routine DoEat();
  engine::Routine DoClickPet();
  // A drink worth `exp` reached a child's mouth.
  void DoRealEat(int exp);
  void GrowUpCallFunc(bool growUp, int v);
  void OnPetLiseClose(bool userInfo);
  // The tween id of the drink's count-up: "petdrink" and the pet object's hash code.
  std::string DrinkTweenId() const;
  // The keys of the two saved entries.
  std::string GradeKey() const;
  std::string ExpKey() const;
  // Where the pet's routines run: the scene's world, so that they outlive the pet's own object.
  engine::Behaviour* Host();
  Sandbox::SandboxObject* sandboxObject() const { return _sandboxObject.Get(); }

  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  std::string _petKey;
  int _petExp = 0;
  PetGrade _petGrade = PetGrade::Egg;
  engine::Ref<PetExpUI> petExpUI;
  // Toolkit bone followers, pointed at each new grade's skeleton.
  std::vector<engine::Ref<engine::Behaviour>> scaledBoneFollowers;
  engine::Vector2 offsetParticleEgg;
  engine::Vector2 offsetParticleKid;
  engine::Vector2 offsetParticleGrown;
  engine::Ref<engine::SkeletonAnimator> eggSkeleton;
  engine::Ref<engine::SkeletonAnimator> childSkeleton;
  engine::Ref<engine::SkeletonAnimator> adultSkeleton;
  int updateExp = 0;
  int eggClickCount = 0;
  int foodExp = 0;
  std::string key;
  bool idleShowEnable = true;
  std::vector<std::string> _podiumNames;
  bool isUsePetUniqueSound = false;
  BehaviourConfigSound sound;
  std::vector<engine::Ref<Sandbox::SandboxSlot>> dressSlot;

  template <class V>
  void VisitFields(V& v) {
    v("petKey", _petKey);
    v("_petExp", _petExp);
    v("_petGrade", _petGrade);
    v("petExpUI", petExpUI);
    v("scaledBoneFollowers", scaledBoneFollowers);
    v("offsetParticleEgg", offsetParticleEgg);
    v("offsetParticleKid", offsetParticleKid);
    v("offsetParticleGrown", offsetParticleGrown);
    v("idleShowEnable", idleShowEnable);
    v("_podiumNames", _podiumNames);
    v("isUsePetUniqueSound", isUsePetUniqueSound);
    v("sound", sound);
    v("dressSlot", dressSlot);
  }

 private:
  void LookUpPetInfo();
  void OnClick();
  // Builds a grade's skeleton under "Main/<node>" and removes the other grades' skeletons.
  engine::SkeletonAnimator* BuildSkeleton(const std::string& path, const char* node, int offsetIndex);
  void DestroySkeleton(engine::Ref<engine::SkeletonAnimator>& skeleton);
  void SetDragOffset(int offsetIndex);
  void PlayEffect(const std::string& path);
  engine::Transform* SoundsAnchor() const;
  void TrackGetNpc(int grade);

  engine::Ref<::PetState> _petState;
  PetInfoTemplate _petInfo;
  engine::Ref<engine::BoxCollider2D> _mainColl;
  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  engine::RoutineHandle _clickCor;
  engine::RoutineHandle eatCor;
  engine::RoutineHandle _initCor;
  bool _initialised = false;
  bool _hasClickCor = false;
  int _clickListener = 0;
};
