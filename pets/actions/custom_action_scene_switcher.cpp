/*
 * Gives a door's bubble its picture, its tap and its download look. Start reads the target page
 * from the switcher on the door slot, forwards bubble taps to that slot, sets the icon and
 * subscribes to the page's download; OnDestroy ends the subscription. The progress look is driven
 * from outside through SetProgress, which creates the material copy on first use and swaps it with
 * the picture's own material. The renderer and the animator are looked up by child name on each
 * call, not cached.
 */
#include "pets/actions/custom_action_scene_switcher.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "flow/pages/page_buttons.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "pets/actions/click_slot_to_switch_scene.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

namespace Sandbox {

void CustomActionSceneSwitcher::Start() {
  SandboxObject* bubble = GetComponent<SandboxObject>();
  SandboxSlot* door = bubble ? bubble->FindSlot("ClickSlot") : nullptr;
  ClickSlotToSwitchScene* switcher = door ? door->GetComponent<ClickSlotToSwitchScene>() : nullptr;
  // Without an object, a door slot or a switcher the page is None, and the icon and the
  // subscription below are still made for that name.
  const PageNumber page = switcher ? switcher->pageNumber : PageNumber::None;

  // A tap on the bubble is a tap on the door.
  if (SandboxSlot* area = bubble ? bubble->FindSlot("Bubble") : nullptr) {
    engine::Ref<SandboxSlot> doorRef = door;
    // The listener holds a reference and checks it on each tap, so a tap does nothing once the
    // door is gone or when none was found.
    area->onClick().AddListener([doorRef] {
      if (SandboxSlot* d = doorRef.Get()) d->onClick().Invoke();
    });
  }
  SetIcon(page);

  // The door shows no download progress: the subscription only follows the page's download.
  _downloadSubscription = std::make_unique<DownloadRequiredAssetsSubscription>(PageNumberName(page));
  _downloadSubscription->Subscribe([](DownloadRequiredAssetsCommand*, float) {}, [] {}, [](float) {},
                                   [](DownloadRequiredAssetsSubscription::EErrorCode, std::function<void()>) {});
}

void CustomActionSceneSwitcher::OnDestroy() {
  if (_downloadSubscription) _downloadSubscription->Unsubscribe();
  _downloadSubscription.reset();
}

engine::SpriteRenderer* CustomActionSceneSwitcher::Picture() const {
  engine::Transform* bubble = TransformUtility::GetChildByNameRecursively(transform(), "Bubble");
  engine::Transform* sprite = bubble ? TransformUtility::GetChildByNameRecursively(bubble, "Sprite") : nullptr;
  return sprite ? sprite->GetComponent<engine::SpriteRenderer>() : nullptr;
}

engine::Animator* CustomActionSceneSwitcher::BubbleAnimator() const {
  engine::Transform* bubble = TransformUtility::GetChildByNameRecursively(transform(), "Bubble");
  return bubble ? bubble->GetComponent<engine::Animator>() : nullptr;
}

void CustomActionSceneSwitcher::SetIcon(PageNumber page) {
  engine::SpriteRenderer* picture = Picture();
  const std::string name = PageNumberName(page);
  // A page named "Foo" gives "Contents/Common/Textures/UI/Btn/NextBubble_Foo.dyn". With
  // fmt::runtime the format is checked only when this runs, so a bad placeholder would throw here
  // and not fail the build.
  const std::string path = fmt::format(fmt::runtime(kIconPathFormat), name);
  // The tag is the one this door has always logged with.
  engine::Log::Message("CustomActionDrinkLocker_DynamicTexturePath:" + path);
  engine::Sprite* sprite = PageButtons::WholeSprite(path);
  if (!sprite) {
    engine::Log::Error(name);
    return;
  }
  if (picture) picture->SetSprite(sprite);
}

void CustomActionSceneSwitcher::InitProgressMat() {
  engine::SpriteRenderer* picture = Picture();
  // Must be read before the wave material is first put on the picture, or the wave itself would be
  // remembered as the original.
  _originalProgressMat = picture ? picture->sharedMaterial() : nullptr;
  auto* shared = Utilities::LoadByRelativePath<engine::Material>(kProgressMaterial, "");
  ENGINE_FAIL_COND_MSG(shared == nullptr, "CustomActionSceneSwitcher", std::string("no ") + kProgressMaterial);
  // The values set on the copy stay with this bubble; set on the loaded material, they would show
  // wherever that one is used.
  engine::Material* copy = engine::AssetStore::Create<engine::Material>(*shared);
  copy->SetFloat("_IsFlipped", 0.0f);
  _progressMaterial = copy;
}

void CustomActionSceneSwitcher::SetProgress(float progress) {
  if (!_progressMaterial) InitProgressMat();
  if (engine::SpriteRenderer* picture = Picture()) {
    if (progress < 0.0f) {
      picture->SetSharedMaterial(_originalProgressMat.Get());
    } else {
      // The wave material is already the bubble's own copy: no further instance per progress.
      picture->SetSharedMaterial(_progressMaterial.Get());
      if (engine::Material* shown = _progressMaterial.Get()) shown->SetFloat("_Progress", progress);
    }
  }
  // Zero already shows the wave but does not count as downloading: -1 gives the own material and
  // false, 0 the wave and false, 0.3 the wave and true. The animator is told only when this flag
  // changes.
  const bool downloading = progress > 0.0f;
  if (_isDownloading == downloading) return;
  _isDownloading = downloading;
  if (engine::Animator* animator = BubbleAnimator()) animator->SetBool("DownloadStart", downloading);
}

void CustomActionSceneSwitcher::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.push_back(kProgressMaterial);
}

}  // namespace Sandbox
