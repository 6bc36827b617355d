/*
 * Runs a pet's life from egg through child to adult. Setup goes from Awake to Deserialize, called
 * for a saved record or else by Start, and on to the Init routine, which builds the skeleton and
 * adds the state component. Taps hatch the egg in DoClickPet, while food and drink end in
 * GrowUpCallFunc; both store the new grade before they call UpdateSkeleton, since the skeleton,
 * animator, offset and collider are all chosen from _petGrade. Routines normally run on the world
 * and can outlast the pet, so they hold a Ref to it and check that before touching the pet after a
 * wait.
 */
#include "pets/pet_base.h"

#include <algorithm>

#include "assets/dynamic_texture.h"
#include "config/pet_info_template.h"
#include "dolls/spine_attachment_switch_ex.h"
#include "effects/animator/fade_shader_ctrl.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/render/material.h"
#include "engine/skeleton/skeleton_animator.h"
#include "flow/pages/platform_hooks.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "pets/pet_animation.h"
#include "pets/pet_exp_ui.h"
#include "pets/pet_services.h"
#include "pets/pet_state.h"
#include "pets/pet_utils.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_types.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_maskable.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

using Sandbox::SandboxObject;
using State = Sandbox::PetState;
using DynamicTexture = QVLibraryUnityDynamicTexture::DynamicTexture;

namespace {

constexpr const char* kTag = "PetBase";
constexpr float kEggTapSeconds = 1.6f;
constexpr int kEffectSortGroup = 100;

// Gives null when the picture does not exist, and ChangeSkin then leaves the slot's picture as it
// is.
DynamicTexture* LoadPicture(const std::string& path) {
  return Utilities::LoadByRelativePathIfExists<DynamicTexture>(path);
}

}  // namespace

// ---- Creation ----------------------------------------------------------------------------------

void PetBase::Awake() {
  LookUpPetInfo();
  _sandboxObject = GetComponent<SandboxObject>();
  engine::Transform* main = transform()->Find("Main");
  // Without a "Main" child or its collider this stays null: SetBlock then does nothing and
  // PetCenter returns the plain position.
  _mainColl = main ? main->GetComponent<engine::BoxCollider2D>() : nullptr;
}

// Copies the template's values into the pet, so updateExp and key are overwritten on each call and
// should not be set by hand.
void PetBase::LookUpPetInfo() {
  _petInfo = PetInfoTemplateByte::TemOrDefault(_petKey);
  updateExp = _petInfo.updateExp;
  key = _petInfo.key;
}

void PetBase::Start() {
  engine::Transform* main = transform()->Find("Main");
  // Taps arrive through the main slot; a pet without one still works but cannot be tapped.
  if (auto* slot = main ? main->GetComponent<Sandbox::SandboxSlot>() : nullptr)
    _clickListener = slot->onClick().AddListener([this] { OnClick(); });
  // A pet that no saved record restored (a new one) starts as what its template says: an egg.
  if (!_initialised) Deserialize();
}

void PetBase::OnDestroy() {
  engine::Behaviour* host = Sandbox::SandboxWorld::instance();
  // The handles came from Host(), which is the world whenever there is one, so they have to be
  // stopped on the world; destroying the pet would not end them.
  if (host == nullptr) return;
  host->StopCoroutine(eatCor);
  host->StopCoroutine(_clickCor);
  host->StopCoroutine(_initCor);
}

// Falls back to the pet itself when no world exists, so a routine can still be started.
engine::Behaviour* PetBase::Host() {
  engine::Behaviour* world = Sandbox::SandboxWorld::instance();
  return world ? world : this;
}

// ---- Grade and saving --------------------------------------------------------------------------

Sandbox::PetState PetBase::PetCurrentState() const { return _petState ? _petState->PetCurrentState() : State::Idle; }

// Saves the grade but does not touch the skeleton; callers follow it with UpdateSkeleton.
void PetBase::SetPetGrade(PetGrade grade) {
  _petGrade = grade;
  SavePetInfo();
}

void PetBase::SavePetInfo() {
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  // Without the system or the pet object nothing is saved and no error is raised.
  if (system != nullptr && _sandboxObject) system->SerializeObjectAndBehaviour(*_sandboxObject, false, false, true);
}

// For an object named "Cat" with pet key "3" this gives "Cat_PetBase_3_petGrade". The text is the
// lookup key in saved records, so changing its form, or the object's name, makes earlier entries
// impossible to find.
std::string PetBase::GradeKey() const {
  return (_sandboxObject ? _sandboxObject->Name() : std::string()) + "_PetBase_" + _petKey + "_petGrade";
}

std::string PetBase::ExpKey() const {
  return (_sandboxObject ? _sandboxObject->Name() : std::string()) + "_PetBase_" + _petKey + "_petExp";
}

// Only writes the two entries into the object's record in memory; SavePetInfo is what asks the
// system to store the pet.
void PetBase::Serialize() {
  if (!_sandboxObject) return;
  Sandbox::SandboxObjectDataT& record = _sandboxObject->objectSerializeInfo();
  Sandbox::Extensions::UpdateExtraData(record, GradeKey(), static_cast<int32_t>(_petGrade));
  Sandbox::Extensions::UpdateExtraData(record, ExpKey(), static_cast<int32_t>(_petExp));
}

// Reads grade and experience, keeping the present value of either one that the record lacks. The
// first call starts Init; a later call only refreshes the bar and, if the grade changed, the
// skeleton.
void PetBase::Deserialize() {
  const PetGrade before = _petGrade;
  if (_sandboxObject) {
    const Sandbox::SandboxObjectDataT& record = _sandboxObject->objectSerializeInfo();
    int32_t grade = 0;
    if (Sandbox::Extensions::GetExtraData(record, GradeKey(), grade)) {
      // A value such as 3 or -1 is logged and dropped, because after the cast it would match no
      // case in the grade switches and the pet would have no skeleton.
      if (grade >= 0 && grade <= 2) {
        _petGrade = static_cast<PetGrade>(grade);
      } else {
        engine::Log::Warning(kTag, "saved grade " + std::to_string(grade) + " of " + GradeKey() + " is ignored");
      }
    }
    int32_t exp = 0;
    if (Sandbox::Extensions::GetExtraData(record, ExpKey(), exp)) _petExp = exp;
  }
  if (_initialised) {
    // Restored again after it was set up: only a changed grade needs another skeleton.
    if (petExpUI) petExpUI->SetExp(_petExp, updateExp);
    if (_petGrade != before) UpdateSkeleton();
    return;
  }
  // Set before Init is started, so that a further Deserialize, or the check in Start, does not
  // launch a second Init and build the skeleton twice.
  _initialised = true;
  _initCor = Host()->StartCoroutine(Init());
}

engine::Routine PetBase::Init() {
  engine::Ref<PetBase> self(this);
  if (petExpUI) petExpUI->SetExp(_petExp, updateExp);
  UpdateSkeleton();
  // The leading :: is needed because inside this class the plain name PetState finds the accessor
  // method instead of the type.
  if (!_petState) _petState = gameObject()->AddComponent<::PetState>();
  co_await engine::NextFrame{};
  if (!self) co_return;
  // Only an egg is painted with a picture chosen by pet key, for example "Egg_3.dyn" for key "3";
  // the later grades have a prefab of their own.
  if (_petGrade == PetGrade::Egg) ChangeSkin("egg", LoadPicture(std::string(kEggTextureRoot) + "Egg_" + _petKey + ".dyn"), false);
}

void PetBase::GetRequiredAssets(std::vector<std::string>& assets) {
  // The prefab paths below depend on key, so the template is looked up here instead of relying on
  // Awake having run.
  LookUpPetInfo();
  assets.push_back(kEggPrefab);
  assets.push_back(std::string(kEggTextureRoot) + "Egg_" + _petKey + ".dyn");
  // Both later grades are listed even for an egg, since UpdateSkeleton loads their prefabs by path
  // at the moment the pet hatches or grows.
  assets.push_back(PetUtils::PetPrefabPath(key, PetGrade::Child));
  assets.push_back(PetUtils::PetPrefabPath(key, PetGrade::Adult));
  assets.push_back(kGrownEffectSmall);
  assets.push_back(kGrownEffectLarge);
  assets.push_back(kBreakEggEffect);
  assets.push_back(kBornEffect);
  for (int i = 1; i <= 3; ++i) assets.push_back(std::string(kEggTextureRoot) + "liewen" + std::to_string(i) + ".dyn");
}

// ---- Skeletons ---------------------------------------------------------------------------------

engine::SkeletonAnimator* PetBase::CurrentSkeleton() const {
  // Returns null before the grade's skeleton is built or when its build failed; PetAnimator and
  // PetAttachmentSwitch pass that null on, so their callers have to allow for it.
  switch (_petGrade) {
    case PetGrade::Egg:
      return eggSkeleton.Get();
    case PetGrade::Child:
      return childSkeleton.Get();
    case PetGrade::Adult:
      return adultSkeleton.Get();
  }
  return nullptr;
}

engine::Animator* PetBase::PetAnimator() const {
  engine::SkeletonAnimator* skeleton = CurrentSkeleton();
  return skeleton ? skeleton->animator() : nullptr;
}

SpineAttachmentSwitchEx* PetBase::PetAttachmentSwitch() const {
  engine::SkeletonAnimator* skeleton = CurrentSkeleton();
  return skeleton ? skeleton->GetComponent<SpineAttachmentSwitchEx>() : nullptr;
}

engine::Vector2 PetBase::OffsetParticle() const {
  switch (_petGrade) {
    case PetGrade::Egg:
      return offsetParticleEgg;
    case PetGrade::Child:
      return offsetParticleKid;
    case PetGrade::Adult:
      return offsetParticleGrown;
  }
  return {};
}

engine::Vector3 PetBase::PetCenter() const {
  engine::Vector3 p = transform()->Position();
  // A pet at y = 2 with a collider 3 high has its centre at 3.5. The collider's own offset is not
  // counted.
  if (_mainColl) p.y += 0.5f * _mainColl->size().y;
  return p;
}

void PetBase::SetBlock(bool block) {
  if (_mainColl) _mainColl->SetEnabled(!block);
}

// Brings everything that depends on the grade in line with _petGrade: sounds, skeleton, drag
// offset, bone followers, collider and mask. Set the grade first.
void PetBase::UpdateSkeleton() {
  Sandbox::SandboxObjectConfigs::BehaviourConfigSound* sounds =
      _sandboxObject ? &_sandboxObject->configs().sound : nullptr;
  switch (_petGrade) {
    case PetGrade::Egg:
      // Without this flag the object keeps the sounds from its own configuration in every grade.
      if (isUsePetUniqueSound && sounds) {
        sounds->dragSound = sound.eggDragSound;
        sounds->fallSound = sound.eggFallSound;
        // An egg makes no animal sound; the child case below puts the pet's sound in place.
        sounds->customAnimalSound.reset();
      }
      eggSkeleton = BuildSkeleton(kEggPrefab, "egg", 0);
      break;
    case PetGrade::Child:
    case PetGrade::Adult: {
      const bool child = _petGrade == PetGrade::Child;
      if (isUsePetUniqueSound && sounds) {
        sounds->dragSound = sound.dragSound;
        sounds->fallSound = sound.fallSound;
        sounds->customAnimalSound = sound.customAnimalSound;
      }
      engine::SkeletonAnimator* built =
          BuildSkeleton(PetUtils::PetPrefabPath(key, _petGrade), child ? "child" : "adult", child ? 1 : 2);
      (child ? childSkeleton : adultSkeleton) = built;
      // The followers move to the new skeleton before the old one is destroyed, so they are not
      // left pointing at a destroyed object.
      UpdateBoneFollowers(built);
      // Only the current grade's skeleton lives.
      DestroySkeleton(eggSkeleton);
      if (!child) DestroySkeleton(childSkeleton);
      break;
    }
  }
  UpdateMainSlotCollider();
  // Applies the mask setting the pet already has once more, because the skeleton just built was
  // not there when it was set before.
  if (Sandbox::SandboxObjectMaskable* maskable = Sandbox::SandboxObjectMaskable::GetMaskable(_sandboxObject.Get()))
    maskable->SetMask(maskable->maskInteraction(), true, false);
}

engine::SkeletonAnimator* PetBase::BuildSkeleton(const std::string& path, const char* node, int offsetIndex) {
  // The prefab must already contain the node, for example "Main/child"; a missing node or prefab
  // is logged and gives null, before the drag offset is changed.
  engine::Transform* parent = transform()->Find(std::string("Main/") + node);
  auto* source = Utilities::LoadByRelativePath<engine::GameObject>(path, "");
  ENGINE_FAIL_COND_V_MSG(parent == nullptr || source == nullptr, nullptr, kTag,
                         "cannot build the skeleton " + path + " under Main/" + node);
  engine::GameObject* made = engine::Object::Instantiate(source, parent, false);
  made->transform()->SetLocalScale(engine::Vector3::One());
  made->transform()->SetLocalPosition(engine::Vector3::Zero());
  // ChangeSkin finds this component on the skeleton's own object, so without it no slot picture
  // could be replaced.
  if (made->GetComponent<SpineAttachmentSwitchEx>() == nullptr) made->AddComponent<SpineAttachmentSwitchEx>();
  if (auto* fade = GetComponent<FadeShaderCtrl>()) fade->AddAddition(made->transform());
  SetDragOffset(offsetIndex);
  auto* skeleton = made->GetComponent<engine::SkeletonAnimator>();
  if (skeleton == nullptr) engine::Log::Error(kTag, path + " has no skeleton animator");
  return skeleton;
}

void PetBase::DestroySkeleton(engine::Ref<engine::SkeletonAnimator>& skeleton) {
  if (engine::SkeletonAnimator* s = skeleton.Get()) {
    // Undoes the AddAddition from BuildSkeleton before the object goes, so the fade control does
    // not keep a transform that is about to be destroyed.
    if (auto* fade = GetComponent<FadeShaderCtrl>()) fade->RemoveAddition(s->transform());
    engine::Object::Destroy(s->gameObject());
  }
  skeleton.Reset();
}

void PetBase::SetDragOffset(int offsetIndex) {
  SandboxObject* obj = _sandboxObject.Get();
  // When the pet has no object of its own, the nearest one among its parents receives the offset.
  for (engine::Transform* t = transform()->Parent(); obj == nullptr && t != nullptr; t = t->Parent())
    obj = t->GetComponent<SandboxObject>();
  if (obj == nullptr) return;
  // The index is 0 for egg, 1 for child and 2 for adult, as UpdateSkeleton passes it, and it is
  // not range-checked here.
  const ConfigVector2 offset = _petInfo.Offsets()[static_cast<size_t>(offsetIndex)];
  obj->configs().drag.dragOffset = engine::Vector2(offset.x, offset.y);
}

void PetBase::UpdateBoneFollowers(engine::SkeletonAnimator* skeleton) {
  // The setter is a replaceable hook; when it is not installed the followers stay as they are.
  if (!PetServices::setBoneFollowerSkeleton) return;
  for (const engine::Ref<engine::Behaviour>& follower : scaledBoneFollowers)
    if (follower) PetServices::setBoneFollowerSkeleton(*follower, skeleton);
}

void PetBase::UpdateMainSlotCollider() {
  const char* node = _petGrade == PetGrade::Child ? "Main/child" : _petGrade == PetGrade::Adult ? "Main/adult" : nullptr;
  engine::Transform* gradeNode = node ? transform()->Find(node) : nullptr;
  auto* gradeBox = gradeNode ? gradeNode->GetComponent<engine::BoxCollider2D>() : nullptr;
  if (gradeBox && _mainColl) {
    // The touch area is the grade's box shrunk to four fifths about the node's origin: a 2 by 3
    // box with offset (0, 1) becomes 1.6 by 2.4 with offset (0, 0.8). An egg has no grade node and
    // keeps the collider it has.
    _mainColl->SetOffset(gradeBox->offset() * 0.8f);
    _mainColl->SetSize(gradeBox->size() * 0.8f);
  }
  // Also lifts any block set earlier, so a caller that wants the pet blocked has to call
  // SetBlock(true) after UpdateSkeleton.
  SetBlock(false);
  // Comes after the resize so that the slot takes its initial data from the new collider.
  if (_sandboxObject) _sandboxObject->RefreshMainSlotInitialData();
}

void PetBase::ChangeSkin(const std::string& slotName, DynamicTexture* dyTex, bool refresh) {
  if (!_sandboxObject) {
    engine::Log::Warning(kTag, "the pet object is missing; " + slotName + " keeps its picture");
    return;
  }
  if (!gameObject()->ActiveInHierarchy()) {
    engine::Log::Warning(kTag, gameObject()->Name() + " active false");
    return;
  }
  SpineAttachmentSwitchEx* attachments = PetAttachmentSwitch();
  // With refresh, the pet's current mask interaction is copied into the stencil settings of the
  // material instance before the texture is swapped. Init passes false for the egg picture, the
  // cracks pass true.
  if (refresh) {
    auto* maskable = GetComponent<Sandbox::SandboxObjectMaskable>();
    engine::Material* material = attachments ? attachments->sourceMaterialInstance() : nullptr;
    if (maskable && material) {
      const engine::SpriteMaskInteraction mask = maskable->maskInteraction();
      material->SetFloat("_StencilComp", mask == engine::SpriteMaskInteraction::VisibleInsideMask    ? 2.0f
                                         : mask == engine::SpriteMaskInteraction::VisibleOutsideMask ? 5.0f
                                                                                                      : 8.0f);
      material->SetFloat("_StencilRef", mask == engine::SpriteMaskInteraction::VisibleOutsideMask ? 1.0f : 0.0f);
    }
  }
  if (attachments && dyTex) attachments->ChangeTexture(slotName, dyTex, false, 1.0f, true);
}

// ---- Tapping -----------------------------------------------------------------------------------

engine::Transform* PetBase::SoundsAnchor() const { return TransformUtility::GetChildByName(transform(), "Sounds"); }

// Starts the tap routine only in Idle or Jump. The animal sound is decided separately, so a
// hatched pet is heard in any state but Sleep.
void PetBase::OnClick() {
  const State state = PetCurrentState();
  const bool egg = _petGrade == PetGrade::Egg;
  if (_petState && (state == State::Idle || state == State::Jump)) {
    // A new tap on the egg replaces the previous tap's routine, which may still be in its 1.6
    // second wait. Its count and crack remain, and the animation restarts from idle.
    if (egg && _hasClickCor) {
      PetAnimation::Play(PetAnimator(), "aniIdle");
      Host()->StopCoroutine(_clickCor);
    }
    _clickCor = Host()->StartCoroutine(DoClickPet());
    _hasClickCor = true;
  }
  if (!egg && state != State::Sleep && !sound.customAnimalSound.empty()) {
    engine::Transform* anchor = SoundsAnchor();
    SoundManager::PlaySound(sound.customAnimalSound, engine::Ref<engine::Transform>(anchor ? anchor : transform()));
  }
}

// A hatched pet just goes to IdleShow. An egg counts the tap, shows a crack and, on the fourth
// tap, turns into a child after the wait.
engine::Routine PetBase::DoClickPet() {
  engine::Ref<PetBase> self(this);
  co_await engine::NextFrame{};
  if (!self || !_petState) co_return;
  if (_petGrade != PetGrade::Egg) {
    _petState->PetFsm().ChangeState(State::IdleShow);
    co_await engine::NextFrame{};
    co_return;
  }
  ++eggClickCount;
  // Taps one to three give counts 1 to 3 and only crack the egg; the fourth gives 4 > 3 and
  // hatches it.
  const bool hatching = eggClickCount > 3;
  // The collider goes off for the wait, since another tap would make OnClick stop this routine
  // before the grade is changed and the egg would not hatch on this tap.
  if (hatching) SetBlock(true);
  PetAnimation::Play(PetAnimator(), "aniIn002");
  SoundManager::PlaySound("Common_ClickEgg", engine::Ref<engine::Transform>(SoundsAnchor()));
  DynamicTexture* crack = LoadPicture(std::string(kEggTextureRoot) + "liewen" + std::to_string(eggClickCount) + ".dyn");
  PlayEffect(kBreakEggEffect);
  // The crack goes to its own slot, "liewen", and so leaves the "egg" picture untouched.
  if (crack != nullptr) ChangeSkin("liewen", crack, true);
  co_await engine::WaitForSeconds{kEggTapSeconds};
  // The pet may have been destroyed during the wait, so both references are tested again before
  // use.
  if (!self || !_petState) co_return;
  PetAnimation::Play(PetAnimator(), "aniIdle");
  if (!hatching) {
    _petState->PetFsm().ChangeState(State::Idle);
    SetBlock(false);
    co_return;
  }
  TrackGetNpc(2);
  SoundManager::PlaySound("Particle_DressUp", engine::Ref<engine::Transform>(SoundsAnchor()));
  // The grade goes first: UpdateSkeleton reads it, and the state change after that then finds the
  // child's animator instead of the egg's.
  SetPetGrade(PetGrade::Child);
  UpdateSkeleton();
  _petState->PetFsm().ChangeState(State::GroundIn);
  PlayEffect(kBornEffect);
  if (_petState->BreakDance()) {
    co_await engine::WaitForSeconds{kEggTapSeconds};
    if (!self || !_petState) co_return;
    // Looked up after the wait, because the pet may have been moved meanwhile. It dances only if
    // the object whose slot holds it is of a variety listed in _podiumNames.
    Sandbox::SandboxSlot* holder = _sandboxObject ? _sandboxObject->belongSlot() : nullptr;
    SandboxObject* podium = holder ? holder->sandboxObject() : nullptr;
    if (podium && std::find(_podiumNames.begin(), _podiumNames.end(), podium->variety()) != _podiumNames.end())
      _petState->PetFsm().ChangeState(State::Dance);
  }
  SetBlock(false);
}

void PetBase::PlayEffect(const std::string& path) {
  engine::GameObject* effect = Function::PlayParticleOnSandObject(path, transform(), kEffectSortGroup, 0.0f, true);
  // Moves the effect to the pet's centre, using the collider as it is now; after hatching or
  // growing that is already the new grade's size.
  if (effect != nullptr) effect->transform()->SetPosition(PetCenter());
}

// Called with 2 when the pet hatches and with 3 when it becomes an adult.
void PetBase::TrackGetNpc(int grade) {
  PlatformServices::Track("getNPC", {std::string("Pet:") + _petKey, grade, PetServices::TotalPlayTime(), 3});
}

// ---- Eating, drinking and growing --------------------------------------------------------------

engine::Routine PetBase::DoEat() {
  engine::Ref<PetBase> self(this);
  if (petExpUI) {
    // The count-up runs as a routine of its own, and its handle is kept so that OnDestroy can stop
    // it. This routine waits the same two seconds, so whoever awaits DoEat resumes at about the
    // time the bar is done.
    eatCor = Host()->StartCoroutine(petExpUI->UpdateExp(
        foodExp,
        [self](bool growUp, int v) {
          // The callback holds a Ref, not a bare this, because it may fire after the pet is gone.
          if (self) self->GrowUpCallFunc(growUp, v);
        },
        2.0f));
  }
  co_await engine::WaitForSeconds{2.0f};
}

std::string PetBase::DrinkTweenId() const { return "petdrink" + PetUtils::HashCode(_sandboxObject.Get()); }

void PetBase::DoRealEat(int exp) {
  // Drinks count for a child only, and a worth of 0 or less is ignored.
  if (exp < 1 || _petGrade != PetGrade::Child || !petExpUI) return;
  engine::Ref<PetBase> self(this);
  petExpUI->UpdateRealExp(exp, 3.5f, DrinkTweenId(), [self](bool growUp, int v) {
    if (self) self->GrowUpCallFunc(growUp, v);
  });
}

// Both the food and the drink count-up end here. Without growth, v is the new experience and is
// saved; with growth, v is not used and the pet becomes an adult.
void PetBase::GrowUpCallFunc(bool growUp, int v) {
  if (!growUp) {
    _petExp = v;
    SavePetInfo();
    return;
  }
  TrackGetNpc(3);
  SetPetGrade(PetGrade::Adult);
  UpdateSkeleton();
  // Runs after the new grade is in place, because worn decorations sit differently on an adult.
  UpdateDress();
  // Size is compared as text: "0" picks the small effect and any other value the large one.
  PlayEffect(_petInfo.petSize == "0" ? kGrownEffectSmall : kGrownEffectLarge);
  engine::Transform* anchor = SoundsAnchor();
  SoundManager::PlaySound("Particle_DressUp", engine::Ref<engine::Transform>(anchor ? anchor : transform()));
  // The bigger adult settles on what lies below it, unless a hand or the picker list holds it.
  SandboxObject* obj = _sandboxObject.Get();
  // The null alternative makes this a shared_ptr of its own, kept alive to the end of the method,
  // so the behaviour survives even if the cast below replaces it.
  const std::shared_ptr<Sandbox::SandboxBehaviour>& current = obj ? obj->currentBehaviour() : nullptr;
  // A pet with no current behaviour is left alone too, as is one whose x is -100 or less.
  if (current && !Sandbox::SandboxBehaviourTypes::Is(current.get(), Sandbox::BehaviourType::ScrollList) &&
      !Sandbox::SandboxBehaviourTypes::Is(current.get(), Sandbox::BehaviourType::Hold) &&
      transform()->Position().x > -100.0f) {
    const engine::Vector3 at = transform()->Position();
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(obj, engine::Vector2(at.x, at.y));
  }
}

// Moves each worn decoration to its adult placement. Only the first object of a slot is handled,
// and one with no placement listed for this pet keeps its present position.
void PetBase::UpdateDress() {
  for (const engine::Ref<Sandbox::SandboxSlot>& slot : dressSlot) {
    if (!slot || slot->objects().empty() || !slot->objects().front()) continue;
    SandboxObject* worn = slot->objects().front().Get();
    const std::optional<PetUtils::PetDecoInfo> info = PetUtils::GetPetDecoInfo(_petKey, worn->Name(), PetGrade::Adult);
    if (!info) continue;
    engine::Transform* t = worn->transform();
    // Only x and y are replaced; z keeps its value here and in the scale below, so the depth does
    // not change.
    t->SetLocalPosition(engine::Vector3(info->offset.x, info->offset.y, t->LocalPosition().z));
    engine::Vector3 angles = t->LocalEulerAngles();
    angles.z = info->rotate;
    t->SetLocalEulerAngles(angles);
    t->SetLocalScale(engine::Vector3(info->scale.x, info->scale.y, t->LocalScale().z));
  }
}

void PetBase::OnPetLiseClose(bool userInfo) {
  // Acts only when the flag is false and the pet is jumping; any other state is left to run on.
  if (!userInfo && _petState && PetCurrentState() == State::Jump) _petState->PetFsm().ChangeState(State::Idle);
}
