#include "scenes/p105_snowpark/park_camera.h"

#include <algorithm>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/tween/tween_shortcuts.h"
#include "flow/pages/ui_popup_magazine_pop.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "painting/engine/texture2d_io.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_world.h"
#include "scenes/shared/custom_action_photo.h"
#include "scenes/shared/photo_files.h"
#include "scenes/shared/snowball_counters.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

namespace {

constexpr const char* kTag = "CustomActionP105Camera";
constexpr int kParticleSortGroup = 100;

}  // namespace

// ---- The camera -----------------------------------------------------------------------------------

void CustomActionP105Camera::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.emplace_back(kPhotoPath);
  assets.emplace_back(kParticlePath);
}

void CustomActionP105Camera::Start() {
  _sandboxObject = GetComponentInParent<Sandbox::SandboxObject>();
  if (Sandbox::SandboxSlot* main = _sandboxObject ? _sandboxObject->mainSlot() : nullptr) {
    engine::Ref<CustomActionP105Camera> self = this;
    main->onClick().AddListener([self] {
      if (self) self->TakePhoto();
    });
  }
  _basePath = PhotoFiles::FolderPath(kFolder);
}

void CustomActionP105Camera::TakePhoto() {
  if (_locked) return;
  StartCoroutine(PhotoRoutine());
  if (!soundEventName.empty()) ToyKit::PlayAtSounds(transform(), soundEventName);
  engine::Transform* point = TransformUtility::GetChildByNameRecursively(transform(), "ParticlePoint");
  Function::PlayParticleOnSandObject(kParticlePath, point ? point : transform(), kParticleSortGroup, 0.0f);
}

void CustomActionP105Camera::Lock(bool on) {
  _locked = on;
  if (Sandbox::SandboxObject* obj = _sandboxObject.Get()) {
    if (on)
      obj->interactiveLockers().Add(this);
    else
      obj->interactiveLockers().Remove(this);
    ToyKit::SetTouchable(obj, !on);
  }
}

engine::Routine CustomActionP105Camera::PhotoRoutine() {
  Lock(true);
  if (CameraSnapshot* shot = snapshot.Get()) shot->Snap();
  co_await engine::NextFrame{};

  CameraSnapshot* shot = snapshot.Get();
  engine::Ref<engine::Texture2D> picture = SkeletonPainter::Texture2DIO::RenderTextureToTexture2D(
      shot ? shot->renderTexture() : nullptr, engine::TextureFormat::RGB24);
  co_await engine::NextFrame{};

  auto key = std::make_shared<std::string>();
  co_await PhotoFiles::Save(*this, picture.Get(), _basePath, key);
  if (picture) engine::Object::Destroy(picture.Get());
  if (key->empty()) {
    // No file, no photo: a photo without its picture would stay blank for good.
    engine::Log::Error(kTag, "the photo was not saved; no photo is made");
    Lock(false);
    co_return;
  }
  co_await engine::NextFrame{};

  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  engine::Ref<Sandbox::SandboxObject> photo =
      system && world ? system->CreateObject(kPhotoPath, world->transform()) : engine::Ref<Sandbox::SandboxObject>{};
  if (!photo) {
    engine::Log::Error(kTag, std::string("the photo ") + kPhotoPath + " cannot be made");
    Lock(false);
    co_return;
  }
  Sandbox::SandboxSlot* main = _sandboxObject ? _sandboxObject->mainSlot() : nullptr;
  photo->transform()->SetPosition(main ? main->transform()->Position() : transform()->Position());
  if (auto* component = photo->GetComponentInChildren<CustomActionPhoto>()) component->Init(*key);
  ToyKit::SetTouchable(photo.Get(), false);
  _photos.push_back(photo);
  co_await engine::NextFrame{};

  if (photo) {
    const engine::Vector3 at = photo->transform()->Position();
    engine::DOMove(photo->transform(), {at.x + offset.x, at.y + offset.y, at.z}, kJumpSeconds)
        .SetEase(engine::Ease::InCubic);
  }
  co_await engine::WaitForSeconds{kJumpSeconds};
  if (Sandbox::SandboxObject* landed = photo.Get()) {
    const engine::Vector3 at = landed->transform()->Position();
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(landed, {at.x, at.y});
    if (SandboxObjectSystem* s = GetSystem<SandboxObjectSystem>()) s->MarkObjectCreatedType(*landed, Sandbox::CreatedType::New);
    ToyKit::SetTouchable(landed, true);
  }
  co_await engine::WaitForSeconds{kUnlockSeconds};
  Lock(false);
}

// ---- The photo plate ------------------------------------------------------------------------------

int CustomActionPhotoPlate::OrderAt(float r) {
  const float v = r < 0.0f ? 1.0f : 1.0f - std::min(r, 1.0f);
  return static_cast<int>(ToyKit::DecimalTrunc(v, 100)) + 1;
}

void CustomActionPhotoPlate::Sort() {
  engine::Transform* plates = platesTf.Get();
  Sandbox::SandboxSlot* slot = container.Get();
  if (plates == nullptr || slot == nullptr) return;
  auto order = [slot](engine::Transform* t) {
    auto* renderer = t->GetComponent<engine::SpriteRenderer>();
    if (renderer == nullptr) return;
    const engine::Bounds b = renderer->bounds();
    renderer->SetSortingOrder(OrderAt(slot->GetPlaceYRatio(b.center.y - b.extents.y)));
  };
  for (int i = 0; i < plates->ChildCount(); ++i) {
    engine::Transform* child = plates->GetChild(i);
    for (int j = 0; j < child->ChildCount(); ++j) order(child->GetChild(j));
    order(child);
  }
}

// ---- The magazine ---------------------------------------------------------------------------------

void CustomActionSceneMagazine::Start() {
  if (!mainSlot) return;
  engine::Ref<CustomActionSceneMagazine> self = this;
  mainSlot->onClick().AddListener([self] {
    if (self) self->Open();
  });
}

void CustomActionSceneMagazine::Open() {
  if (!_popup) _popup = UIPopupMagazinePop::Create();
  _popup->gotoPage = pageNumber;
  _popup->Present();
  SoundManager::PlaySound(popupSound);
}

// ---- Special snowballs ----------------------------------------------------------------------------

void CustomActionSpecialSnowBall::Awake() { SnowballCounters::Raise(SnowballCounters::CurrentSnowBallCountSpecial1); }

void CustomActionSpecialSnowBall::OnDestroy() { SnowballCounters::Lower(SnowballCounters::CurrentSnowBallCountSpecial1); }
