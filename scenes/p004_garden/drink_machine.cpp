/*
 * Turns the objects in the machine's container into a drink. A placement that completes a mix, the
 * button, or the door being closed each lead to Run, which plays the closing, working and opening
 * animations in a chain. As the working animation begins, Process swaps the ingredients for the
 * product, or for a dark food when no mix matched. _running spans the whole chain and keeps the
 * three triggers from starting a second run, including when the machine's own drink is placed. The
 * mixes come from a table read once and shared with other users of DrinkMixManager.
 */
#include "scenes/p004_garden/drink_machine.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "config/p004_drink_mix_template.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_world.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

namespace P004 {

namespace {

constexpr const char* kTag = "CustomActionDrinkMachine";
// Number of dark food variants; Process puts a number from 1 up to this one into the path.
constexpr int kDarkFoods = 3;
constexpr int kParticleSortGroup = 10000;

// Holds the one shared list. A null pointer means not built yet, which an empty list could not
// express.
std::unique_ptr<std::vector<DrinkMixInfo>>& Dict() {
  static std::unique_ptr<std::vector<DrinkMixInfo>> dict;
  return dict;
}

}  // namespace

// ---- The mixes ------------------------------------------------------------------------------------

const std::vector<DrinkMixInfo>& DrinkMixManager::drinkMixInfoDict() {
  // Built on the first call and returned unchanged afterwards, so references and pointers into it
  // hold until ResetForTesting.
  std::unique_ptr<std::vector<DrinkMixInfo>>& dict = Dict();
  if (dict) return *dict;
  dict = std::make_unique<std::vector<DrinkMixInfo>>();
  for (const P004DrinkMixTemplate& row : P004DrinkMixTemplateByte::Instance().data()) {
    DrinkMixInfo info{row.key, {}, {row.DrinkFinalPath, row.DrinkFinal}};
    for (const DrinkMixPart& part : row.Parts()) info.parts.push_back({part.prefabPath, part.texturePath});
    if (info.parts.empty()) {
      // A mix of nothing would match every placement, its own drink's too, and run for ever.
      engine::Log::Error("DrinkMixManager", "the mix " + row.key + " has no ingredient and is left out");
      continue;
    }
    // A later row with a known key replaces the earlier one in its old place. The order matters,
    // because Compound takes the first mix that fits.
    auto same = std::find_if(dict->begin(), dict->end(), [&row](const DrinkMixInfo& m) { return m.drinkMixKey == row.key; });
    if (same != dict->end())
      *same = std::move(info);
    else
      dict->push_back(std::move(info));
  }
  return *dict;
}

// Searches linearly and returns null for an unknown key. The pointer leads into the shared list,
// so nobody may free it or keep it across ResetForTesting.
const DrinkMixInfo* DrinkMixManager::Find(const std::string& key) {
  for (const DrinkMixInfo& mix : drinkMixInfoDict())
    if (mix.drinkMixKey == key) return &mix;
  return nullptr;
}

void DrinkMixManager::ResetForTesting() { Dict().reset(); }

// ---- The machine ----------------------------------------------------------------------------------

void CustomActionDrinkMachine::Start() {
  // Without a sandbox object above it the machine connects neither button nor door.
  _sandboxObject = GetComponentInParent<Sandbox::SandboxObject>();
  if (!_sandboxObject) return;
  _buttonSlot = _sandboxObject->FindSlot(kButton);
  _containerSlot = _sandboxObject->FindSlot(kContainer);
  engine::Ref<CustomActionDrinkMachine> self = this;
  if (_buttonSlot)
    _buttonSlot->onClick().AddListener([self] {
      if (self) self->ClickButton();
    });
  if (engine::Transform* door = TransformUtility::GetChildByNameRecursively(transform(), kDoor))
    _door = door->GetComponent<Sandbox::SwitchActiveChild>();
  if (_door)
    _door->onSwitch.Add([self](int32_t index) {
      if (self) self->OnDoorSwitched(index);
    });
}

engine::Transform* CustomActionDrinkMachine::Sounds() const { return soundsTF ? soundsTF.Get() : transform(); }

// Gives the name of the door's first active child, which is how the other methods tell "Open" from
// "Close". Without a door, or with no active child, the name is empty and equals neither.
std::string CustomActionDrinkMachine::DoorLook() const {
  Sandbox::SwitchActiveChild* door = _door.Get();
  if (door == nullptr) return {};
  engine::Transform* t = door->transform();
  for (int i = 0; i < t->ChildCount(); ++i)
    if (t->GetChild(i)->gameObject()->ActiveSelf()) return t->GetChild(i)->gameObject()->Name();
  return {};
}

// Looks for the first mix whose ingredients are all in the container, comparing prefab paths.
// Objects beyond the ingredients do not prevent a match: a, b and x together still make a mix of a
// and b. Nothing is consumed here.
std::optional<std::string> CustomActionDrinkMachine::Compound() {
  std::optional<std::string> found;
  Sandbox::SandboxSlot* container = _containerSlot.Get();
  for (const DrinkMixInfo& mix : DrinkMixManager::drinkMixInfoDict()) {
    size_t count = 0;
    for (const DrinkObjectInfo& part : mix.parts) {
      const bool there = container != nullptr &&
                         std::any_of(container->objects().begin(), container->objects().end(),
                                     [&part](const engine::Ref<Sandbox::SandboxObject>& o) { return o && o->path() == part.prefabPath; });
      count += there;
    }
    engine::Log::Message(kTag, "MatchCount:" + std::to_string(count));
    // Mixes without ingredients were left out of the list, so a count of 0, as with an empty or
    // missing container, cannot match.
    if (count == mix.parts.size()) {
      found = mix.drinkMixKey;
      break;
    }
  }
  engine::Log::Message(kTag, "FinishedFoodKey:" + found.value_or(""));
  return found;
}

void CustomActionDrinkMachine::Process(const std::optional<std::string>& finishedFoodKey) {
  Sandbox::SandboxSlot* container = _containerSlot.Get();
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  if (container == nullptr || system == nullptr) return;
  // A copy, because the loop takes objects out of the container whose list it would otherwise be
  // walking through.
  const std::vector<engine::Ref<Sandbox::SandboxObject>> used = container->objects();
  for (const auto& ref : used) {
    Sandbox::SandboxObject* obj = ref.Get();
    if (obj == nullptr) continue;
    container->RemoveObject(obj, nullptr);
    system->ResetObjectData(*obj, true, true);
    engine::Object::Destroy(obj->gameObject());
  }
  std::string path;
  // No key and a key that is no longer found both lead to a dark food.
  if (const DrinkMixInfo* mix = finishedFoodKey ? DrinkMixManager::Find(*finishedFoodKey) : nullptr)
    path = mix->product.prefabPath;
  else
    path = fmt::format(fmt::runtime(kDarkFood), engine::Random::Range(1, kDarkFoods + 1));
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  engine::Ref<Sandbox::SandboxObject> made = system->CreateObject(path, world ? world->transform() : nullptr);
  // The ingredients are already gone at this point; only the new object is missing, and the
  // animations carry on by themselves.
  if (!made) {
    engine::Log::Error(kTag, "the drink " + path + " cannot be made");
    return;
  }
  system->MarkObjectCreatedType(*made, Sandbox::CreatedType::New);
  // The drink goes into the container through the ordinary Place behaviour and is saved only after
  // that, so that the saved state includes its placement.
  if (Sandbox::SandboxBehaviour* place = Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Place, container, made.Get())) {
    place->DeserializeStart();
    system->SerializeObjectAndBehaviour(*made, true, false, true);
  }
}

// Plays the animation once on track 0 and calls onComplete at its end. A missing skeleton or
// animation calls it at once, so a chain of steps still reaches Unlock.
void CustomActionDrinkMachine::PlayAnimation(const std::string& name, std::function<void()> onComplete) {
  engine::SkeletonAnimation* skeleton = animation.Get();
  std::shared_ptr<engine::TrackEntry> entry = skeleton ? skeleton->SetAnimation(0, name, false) : nullptr;
  if (!entry) {
    // Without the animation the run goes on at once.
    engine::Log::Error(kTag, "no animation " + name + " on " + gameObject()->Name());
    if (onComplete) onComplete();
    return;
  }
  if (onComplete) entry->Complete.Add(std::move(onComplete));
}

// Ends a run: clears the flag and takes back the lock that MachineRun put on the object. Both
// opening animations end here, whether the run succeeded or failed.
void CustomActionDrinkMachine::Unlock() {
  _running = false;
  if (Sandbox::SandboxObject* obj = _sandboxObject.Get()) obj->interactiveLockers().Remove(this);
}

// Chains aniClose, aniStart and one of the two opening animations, each started from the end of
// the one before. The key only decides between success and failure here; startCallback does the
// actual exchange.
void CustomActionDrinkMachine::MachineRun(const std::optional<std::string>& finishedFoodKey, std::function<void()> startCallback) {
  _running = true;
  // The flag stops this class from starting again, while the locker entry is what the sandbox
  // object itself sees.
  if (Sandbox::SandboxObject* obj = _sandboxObject.Get()) obj->interactiveLockers().Add(this);
  engine::Ref<CustomActionDrinkMachine> self = this;
  PlayAnimation("aniClose", [self, finishedFoodKey, startCallback = std::move(startCallback)] {
    if (!self) return;
    if (!self->runningSoundEventName.empty())
      SoundManager::PlaySound(self->runningSoundEventName, engine::Ref<engine::Transform>(self->Sounds()));
    self->PlayAnimation("aniStart", [self, finishedFoodKey] {
      if (!self) return;
      engine::Transform* point = TransformUtility::GetChildByNameRecursively(self->transform(), "ParticlePoint");
      // Falls back to the machine's own transform when it has no particle point.
      engine::Ref<engine::Transform> at = point ? point : self->transform();
      engine::Sequence later = engine::Tweens::Sequence();
      if (!finishedFoodKey) {
        if (!self->failSoundEventName.empty())
          SoundManager::PlaySound(self->failSoundEventName, engine::Ref<engine::Transform>(self->Sounds()));
        self->PlayAnimation("aniFailOpen", [self] {
          if (self) self->Unlock();
        });
        // Counted from the start of the opening animation, because the sequence runs beside it and
        // not after it.
        later.AppendInterval(kParticleDelay);
        later.AppendCallback([at] {
          if (at) Function::PlayParticleOnSandObject(kFailParticle, at.Get(), kParticleSortGroup, 0.0f);
        });
        return;
      }
      self->PlayAnimation("aniSuccessOpen", [self] {
        if (self) self->Unlock();
      });
      later.AppendInterval(kParticleDelay);
      later.AppendCallback([at] {
        if (at) Function::PlayParticleOnSandObject(kSuccessParticle, at.Get(), kParticleSortGroup, 0.0f);
      });
      // Intervals in a sequence add up, so the success sound comes kParticleDelay +
      // kSuccessSoundDelay after the opening starts.
      later.AppendInterval(kSuccessSoundDelay);
      later.AppendCallback([self] {
        if (self && !self->successSoundEventName.empty())
          SoundManager::PlaySound(self->successSoundEventName, engine::Ref<engine::Transform>(self->Sounds()));
      });
    });
    // Called right after aniStart has been set going, so the contents change once the closing
    // animation is over.
    if (startCallback) startCallback();
  });
}

// The same key goes to both sides, so the opening animation and the product agree even if the
// container changes in between.
void CustomActionDrinkMachine::Run(const std::optional<std::string>& key) {
  engine::Ref<CustomActionDrinkMachine> self = this;
  MachineRun(key, [self, key] {
    if (self) self->Process(key);
  });
}

void CustomActionDrinkMachine::StartCustomActionAfterPlace(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) {
  // A run under way starts nothing: its own drink lands in the container meanwhile.
  if (_running) return;
  const std::optional<std::string> key = Compound();
  // An incomplete set simply waits for more. Only the button or the door turns it into a dark
  // food.
  if (!key) return;
  SoundManager::PlaySound(kCloseSound, engine::Ref<engine::Transform>(Sounds()));
  Run(key);
}

void CustomActionDrinkMachine::ClickButton() {
  engine::Log::Message(kTag, "CustomActionDrinkMachine_ClickButton");
  if (_running) return;
  // A door that is not open is switched, and the run is left to a later click. Without a door the
  // look is empty, so the button never starts a run.
  if (DoorLook() != "Open") {
    if (_door) _door->Switch();
    return;
  }
  Sandbox::SandboxSlot* container = _containerSlot.Get();
  if (container == nullptr || container->objects().empty()) return;
  // The key may be empty here, and the run then ends in failure with a dark food.
  Run(Compound());
}

void CustomActionDrinkMachine::OnDoorSwitched(int32_t) {
  // Only a change to "Close" counts. When the button opens the door, the look is "Open" and the
  // method ends here.
  if (_running || DoorLook() != "Close") return;
  Sandbox::SandboxSlot* container = _containerSlot.Get();
  if (container == nullptr || container->objects().empty()) return;
  // Held from here, so that the door's switch back below starts nothing more.
  _running = true;
  // Back to its open look: the machine's own skeleton shows the closing and the opening.
  if (_door) _door->Switch();
  Run(Compound());
}

}  // namespace P004
