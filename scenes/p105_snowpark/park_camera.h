#pragma once
// The snow park's small toys: the park camera that takes a photo of the scene when tapped and
// drops the photo in front of it, the photo plate that draws its lower pictures in front, the
// magazine that opens the travel magazine on its page, and the special snowballs the snow shovel
// counts.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "painting/tools/camera_snapshot.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "state/page_number.h"

class UIPopupMagazinePop;

class CustomActionP105Camera : public Sandbox::SandboxMonoBehaviour, public IPrefabRequiredAssets {
 public:
  static constexpr const char* kPhotoPath = "Contents/P105SnowPark/Prefabs/Object/Obj_P105_Photo.prefab";
  static constexpr const char* kParticlePath = "Particles/Prefabs/P004Garden/P004_Carmera.prefab";
  static constexpr const char* kFolder = "P105";
  static constexpr float kJumpSeconds = 0.2f;
  static constexpr float kUnlockSeconds = 0.5f;

  engine::Ref<CameraSnapshot> snapshot;
  engine::Vector2 offset;
  std::string soundEventName;

  template <class V>
  void VisitFields(V& v) {
    v("snapshot", snapshot);
    v("offset", offset);
    v("soundEventName", soundEventName);
  }

  // The camera's tap: a photo, the shutter sound and the flash.
  void TakePhoto();
  // True from a tap until 0.5 s after its photo has landed.
  bool locked() const { return _locked; }
  // The photos this camera made, the last one last.
  const std::vector<engine::Ref<Sandbox::SandboxObject>>& photos() const { return _photos; }
  const std::string& basePath() const { return _basePath; }

  void GetRequiredAssets(std::vector<std::string>& assets) override;
  void Start() override;

 private:
  engine::Routine PhotoRoutine();
  void Lock(bool on);

  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  std::string _basePath;
  bool _locked = false;
  std::vector<engine::Ref<Sandbox::SandboxObject>> _photos;
};

class CustomActionPhotoPlate : public Sandbox::SandboxMonoBehaviour {
 public:
  engine::Ref<engine::Transform> platesTf;
  engine::Ref<Sandbox::SandboxSlot> container;

  template <class V>
  void VisitFields(V& v) {
    v("platesTf", platesTf);
    v("container", container);
  }

  // The drawing order of a picture whose bottom lies at the place ratio `r` of the plate's slot:
  // 101 below the slot, 1 at or above its top.
  static int OrderAt(float r);
  // Orders every picture of the plate, each child's own children before the child.
  void Sort();
  void Start() override { Sort(); }
};

class CustomActionSceneMagazine : public Sandbox::SandboxMonoBehaviour {
 public:
  engine::Ref<Sandbox::SandboxSlot> mainSlot;
  PageNumber pageNumber = PageNumber::P000;
  std::string popupSound = "CommonUI_Popup";

  template <class V>
  void VisitFields(V& v) {
    v("mainSlot", mainSlot);
    v("pageNumber", pageNumber);
    v("popupSound", popupSound);
  }

  void Open();
  void Start() override;

 private:
  // The magazine keeps its popup's controller: the popup's buttons answer only while it lives.
  std::shared_ptr<UIPopupMagazinePop> _popup;
};

class CustomActionSpecialSnowBall : public Sandbox::SandboxMonoBehaviour {
 public:
  template <class V>
  void VisitFields(V&) {}

  void Awake() override;
  void OnDestroy() override;
};
