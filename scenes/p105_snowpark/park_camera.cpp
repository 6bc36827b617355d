/*
 * Holds four separate toys: a camera that makes a photo object when tapped, a plate that sorts its
 * pictures by height, a magazine that opens a popup, and a snowball that counts itself. The camera
 * has the longest path: a tap starts PhotoRoutine, which waits for the shot, makes the photo jump
 * aside, drops it there and then unlocks the camera.
 */
#include "scenes/p105_snowpark/park_camera.h"

#include <algorithm>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_shortcuts.h"
#include "flow/pages/ui_popup_magazine_pop.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_object_extensions.h"
#include "scenes/shared/photo_capture.h"
#include "scenes/shared/photo_files.h"
#include "scenes/shared/snowball_counters.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

namespace {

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
  // Taps are ignored while a photo is under way, so two routines do not run at once.
  if (_locked) return;
  StartCoroutine(PhotoRoutine());
  if (!soundEventName.empty()) ToyKit::PlayAtSounds(transform(), soundEventName);
  engine::Transform* point = TransformUtility::GetChildByNameRecursively(transform(), "ParticlePoint");
  Function::PlayParticleOnSandObject(kParticlePath, point ? point : transform(), kParticleSortGroup, 0.0f);
}

void CustomActionP105Camera::Lock(bool on) {
  _locked = on;
  PhotoCapture::Lock(*this, _sandboxObject.Get(), on);
}

engine::Routine CustomActionP105Camera::PhotoRoutine() {
  _locked = true;
  // The awaited shot hands its result back through this shared holder; an empty one afterwards
  // means no photo was made.
  auto made = std::make_shared<engine::Ref<Sandbox::SandboxObject>>();
  co_await PhotoCapture::Shoot(*this, _sandboxObject, snapshot, _basePath, kPhotoPath, made);
  engine::Ref<Sandbox::SandboxObject> photo = *made;
  if (!photo) {
    _locked = false;
    co_return;
  }
  // The photo stays untouchable until it has landed, so a drag does not compete with the jump.
  ToyKit::SetTouchable(photo.Get(), false);
  _photos.push_back(photo);
  co_await engine::NextFrame{};

  if (photo) {
    const engine::Vector3 at = photo->transform()->Position();
    engine::DOMove(photo->transform(), {at.x + offset.x, at.y + offset.y, at.z}, kJumpSeconds)
        .SetEase(engine::Ease::InCubic);
  }
  co_await engine::WaitForSeconds{kJumpSeconds};
  // The photo may have been destroyed during the wait, so the reference is tested again before
  // use.
  if (Sandbox::SandboxObject* landed = photo.Get()) {
    const engine::Vector3 at = landed->transform()->Position();
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(landed, {at.x, at.y});
    if (SandboxObjectSystem* s = GetSystem<SandboxObjectSystem>()) s->MarkObjectCreatedType(*landed, Sandbox::CreatedType::New);
    ToyKit::SetTouchable(landed, true);
  }
  // The camera stays locked for this long after the landing too, so a next photo has to wait for
  // the jump time plus this pause.
  co_await engine::WaitForSeconds{kUnlockSeconds};
  Lock(false);
}

// ---- The photo plate ------------------------------------------------------------------------------

int CustomActionPhotoPlate::OrderAt(float r) {
  // The ratio is held to 0 to 1 and turned round, so lower pictures get the higher order: 0.25
  // gives 0.75, a negative ratio counts as 0 and gives 1, and 3 counts as 1 and gives 0. The added
  // 1 keeps the lowest order above zero.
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
    // The bottom edge decides, not the centre, so a tall and a short picture standing on the same
    // line get the same order.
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
  // The popup is made on the first tap and used again later; the page is set before each Present.
  if (!_popup) _popup = UIPopupMagazinePop::Create();
  _popup->gotoPage = pageNumber;
  _popup->Present();
  SoundManager::PlaySound(popupSound);
}

// ---- Special snowballs ----------------------------------------------------------------------------

void CustomActionSpecialSnowBall::Awake() { SnowballCounters::Raise(SnowballCounters::CurrentSnowBallCountSpecial1); }

// Takes back the one that Awake added, so the counter follows the snowballs that exist.
void CustomActionSpecialSnowBall::OnDestroy() { SnowballCounters::Lower(SnowballCounters::CurrentSnowBallCountSpecial1); }
