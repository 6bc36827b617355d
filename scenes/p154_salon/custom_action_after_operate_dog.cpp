/*
 * Turns the time a tool spends over a dog into a change of look, and runs two side jobs on the
 * same dog: worn accessories and droppings after meals. Contact calls set or clear the current
 * tool, Update counts its seconds, and ChangeState saves the new look, plays the change and swaps
 * the skeleton. _isChange and _shitting exclude each other, because both jobs lock the dog under
 * the same key and the first to finish could release it for both.
 */
#include "scenes/p154_salon/custom_action_after_operate_dog.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "foundation/utilities.h"
#include "pets/animal_state.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_maskable.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p154_salon/salon_kit.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

constexpr const char* kTag = "CustomActionAfterOperateDog";
constexpr int kParticleSortGroup = 100;
constexpr float kWashHeight = 1.2f;
constexpr float kLookHeight = 1.25f;
constexpr float kSitSeconds = 0.1f;
constexpr float kRestoreWait = 0.15f;
constexpr float kDroppingsBelow = 0.25f;

// Analytics codes.
constexpr int kDryStarts = 9, kWashStarts = 7, kDryChanges = 10, kWashChanges = 8;

// Compared with the name of the slot's game object, so a container renamed in the prefab no longer
// counts as an accessory slot.
constexpr std::array<const char*, 5> kAccessorySlots{"ContainerTail001", "ContainerTail002", "ContainerHead", "ContainerEye",
                                                     "ContainerNeck"};

bool IsDrying(const std::string& kind) { return kind == "Blower" || kind == "Comb"; }
bool IsWashing(const std::string& kind) {
  return kind == "Toiletries" || kind == "TelescopicShower" || kind == "Soap" || kind == "SpongeBrush";
}
bool IsAccessorySlot(const SandboxSlot* slot) {
  return slot && std::find(kAccessorySlots.begin(), kAccessorySlots.end(), slot->gameObject()->Name()) != kAccessorySlots.end();
}

}  // namespace

// With dogName "Dog" and look 2 the pattern gives Spines/P154Hair/Dog/Dog002_SkeletonData.asset.
std::string CustomActionAfterOperateDog::LookPath(int look) const { return fmt::format(kSkeletonData, dogName, look); }

int CustomActionAfterOperateDog::LookAfter(const std::string& toolKind, int state) {
  // The blower takes looks 1 and 2 to 3, and 3 to 2; the comb takes 1 and 3 to 2, and 2 to 3. A
  // drying tool therefore always gives a different look, while a washing tool over look 1 gives 1
  // again, which ChangeState turns away.
  if (toolKind == "Blower") return state == 3 ? 2 : 3;
  if (toolKind == "Comb") return state == 2 ? 3 : 2;
  if (IsWashing(toolKind)) return 1;
  return 0;
}

// Falls back to the sandbox object on this same game object when the field is not assigned. The
// result can still be null.
SandboxObject* CustomActionAfterOperateDog::Dog() const {
  if (SandboxObject* own = sandboxObject.Get()) return own;
  return gameObject()->GetComponent<SandboxObject>();
}

// ---- Tools --------------------------------------------------------------------------------------

void CustomActionAfterOperateDog::EnterCustomActionContact(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  // The first tool to arrive holds the dog. Another is ignored until the first leaves or Update
  // has used it up, so _dur counts the time of one tool only.
  if (giver == nullptr || giver->variety() != "DogTool" || _operatingSandboxObject) return;
  // A dog that is itself being dragged takes no tool, so carrying it past one does not start the
  // clock.
  if (SandboxSlot* main = mainSlot.Get(); main && main->isDragging()) return;
  _operatingSandboxObject = giver;
  _dur = 0.0f;
  const std::string& kind = giver->subvariety();
  // A washing tool over a dog in look 1 still becomes the current tool and is timed, but it gets
  // no report and no effect, as no change will follow.
  if (IsDrying(kind)) {
    Report(kDryStarts, giver->path(), _state);
  } else if (IsWashing(kind) && _state != 1) {
    Report(kWashStarts, giver->path(), _state);
    // par is the handle by which the effect is removed later, so a new one is not started while
    // par still holds one.
    if (!par)
      par = Function::PlayParticleOnSandObject(kWashParticle, transform(), engine::Vector3(0, kWashHeight, 0), kParticleSortGroup, 0.0f, false);
  }
}

void CustomActionAfterOperateDog::StartCustomActionContact(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour) {
  if (giver != nullptr && giver == _operatingSandboxObject.Get()) StopActing();
  // A tool never stays on the dog.
  if (behaviour != nullptr && behaviour->status() != Sandbox::BehaviourStatus::Ended) ToyKit::DropWhereItIs(giver, behaviour);
}

void CustomActionAfterOperateDog::EndCustomActionContact(SandboxSlot*, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  // Only the current tool ends the work; another tool moving away must not reset its time.
  if (giver != nullptr && giver == _operatingSandboxObject.Get()) StopActing();
}

// Leaving early throws the gathered time away: with time at 2.0, two visits of 1.5 seconds each
// change nothing.
void CustomActionAfterOperateDog::StopActing() {
  _operatingSandboxObject = nullptr;
  _dur = 0.0f;
  if (engine::GameObject* shown = par.Get()) engine::Object::Destroy(shown);
  par = nullptr;
}

void CustomActionAfterOperateDog::Update() {
  if (!_operatingSandboxObject) {
    _dur = 0.0f;
    return;
  }
  _dur += engine::Time::DeltaTime();
  if (_dur < time) return;
  SandboxObject* tool = _operatingSandboxObject.Get();
  // One visit gives at most one change: the tool is cleared below and must arrive again to be
  // timed anew. Its kind and path are handed on as string copies, because ChangeState waits and
  // the tool may be gone by then.
  const int look = LookAfter(tool->subvariety(), _state);
  if (look != 0) StartCoroutine(ChangeState(look, tool->subvariety(), tool->path()));
  _operatingSandboxObject = nullptr;
  _dur = 0.0f;
}

engine::Routine CustomActionAfterOperateDog::ChangeState(int look, std::string toolKind, std::string toolPath) {
  // A visit that ends in the present look, or during another change or the droppings, is spent
  // without effect.
  if (look == _state || _isChange || _shitting) co_return;
  Lock(true);
  _isChange = true;
  // Set before SaveNow, and Serialize writes _state, so the save made at the start of the
  // animation already carries the new look.
  _state = look;
  ToyKit::SaveNow(*this, Dog());
  if (IsDrying(toolKind)) Report(kDryChanges, toolPath, look);
  if (IsWashing(toolKind)) Report(kWashChanges, toolPath, look);
  SetAnimalState(static_cast<int>(AnimalState::State::Change));
  // With the defaults, 2.0 seconds of contact and this wait of 1.5 make about 3.5 seconds until
  // the new skeleton shows.
  co_await engine::WaitForSeconds{delay};

  if (engine::GameObject* shown = par.Get()) engine::Object::Destroy(shown);
  par = nullptr;
  Function::PlayParticleOnSandObject(kLookParticle, transform(), engine::Vector3(0, kLookHeight, 0), kParticleSortGroup, 0.0f, true);
  ApplyLook(look);
  SetAnimalState(static_cast<int>(AnimalState::State::Idle));
  PlaySound(changeStateSound);
  // The dog stays locked for one more frame after the swap and the return to Idle.
  co_await engine::NextFrame{};
  _isChange = false;
  Lock(false);
}

void CustomActionAfterOperateDog::ApplyLook(int look) {
  engine::SkeletonAnimator* shown = skeleton.Get();
  if (shown == nullptr) return;
  const std::string path = LookPath(look);
  auto* data = Utilities::LoadByRelativePathIfExists<engine::SkeletonDataAsset>(path);
  if (data == nullptr) {
    engine::Log::Error(kTag, "no skeleton data " + path + "; the dog keeps its present look");
    return;
  }
  shown->skeletonDataAsset = data;
  // The forced Initialize rebuilds the skeleton from the new asset, so the mask is set again below
  // with the interaction it already had.
  shown->Initialize(true);
  if (SandboxObject* dog = Dog())
    if (auto* maskable = Sandbox::SandboxObjectMaskable::GetMaskable(dog))
      maskable->SetMask(maskable->maskInteraction(), true, true);
}

// ---- Accessories --------------------------------------------------------------------------------

void CustomActionAfterOperateDog::StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  SandboxObject* dog = Dog();
  if (!IsAccessorySlot(receiver) || giver == nullptr || dog == nullptr) return;
  // A slot of two places takes the new accessory and lets the older one fall.
  if (receiver->objects().size() > 1 && receiver->objects().front().Get() != giver) {
    SandboxObject* first = receiver->objects().front().Get();
    Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
    receiver->RemoveObject(first, world ? world->transform() : nullptr);
    if (SandboxSlot* main = first->mainSlot()) main->transform()->SetLocalEulerAngles(engine::Vector3::Zero());
    first->transform()->SetLocalScale(engine::Vector3::One());
    // Its running behaviour is ended first, since the cast below starts another one on the same
    // object.
    if (const auto& current = first->currentBehaviour(); current && current->status() != Sandbox::BehaviourStatus::Ended)
      current->End();
    // The older accessory falls straight down: x is its own, y is the dog's.
    const float x = first->transform()->Position().x;
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(first, {x, dog->transform()->Position().y});
  }

  ToyKit::SilenceFallSound(giver);
  SandboxSlot* main = giver->mainSlot();
  // Touch is off while the accessory slides into place, so it cannot be grabbed midway. The
  // completion callback or EndCustomActionAfterPlace turns it on again.
  if (main)
    if (engine::Collider2D* touch = main->eventCollider()) touch->SetEnabled(false);
  giver->transform()->SetLocalScale(engine::Vector3::One());
  giver->transform()->SetLocalEulerAngles(engine::Vector3::Zero());
  const engine::Vector2 offset = giver->configs().sit.sitOffset;
  engine::Tween move = engine::DOLocalMove(giver->transform(), {offset.x, offset.y, 0.0f}, kSitSeconds);
  // Turning the main slot by the opposite of its first child's angles cancels the child's tilt: a
  // child at 30 degrees about z gets a slot at -30, and the two add up to 0.
  if (main && main->transform()->ChildCount() > 0)
    engine::DOLocalRotate(main->transform(), main->transform()->GetChild(0)->LocalEulerAngles() * -1.0f, kSitSeconds);
  PlaySound("Particle_DressUp");

  // The callback runs after the move, when the dog, the accessory or the slot may be gone, so it
  // holds references and checks them instead of keeping plain pointers.
  engine::Ref<CustomActionAfterOperateDog> self(this);
  engine::Ref<SandboxObject> worn(giver);
  engine::Ref<SandboxSlot> slot(receiver);
  move.OnComplete([self, worn, slot] {
    SandboxObject* accessory = worn.Get();
    SandboxSlot* at = slot.Get();
    if (!self || accessory == nullptr || at == nullptr) return;
    SandboxSlot* accessoryMain = accessory->mainSlot();
    if (at->gameObject()->Name() == "ContainerHead" && accessoryMain) {
      if (engine::Transform* back = accessoryMain->transform()->Find("back"); back && at->transform()->Parent()) {
        // The pair records whose part was moved, so that EndCustomActionAfterPlace can give it
        // back. The part keeps its world position while it passes to the head slot's parent.
        self->headBack.emplace_back(worn, engine::Ref<engine::Transform>(back));
        back->SetParent(at->transform()->Parent(), true);
      }
    }
    if (accessoryMain)
      if (engine::Collider2D* touch = accessoryMain->eventCollider()) touch->SetEnabled(true);
    Function::PlayParticleOnSandObject(kAccessoryParticle, at->transform()->Parent() ? at->transform()->Parent() : at->transform(),
                                       accessory->transform()->LocalPosition(), kParticleSortGroup, 0.0f, true);
  });
}

void CustomActionAfterOperateDog::EndCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver, Sandbox::SandboxBehaviour*) {
  if (!IsAccessorySlot(receiver) || giver == nullptr) return;
  // An accessory taken off before it sat down must not stay untouchable.
  engine::Tweens::KillTarget(giver->transform());
  SandboxSlot* main = giver->mainSlot();
  if (main) {
    // The turn of the main slot is a tween of its own and would go on rotating it after the reset
    // to zero below.
    engine::Tweens::KillTarget(main->transform());
    if (engine::Collider2D* touch = main->eventCollider()) touch->SetEnabled(true);
  }
  ToyKit::RestoreFallSound(giver);
  giver->transform()->SetEulerAngles(engine::Vector3::Zero());
  giver->transform()->SetLocalScale(engine::Vector3::One());
  if (main) main->transform()->SetLocalEulerAngles(engine::Vector3::Zero());
  if (receiver->gameObject()->Name() != "ContainerHead") return;
  auto it = std::find_if(headBack.begin(), headBack.end(), [giver](const auto& e) { return e.first.Get() == giver; });
  // An accessory without a "back" part has no entry, and nothing needs to be returned.
  if (it == headBack.end()) return;
  if (engine::Transform* back = it->second.Get(); back && main) {
    // The part's earlier local placement is not stored. It is put back at zero, unrotated and at
    // scale one, so a prefab whose "back" sits elsewhere under its main slot would come back
    // changed.
    back->SetParent(main->transform(), false);
    back->SetLocalPosition(engine::Vector3::Zero());
    back->SetLocalEulerAngles(engine::Vector3::Zero());
    back->SetLocalScale(engine::Vector3::One());
  }
  // The entry goes even when the part itself no longer exists, so none is left behind for this
  // accessory.
  headBack.erase(it);
}

// ---- Meals --------------------------------------------------------------------------------------

void CustomActionAfterOperateDog::TryToCreateShit() {
  // With foodCount 2 the first meal counts 1 and returns, and the second reaches 2 and starts the
  // droppings. A meal taken during a change of look is still counted, so the next one after it can
  // set them off.
  ++_eatCount;
  if (_eatCount < foodCount || _shitting || _isChange) return;
  _eatCount = 0;
  _shitting = true;
  Lock(true);
  if (SandboxSlot* main = mainSlot.Get())
    if (auto* machine = main->gameObject()->GetComponent<AnimalState>())
      if (engine::Animator* animator = machine->animator.Get()) animator->Play("aniShit");
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  // The world hosts the routine when there is one, so the wait does not hang on the dog's own
  // component. That is why DropShit is static and takes a reference.
  engine::Behaviour* host = world ? static_cast<engine::Behaviour*>(world) : this;
  host->StartCoroutine(DropShit(engine::Ref<CustomActionAfterOperateDog>(this), delayShit));
}

engine::Routine CustomActionAfterOperateDog::DropShit(engine::Ref<CustomActionAfterOperateDog> dog, float wait) {
  co_await engine::WaitForSeconds{wait};
  // The dog may have been removed during the wait; then there is nothing to drop or unlock.
  CustomActionAfterOperateDog* self = dog.Get();
  if (self == nullptr) co_return;
  SandboxObjectSystem* system = self->GetSystem<SandboxObjectSystem>();
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  engine::Ref<SandboxObject> made;
  if (self->shitPath.empty())
    engine::Log::Warning(kTag, "the dog has no droppings to leave");
  else if (system)
    made = system->CreateObject(self->shitPath, world ? world->transform() : nullptr);
  if (SandboxObject* droppings = made.Get()) {
    engine::Transform* at = self->shitPos.Get();
    const engine::Vector3 place = at ? at->Position() : self->transform()->Position();
    droppings->transform()->SetPosition(place);
    system->MarkObjectCreatedType(*droppings, Sandbox::CreatedType::New);
    const SandboxObject* own = self->Dog();
    // The droppings appear at shitPos, or at this object's position without one, and fall to 0.25
    // below the dog: a dog at y 1.0 gives 0.75.
    const float y = (own ? own->transform()->Position().y : place.y) - kDroppingsBelow;
    Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(droppings, {place.x, y});
    self->PlaySound(self->shitSound);
  } else if (!self->shitPath.empty()) {
    engine::Log::Warning(kTag, "the droppings " + self->shitPath + " cannot be made");
  }
  // Whether or not anything was made, the dog is free again and eats on.
  self->_shitting = false;
  self->Lock(false);
}

// ---- Saving -------------------------------------------------------------------------------------

void CustomActionAfterOperateDog::Serialize() {
  if (SandboxObject* dog = Dog())
    Sandbox::Extensions::UpdateExtraData(dog->objectSerializeInfo(), kStateKey, static_cast<int32_t>(_state));
}

void CustomActionAfterOperateDog::Deserialize() {
  SandboxObject* dog = Dog();
  int32_t saved = 0;
  // With nothing saved the dog keeps the look it starts with.
  if (dog == nullptr || !Sandbox::Extensions::GetExtraData(dog->objectSerializeInfo(), kStateKey, saved)) return;
  if (saved > kLooks) {
    engine::Log::Warning(kTag, std::string(kStateKey) + " " + std::to_string(saved) + " names no look; ignored");
    return;
  }
  // Look 1 is the template's own.
  if (saved < 2) return;
  // Taken over at once, so a save made before the skeleton is ready still writes the restored
  // look. Only showing it has to wait.
  _state = saved;
  StartCoroutine(DelayInit());
}

engine::Routine CustomActionAfterOperateDog::DelayInit() {
  // The skeleton may not be built yet when the save is read, so the look waits until it is valid.
  // A missing skeleton ends the loop as well, and ApplyLook then does nothing.
  co_await engine::WaitForSeconds{kRestoreWait};
  while (skeleton && !skeleton->valid()) co_await engine::NextFrame{};
  if (delayInit) co_return;
  delayInit = true;
  // _state is read here, after the wait, so a look a tool has given meanwhile is not replaced by
  // the saved one.
  ApplyLook(_state);
}

void CustomActionAfterOperateDog::GetRequiredAssets(std::vector<std::string>& assets) {
  for (const char* path : {kAccessoryParticle, kLookParticle, kWashParticle}) assets.emplace_back(path);
  // Every look is listed, since tools can lead the dog to any of them during play.
  for (int look = 1; look <= kLooks; ++look) assets.push_back(LookPath(look));
}

// ---- Helpers ------------------------------------------------------------------------------------

void CustomActionAfterOperateDog::Lock(bool on) {
  SandboxObject* dog = Dog();
  if (dog == nullptr) return;
  // The lock is entered under this component, so locks that others hold on the dog are left alone.
  if (on)
    dog->interactiveLockers().Add(this);
  else
    dog->interactiveLockers().Remove(this);
}

void CustomActionAfterOperateDog::Report(int code, const std::string& toolPath, int look) {
  // Look 2 is reported as the dog's path with _002 added. The start codes carry the look before
  // the change, the change codes the look after it.
  SalonKit::Track(*this, "specialInteract", code, {toolPath, fmt::format("{}_00{}", SalonKit::PathOf(Dog()), look)});
}

void CustomActionAfterOperateDog::SetAnimalState(int state) {
  SandboxSlot* main = mainSlot.Get();
  // The state machine sits on the main slot's object. Without the slot or the machine no animation
  // state is set, but the change of look goes on.
  auto* machine = main ? main->gameObject()->GetComponent<AnimalState>() : nullptr;
  if (machine) machine->PetFsm().ChangeState(static_cast<AnimalState::State>(state), true);
}

void CustomActionAfterOperateDog::PlaySound(const std::string& eventName) {
  if (!eventName.empty()) SoundManager::PlaySound(eventName, engine::Ref<engine::Transform>(transform()));
}
