/*
 * Runs a horse's needs, tack, meals and railing contacts. Update drives two timers by turns: with
 * no tool recorded the idle count runs towards a need draw, and with one recorded by
 * EnterCustomActionContact the hold time runs towards Groom, which clears the need and restarts
 * the idle count. The placement hooks identify tack through WearOf; TakeOff puts back the picture,
 * rotation and fall sound that wearing changed, whether the piece is removed or pushed out by a
 * newer one. Meals are counted apart from the timers, by calls to TryToCreateShit.
 */
#include "scenes/p106_horse/custom_action_after_operate_horse.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "pets/animal_state.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p106_horse/stable_kit.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

constexpr const char* kDirty = "Particles/Prefabs/p106/P106_Dirty.prefab";
constexpr const char* kFlyingInsect = "Particles/Prefabs/p106/P106_FlyingInsect.prefab";
constexpr const char* kCurly = "Particles/Prefabs/p106/P106_Curly.prefab";
constexpr const char* kFloating = "Particles/Prefabs/p106/P106_Floating.prefab";
constexpr const char* kSad = "Particles/Prefabs/p106/P106_HorseSad.prefab";
constexpr const char* kHappy = "Particles/Prefabs/p106/P106_HorseHappy.prefab";
constexpr const char* kCleaned = "Particles/Prefabs/p106/P106_Cleaned.prefab";
constexpr const char* kShiny = "Particles/Prefabs/p106/P106_ShinyHorse.prefab";
constexpr const char* kWearShiny = "Particles/Prefabs/p106/P106_WearShiny.prefab";
constexpr const char* kWearFolder = "Contents/P106Horse/Textures/HorseWear/";
constexpr const char* kBackHeaddress = "Obj_P106_Headdress_012";
// Shared by the slide into place and the headdress's turn, so both take equally long.
constexpr float kWearSeconds = 0.1f;

// The tools that groom a horse, by subvariety.
constexpr std::array<const char*, 8> kGroomingTools{"Broom", "Insect", "Shaver", "Comb",
                                                     "Brush", "Bucket", "Shiny", "TelescopicShower"};


}  // namespace

void CustomActionAfterOperateHorse::Start() {
  _sandboxObject = GetComponent<SandboxObject>();
  SandboxObject* horse = _sandboxObject.Get();
  SandboxSlot* other = horse ? horse->FindSlot("OtherContainer") : nullptr;
  if (other == nullptr) return;
  // Slot and collider offset are both zeroed, since either one left as it was would keep the
  // contact area away from the parent's origin.
  other->transform()->SetLocalPosition(engine::Vector3::Zero());
  if (engine::Collider2D* collider = other->eventCollider()) collider->SetOffset(engine::Vector2::Zero());
}

// ---- The two timers ------------------------------------------------------------------------------

void CustomActionAfterOperateHorse::Update() {
  const float dt = engine::Time::DeltaTime();
  SandboxObject* tool = _operatingSandboxObject.Get();
  // A recorded tool only pauses the idle count; the count goes back to zero in Groom, in DrawNeed
  // or when something is placed.
  if (tool == nullptr) {
    _counting += dt;
    // While a need particle exists no further need is drawn, however far the count has run.
    if (_counting >= time && !par) DrawNeed();
    return;
  }
  _dur += dt;
  if (_dur < kGroomSeconds) return;
  // The kind is tested each frame past the limit. A tool outside the list never grooms, yet it
  // holds back the idle count as long as it is recorded.
  const std::string& kind = tool->subvariety();
  if (std::find(kGroomingTools.begin(), kGroomingTools.end(), kind) != kGroomingTools.end()) Groom(tool);
}

void CustomActionAfterOperateHorse::DrawNeed() {
  // Reset before the draw, so a draw that shows nothing also waits the full `time` again, 60
  // seconds by default. With the default probability of 50, a draw of 50 still shows a need and 51
  // does not.
  _counting = 0.0f;
  // A draw not above the threshold shows a need: 99 always does, -1 never.
  if (engine::Random::Range(0, 100) > probability) return;
  // The number is both the Need value and the index into kNeeds, so the order of the two must
  // match: 3 is Curly and picks kCurly. Index 0 belongs to None, and the array ends at 4, so the
  // draw must stay within 1 to 4.
  _state = engine::Random::Range(1, 5);
  // DrawNeed is public and can be called while a need is showing; the old particle goes first so
  // that two never overlap.
  if (engine::GameObject* old = par.Get()) engine::Object::Destroy(old);
  static constexpr std::array<const char*, 5> kNeeds{"", kDirty, kFloating, kCurly, kFlyingInsect};
  par = Spawn(kNeeds[static_cast<size_t>(_state)], particlePos.Get(), false);
  // Only these two needs take the template's colour, and it is set on the direct children of the
  // particle, not on its root.
  if ((_state == Floating || _state == Curly) && par) {
    engine::Transform* shown = par->transform();
    for (int i = 0; i < shown->ChildCount(); ++i) {
      if (auto* system = shown->GetChild(i)->gameObject()->GetComponent<engine::ParticleSystem>())
        system->main().startColor = parColor;
    }
  }
  // The sad particle accompanies each need and sits at the head; Groom removes the two together.
  if (engine::GameObject* old = sadPar.Get()) engine::Object::Destroy(old);
  sadPar = Spawn(kSad, HeadContainer(), false);
  if (engine::GameObject* sad = sadPar.Get()) sad->transform()->SetLocalEulerAngles(engine::Vector3::Zero());
}

// ---- Tools and railings --------------------------------------------------------------------------

void CustomActionAfterOperateHorse::EnterCustomActionContact(SandboxSlot* receiver, SandboxObject* giver,
                                                             Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  SandboxObject* horse = _sandboxObject.Get();
  SandboxObject* target = receiver ? receiver->sandboxObject() : nullptr;
  // The hook serves two cases: the horse itself is the giver when it is brought to a railing,
  // otherwise something else is touching this horse.
  if (giver == horse) {
    if (target == nullptr || target->variety() != "HorseRailing") return;
    const bool known = std::any_of(_horseRailings.begin(), _horseRailings.end(),
                                   [target](const engine::Ref<SandboxObject>& r) { return r.Get() == target; });
    // Each railing is listed once, so that one end of contact is enough to clear it.
    if (!known) _horseRailings.emplace_back(target);
    ChangeAnimalState(horse, static_cast<int>(AnimalState::State::Jump));
    StableKit::Track(*this, "interact", 2, {horse, target});
    return;
  }
  // The first tool holds its place: a second one is ignored until the first leaves or has groomed.
  if (giver->variety() != "HorseTool" || _operatingSandboxObject) return;
  // The shine appears on touch, before the hold time has run and whatever the horse's need.
  if (giver->subvariety() == "Shiny") ShowShine();
  StableKit::Track(*this, "specialInteract", 3, {giver, horse});
  _operatingSandboxObject = giver;
  _dur = 0.0f;
}

void CustomActionAfterOperateHorse::StartCustomActionContact(SandboxSlot*, SandboxObject* giver,
                                                             Sandbox::SandboxBehaviour* behaviour) {
  // Neither a tool nor a horse stays in a contact.
  if (behaviour != nullptr && behaviour->status() != Sandbox::BehaviourStatus::Ended)
    ToyKit::DropWhereItIs(giver, behaviour);
  // Reached even when there was no behaviour left to drop, so a horse gets this state in either
  // case.
  if (StableKit::IsHorse(giver)) ChangeAnimalState(giver, static_cast<int>(AnimalState::State::GroundIn));
}

void CustomActionAfterOperateHorse::EndCustomActionContact(SandboxSlot* receiver, SandboxObject* giver,
                                                           Sandbox::SandboxBehaviour*) {
  if (giver == nullptr) return;
  SandboxObject* horse = _sandboxObject.Get();
  if (giver == horse) {
    SandboxObject* target = receiver ? receiver->sandboxObject() : nullptr;
    if (target == nullptr || target->variety() != "HorseRailing") return;
    // Empty references are dropped along with this railing, as they would otherwise keep the list
    // from running empty.
    std::erase_if(_horseRailings, [target](const engine::Ref<SandboxObject>& r) { return !r || r.Get() == target; });
    // Only leaving the last railing ends the jump. With two railings listed, leaving one changes
    // nothing. The 0 is ignored because toLast is set.
    if (_horseRailings.empty()) ChangeAnimalState(horse, 0, true);
    return;
  }
  // Only the recorded tool's leaving counts; an ignored second tool changes nothing. The hold must
  // be unbroken: 0.8 seconds, a break and another 0.8 do not groom.
  if (giver == _operatingSandboxObject.Get()) {
    _operatingSandboxObject = nullptr;
    _dur = 0.0f;
  }
}

void CustomActionAfterOperateHorse::ShowShine() {
  // A shine that still exists is neither doubled nor accompanied by the sound again.
  if (_shinyPar) return;
  _shinyPar = Spawn(kShiny, particlePos.Get(), true);
  PlaySound("Particle_DressUp");
}

void CustomActionAfterOperateHorse::Groom(SandboxObject* tool) {
  // The shine tool clears only the flying insects.
  if (tool->subvariety() == "Shiny" && _state < FlyingInsects) return;
  // The happy particle of an earlier grooming is removed too. Emptying `par` is what lets Update
  // draw needs again.
  for (engine::Ref<engine::GameObject>* shown : {&par, &sadPar, &happyPar}) {
    if (engine::GameObject* go = shown->Get()) engine::Object::Destroy(go);
    *shown = nullptr;
  }
  _state = None;
  happyPar = Spawn(kHappy, HeadContainer(), true);
  SandboxObject* horse = _sandboxObject.Get();
  StableKit::Track(*this, "interact", 2, {tool, horse});
  StableKit::Track(*this, "specialInteract", 4, {tool, horse});
  _counting = 0.0f;
  // The tool is released although it may still touch the horse, so the idle count resumes, and
  // grooming again takes a new EnterCustomActionContact.
  _operatingSandboxObject = nullptr;
  _dur = 0.0f;
  Spawn(kCleaned, particlePos.Get(), true);
  PlaySound("P103Planting_Magictransform");
}

// The state machine is looked up on the main slot's object, and a horse lacking either is left
// alone. With toLast the `state` argument is not used, and the machine returns to its previous
// state.
void CustomActionAfterOperateHorse::ChangeAnimalState(SandboxObject* horse, int state, bool toLast) {
  SandboxSlot* main = horse ? horse->mainSlot() : nullptr;
  AnimalState* machine = main ? main->gameObject()->GetComponent<AnimalState>() : nullptr;
  if (machine == nullptr) return;
  const AnimalState::State next = toLast ? machine->PetFsm().LastState() : static_cast<AnimalState::State>(state);
  machine->PetFsm().ChangeState(next, true);
}

// ---- Wear ------------------------------------------------------------------------------------------

CustomActionAfterOperateHorse::Wear CustomActionAfterOperateHorse::WearOf(const SandboxSlot* receiver,
                                                                          const SandboxObject* giver) {
  // Slot name and variety must both fit: a saddle put into HeadContainer is None and gets no
  // fitting. The null test here also covers TakeOff and, through it, EndCustomActionAfterPlace.
  if (receiver == nullptr || giver == nullptr) return Wear::None;
  const std::string& slot = receiver->gameObject()->Name();
  const std::string& kind = giver->variety();
  if (slot == "HeadContainer" && kind == "P106_Headdress") return Wear::Headdress;
  if (slot == "SaddleContainer" && kind == "P106_Saddle") return Wear::Saddle;
  if (slot == "ReinContainer" && kind == "P106_Lanyard") return Wear::Lanyard;
  if (slot == "MedalContainer" && kind == "Medal") return Wear::Medal;
  return Wear::None;
}

// Only lanyards use the suffix, having one picture when worn and another when off:
// Obj_P106_Lanyard005 with the default suffix ends in Lanyard/Obj_P106_Lanyard005_001.dyn. None
// gives an empty path.
std::string CustomActionAfterOperateHorse::WearPicturePath(Wear wear, const std::string& name,
                                                           const char* lanyardSuffix) {
  switch (wear) {
    case Wear::Headdress: return std::string(kWearFolder) + "Headdress/" + name + ".dyn";
    case Wear::Saddle: return std::string(kWearFolder) + "Saddle/" + name + ".dyn";
    case Wear::Lanyard: return std::string(kWearFolder) + "Lanyard/" + name + lanyardSuffix + ".dyn";
    case Wear::Medal: return "Contents/P106Horse/Textures/Object/" + name + ".dyn";
    case Wear::None: break;
  }
  return {};
}

void CustomActionAfterOperateHorse::StartCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver,
                                                                Sandbox::SandboxBehaviour*) {
  SandboxObject* horse = _sandboxObject.Get();
  if (receiver == nullptr || giver == nullptr || horse == nullptr) return;
  if (receiver->gameObject()->Name() == "OtherContainer" && horse->subvariety() == "Horse") return;
  // The earlier piece leaves before the new one is fitted, so its rotation and parts are back in
  // place by then.
  PushOffFirst(receiver, giver);

  // Anything placed that gets this far puts off the next need, tack or not.
  _counting = 0.0f;
  giver->transform()->SetLocalScale(engine::Vector3::One());
  const Wear wear = WearOf(receiver, giver);
  if (wear != Wear::None) {
    // The picture's offset says where the main slot has to end up, so the slot's own position
    // inside the piece is subtracted. For offset (0.5, 1.2) and a main slot at (0.1, 0.2, 0.3) the
    // piece moves to (0.4, 1.0, -0.3), which brings the slot to (0.5, 1.2, 0). The sum relies on
    // the scale of one set above.
    const engine::Vector2 offset = StableKit::Offset(StableKit::Load(WearPicturePath(wear, giver->Name())));
    SandboxSlot* main = giver->mainSlot();
    const engine::Vector3 m = main ? main->transform()->LocalPosition() : engine::Vector3::Zero();
    engine::Tween move = engine::DOLocalMove(giver->transform(), {offset.x - m.x, offset.y - m.y, -m.z}, kWearSeconds);
    ToyKit::SilenceFallSound(giver);
    // The callbacks run after the slide, when piece or slot may be gone, so they hold references
    // and check them instead of keeping raw pointers.
    engine::Ref<SandboxObject> worn(giver);
    engine::Ref<SandboxSlot> slot(receiver);
    if (wear == Wear::Headdress && main) {
      // Stored before the turn begins, because TakeOff needs the angles the headdress had when it
      // was not worn.
      headRotate.emplace_back(giver, main->transform()->LocalEulerAngles());
      engine::DOLocalRotate(main->transform(), engine::Vector3::Zero(), kWearSeconds).OnComplete([worn, slot] {
        SandboxObject* hat = worn.Get();
        SandboxSlot* at = slot.Get();
        // This one headdress has a "Back" part that moves over to the parent of the slot once the
        // turn is done; TakeOff hands it back.
        if (hat == nullptr || at == nullptr || hat->Name() != kBackHeaddress) return;
        engine::Transform* back = TransformUtility::GetChildByName(hat->transform(), "Back");
        engine::Transform* body = at->transform()->Parent();
        if (back == nullptr || body == nullptr) return;
        back->SetParent(body, false);
        // Under its new parent the part no longer inherits the slot's scale, so the scale is
        // copied over.
        back->SetLocalScale(at->transform()->LocalScale());
        back->SetLocalEulerAngles(engine::Vector3::Zero());
      });
    }
    if (wear == Wear::Lanyard) {
      // The worn picture replaces the loose one only when the slide has ended. If it cannot be
      // loaded, the old picture stays and an error is logged.
      move.OnComplete([worn] {
        SandboxObject* rein = worn.Get();
        if (rein == nullptr) return;
        const auto* picture = StableKit::Load(WearPicturePath(Wear::Lanyard, rein->Name()));
        if (picture == nullptr) {
          engine::Log::Error(rein->Name() + "_001.dyn is Null");
          return;
        }
        StableKit::ShowOnFirstChild(rein, picture);
      });
    }
  }
  // The effect and sound below also play for things that are not tack. The effect is placed at the
  // local position of the slot's parent, or at zero without one.
  engine::Transform* body = receiver->transform()->Parent();
  Function::PlayParticleOnSandObject(kWearShiny, horse->transform(),
                                     body ? body->LocalPosition() : engine::Vector3::Zero(), 100, 0.0f, true);
  PlaySound("Particle_DressUp");
}

void CustomActionAfterOperateHorse::PushOffFirst(SandboxSlot* receiver, SandboxObject* giver) {
  // The new piece is already in the list: with A and B in the slot and B as giver, A is pushed
  // off. A lone piece, or a giver that is itself first, stays.
  if (receiver->objects().size() <= 1) return;
  SandboxObject* first = receiver->objects().front().Get();
  if (first == nullptr || first == giver) return;
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  receiver->RemoveObject(first, world ? world->transform() : nullptr);
  first->transform()->SetLocalEulerAngles(engine::Vector3::Zero());
  first->transform()->SetLocalScale(engine::Vector3::One());
  // A behaviour still running on the piece is ended before a new one is started below.
  if (const auto& current = first->currentBehaviour();
      current && current->status() != Sandbox::BehaviourStatus::Ended)
    current->End();
  // TakeOff needs only the slot's name and parent, so it works although the piece has already been
  // removed from the slot.
  TakeOff(receiver, first);
  // Used unchecked: the caller has made sure that the horse exists.
  const engine::Vector3 from = _sandboxObject->transform()->Position();
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(first, {from.x, from.y});
}

void CustomActionAfterOperateHorse::EndCustomActionAfterPlace(SandboxSlot* receiver, SandboxObject* giver,
                                                              Sandbox::SandboxBehaviour*) {
  TakeOff(receiver, giver);
}

void CustomActionAfterOperateHorse::TakeOff(SandboxSlot* receiver, SandboxObject* giver) {
  const Wear wear = WearOf(receiver, giver);
  if (wear == Wear::None) return;
  // A slide still running would go on moving the piece after it has left the slot.
  engine::Tweens::KillTarget(giver->transform());
  switch (wear) {
    case Wear::Headdress: {
      SandboxSlot* main = giver->mainSlot();
      auto it = std::find_if(headRotate.begin(), headRotate.end(), [giver](const auto& e) { return e.first.Get() == giver; });
      if (it != headRotate.end()) {
        // The turn is stopped before the stored angles are set, or it would overwrite them. The
        // entry is erased even without a main slot, so the next wearing stores fresh angles.
        if (main) {
          engine::Tweens::KillTarget(main->transform());
          main->transform()->SetLocalEulerAngles(it->second);
        }
        headRotate.erase(it);
      }
      ToyKit::RestoreFallSound(giver);
      engine::Transform* body = receiver->transform()->Parent();
      engine::Transform* back = body ? TransformUtility::GetChildByName(body, "Back") : nullptr;
      // The part is looked up under the slot's parent, where wearing put it, and returns to the
      // headdress with neutral scale and rotation. The name test keeps other headdresses from
      // taking it.
      if (giver->Name() == kBackHeaddress && back) {
        back->SetParent(giver->transform(), false);
        back->SetLocalScale(engine::Vector3::One());
        back->SetLocalEulerAngles(engine::Vector3::Zero());
      }
      break;
    }
    case Wear::Saddle:
    case Wear::Medal: ToyKit::RestoreFallSound(giver); break;
    case Wear::Lanyard:
      // The loose picture, suffix _003, takes the place of the worn _001.
      if (StableKit::ShowOnFirstChild(giver, StableKit::Load(WearPicturePath(wear, giver->Name(), "_003"))))
        ToyKit::RestoreFallSound(giver);
      break;
    case Wear::None: break;
  }
}

// ---- Meals ---------------------------------------------------------------------------------------

void CustomActionAfterOperateHorse::TryToCreateShit() {
  // Counted before the test: calls one to three return here, and the fourth goes on and starts
  // again from 0. As the reset comes before the lookups, a dung object that cannot be made is not
  // retried on the next meal.
  if (++_eatCount < kMealsPerDung) return;
  _eatCount = 0;
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  SandboxObject* horse = _sandboxObject.Get();
  if (system == nullptr || horse == nullptr) return;
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  engine::Ref<SandboxObject> dung = system->CreateObject(kPoopPath, world ? world->transform() : nullptr);
  if (!dung) return;
  // Without a shitPos the object stays where it was created.
  if (engine::Transform* at = shitPos.Get()) dung->transform()->SetPosition(at->Position());
  system->MarkObjectCreatedType(*dung, Sandbox::CreatedType::New);
  const engine::Vector3 from = horse->transform()->Position();
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(dung.Get(), {from.x, from.y});
  PlaySound("P106Horse_UseToilet");
}

// ---- Helpers -------------------------------------------------------------------------------------

engine::GameObject* CustomActionAfterOperateHorse::Spawn(const std::string& path, engine::Transform* parent,
                                                         bool autoDestroy) {
  // A null parent means the horse itself, so a horse without a HeadContainer still shows its sad
  // and happy particles.
  return Function::PlayParticleOnSandObject(path, parent ? parent : transform(), 100, 0.0f, autoDestroy);
}

engine::Transform* CustomActionAfterOperateHorse::HeadContainer() const {
  SandboxSlot* head = _sandboxObject ? _sandboxObject->FindSlot("HeadContainer") : nullptr;
  return head ? head->transform() : nullptr;
}

void CustomActionAfterOperateHorse::PlaySound(const std::string& eventName) {
  SoundManager::PlaySound(eventName, engine::Ref<engine::Transform>(transform()));
}

void CustomActionAfterOperateHorse::GetRequiredAssets(std::vector<std::string>& assets) {
  for (const char* path : {kDirty, kFlyingInsect, kCurly, kFloating, kSad, kHappy, kCleaned, kShiny, kPoopPath, kWearShiny})
    assets.emplace_back(path);
  // Lists the worn picture of lanyards 1 to 14. The number is padded to two digits after a fixed
  // 0, so 1 gives Lanyard001_001 and 14 gives Lanyard014_001; the names must match those built by
  // WearPicturePath. Each is 73 characters long and fits the buffer.
  for (int i = 1; i <= 14; ++i) {
    char name[96];
    std::snprintf(name, sizeof name, "Contents/P106Horse/Textures/HorseWear/Lanyard/Obj_P106_Lanyard0%02d_001.dyn", i);
    assets.emplace_back(name);
  }
}
