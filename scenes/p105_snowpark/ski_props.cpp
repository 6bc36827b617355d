/*
 * Moves a pair of skis along a track as a tween and keeps tilt, speed, spray and rider in step
 * with it. StartSkiing only stores the track and prepares the spray; the next Update with
 * canSkiing set and a track present calls BeginRun, which starts the tween. From then on Update
 * tilts the skis towards the points in poins and adjusts the tween's time scale in fast zones. The
 * tween's completion leads to EndRun, while a drag or the end of a contact leads to StopRun, which
 * empties the track and the points. The rider in currentadult goes limp at the start and recovers
 * in EndRun or when taken off.
 */
#include "scenes/p105_snowpark/ski_props.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dolls/animator_deployer.h"
#include "dolls/animator_manager.h"
#include "dolls/deployers_generator.h"
#include "dolls/npc_manager.h"
#include "effects/ragdoll/free_skeletons_ragdoll_npc_2d.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_maskable.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p105_snowpark/custom_action_alpine_skiing.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"

namespace {

constexpr float kTiltSeconds = 0.5f;
// Tilt ignores track points at this distance or farther.
constexpr float kNearest = 1000.0f;
constexpr const char* kSkiFaces[] = {"Laughing", "Surprised", "Impish"};

// An object may carry several ragdoll components on its main slot; a missing doll or slot gives an
// empty list, so callers can loop without a check.
std::vector<FreeSkeletonsRagdollNpc2D*> RagdollsOf(Sandbox::SandboxObject* doll) {
  Sandbox::SandboxSlot* main = doll ? doll->mainSlot() : nullptr;
  return main ? main->gameObject()->GetComponents<FreeSkeletonsRagdollNpc2D>() : std::vector<FreeSkeletonsRagdollNpc2D*>{};
}

NpcManager* ManagerOf(Sandbox::SandboxObject* doll) {
  Sandbox::SandboxSlot* main = doll ? doll->mainSlot() : nullptr;
  return main ? main->GetComponent<NpcManager>() : nullptr;
}

AnimatorDeployer* DeployerOf(Sandbox::SandboxObject* doll) {
  Sandbox::SandboxSlot* main = doll ? doll->mainSlot() : nullptr;
  auto* generator = main ? main->GetComponent<DeployersGenerator>() : nullptr;
  return generator ? generator->animatorDeployer() : nullptr;
}

}  // namespace

void SkiProps::Awake() {
  sandboxObject = GetComponent<Sandbox::SandboxObject>();
  // When the component sits on an adult itself, that adult is its own rider and goes limp in the
  // run.
  if (sandboxObject && sandboxObject->variety() == "Adult") currentadult = sandboxObject;
}

void SkiProps::OnDestroy() {
  if (PartObj) engine::Object::Destroy(PartObj.Get());
}

void SkiProps::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.push_back(kStickerParticle);
  assets.push_back(kSprayParticle);
}

// Can be called again for a new run: the old spray is destroyed first, so there is one spray at
// most. Nothing moves until Update sees canSkiing together with a track that isn't empty.
void SkiProps::StartSkiing(const std::vector<engine::Vector3>& track, float speed) {
  trackPoints = track;
  moveSpeed = speed;
  canSkiing = true;
  if (PartObj) engine::Object::Destroy(PartObj.Get());
  PartObj = nullptr;
  if (engine::GameObject* spray = Utilities::LoadByRelativePath<engine::GameObject>(kSprayParticle, "")) {
    engine::GameObject* made = engine::Object::Instantiate(spray, transform());
    const engine::Vector3 world = made->transform()->LossyScale();
    // Cancels the scale inherited from the skis, so the spray keeps its size in the world. For a
    // spray of scale 1 on skis of scale 0.5, LossyScale is 0.5 and the local scale becomes 2,
    // giving 1 again. A zero scale falls back to 1 instead of dividing by zero.
    auto inverse = [](float s) { return s != 0.0f ? 1.0f / s : 1.0f; };
    made->transform()->SetLocalScale({inverse(world.x), inverse(world.y), inverse(world.z)});
    made->transform()->SetLocalPosition({0, 0, 0});
    // Stays hidden until BeginRun shows it together with the skiing sound.
    made->SetActive(false);
    PartObj = made;
  }
}

void SkiProps::Update() {
  // The order matters: BeginRun fills poins and CurrentTween, so the tilt and the fast zones
  // already apply in the frame the run starts.
  if (canSkiing && !trackPoints.empty()) BeginRun();
  if (!poins.empty()) Tilt();
  if (CurrentTween.IsActive()) FastZones();
}

void SkiProps::BeginRun() {
  SoundManager::PlaySound(kSkiingSound, transform());
  if (PartObj) PartObj->SetActive(true);
  // The path keeps the skis' own depth; only x and y come from the track, and the length is
  // measured in those two alone.
  const float z = transform()->Position().z;
  poins.clear();
  float length = 0.0f;
  for (size_t i = 0; i < trackPoints.size(); ++i) {
    poins.push_back({trackPoints[i].x, trackPoints[i].y, z});
    if (i > 0) length += std::hypot(trackPoints[i].x - trackPoints[i - 1].x, trackPoints[i].y - trackPoints[i - 1].y);
  }
  // A track 12 units long at speed 4 takes 3 seconds. A single point, or a speed of 0 or less,
  // gives 0 here and gets 1 second from the next line, whose negated test also catches NaN.
  float duration = moveSpeed > 0.0f ? length / moveSpeed : 0.0f;
  if (!(duration > 0.0f)) duration = 1.0f;
  // The completion callback may come after the component is gone, so it holds a Ref and checks it.
  engine::Ref<SkiProps> self = this;
  CurrentTween = engine::DOPath(transform(), poins, duration).SetEase(engine::Ease::Linear).OnComplete([self] {
    if (self) self->EndRun();
  });
  // Must match the new tween's time scale. If it kept 2 from an earlier run, FastZones would see
  // no change in a fast zone and leave this tween at normal speed.
  CurrentSpeed = 1.0f;
  // Cleared so that Update doesn't start the same run again next frame.
  canSkiing = false;
  if (Sandbox::SandboxObject* doll = currentadult.Get()) GoLimp(doll);
}

void SkiProps::GoLimp(Sandbox::SandboxObject* doll) {
  if (NpcManager* manager = ManagerOf(doll)) {
    auto& working = manager->ragdollNpcMgr.WorkingRagdolls();
    for (FreeSkeletonsRagdollNpc2D* ragdoll : RagdollsOf(doll)) {
      // A ragdoll already in the manager's working list is running, so it is skipped; this also
      // avoids a second entry, of which StopRagdoll would erase only one.
      const bool listed = std::any_of(working.begin(), working.end(), [ragdoll](const auto& r) { return r.Get() == ragdoll; });
      if (listed) continue;
      ragdoll->StopApplyAndWait();
      ragdoll->StartApply(false);
      working.emplace_back(ragdoll);
    }
  }
  // A face is put on only while the deployer's key is the default one, so another expression in
  // progress is not replaced. The bound 3 is the size of kSkiFaces; change them together.
  if (AnimatorDeployer* deployer = DeployerOf(doll); deployer && deployer->SerializedFxKey() == AnimatorManager::Default)
    deployer->DoFacialExpression(kSkiFaces[engine::Random::Range(0, 3)], false, true, true, false, false, true);
}

// Undoes GoLimp. Each ragdoll is stopped even without a manager, but only those found in the
// working list are waited for and removed from it. A random show then follows if the doll has a
// deployer.
void SkiProps::StopRagdoll(Sandbox::SandboxObject* doll) {
  NpcManager* manager = ManagerOf(doll);
  for (FreeSkeletonsRagdollNpc2D* ragdoll : RagdollsOf(doll)) {
    ragdoll->StopApplyAndWait();
    if (!manager) continue;
    auto& working = manager->ragdollNpcMgr.WorkingRagdolls();
    const auto it = std::find_if(working.begin(), working.end(), [ragdoll](const auto& r) { return r.Get() == ragdoll; });
    if (it == working.end()) continue;
    ragdoll->StartWaitUntilStopped();
    working.erase(it);
  }
  if (AnimatorDeployer* deployer = DeployerOf(doll)) deployer->DoRandomShow();
}

void SkiProps::Tilt() {
  const engine::Vector3 at = transform()->Position();
  size_t chosen = 0;
  float best = kNearest;
  bool found = false;
  for (size_t i = 0; i < poins.size(); ++i) {
    // Points to the left of the skis count as passed, so the tilt looks only towards points at the
    // same x or further right.
    if (poins[i].x < at.x) continue;
    const float d = (poins[i] - at).Magnitude();
    if (d < best) {
      best = d;
      chosen = i;
      found = true;
    }
  }
  if (!found) chosen = 0;
  const engine::Vector3 d = poins[chosen] - at;
  const float lengths = d.Magnitude();
  float angle = 0.0f;
  // The length check avoids dividing by zero when the skis stand on the point, and the clamp keeps
  // rounding from pushing the cosine outside acos's range.
  if (lengths >= 1e-15f) angle = std::acos(std::clamp(d.x / lengths, -1.0f, 1.0f)) * 180.0f / std::numbers::pi_v<float>;
  // acos gives 0 to 180 without a direction, so the sign comes from the slope. A point one unit
  // right and one below gives angle 45 and s 1, hence a target of -45; a point above gives +45.
  const float s = d.y <= 0.0f ? 1.0f : -1.0f;
  // Each frame the tilt heads for the angle of this frame's point as a fresh 0.5 s turn would on its
  // first step; one frame's turn replaces the last, so that no turns pile up.
  float current = transform()->EulerAngles().z;
  // Brings the 0 to 360 reading to -180 to 180: 350 becomes -10.
  if (current > 180.0f) current -= 360.0f;
  // Wrapped below to the shorter way round. With current -10 and target -45 the gap is -35.
  float gap = -s * angle - current;
  while (gap > 180.0f) gap -= 360.0f;
  while (gap < -180.0f) gap += 360.0f;
  // A frame of 0.1 s takes a fifth of the gap: from -10 with a gap of -35 the skis turn by -7 to
  // -17. The cap at 1 stops a long frame from overshooting.
  const float share = std::min(1.0f, engine::Time::DeltaTime() / kTiltSeconds);
  transform()->SetEulerAngles({0, 0, current + gap * share});
}

void SkiProps::FastZones() {
  const CustomActionAlpineSkiing* slope = CustomActionAlpineSkiing::instance.Get();
  const float scale = slope && slope->InFastZone(transform()->Position().x) ? MadeInHeavenSpeed : 1.0f;
  // The tween is touched only when the skis enter or leave a fast zone, not on every frame.
  if (scale == CurrentSpeed) return;
  CurrentTween.SetTimeScale(scale);
  CurrentSpeed = scale;
}

void SkiProps::EndRun() {
  if (PartObj) PartObj->SetActive(false);
  if (Sandbox::SandboxObject* doll = currentadult.Get()) StopRagdoll(doll);
  Sandbox::SandboxObject* obj = sandboxObject.Get();
  if (obj && obj->currentBehaviour()) {
    // The current behaviour is ended first, then a new one is cast from the spot the track ended
    // at.
    obj->currentBehaviour()->End();
    const engine::Vector3 at = transform()->Position();
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(obj, {at.x, at.y});
  }
}

void SkiProps::StopRun() {
  canSkiing = false;
  if (PartObj) engine::Object::Destroy(PartObj.Get());
  PartObj = nullptr;
  engine::Tweens::KillTarget(transform());
  // An empty handle keeps FastZones from running on the killed tween.
  CurrentTween = engine::Tween();
  trackPoints.clear();
  transform()->SetLocalRotation(engine::Quaternion::Identity());
  // Needed for the levelling to last: with points left, the next Update would tilt the skis again.
  poins.clear();
}

void SkiProps::StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) { StopRun(); }

void SkiProps::EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  // This alone starts no run, because StopRun emptied the track when the drag began; Update waits
  // for StartSkiing to bring a new one.
  canSkiing = true;
  if (PartObj) engine::Object::Destroy(PartObj.Get());
  PartObj = nullptr;
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  if (giver && world) giver->transform()->SetParent(world->transform(), true);
}

void SkiProps::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                           Sandbox::SandboxBehaviour* behaviour) {
  if (giver == nullptr) return;
  if (giver->variety() == "Adult") currentadult = giver;
  // Stickers restored from a save make no sparkle or sound.
  if (giver->variety() != "SkiilingSticker" || (behaviour && behaviour->isDeserializing())) return;
  if (engine::GameObject* effect = Utilities::LoadByRelativePath<engine::GameObject>(kStickerParticle, "")) {
    engine::GameObject* made = engine::Object::Instantiate(effect, transform());
    made->transform()->SetLocalScale({1, 1, 1});
    made->transform()->SetPosition(giver->transform()->Position());
    SoundManager::PlaySound("Particle_DressUp", made->transform());
  }
  ToyKit::SilenceFallSound(giver);
}

void SkiProps::EndCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  if (giver->variety() == "Adult" && currentadult) {
    StopRagdoll(currentadult.Get());
    currentadult = nullptr;
  }
  if (giver->variety() == "SkiilingSticker") ToyKit::RestoreFallSound(giver);
}

void SkiProps::StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                        Sandbox::SandboxBehaviour*) {
  Sandbox::SandboxObject* slope = receiver ? receiver->sandboxObject() : nullptr;
  if (!slope || slope->variety() != "SkiSlope" || !giver || giver->variety() != "Adult") return;
  // An adult touching the ski slope is drawn without sprite masking.
  if (auto* mask = giver->GetComponent<Sandbox::SandboxObjectMaskable>())
    mask->SetMask(engine::SpriteMaskInteraction::None, false, true);
}
