#pragma once
// The cloth workshop's sewing machine. A piece of cloth held over its sewing slot wiggles, its
// pattern shows under the needle and the machine sews; when the sewing has run to its end a gift
// made from that cloth drops into the output slot. Each cloth has its own ordered list of gifts:
// its first sewing gives the first, the next the second, and the last one again and again. A
// thread spool held over the slot changes the thread's picture and tints it. How far each list has
// come is kept with the machine as the history of the gifts made.

#include <string>
#include <vector>

#include "dolls/spine_attachment_switch_ex.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/mesh_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/tween/sequence.h"
#include "foundation/animation_curve_asset.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class CustomActionSew : public Sandbox::SandboxMonoBehaviour, public Sandbox::IObjectSerializable, public IPrefabRequiredAssets {
 public:
  // One cloth's gifts in the order they are given.
  struct ClothInfo {
    std::string clothIndex;
    std::vector<std::string> giftPathList;

    template <class V>
    void VisitFields(V& v) {
      v("clothIndex", clothIndex);
      v("giftPathList", giftPathList);
    }
  };

  static constexpr const char* kClassName = "CustomActionSew";
  static constexpr const char* kVariety = "PackingTable";
  static constexpr const char* kSewSlotName = "Sew";
  static constexpr const char* kSewSound = "P152Cloth_Sew";
  static constexpr const char* kGiftSound = "P151Market_Finish";
  static constexpr const char* kGiftParticle = "Particles/Prefabs/p152/P152_TuftingProduct.prefab";
  static constexpr const char* kThreadShader = "OSTREL/URP/Lit/2D/Sprite-Lit-HSLpure";
  const std::string animationName = "aniPlay";
  const std::string xian1Slot = "xian1";
  const std::string xian2Slot = "xian2";
  const std::string clothSlot = "Cloth";
  const std::string threadSlot = "Obj_P152_Thread";
  const std::string clothPathPrefix = "Contents/P152Cloth/Texture/Object/Obj_P152_Cloth";
  const std::string clothPathSuffix = "_002.dyn";
  const std::string threadPathPrefix = "Contents/P152Cloth/Texture/Object/Obj_P152_Thread";

  // Settings of the template.
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  engine::Ref<Sandbox::SandboxSlot> container2;
  engine::Ref<Sandbox::SandboxSlot> sewSlot;
  engine::Ref<engine::GameObject> clothGO;
  engine::Ref<AnimationCurveAsset> sewClickCurve;
  engine::Ref<SpineAttachmentSwitchEx> attachmentSwitchEx;
  std::vector<engine::Ref<engine::MeshRenderer>> xianMRs;
  std::string xian1;
  std::string xian2;
  std::vector<ClothInfo> clothInfoList;
  engine::Vector2 offset;

  std::string droppedGift;
  std::string lastDroppedGift;

  std::string ClothPath(int n) const;
  std::string ThreadPath(int n) const;
  // The saved entry: the main slot's name, "_", the class name and "_droppedGift".
  std::string HistoryKey() const;

  void Start() override;
  void OnDestroy() override;
  void ChangeClothDyn(int n);
  void ChangeThreadDyn(int n, const engine::Color& colour);
  void PlaySpineAnimation(int n);
  void CreateGift(int n);
  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;

  bool isSewing() const { return _sewingRun != 0; }

  template <class V>
  void VisitFields(V& v) {
    v("skeletonAnimation", skeletonAnimation);
    v("container2", container2);
    v("sewSlot", sewSlot);
    v("clothGO", clothGO);
    v("sewClickCurve", sewClickCurve);
    v("attachmentSwitchEx", attachmentSwitchEx);
    v("xianMRs", xianMRs);
    v("xian1", xian1);
    v("xian2", xian2);
    v("clothInfoList", clothInfoList);
    v("offset", offset);
  }

 private:
  engine::Routine StartRoutine();
  void Bounce();
  void ShowOnSlot(const std::string& slot, const std::string& picture);

  engine::Ref<Sandbox::SandboxObject> sandboxObject;
  // The gifts made since the last save, by index, in order.
  std::vector<int> _unsavedGifts;
  // The sewing run whose end makes the gift; 0 while the machine stands.
  int _sewingRun = 0;
  int _runs = 0;
  int _clickListener = 0;
};

// The number written right after `word` in the name; -1 without one.
int NumberAfter(const std::string& name, const std::string& word);

class CustomActionAfterContactCloth : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionContact {
 public:
  int index = -1;
  float clothTweenDur = 0.2f;
  float degrees = 25.0f;

  void Start() override;
  void OnDestroy() override;
  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  template <class V>
  void VisitFields(V& v) {
    v("clothTweenDur", clothTweenDur);
    v("degrees", degrees);
  }

 private:
  engine::Sequence clothTween;
};

class CustomActionAfterContactThread : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionContact {
 public:
  engine::Color color{1, 1, 1, 1};
  int index = -1;

  void Start() override;
  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}

  template <class V>
  void VisitFields(V& v) {
    v("color", color);
  }
};
