#pragma once
// The doll and pet picker of a sandbox page: a carriage that drives in from the side carrying two
// in-scene lists, one of the dolls and one of the pets that are not in the current page. A tab
// per list switches between them, arrows show whether the shown list scrolls further, and the
// close button or a tap on an empty part of the scene drives the carriage away.
//
// The page creates it from kTemplatePath and fills its lists with InitHumanAndPetList; the
// NpcListOpenChangedCommand opens and closes it. The touch and click gates of the views and the
// carriage's skeletal animation live in higher folders and come in through SandboxScrollListNpcHooks
// and ISandboxSkeletonAnimation.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/arch/i_unregister.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class RectTransform;
class ScrollRect;
class SpriteRenderer;
class Transform;
}  // namespace engine

struct ClickBlankEvent;
struct NpcListOpenChangedEvent;

namespace Sandbox {

class SandboxObject;

// The carriage's skeletal animation, filled by the skeleton runtime (a fake in tests).
class ISandboxSkeletonAnimation {
 public:
  virtual ~ISandboxSkeletonAnimation() = default;
  virtual void SetAnimation(int track, const std::string& name, bool loop) = 0;
  // Every track back to the empty animation.
  virtual void SetEmptyAnimations() = 0;
};

// What the picker needs of the views' touch input and click gate, which live in a higher folder:
// the scene flow fills these at start-up. Unset, nothing is tappable and clicks are always allowed.
struct SandboxScrollListNpcHooks {
  // Calls `onTap` whenever the object is tapped (a touch that ends as a click).
  static inline std::function<void(engine::GameObject* target, std::function<void()> onTap)> addTap;
  static inline std::function<bool()> canClick;
  // A lock of all clicks, held while the answer lives: dropping it lets clicks through again.
  static inline std::function<std::shared_ptr<const void>()> lockClicks;
};

class SandboxScrollListNpc : public SandboxMonoBehaviour, public IPrefabRequiredAssets {
 public:
  static constexpr const char* kTemplatePath = "Contents/Common/Prefabs/SandboxScrollListNpc.prefab";
  static constexpr const char* kFadeInParticlePath = "Particles/Prefabs/Common/UI/UIObjectIn.prefab";
  // The tween id of the carriage's drive.
  static constexpr const char* kDriveId = "scrollcarriage";

  // The picker of the current page, or none.
  static SandboxScrollListNpc* instance();
  // True from the end of the opening drive until the closing starts.
  static bool isNpcListOpened() { return s_isNpcListOpened; }

  // The carriage's width on a screen of this aspect (width / height): 19.2 at 16:9.
  static float CarriageWidth(float aspect);

  // Fills the doll list and the pet list from the saved records: those not in the current page and
  // not in a doll's hands, by ascending ListPriority (equal priorities keep the records' order).
  void InitHumanAndPetList();
  // Selects the tab of this name; with playSound "UI_ListChange" plays for every tab that changes.
  void SwitchButton(const std::string& name, bool playSound);
  // Shows the container of this name and parks the others out of sight.
  void SwitchContainer(const std::string& name);
  // Shows or hides the arrows for a scroll view and its rectangle.
  void ChangeArrowState(engine::ScrollRect* scroll, engine::RectTransform* view);
  // Fits the carriage's parts to a screen of this aspect.
  void FitToScreen(float aspect);
  const std::string& currentListName() const { return _currentListName; }
  engine::Tween driveTween() const { return _drive; }

  void GetRequiredAssets(std::vector<std::string>& assets) override;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Set in the object template.
  engine::Ref<engine::Transform> viewNode;
  engine::Ref<engine::Transform> buttonNode;
  engine::Ref<engine::Transform> containerNode;
  engine::Ref<engine::Transform> closeTrans;
  engine::Ref<engine::Transform> CommonMask;
  engine::Ref<engine::GameObject> BG;
  engine::Ref<engine::Transform> Wheel1;
  engine::Ref<engine::Transform> Wheel2;
  engine::Ref<engine::RectTransform> MiddlePoint;
  engine::Ref<engine::SpriteRenderer> bg2;
  engine::Ref<engine::SpriteRenderer> bg5;
  engine::Ref<engine::RectTransform> NPCScrollView;
  engine::Ref<engine::RectTransform> PetScrollView;
  engine::Ref<engine::GameObject> LeftArrow;
  engine::Ref<engine::GameObject> RightArrow;
  // The object carrying the carriage's ISandboxSkeletonAnimation.
  engine::Ref<engine::GameObject> Carriage;
  float bg1offset = 0.0f;
  float bg2offset = 0.0f;
  float ScrollViewoffset = 0.0f;
  float Maskoffset = 0.0f;
  float ParticalDispeardelay = 0.0f;

  template <class V>
  void VisitFields(V& v) {
    v("viewNode", viewNode);
    v("buttonNode", buttonNode);
    v("containerNode", containerNode);
    v("closeTrans", closeTrans);
    v("CommonMask", CommonMask);
    v("BG", BG);
    v("Wheel1", Wheel1);
    v("Wheel2", Wheel2);
    v("MiddlePoint", MiddlePoint);
    v("bg2", bg2);
    v("bg5", bg5);
    v("NPCScrollView", NPCScrollView);
    v("PetScrollView", PetScrollView);
    v("LeftArrow", LeftArrow);
    v("RightArrow", RightArrow);
    v("Carriage", Carriage);
    v("bg1offset", bg1offset);
    v("bg2offset", bg2offset);
    v("ScrollViewoffset", ScrollViewoffset);
    v("Maskoffset", Maskoffset);
    v("ParticalDispeardelay", ParticalDispeardelay);
  }

 private:
  void OnNpcListOpenChanged(const NpcListOpenChangedEvent& e);
  void OnClickBlank(const ClickBlankEvent& e);
  void OnTabTapped(const std::string& name);
  void OnCloseTapped();
  // Drives the carriage to a local position over `seconds`, clicks blocked, then runs `done`.
  void ScrollCarriagePerform(engine::Vector3 target, float seconds, std::function<void()> done);
  // Bounces the button down to 0.8 and back, its collider off meanwhile, then runs `then`.
  void PlayQAni(engine::Transform* button, std::function<void()> then);
  engine::Routine ShowParticles(engine::Ref<engine::Transform> container);
  ISandboxSkeletonAnimation* carriageAnimation() const;
  engine::GameObject* closeButton() const;

  static inline bool s_isNpcListOpened = false;
  engine::arch::IUnRegister _openRegistration;
  engine::arch::IUnRegister _blankRegistration;
  engine::Ref<engine::ScrollRect> scrollRect1;
  engine::Ref<engine::ScrollRect> scrollRect2;
  engine::GameObject* FadeInPar = nullptr;
  std::string _currentListName;
  engine::Tween _drive;
  // The click locks held while the carriage drives and while the close button bounces.
  std::shared_ptr<const void> _driveLock;
  std::shared_ptr<const void> _closeLock;
  engine::Tween _bounce;
};

}  // namespace Sandbox
