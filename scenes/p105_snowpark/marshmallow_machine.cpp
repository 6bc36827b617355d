/*
 * Spins a candy when a jar or an empty stick touches the machine and carries it to a shelf. The
 * contact handlers find the machine through the receiving slot and call CreateMarshmall, which
 * makes the food, holds a free place in lockedContainerDic and queues a tween sequence. The
 * sequence ends in Arrive, which releases the place, clears out an old candy and saves the new
 * one. The stick picture is taken off for the flight and set on arrival with stickIndex, which the
 * candy's Serialize and Deserialize carry across visits.
 */
#include "scenes/p105_snowpark/marshmallow_machine.h"

#include <fmt/format.h>

#include "assets/dynamic_texture.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p105_snowpark/balloon_looks.h"
#include "scenes/p105_snowpark/ride_steps.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_analytics.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

namespace {

constexpr const char* kTag = "CustomMarshmallmachine";
constexpr const char* kStickPrefix = "Food_P105_Stick";
constexpr const char* kStickFolder = "Contents/P105SnowPark/Texture/Food/";
constexpr const char* kBalloonSkin = "P105Balloon002_";
constexpr const char* kSpinCode = "19";
constexpr int kParticleSortGroup = 999;
constexpr float kTiltSeconds = 0.2f;

// The machine the receiving slot belongs to, when it is one.
CustomMarshmallmachine* MachineOf(Sandbox::SandboxSlot* receiver) {
  Sandbox::SandboxObject* owner = receiver ? receiver->sandboxObject() : nullptr;
  if (owner == nullptr || owner->variety() != CustomMarshmallmachine::kVariety) return nullptr;
  return owner->GetComponentInChildren<CustomMarshmallmachine>();
}

void TrackSpin(engine::arch::IController& controller, const Sandbox::SandboxObject* giver,
               const Sandbox::SandboxSlot* receiver) {
  const Sandbox::SandboxObject* machine = receiver ? receiver->sandboxObject() : nullptr;
  Sandbox::SandboxAnalytics::Track("specialInteract", {Sandbox::SandboxAnalytics::CurrentPage(controller.GetArchitecture()),
                                                       kSpinCode, giver ? giver->path() : std::string(),
                                                       machine ? machine->path() : std::string()});
}

}  // namespace

// ---- The machine ----------------------------------------------------------------------------------

std::string CustomMarshmallmachine::StickName(int n) { return fmt::format("{}{:03d}", kStickPrefix, n); }

std::string CustomMarshmallmachine::StickAtlas(int n) { return fmt::format("{}{}.dyn", kStickFolder, StickName(n)); }

int CustomMarshmallmachine::CheckedStick(int n) {
  // Looks also come from saves and variety numbers, so the range is tested here: 0 or 7 falls back
  // to look 1, and no atlas outside 1 to 6 is asked for.
  if (n >= 1 && n <= kSticks) return n;
  engine::Log::Error(kTag, fmt::format("no stick look {}; look 1 is shown", n));
  return 1;
}

bool CustomMarshmallmachine::ShowStick(engine::SpriteRenderer* stick, int n) {
  if (stick == nullptr) return false;
  n = CheckedStick(n);
  auto* atlas = Utilities::LoadByRelativePathIfExists<QVLibraryUnityDynamicTexture::DynamicTexture>(StickAtlas(n));
  // Each step passes a null on, so a missing atlas, entry or sprite ends in the one error below,
  // and the renderer keeps the picture it had.
  QVLibraryUnityDynamicTexture::SpriteInfo* info = atlas ? atlas->GetSpriteInfo(StickName(n)) : nullptr;
  engine::Sprite* sprite = info ? info->CreateSprite(atlas->texture.Get(), false) : nullptr;
  if (sprite == nullptr) {
    engine::Log::Error(kTag, "no stick picture " + StickAtlas(n));
    return false;
  }
  stick->SetSprite(sprite);
  return true;
}

void CustomMarshmallmachine::Start() {
  if (balloonSlot) {
    engine::Ref<CustomMarshmallmachine> self = this;
    balloonSlot->onClick().AddListener([self] {
      if (self) self->ClickBalloon();
    });
  }
  StartCoroutine(StartRoutine());
}

// Looks again each frame until sounds are allowed, so the running sound is not asked for too
// early.
engine::Routine CustomMarshmallmachine::StartRoutine() {
  while (!RideSteps::SoundsAllowed()) co_await engine::NextFrame{};
  SoundManager::PlaySound(runSound, transform());
}

void CustomMarshmallmachine::ClickBalloon() {
  balloonIndex = BalloonLooks::Next(balloonIndex);
  _balloonSkin = BalloonLooks::Show(balloonSA.Get(), kBalloonSkin, balloonIndex, parPrefix,
                                    parPos ? parPos.Get() : transform());
}

bool CustomMarshmallmachine::IsLocked(const Sandbox::SandboxSlot* place) const {
  // The index operator would add an entry, so find is used; a place never held and one set back to
  // false both count as not locked.
  auto it = lockedContainerDic.find(place);
  return it != lockedContainerDic.end() && it->second;
}

void CustomMarshmallmachine::Particle(const std::string& path, float destroyTime) {
  if (path.empty() || !particleTF) return;
  Function::PlayParticleOnSandObject(path, particleTF.Get(), engine::Vector3{0, 0, 0}, kParticleSortGroup, destroyTime);
}

Sandbox::SandboxObject* CustomMarshmallmachine::CreateMarshmall(int group, int stick) {
  if (marshmallInfo.empty()) {
    engine::Log::Error(kTag, "no flavour groups");
    return nullptr;
  }
  // The first entry stands in until a match is found. The loop runs to the end, so of two entries
  // with the same index the later one is used.
  const MarshmallInfo* info = &marshmallInfo.front();
  for (const MarshmallInfo& entry : marshmallInfo)
    if (entry.marshmallIndex == group) info = &entry;
  if (info->marshmallowFoodNames.empty()) {
    engine::Log::Error(kTag, fmt::format("the flavour group {} has no foods", info->marshmallIndex));
    return nullptr;
  }
  // The upper bound is left out of the draw: with 3 names the index is 0, 1 or 2.
  const std::string& name = info->marshmallowFoodNames[static_cast<size_t>(
      engine::Random::Range(0, static_cast<int>(info->marshmallowFoodNames.size())))];
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  if (system == nullptr || world == nullptr || !createSlot) return nullptr;
  engine::Ref<Sandbox::SandboxObject> food = system->CreateObject(kFoodFolder + name + ".prefab", world->transform());
  if (!food) {
    engine::Log::Error(kTag, "the food " + name + " cannot be made");
    return nullptr;
  }
  food->transform()->SetParent(createSlot->transform(), true);
  system->MarkObjectCreatedType(*food, Sandbox::CreatedType::New);

  // A jar passes -1 and gets a random look from 1 to 6; a stick passes its variety number, so 4
  // stays 4 and 9 becomes 1.
  const int look = stick >= 1 ? CheckedStick(stick) : engine::Random::Range(1, kSticks + 1);
  Utilities::LoadByRelativePathIfExists<QVLibraryUnityDynamicTexture::DynamicTexture>(StickAtlas(look));
  if (auto* candy = food->GetComponentInChildren<CustomActionMarshmallowFood>())
    if (candy->stickSR) candy->stickSR->SetSprite(nullptr);

  // The candy starts at size zero and cannot be touched, so a drag does not compete with the
  // tweens that move it; Arrive makes it touchable again.
  food->transform()->SetPosition(createSlot->transform()->Position());
  food->transform()->SetLocalScale({0, 0, 0});
  ToyKit::SetTouchable(food.Get(), false);

  // The first free place in order; with none, place 2 or 3, whose candy then goes.
  engine::Ref<Sandbox::SandboxSlot> place;
  // Full places and held ones are both passed over. With places 1 and 2 free, a first candy holds
  // place 1, and a second one spun while the first still flies gets place 2.
  for (const engine::Ref<Sandbox::SandboxSlot>& candidate : placeSlots)
    if (candidate && !candidate->isFull() && !IsLocked(candidate.Get())) {
      place = candidate;
      lockedContainerDic[candidate.Get()] = true;
      break;
    }
  // Index 1 or 2 is drawn, hence the test for three places. The old candy stays on the shelf until
  // the new one lands, as Arrive is what removes it.
  if (!place && placeSlots.size() >= 3) place = placeSlots[static_cast<size_t>(engine::Random::Range(1, 3))];
  if (!place) {
    engine::Log::Error(kTag, "no shelf place for the candy");
    return food.Get();
  }

  Particle(particlePath1, 4.0f);
  engine::Ref<CustomMarshmallmachine> self = this;
  // With the default times the candy grows until 1.0 s, rises until 2.0 s, waits until 2.2 s and
  // flies until 3.2 s, when Arrive runs.
  engine::Sequence flight = engine::Tweens::Sequence();
  engine::Transform* t = food->transform();
  engine::Tween grow = engine::DOScale(t, {1, 1, 1}, scaleTime);
  flight.Append(ToyKit::EasedBy(grow, scaleCurve));
  flight.AppendInterval(interval1);
  flight.AppendCallback([self] {
    if (self) self->Particle(self->particlePath2, 8.0f);
  });
  // The rise and the flight start from where the candy is when they begin.
  flight.AppendCallback([self, food] {
    if (!self || !food) return;
    engine::Tween up = engine::DOMoveY(food->transform(), food->transform()->Position().y + self->upOffset, self->upTime);
    ToyKit::EasedBy(up, self->upCurve);
  });
  // The rise is a separate tween started inside the callback, so the sequence does not wait for it
  // by itself; this interval covers its length plus the pause. The flight below is timed in the
  // same way.
  flight.AppendInterval(upTime + interval2);
  flight.AppendCallback([self, food, place] {
    if (!self || !food || !place) return;
    // The target is read only now, so the candy heads for where the shelf is when the flight
    // begins.
    engine::Tween fly = engine::DOMove(food->transform(), place->transform()->Position(), self->flyTime);
    ToyKit::EasedBy(fly, self->flyCurve);
  });
  flight.AppendInterval(flyTime);
  flight.AppendCallback([self, food, place, look] {
    if (self) self->Arrive(food, place, look);
  });
  return food.Get();
}

void CustomMarshmallmachine::Arrive(engine::Ref<Sandbox::SandboxObject> food, engine::Ref<Sandbox::SandboxSlot> place,
                                    int stick) {
  Sandbox::SandboxSlot* slot = place.Get();
  // The hold is released before the checks below, so a candy destroyed in flight does not leave
  // its place locked.
  if (slot) lockedContainerDic[slot] = false;
  if (!food || slot == nullptr) return;
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  if (slot->isFull() && !slot->objects().empty()) {
    engine::Ref<Sandbox::SandboxObject> old = slot->objects().front();
    if (old) {
      slot->RemoveObject(old.Get(), nullptr);
      if (system) ToyKit::ResetToDesign(*system, *old);
      engine::Object::Destroy(old->gameObject());
      engine::Resources::UnloadUnusedAssets();
    }
  }
  ToyKit::SetTouchable(food.Get(), true);
  if (Sandbox::SandboxBehaviour* placeBehaviour =
          Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Place, slot, food.Get()))
    placeBehaviour->DeserializeStart();
  if (auto* candy = food->GetComponentInChildren<CustomActionMarshmallowFood>()) {
    // The look and stickIndex are set before the save below, because Serialize writes stickIndex;
    // an earlier save would store the 0 of a fresh candy.
    ShowStick(candy->stickSR.Get(), stick);
    candy->stickIndex = stick;
  }
  if (system) system->SerializeObjectAndBehaviour(*food, true, false, true);
  SoundManager::PlaySound(getSound, transform());
  Particle(particlePath3, 4.0f);
}

void CustomMarshmallmachine::GetRequiredAssets(std::vector<std::string>& assets) {
  // Foods 001 to 021 and each stick atlas are listed, since a spin draws at random. A new food or
  // look needs kFoods or kSticks raised to get into this list.
  for (int n = 1; n <= kFoods; ++n) assets.push_back(fmt::format("{}Food_P105_MarshmallowFood{:03d}.prefab", kFoodFolder, n));
  for (int n = 1; n <= kSticks; ++n) assets.push_back(StickAtlas(n));
  assets.push_back(particlePath1);
  assets.push_back(particlePath2);
  assets.push_back(particlePath3);
  BalloonLooks::AppendEffects(parPrefix, assets);
}

// ---- The sugar jar --------------------------------------------------------------------------------

void CustomActionMarshmallow::Tilt(float degrees) {
  // A contact can end within the 0.2 seconds of the first tilt; the running tween is stopped so
  // that two turns do not pull the jar in different directions.
  tween.Kill();
  if (obj) tween = Sandbox::SandboxObjectTween::DoLocalRotate(obj.Get(), degrees, kTiltSeconds);
}

void CustomActionMarshmallow::EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject*,
                                                       Sandbox::SandboxBehaviour*) {
  CustomMarshmallmachine* machine = MachineOf(receiver);
  if (machine == nullptr) return;
  // The switch is flipped here and flipped again in EndCustomActionContact; both use the same
  // machine test, which keeps the flips in pairs.
  if (swtich) swtich->Switch();
  Tilt(contactRotateAngle);
  // The jar's variety number is the flavour group: 7 asks for the entry with index 7. The jar is
  // not used up, so a new contact spins another candy.
  machine->CreateMarshmall(obj ? obj->varietyNumber() : 0, -1);
  if (particleGO) particleGO->SetActive(true);
  SoundManager::PlaySound(sugerSound, transform());
  TrackSpin(*this, obj.Get(), receiver);
}

void CustomActionMarshmallow::EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject*,
                                                     Sandbox::SandboxBehaviour*) {
  if (MachineOf(receiver) == nullptr) return;
  if (swtich) swtich->Switch();
  Tilt(0.0f);
  if (particleGO) particleGO->SetActive(false);
  SoundManager::PlaySound(sugerStopSound, transform());
}

void CustomActionMarshmallow::StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                                       Sandbox::SandboxBehaviour* behaviour) {
  ToyKit::DropUnlessAshbin(receiver, giver, behaviour);
}

// ---- The empty stick ------------------------------------------------------------------------------

void CustomActionMarshmallowStick::EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject*,
                                                            Sandbox::SandboxBehaviour*) {
  CustomMarshmallmachine* machine = MachineOf(receiver);
  if (machine == nullptr || !obj) return;
  // A group from 1 to 20 is drawn. This call and the tracking read the stick's variety number and
  // path, so both come before the stick is destroyed.
  machine->CreateMarshmall(engine::Random::Range(1, CustomMarshmallmachine::kGroups + 1), obj->varietyNumber());
  TrackSpin(*this, obj.Get(), receiver);
  if (SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>()) ToyKit::ResetToDesign(*system, *obj);
  engine::Object::Destroy(obj->gameObject());
  engine::Resources::UnloadUnusedAssets();
}

void CustomActionMarshmallowStick::StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                                            Sandbox::SandboxBehaviour* behaviour) {
  ToyKit::DropUnlessAshbin(receiver, giver, behaviour);
}

// ---- The candy ------------------------------------------------------------------------------------

void CustomActionMarshmallowFood::Serialize() {
  if (!obj) return;
  Sandbox::Extensions::UpdateExtraData(obj->objectSerializeInfo(), ToyKit::MainSlotKey(obj.Get(), kTypeName),
                                       static_cast<int32_t>(stickIndex));
}

void CustomActionMarshmallowFood::Deserialize() {
  if (!obj) return;
  int32_t saved = 0;
  if (!Sandbox::Extensions::GetExtraData(obj->objectSerializeInfo(), ToyKit::MainSlotKey(obj.Get(), kTypeName), saved)) return;
  // A fresh candy has index 0, so a saved 0 ends here and the prefab's picture stays; a saved 5
  // goes on and shows look 5.
  if (saved == stickIndex) return;
  stickIndex = CustomMarshmallmachine::CheckedStick(saved);
  CustomMarshmallmachine::ShowStick(stickSR.Get(), stickIndex);
}

void CustomActionMarshmallowFood::GetRequiredAssets(std::vector<std::string>& assets) {
  // The look comes from the save, so a restored candy may need any of the six atlases.
  for (int n = 1; n <= CustomMarshmallmachine::kSticks; ++n) assets.push_back(CustomMarshmallmachine::StickAtlas(n));
}
