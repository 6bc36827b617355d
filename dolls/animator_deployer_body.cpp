// The body side of a doll's face and body deployer: the reactions scene toys trigger, the dances
// and idle shows, the arm IK, and the start-up once the doll is dressed.

#include <algorithm>

#include "config/body_config_template.h"
#include "config/config_number.h"
#include "config/dress_outfit_template.h"
#include "config/npc_emoji_template.h"
#include "dolls/animator_deployer.h"
#include "dolls/animator_manager.h"
#include "dolls/cloth_deployer.h"
#include "dolls/deployers_generator.h"
#include "dolls/doll_state_callbacks.h"
#include "dolls/npc_tf_mgr.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/render/mesh_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sound/game_sound_manager.h"

using QVLibraryUnityDynamicTexture::DynamicTexture;

namespace {

// The body layer is steered through this one integer: 0 asks for idle, 11 to 14 for a dance and 31
// to 33 for an idle show. Writing a new value replaces the previous request.
constexpr const char* kBodyInt = "aniBodyNum";

int BodyHash() { return engine::Animator::StringToHash(kBodyInt); }

// The idle shows: the body states that play once.
bool IsShow(const engine::AnimatorStateInfo& state) {
  return state.IsName("aniShow001") || state.IsName("aniShow002") || state.IsName("aniShow003");
}

// The fall curve: keys (0, 0) leaving with slope 1 and (1, 1) arriving with slope 1.
float FallCurve(float t) {
  // The two tangent terms and the end-value term add up to t itself, so the curve is a straight
  // line: at t = 0.5 they give 0.125 + 0.5 - 0.125 = 0.5. Input outside 0 to 1 is clamped to the
  // nearer end.
  t = std::clamp(t, 0.0f, 1.0f);
  const float t2 = t * t, t3 = t2 * t;
  const float h10 = t3 - 2 * t2 + t, h01 = -2 * t3 + 3 * t2, h11 = t3 - t2;
  return h10 * 1.0f + h01 * 1.0f + h11 * 1.0f;
}

DynamicTexture* Load(const std::string& path) { return Utilities::LoadByRelativePathIfExists<DynamicTexture>(path); }

// Builds the path of a mouth picture. Half "mouthS", number "007" and name "d_mouthS" give
// "mouth/mouthS/cloth007_d_mouthS.dyn" under the expression root.
std::string Mouth(const std::string& half, const std::string& number, const std::string& name) {
  return std::string(AnimatorManager::fxRoot) + "mouth/" + half + "/cloth" + number + "_" + name + ".dyn";
}

}  // namespace

// Reads the requested body number, not the state the animator is in, so it turns true as soon as
// DoRandomDance writes its value. The bounds must stay in step with the range drawn there. Without
// an animator the answer is false.
bool AnimatorDeployer::isDancing() const {
  engine::Animator* a = animator();
  const int body = a ? a->GetInteger(BodyHash()) : 0;
  return body > 10 && body <= 14;
}

// ---- reactions -------------------------------------------------------------------------------

void AnimatorDeployer::Eat() {
  _isEating = true;
  DoFacialExpression(AnimatorManager::Eating, false, true, true, false, false, true);
  eatingCoroutine = generator->StartCoroutine(EatingWait());
}

// Holds the eating face for three seconds. The key to go back to is read after the wait, so a
// revert key that changed meanwhile is the one shown.
engine::Routine AnimatorDeployer::EatingWait() {
  SoundManager::PlaySound("Common_Eat", generator->soundsTF);
  co_await engine::WaitForSeconds{3.0f};
  DoFacialExpression(RevertFxkey_, false, false, true, false, false, true);
  _isEating = false;
}

void AnimatorDeployer::AfterEatBadFood() {
  // A stopped blink can no longer clear its own flag, so the flag is cleared by hand. Drink waits
  // on that flag and would hang if it stayed set.
  Stop(generator, blinkCoroutine);
  _isBlinking = false;
  // The routine runs on the doll's sandbox object rather than on the generator, so a doll without
  // one shows no reaction.
  if (Sandbox::SandboxObject* own = generator->sandboxObject()) afterEatBadFoodCor = own->StartCoroutine(BadFood());
}

engine::Routine AnimatorDeployer::BadFood() {
  DoFacialExpression(AnimatorManager::Embarrassed, false, true, true, false, true, true);
  SoundManager::PlaySound("Common_BadFood", generator->soundsTF);
  co_await engine::WaitForSeconds{3.0f};
  LastFxRevert();
}

// Static because the surprise box starts it on the sandbox object and passes the deployer in. A
// null deployer ends it at once; otherwise the surprised face stays for five seconds before the
// last expression returns.
engine::Routine AnimatorDeployer::DoSurpriseBoxThing(AnimatorDeployer* aniDeployer) {
  if (aniDeployer == nullptr) co_return;
  aniDeployer->DoFacialExpression(AnimatorManager::Surprised, false, true, true, true, false, true);
  SoundManager::PlaySound("Common_Take", aniDeployer->generator->soundsTF);
  co_await engine::WaitForSeconds{5.0f};
  aniDeployer->LastFxRevert();
}

void AnimatorDeployer::EnterDrink() { drinkCor = generator->StartCoroutine(Drink()); }

engine::Routine AnimatorDeployer::Drink() {
  _isDrinking = true;
  isEnteringDrink = true;
  // Lets a running blink finish before the mouth pictures are swapped. isEnteringDrink stays true
  // through this wait, which tells EndDrink that no drinking mouth has been put on yet.
  co_await engine::WaitUntil{[this] { return !_isBlinking; }};
  if (curFx == AnimatorManager::Surprised) {
    // Kept as the game has it: the flag stays, so the next drink's end restores nothing either.
    _isSurprisedWhenDrink = true;
    co_return;
  }
  co_await engine::NextFrame{};
  isEnteringDrink = false;
  PutFace("mouthS", Load(Mouth("mouthS", mouthIndex, "d_mouthS")));
  PutFace("mouthX", Load(Mouth("mouthX", mouthIndex, "d_mouthX")));
  // The lipstick tint is applied again once both mouth halves have their new pictures.
  ChangeLipsColor(lipstickIndex, false);
}

void AnimatorDeployer::EndDrink() {
  // Ending a drink that was never begun, or ending it twice, does nothing.
  if (!_isDrinking) return;
  _isDrinking = false;
  // The drink ended before its mouth pictures went on, so cancelling the routine is enough. Left
  // running, it would put the drinking mouth on after the drink was over.
  if (isEnteringDrink) {
    Stop(generator, drinkCor);
    isEnteringDrink = false;
    return;
  }
  if (_isSurprisedWhenDrink) {
    _isSurprisedWhenDrink = false;
    return;
  }
  // Rebuilds the mouth from the current expression's row, so an expression that changed during the
  // drink is the one restored. With no row for it the mouth pictures stay as they are.
  if (const NpcEmojiTemplate* row = EmojiRow(curFx)) {
    PutFace("mouthS", Load(Mouth("mouthS", mouthIndex, row->Element5)));
    PutFace("mouthX", Load(Mouth("mouthX", mouthIndex, row->Element6)));
  }
  ChangeLipsColor(lipstickIndex, false);
}

void AnimatorDeployer::StartSleeping() {
  // A pending EatingWait would otherwise replace the sleeping face with the revert expression when
  // its three seconds run out.
  Stop(generator, eatingCoroutine);
  DoFacialExpression(AnimatorManager::Sleeping, false, true, true, false, false, true);
}

void AnimatorDeployer::OpenQuilt() {
  if (Sandbox::SandboxObject* obj = sandboxObject.Get()) quiltCor = obj->StartCoroutine(Quilt());
}

engine::Routine AnimatorDeployer::Quilt() {
  DoFacialExpression(AnimatorManager::Surprised, false, true, true, true, false, true);
  SoundManager::PlaySound("Common_Take", generator->soundsTF);
  // NpcSleep is looked up from the generator's parent, so it may sit beside the doll's own
  // transform. It is hidden while the quilt is open and shown again by CloseQuilt.
  engine::Transform* parent = generator->transform()->Parent();
  if (engine::Transform* sleep = parent ? TransformUtility::GetChildByNameRecursively(parent, "NpcSleep") : nullptr)
    sleep->gameObject()->SetActive(false);
  onStandby = false;
  co_await engine::WaitForSeconds{3.0f};
  // Kept as the last step, because CloseQuilt stops this very routine.
  CloseQuilt();
}

void AnimatorDeployer::CloseQuilt() {
  // Closing by hand before the three seconds are up must cancel the timed close, or the sleeping
  // face would be applied a second time.
  Stop(sandboxObject.Get(), quiltCor);
  DoFacialExpression(AnimatorManager::Sleeping, false, true, true, false, false, true);
  engine::Transform* parent = generator->transform()->Parent();
  if (engine::Transform* sleep = parent ? TransformUtility::GetChildByNameRecursively(parent, "NpcSleep") : nullptr)
    sleep->gameObject()->SetActive(true);
  onStandby = false;
}

void AnimatorDeployer::DoRandomDance() {
  // The upper bound is exclusive, so this draws 11 to 14, the span isDancing tests.
  if (engine::Animator* a = animator()) a->SetInteger(BodyHash(), engine::Random::Range(11, 15));
}

void AnimatorDeployer::DoRandomShow() {
  if (engine::Animator* a = animator()) a->SetInteger(BodyHash(), engine::Random::Range(31, 34));
}

void AnimatorDeployer::DoIdle() {
  if (engine::Animator* a = animator()) a->SetInteger(BodyHash(), 0);
}

// ---- idle rule -------------------------------------------------------------------------------

void AnimatorDeployer::OnUpdate() {
  AnimatorManager* manager = AnimatorManager::instance();
  Sandbox::SandboxObject* own = generator->sandboxObject();
  // Runs before the show bookkeeping below, so a state change seen in this update has already had
  // its callbacks when the claim is checked.
  if (engine::Animator* a = animator()) RunStateCallbacks(a);
  if (countsShow) {
    // The show's own state gives the count back when it ends; once it has ended, this doll no
    // longer holds it.
    engine::Animator* a = animator();
    const bool inShow = a != nullptr && IsShow(a->GetCurrentAnimatorStateInfo(0));
    // The animator may need some frames to enter the requested show. showSeen records that it got
    // there, so the claim is not dropped while the doll is still on its way in.
    if (inShow) showSeen = true;
    if (showSeen && !inShow) countsShow = showSeen = false;
  }
  // A doll takes part in the idle rule only when it is placed, visible and fully started. Failing
  // any condition unregisters it and restarts its idle clock.
  const bool active = onStandbyCheck && own != nullptr && own->clipValid() &&
                      generator->gameObject()->ActiveInHierarchy() && isAniInitCompleted;
  if (!active) {
    manager->Unregister(this);
    standbyTime = 0.0f;
    return;
  }
  manager->Register(this);
  // Sleeping, lying, dancing or being off standby resets the clock, so the ten seconds must be one
  // unbroken stretch of idling.
  if (!(onStandby && !_isSleeping && !isDancing() && !_isLying)) {
    standbyTime = 0.0f;
    return;
  }
  standbyTime += engine::Time::DeltaTime();
  if (standbyTime <= 10.0f) return;
  // Reset before the checks below, so a doll that is refused a show waits another ten seconds
  // instead of asking again every frame.
  standbyTime = 0.0f;
  Sandbox::SandboxSlot* holder = own->belongSlot();
  Sandbox::SandboxObject* holderObj = holder ? holder->sandboxObject() : nullptr;
  const bool heldByGeneralObject = holderObj != nullptr && holderObj->variety() == "GeneralObject";
  // A count of 0 or 1 lets this doll in and a count of 2 refuses it, so this rule starts no third
  // show while two are counted.
  if (manager->AniShowCount() > 1 || heldByGeneralObject || generator->InList()) return;
  manager->SetAniShowCount(manager->AniShowCount() + 1);
  countsShow = true;
  showSeen = false;
  if (engine::Animator* a = animator()) {
    const bool sitting = a->GetBool(engine::Animator::StringToHash("isSitting"));
    // A sitting doll draws 31 or 32, a standing one 31 to 33; the last show is left out when
    // sitting.
    a->SetInteger(BodyHash(), engine::Random::Range(31, sitting ? 33 : 34));
  }
}

void AnimatorDeployer::RunStateCallbacks(engine::Animator* a) {
  DollStateCallbacks* callbacks = DollStateCallbacks::instance;
  if (callbacks == nullptr) return;
  const engine::AnimatorStateInfo now = a->GetCurrentAnimatorStateInfo(0);
  // Called on every update, this goes on only when the state's path hash differs from the
  // remembered one. A state that restarts itself therefore triggers nothing, while the very first
  // state counts as entered because bodyState is still empty.
  if (bodyState && bodyState->fullPathHash == now.fullPathHash) return;
  if (!stateBaseBehaviour) stateBaseBehaviour = callbacks->MakeStateBaseBehaviour();
  if (!stateAniPlayOnceBehaviour) stateAniPlayOnceBehaviour = callbacks->MakeStateAniPlayOnceBehaviour();
  // The exit call needs the old state, so it comes before bodyState is overwritten, and leaving
  // one show for another gives exit first, then enter. Only shows get an exit call.
  if (bodyState && IsShow(*bodyState) && stateAniPlayOnceBehaviour)
    stateAniPlayOnceBehaviour->OnStateExit(a, *bodyState, 0);
  bodyState = now;
  engine::StateMachineBehaviour* entered = IsShow(now) ? stateAniPlayOnceBehaviour.get() : stateBaseBehaviour.get();
  if (entered != nullptr) entered->OnStateEnter(a, now, 0);
}

// ---- arm IK ----------------------------------------------------------------------------------

void AnimatorDeployer::IKInit() {
  auto* renderer = generator->GetComponent<engine::SkeletonRenderer>();
  if (renderer == nullptr) return;
  // The skeleton may not be built yet. In that case the method books itself to run again once the
  // renderer is valid, and until then the IK references stay empty.
  if (!renderer->valid()) {
    renderer->CallOnceWhenValid(renderer, [this] { IKInit(); });
    return;
  }
  engine::Skeleton* s = renderer->skeleton();
  lIKBone = s->FindBone("ikL");
  rIKBone = s->FindBone("ikR");
  ikL = s->FindIkConstraint("ikL");
  ikR = s->FindIkConstraint("ikR");
}

void AnimatorDeployer::IKFall(float delay) {
  // Fall and revert share one list of handles, because both write the same mix values. Starting
  // either one cancels the other, which would otherwise pull the arms back each frame.
  for (engine::RoutineHandle& h : _ikCoroutines) Stop(generator, h);
  _ikCoroutines.clear();
  _ikCoroutines.push_back(generator->StartCoroutine(IKFallRoutine(ikL.Get(), delay)));
  _ikCoroutines.push_back(generator->StartCoroutine(IKFallRoutine(ikR.Get(), delay)));
}

void AnimatorDeployer::IKRevert(float delay) {
  for (engine::RoutineHandle& h : _ikCoroutines) Stop(generator, h);
  _ikCoroutines.clear();
  _ikCoroutines.push_back(generator->StartCoroutine(IKRevertRoutine(ikL.Get(), delay)));
  _ikCoroutines.push_back(generator->StartCoroutine(IKRevertRoutine(ikR.Get(), delay)));
}

engine::Routine AnimatorDeployer::IKFallRoutine(engine::IkConstraint* ik, float delay) {
  engine::Ref<engine::IkConstraint> ref = ik;
  co_await engine::WaitForSeconds{delay};
  // The reference is tested again after each wait, so a constraint that is missing or has gone
  // ends the loop.
  while (ref && 1.0f - ref->mix > 0.01f) {
    const float c = FallCurve(engine::Time::DeltaTime());
    // Each frame closes a share of the remaining gap. With a 0.03 s frame the share is 0.03 / 0.6
    // = 0.05, so mix goes 0, 0.05, 0.0975. _fallTime thus sets the pace, not the total duration.
    // The clamp stops a long frame from overshooting 1.
    ref->mix = ref->mix + (1.0f - ref->mix) * std::clamp(c / _fallTime, 0.0f, 1.0f);
    co_await engine::NextFrame{};
  }
  if (ref) ref->mix = 1.0f;
}

engine::Routine AnimatorDeployer::IKRevertRoutine(engine::IkConstraint* ik, float delay) {
  engine::Ref<engine::IkConstraint> ref = ik;
  co_await engine::WaitForSeconds{delay};
  while (ref && ref->mix > 0.01f) {
    // The same easing toward 0, with a smaller divisor: a 0.03 s frame removes a tenth of the
    // current mix, twice the share the fall uses.
    ref->mix = ref->mix - ref->mix * std::clamp(engine::Time::DeltaTime() / _revertTime, 0.0f, 1.0f);
    co_await engine::NextFrame{};
  }
  // The easing only approaches its target, so the last hundredth is set outright.
  if (ref) ref->mix = 0.0f;
}

// ---- start-up --------------------------------------------------------------------------------

engine::Routine AnimatorDeployer::InitAfterSpineChangeInit() {
  bodyTransform = TransformUtility::GetChildByNameRecursively(generator->transform(), "body");
  co_await Deployer::InitAfterSpineChangeInit();
  ::ClothDeployer* cloth = generator->clothDeployer();
  // The outfit row read below comes from the cloth deployer, so its start-up must finish first. A
  // doll without one passes straight through.
  co_await engine::WaitUntil{[cloth] { return cloth == nullptr || cloth->IsClothInitCompleted(); }};
  faceTransform = TransformUtility::GetChildByNameRecursively(generator->transform(), "face");
  mouthXTransform = TransformUtility::GetChildByNameRecursively(generator->transform(), "mouthX");
  mouthXMesh = mouthXTransform ? mouthXTransform->GetComponent<engine::MeshRenderer>() : nullptr;
  if (auto* slot = generator->GetComponent<Sandbox::SandboxSlot>()) sandboxObject = slot->sandboxObject();
  npcTFMgr = generator->GetComponent<NpcTFMgr>();
  const DressOutfitTemplate* row = cloth ? cloth->NpcConfig() : nullptr;
  // Without an outfit row each part falls back to number 0. The mouth number must be set before
  // the sleeping mouth picture is loaded further down.
  mouthIndex = ConfigNumber::ThreeDigits(row ? row->Mouth : 0);
  eyesIndex = ConfigNumber::ThreeDigits(row ? row->Eyes : 0);
  eyebrowIndex = ConfigNumber::ThreeDigits(row ? row->Eyebrow : 0);
  noseTrans = TransformUtility::GetChildByNameRecursively(generator->transform(), "nose");
  if (engine::Transform* nose = noseTrans.Get()) noseStartPos = nose->LocalPosition();
  IKInit();
  DoFacialExpression(AnimatorManager::Default, false, false, false, false, false, true);
  m_mouthXSleep = Load(Mouth("mouthX", mouthIndex, "g_mouthX"));
  co_await Init();
  if (cloth != nullptr) cloth->SetActiveInList();
  // Set last, because OnUpdate keeps the doll out of the idle rule until this is true.
  isAniInitCompleted = true;
}

engine::Routine AnimatorDeployer::Init() {
  const ::ClothDeployer* cloth = generator->clothDeployer();
  const DressOutfitTemplate* row = cloth ? cloth->NpcConfig() : nullptr;
  // Without an outfit row neither lipstick nor skin colour is applied, and start-up still goes on
  // to complete.
  if (row == nullptr) co_return;
  ChangeLipsColor(row->Lipstick, false);
  const BodyConfigTemplate* body = BodyConfigTemplateByte::Instance().Tem(row->BodyColor);
  if (body == nullptr) {
    LogError("no BodyConfig row " + row->BodyColor);
    co_return;
  }
  // Waits for the body mesh to have materials before the skin colour is applied. A doll without a
  // body mesh does not wait.
  co_await engine::WaitUntil{[this] {
    engine::MeshRenderer* mesh = bodyMesh();
    return mesh == nullptr || !mesh->SharedMaterials().empty();
  }};
  std::vector<float> channels;
  // Splits the comma-separated channels and scales them from 0..255 to 0..1: "255,204,51" becomes
  // 1.0, 0.8, 0.2. Empty pieces are skipped without leaving a gap, so later values move forward,
  // and a piece that is not a number counts as 0.
  for (size_t start = 0; start <= body->skinColor.size();) {
    size_t end = body->skinColor.find(',', start);
    std::string piece = body->skinColor.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!piece.empty()) channels.push_back(ConfigNumber::ParseFloat(piece).value_or(0.0f) / 255.0f);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // Guarantees the four entries indexed below. Missing channels, alpha included, become 0, and
  // surplus ones are dropped.
  channels.resize(4, 0.0f);
  ChangeSkinColor({channels[0], channels[1], channels[2], channels[3]}, body->SaturationParm, false);
}
