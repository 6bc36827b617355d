/*
 * Runs a cannon as a timed coroutine around one skeleton. Start finds the attachment switcher,
 * reads the animation lengths and begins DoLightMatInit, which waits for the switcher before
 * giving the light mesh its own material. Each placed object starts its own Fire, which closes,
 * hides the object, launches and reopens, with the cached lengths as waits. Start has to run
 * before the first shot, since the lengths are 0 until then. Several Fire routines may overlap:
 * each keeps its own object, but all drive track 0 of the same skeleton, so the latest Play call
 * shows.
 */
#include "scenes/p005_party/party_cannon.h"

#include "dolls/spine_attachment_switch_ex.h"
#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

bool CustomActionAfterPlaceCannon::IsisInitCompleted() {
  SpineAttachmentSwitchEx* s = switchEx.Get();
  return s != nullptr && s->isInitCompleted();
}

float CustomActionAfterPlaceCannon::GetAniamtionDuration(const std::string& aniname) const {
  engine::SkeletonAnimation* spine = skeletonAnimation.Get();
  engine::SkeletonDataAsset* asset = spine ? spine->dataAsset() : nullptr;
  if (asset == nullptr) return 0.0f;
  // The loaded skeleton data has the first say; the asset's own animation list is asked only when
  // the data or the named animation is missing there.
  if (std::shared_ptr<const engine::SkeletonData> data = asset->GetSkeletonData(true))
    if (const engine::Animation* animation = data->FindAnimation(aniname)) return animation->duration;
  const engine::SkeletonDataAsset::Animation* listed = asset->FindAnimation(aniname);
  return listed ? listed->duration : 0.0f;
}

std::string CustomActionAfterPlaceCannon::FireworkPath(const std::string& ballName) {
  // size() is unsigned, so size() - 2 would wrap around for a shorter name and substr would throw.
  // "CannonBall03" gives "03", and the prefix already ends in 0, so the path ends in
  // "Firewok003.prefab".
  if (ballName.size() < 2) return {};
  return kFireworkPrefix + ballName.substr(ballName.size() - 2) + ".prefab";
}

void CustomActionAfterPlaceCannon::Play(const char* animation, bool loop) {
  if (engine::SkeletonAnimation* spine = skeletonAnimation.Get()) spine->SetAnimation(0, animation, loop);
}

void CustomActionAfterPlaceCannon::Start() {
  auto* obj = GetComponent<Sandbox::SandboxObject>();
  Sandbox::SandboxSlot* main = obj ? obj->mainSlot() : nullptr;
  if (main != nullptr && main->transform()->ChildCount() > 0)
    switchEx = main->transform()->GetChild(0)->GetComponent<SpineAttachmentSwitchEx>();
  Play("aniOpenIdle", true);
  // A missing animation leaves its length at 0, and Fire then waits zero seconds for that step.
  closetime = GetAniamtionDuration("aniClose");
  opentime = GetAniamtionDuration("aniOpen");
  launchtime = GetAniamtionDuration("aniLaunch");
  nolaunchtime = GetAniamtionDuration("aniNullLaunch");
  // Looked up by name, because the template has no field for this spot.
  _fireWorkPos = TransformUtility::Find("FireWorkPos");
  StartCoroutine(DoLightMatInit());
}

engine::Routine CustomActionAfterPlaceCannon::DoLightMatInit() {
  // The condition captures nothing: IsisInitCompleted is static and reads the shared switcher.
  co_await engine::WaitUntil{[] { return IsisInitCompleted(); }};
  co_await engine::NextFrame{};
  engine::Material* source = lightMat.Get();
  engine::MeshRenderer* mesh = lightMeshRenderer.Get();
  if (source == nullptr || mesh == nullptr) co_return;
  // The mesh gets a copy, so setting the picture below leaves the lightMat asset as it is.
  auto* copy = engine::AssetStore::Create<engine::Material>(*source);
  // The picture must be read before SetSharedMaterial; afterwards sharedMaterial() would return
  // the copy and the mesh's own picture would be lost.
  engine::Material* current = mesh->sharedMaterial();
  engine::Texture* picture = current ? current->MainTexture() : nullptr;
  mesh->SetSharedMaterial(copy);
  copy->SetMainTexture(picture);
}

void CustomActionAfterPlaceCannon::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                               Sandbox::SandboxBehaviour*) {
  if (giver != nullptr) StartCoroutine(Fire(engine::Ref<Sandbox::SandboxObject>(giver)));
}

// The object is held by a Ref and tested again after the waits, because it may be destroyed while
// the routine sleeps.
engine::Routine CustomActionAfterPlaceCannon::Fire(engine::Ref<Sandbox::SandboxObject> placed) {
  co_await engine::WaitForSeconds{kCloseDelay};
  Play("aniClose", false);
  co_await engine::WaitForSeconds{closetime};
  if (!placed) co_return;
  // Decided once, so the later branches still know the kind of shot when the object is gone.
  const bool ball = placed->variety() == "CannonBall";
  placed->gameObject()->SetActive(false);
  const engine::Ref<engine::Transform> at = soundsTF;
  if (ball) {
    SoundManager::PlaySound(successSoundEventName, at);
    SoundManager::PlaySound(cannonballSoundEventName, at);
    SoundManager::PlaySound(fireworkSoundEventName, at);
  } else {
    SoundManager::PlaySound(failSoundEventName, at);
  }
  co_await engine::WaitForSeconds{kLaunchDelay};
  Play(ball ? "aniLaunch" : "aniNullLaunch", false);
  co_await engine::WaitForSeconds{ball ? launchtime : nolaunchtime};
  if (ball) {
    // The name is read before the object is destroyed; if it has already gone, the path stays
    // empty and no firework is spawned.
    const std::string firework = placed ? FireworkPath(placed->Name()) : std::string();
    if (placed) {
      if (firework.empty())
        engine::Log::Warning("Cannon", "the cannon ball \"" + placed->Name() + "\" names no firework");
      // The reset needs the live object, so it comes before Destroy.
      if (SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>()) ToyKit::ResetToDesign(*system, *placed);
      engine::Object::Destroy(placed->gameObject());
      engine::Resources::UnloadUnusedAssets();
    }
    if (!firework.empty()) Function::PlayParticleOnSandObject(firework, _fireWorkPos.Get(), 100, kFireworkSeconds, true);
  } else {
    // Undoes the hiding done after the close animation; the smoke plays even if the object has
    // vanished meanwhile.
    if (placed) placed->gameObject()->SetActive(true);
    engine::ParticleSystem* smoke = BlackSmoke ? BlackSmoke->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
    if (smoke != nullptr) smoke->Play();
  }
  co_await engine::WaitForSeconds{kLaunchDelay};
  Play("aniOpen", false);
  co_await engine::WaitForSeconds{opentime};
  Play("aniOpenIdle", true);
}

void CustomActionAfterPlaceCannon::GetRequiredAssets(std::vector<std::string>& assets) {
  // These are the paths FireworkPath builds for balls ending in 01, 02 and 03; a ball with a new
  // ending needs its entry here to be announced too.
  for (const char* n : {"01", "02", "03"}) assets.push_back(kFireworkPrefix + std::string(n) + ".prefab");
}
