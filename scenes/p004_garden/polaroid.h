#pragma once
// The garden's instant camera, which takes a picture of the scene when tapped and drops a photo
// that shows it, and the photo frame, which shows the picture of the photo put into it.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/sprite_renderer.h"
#include "painting/tools/camera_snapshot.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/i_prefab_required_assets.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace P004 {

class CustomActionPolaroid : public Sandbox::SandboxMonoBehaviour, public IPrefabRequiredAssets {
 public:
  static constexpr const char* kPhotoPath = "Contents/P004Garden/Prefabs/Object/Obj_P004_Photo.prefab";
  static constexpr const char* kParticlePath = "Particles/Prefabs/P004Garden/P004_Carmera.prefab";
  static constexpr const char* kFolder = "P004";
  static constexpr const char* kMainCamera = "MainCamera";
  static constexpr float kUnlockSeconds = 0.5f;

  std::string soundEventName;

  template <class V>
  void VisitFields(V& v) {
    v("soundEventName", soundEventName);
  }

  // The camera's tap: a photo, the shutter sound and the flash; nothing while a photo is under way.
  void TakePhoto();
  // True from a tap until 0.5 s after its photo has fallen.
  bool locked() const { return _locked; }
  // The photos this camera made, the last one last.
  const std::vector<engine::Ref<Sandbox::SandboxObject>>& photos() const { return _photos; }
  const std::string& basePath() const { return _basePath; }

  void GetRequiredAssets(std::vector<std::string>& assets) override;
  void Start() override;

 private:
  engine::Routine PhotoRoutine();

  engine::Ref<Sandbox::SandboxObject> _sandboxObject;
  engine::Ref<CameraSnapshot> _snapshot;
  std::string _basePath;
  bool _locked = false;
  std::vector<engine::Ref<Sandbox::SandboxObject>> _photos;
};

class CustomActionPhotoFrame : public Sandbox::SandboxMonoBehaviour, public Sandbox::ICustomActionAfterPlace {
 public:
  static constexpr const char* kContainer = "Container";
  static constexpr const char* kParticlePath = "Particles/Prefabs/P006PetRoom/P006_ChangePic.prefab";
  static constexpr const char* kSound = "Particle_DressUp";
  // The frame reads every photo's picture from the garden's folder.
  static constexpr const char* kFolder = "P004";

  engine::Ref<Sandbox::SandboxSlot> container;
  engine::Ref<engine::SpriteRenderer> photoSp;
  float pWidth = 44.0f;
  float pHeight = 32.0f;

  template <class V>
  void VisitFields(V& v) {
    v("container", container);
    v("photoSp", photoSp);
    v("pWidth", pWidth);
    v("pHeight", pHeight);
  }

  // Shows the placed photo's picture in the frame's window, pushing out the photo it held.
  void CheckReplacePhoto(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour);

  void StartCustomActionAfterPlace(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                   Sandbox::SandboxBehaviour* behaviour) override {
    CheckReplacePhoto(receiver, giver, behaviour);
  }
  void EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) override {}
};

}  // namespace P004
