#pragma once
// The salon's photo booth: eight buttons choose one of ten backgrounds, one of twelve frames, one
// of eight colour filters (0 unfiltered) and one of three photo sizes, drop stickers on the stage
// and take the photo: the stage is shot by the booth's own camera, written as a new PNG of the
// folder "P154", and a photo object with the chosen frame, filter and size drops into the output
// slot. The four choices are saved with the booth; each button's routine locks all eight until it
// ends. While idle the frame cord wiggles every few seconds as a hint.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "painting/tools/camera_snapshot.h"
#include "sandbox/i_object_serializable.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class CustomActionPhotoBooth : public Sandbox::SandboxMonoBehaviour,
                               public Sandbox::IObjectSerializable,
                               public IPrefabRequiredAssets {
 public:
  static constexpr const char* kTypeName = "CustomActionPhotoBooth";
  static constexpr const char* kFolder = "P154";
  static constexpr int kBackgrounds = 10;
  static constexpr int kFrames = 12;
  static constexpr int kFilters = 8;
  static constexpr int kStickerKinds = 23;
  static constexpr int kMaxStickers = 50;
  static constexpr const char* kBackground = "Contents/P154Hair/Texture/Build/Bu_P154_PhotoBg_{:03d}.dyn";
  static constexpr const char* kFrameCord = "Contents/P154Hair/Texture/Build/Bu_P154_PhotoFrameCord_{:03d}.dyn";
  static constexpr const char* kFrame = "Contents/P154Hair/Texture/Build/Bu_P154_PhotoFrame_{:03d}.dyn";
  static constexpr const char* kFilterIcon = "Contents/P154Hair/Texture/Build/Bu_P154_PhotoBoothBtn_001_006_icon{:03d}.dyn";
  static constexpr const char* kSticker = "Contents/P154Hair/Prefabs/Object/PhotoSticker/Bu_P154_PhotoSticker_{:03d}.prefab";
  static constexpr const char* kPhotoPath = "Contents/P154Hair/Prefabs/Object/Obj_P154_Photo.prefab";
  static constexpr const char* kChangeFrameParticle = "Particles/Prefabs/p154/P154_ChangeFrame.prefab";
  static constexpr const char* kPhotoParticle = "Particles/Prefabs/p154/P154_Photo.prefab";
  static constexpr const char* kGetPhotoParticle = "Particles/Prefabs/p154/P154_GetPhoto.prefab";
  static constexpr const char* kShakeId = "ChangePhotoFrameShake";

  // The buttons, as `Buttons` lists them.
  enum Button : int { PreviousBg = 0, NextBg, FrameCord, Sticker, Filter, Camera, Larger, Smaller, kButtons };

  int BGindex = 1;
  int Frameindex = 1;
  int Filterindex = 0;
  int Scaleindex = 1;
  float ShakeDuration = 3.0f;
  float ShakeTime = 0.0f;
  bool CanShake = false;
  engine::Ref<Sandbox::SandboxSlot> Container;
  engine::Ref<Sandbox::SandboxSlot> PhotoContainer;
  engine::Ref<Sandbox::SandboxSlot> DecoContainer;
  std::vector<engine::Ref<Sandbox::SandboxSlot>> Buttons;
  engine::Ref<engine::BoxCollider2D> DecoCollider;
  engine::Ref<Sandbox::SandboxObject> _sandobj;
  engine::Ref<engine::SpriteRenderer> BG;
  engine::Ref<engine::SpriteRenderer> Frame;
  engine::Ref<CameraSnapshot> SnapshotCamera;
  std::array<float, 3> Scales{0.7f, 1.0f, 1.2f};
  bool test = false;
  std::string contextSwitchSound = "P154Hair_ContextSwitch";
  std::string frameUpSound = "P154Hair_FrameUp";
  std::string frameDownSound = "P154Hair_FrameDown";
  std::string cameraPhotographySound = "P154Hair_CameraPhotography";
  std::string changeFilterSound = "P154Hair_ContextSwitch";
  std::string wrongSound = "P154Hair_Wrong";

  template <class V>
  void VisitFields(V& v) {
    v("BGindex", BGindex);
    v("Frameindex", Frameindex);
    v("Filterindex", Filterindex);
    v("Scaleindex", Scaleindex);
    v("ShakeDuration", ShakeDuration);
    v("Container", Container);
    v("PhotoContainer", PhotoContainer);
    v("DecoContainer", DecoContainer);
    v("Buttons", Buttons);
    v("DecoCollider", DecoCollider);
    v("_sandobj", _sandobj);
    v("BG", BG);
    v("Frame", Frame);
    v("SnapshotCamera", SnapshotCamera);
    v("test", test);
    v("contextSwitchSound", contextSwitchSound);
    v("frameUpSound", frameUpSound);
    v("frameDownSound", frameDownSound);
    v("cameraPhotographySound", cameraPhotographySound);
    v("changeFilterSound", changeFilterSound);
    v("wrongSound", wrongSound);
  }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // A click on button `index`: starts its routine unless the buttons are locked.
  void Press(int index);
  // True while a button routine runs.
  bool Blocked() const;
  // The photos this booth made in this visit, oldest first.
  const std::vector<engine::Ref<Sandbox::SandboxObject>>& photos() const { return _photos; }
  // The key of a saved entry: the booth's name, "_", the type name and the suffix.
  std::string SaveKey(const char* suffix) const;

  void Serialize() override;
  void Deserialize() override;
  void GetRequiredAssets(std::vector<std::string>& assets) override;
  // The pictures of the four choices.
  void InitState();

 private:
  engine::Routine ChangeBg(int step, engine::Ref<Sandbox::SandboxSlot> slot);
  engine::Routine ChangeFrame(engine::Ref<Sandbox::SandboxSlot> slot);
  engine::Routine ChangeFilterFuc(engine::Ref<Sandbox::SandboxSlot> slot);
  engine::Routine ChangeScaleFuc(engine::Ref<Sandbox::SandboxSlot> slot, int step);
  engine::Routine CreateDecoFuc(engine::Ref<Sandbox::SandboxSlot> slot);
  engine::Routine TakePhotoFunc(engine::Ref<Sandbox::SandboxSlot> slot);
  engine::Routine ChangePhotoFramenShake();

  void BlockButton(bool on);
  void ChangeChildState(Sandbox::SandboxSlot* slot);
  void ButtonShake(engine::Transform* button);
  void ReportCode(int code);
  void Save();
  void PlaySound(const std::string& eventName);
  void PlayParticle(const char* path, engine::Transform* at);
  void StopHint();
  Sandbox::SandboxSlot* ButtonAt(int index) const;
  engine::Transform* Cord() const;
  void MakeSticker();
  void MakePhoto(const std::string& key, int frame, int filter, int scale);

  std::vector<int> _clickIds;
  engine::RoutineHandle _hint;
  std::vector<engine::Ref<Sandbox::SandboxObject>> _photos;
};
