/*
 * Turns a tap on the camera into a photo object that drops into the scene, and a photo placed in
 * the frame into a picture on the frame's sprite. On the camera's side Start finds the snapshot
 * component, TakePhoto starts the effects and the coroutine, and PhotoRoutine holds _locked until
 * the photo has dropped. The two toys never call each other: the frame takes the photoKey from the
 * placed object and looks for its file in the folder that both name with kFolder.
 */
#include "scenes/p004_garden/polaroid.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/camera.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_world.h"
#include "scenes/shared/custom_action_photo.h"
#include "scenes/shared/photo_capture.h"
#include "scenes/shared/photo_files.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_object_system.h"

namespace P004 {

namespace {

constexpr const char* kTag = "CustomActionPolaroid";
constexpr int kParticleSortGroup = 100;

}  // namespace

// ---- The instant camera ---------------------------------------------------------------------------

void CustomActionPolaroid::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.emplace_back(kPhotoPath);
  assets.emplace_back(kParticlePath);
}

void CustomActionPolaroid::Start() {
  _sandboxObject = GetComponentInParent<Sandbox::SandboxObject>();
  if (Sandbox::SandboxSlot* main = _sandboxObject ? _sandboxObject->mainSlot() : nullptr) {
    engine::Ref<CustomActionPolaroid> self = this;
    main->onClick().AddListener([self] {
      if (self) self->TakePhoto();
    });
  }
  // The scene's main camera: by its name, else the camera tagged as the main one.
  engine::GameObject* eye = engine::GameObject::Find(kMainCamera);
  if (eye == nullptr)
    if (engine::Camera* main = engine::Camera::main()) eye = main->gameObject();
  _snapshot = eye ? eye->GetComponent<CameraSnapshot>() : nullptr;
  // Only Start looks for the snapshot, so without one each later tap is ignored by TakePhoto.
  if (!_snapshot) engine::Log::Error(kTag, "没找到主相机");
  _basePath = PhotoFiles::FolderPath(kFolder);
}

void CustomActionPolaroid::TakePhoto() {
  if (_locked || !_snapshot) return;
  // The sound and the flash below do not wait for the coroutine, so they also play for a shot that
  // ends without a photo.
  StartCoroutine(PhotoRoutine());
  if (!soundEventName.empty()) ToyKit::PlayAtSounds(transform(), soundEventName);
  engine::Transform* point = TransformUtility::GetChildByNameRecursively(transform(), "ParticlePoint");
  Function::PlayParticleOnSandObject(kParticlePath, point ? point : transform(), kParticleSortGroup, 0.0f);
}

engine::Routine CustomActionPolaroid::PhotoRoutine() {
  _locked = true;
  // Shoot hands its result back through this shared holder, which both coroutines keep alive; it
  // is read only after the await.
  auto made = std::make_shared<engine::Ref<Sandbox::SandboxObject>>();
  co_await PhotoCapture::Shoot(*this, _sandboxObject, _snapshot, _basePath, kPhotoPath, made);
  engine::Ref<Sandbox::SandboxObject> photo = *made;
  if (!photo) {
    _locked = false;
    co_return;
  }
  // Entries are added and not taken out again, so a Ref in the list may belong to a photo that is
  // gone; test it before use.
  _photos.push_back(photo);
  co_await engine::NextFrame{};

  // The photo is checked again because a frame has passed since it was made and it may have been
  // removed meanwhile.
  if (Sandbox::SandboxObject* falling = photo.Get()) {
    const engine::Vector3 from = _sandboxObject ? _sandboxObject->transform()->Position() : transform()->Position();
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(falling, {from.x, from.y});
    if (SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>())
      system->MarkObjectCreatedType(*falling, Sandbox::CreatedType::New);
  }
  co_await engine::WaitForSeconds{kUnlockSeconds};
  _locked = false;
  PhotoCapture::Lock(*this, _sandboxObject.Get(), false);
}

// ---- The photo frame ------------------------------------------------------------------------------

void CustomActionPhotoFrame::CheckReplacePhoto(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                               Sandbox::SandboxBehaviour*) {
  if (receiver == nullptr || giver == nullptr || receiver->gameObject()->Name() != kContainer) return;
  // Scale zero hides the placed photo while its picture is shown by photoSp; the same photo gets
  // its scale back when a later one pushes it out.
  giver->transform()->SetLocalScale({0, 0, 0});

  Sandbox::SandboxSlot* held = container.Get();
  if (held != nullptr && held->isFull() && !held->objects().empty()) {
    engine::Ref<Sandbox::SandboxObject> first = held->objects().front();
    // If the placed photo is itself the first in the slot, there is nothing to push out.
    if (Sandbox::SandboxObject* out = first.Get(); out != nullptr && out != giver) {
      Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
      receiver->RemoveObject(out, world ? world->transform() : nullptr);
      out->transform()->SetLocalScale({1, 1, 1});
      out->transform()->SetLocalRotation(engine::Quaternion::Identity());
      // The old behaviour has to end before the cast below starts a new one on the same object.
      if (const auto& current = out->currentBehaviour(); current && current->status() != Sandbox::BehaviourStatus::Ended)
        current->End();
      const engine::Vector3 at = out->transform()->Position();
      Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(out, {at.x, at.y});
    }
  }

  auto* photo = giver->GetComponentInChildren<CustomActionPhoto>();
  const std::string key = photo ? photo->photoKey : std::string();
  const std::string path = PhotoFiles::FilePath(PhotoFiles::FolderPath(kFolder), key);
  std::error_code ec;
  // The key is checked before the disk is touched, and exists with an error code reports a failure
  // as false instead of throwing. The larger of the two ratios makes the picture cover the window:
  // with 44 by 32, a 440 by 160 picture gives 0.1 and 0.2, so 0.2 is used and it becomes 88 by 32.
  engine::Sprite* picture =
      CustomActionPhoto::IsPhotoKey(key) && std::filesystem::exists(path, ec)
          ? CustomActionPhoto::LoadPicture(path, [this](float w, float h) { return std::max(pWidth / w, pHeight / h); })
          : nullptr;
  if (picture == nullptr)
    engine::Log::Error("CustomActionPhotoFrame", "no picture for the photo \"" + key + "\" at " + path);
  else if (photoSp)
    photoSp->SetSprite(picture);

  engine::Transform* window = TransformUtility::GetChildByNameRecursively(transform(), "Photo");
  Function::PlayParticleOnSandObject(kParticlePath, window ? window : transform(), kParticleSortGroup, 0.0f);
  ToyKit::PlayAtSounds(transform(), kSound);
  // Comes after SetSprite, when the picture shown before may have lost its last user.
  engine::Resources::UnloadUnusedAssets();
}

}  // namespace P004
