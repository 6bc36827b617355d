/*
 * Provides stateless building blocks for scene toys: keys for saved data, drawing orders, bobbing,
 * drops, sounds, button presses and podium dances. The larger helpers are made from the smaller
 * ones; swallowing an item, for instance, silences its landing and switches the dispenser's touch
 * off and on again. Work that finishes later, such as a button press, a jolt or a doll's dance,
 * holds engine::Ref handles and resolves them again when it runs, because the object may be
 * destroyed in the meantime. What has to outlast a call is kept by the caller or in the objects
 * passed in.
 */
#include "scenes/shared/toy_kit.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "engine/arch/i_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/collider2d.h"
#include "engine/tween/tweens.h"
#include "foundation/animation_curve_asset.h"
#include "foundation/number_rules.h"
#include "foundation/transform_utility.h"
#include "pets/animal_state.h"
#include "pets/pet_base.h"
#include "pets/pet_state.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/behaviours/objects/doll_deployers.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_extensions.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_settings.h"
#include "sandbox/sandbox_slot.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_analytics.h"
#include "state/sandbox_object_system.h"

std::string ToyKit::SaveKey(std::string_view ownerName, std::string_view typeName, std::string_view suffix) {
  std::string key;
  // Reserves the exact length, with 1 for the underscore. "Suit" and "CustomActionOfSuitDiy" give
  // 4 + 1 + 21 = 26 characters. Saved entries are looked up by this string, so its form must stay
  // the same.
  key.reserve(ownerName.size() + 1 + typeName.size() + suffix.size());
  key.append(ownerName).append("_").append(typeName).append(suffix);
  return key;
}

std::string ToyKit::MainSlotKey(const Sandbox::SandboxObject* obj, std::string_view typeName,
                                std::string_view suffix) {
  // Without an object the owner part is empty and the key begins with the underscore, as in
  // "_Type".
  if (obj == nullptr) return SaveKey({}, typeName, suffix);
  const Sandbox::SandboxSlot* main = obj->mainSlot();
  return SaveKey(main ? main->gameObject()->Name() : obj->gameObject()->Name(), typeName, suffix);
}

int64_t ToyKit::DecimalTrunc(float value, int64_t k) { return NumberRules::TruncateDecimalProduct(value, k); }

// Negating turns a greater height into a lower drawing order: 1.5 with k = 100 is cut to 150 and
// gives -150.
int32_t ToyKit::DecimalOrder(float value, int64_t k) {
  const int64_t cut = DecimalTrunc(value, k);
  if (cut > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::min();
  // The smallest int belongs to this case because its negation, 2147483648, does not fit an int.
  // At the other end 2147483647 needs no clamping, as -2147483647 does fit.
  if (cut <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(-cut);
}

int64_t ToyKit::SandboxClockMilliseconds() {
  const auto since = Sandbox::SandboxSettings::applicationStartUpDataTime.time_since_epoch();
  const double startUp = std::chrono::duration<double, std::milli>(since).count();
  const double ms = startUp + static_cast<double>(engine::Time::TimeSinceStart()) * 1000.0;
  // Rounding comes first, so the truncation only changes the type. Halves go to the even
  // neighbour: 1000.5 becomes 1000 and 1001.5 becomes 1002.
  return NumberRules::TruncateToInt64(NumberRules::RoundToEven(ms));
}

float ToyKit::BobbingSine(int64_t nowMilliseconds, int64_t stampMilliseconds, double period) {
  // A period of zero would make the remainder and the division below undefined, so such a toy
  // stays at its rest height.
  if (period <= 0.0) return 0.0f;
  const double t = static_cast<double>(nowMilliseconds - stampMilliseconds) / 1000.0;
  // With a period of 5 s, a difference of 6250 ms gives t = 6.25, remainder 1.25 and phase 0.25,
  // so the sine is about 1. A stamp 1250 ms in the future gives phase -0.25 and about -1.
  const double phase = std::fmod(t, period) / period;
  // The angle is formed in double precision and its sine taken of the single-precision value.
  const float angle = static_cast<float>(2.0 * kBobPi * phase);
  return static_cast<float>(std::sin(static_cast<double>(angle)));
}

bool ToyKit::BobsThisFrame(int64_t frameCount, bool onScreen) { return onScreen && frameCount % 2 == 0; }

void ToyKit::DropWhereItIs(Sandbox::SandboxObject* obj, Sandbox::SandboxBehaviour* behaviour) {
  if (obj == nullptr) return;
  if (behaviour != nullptr && behaviour->status() != Sandbox::BehaviourStatus::Ended) behaviour->End();
  // Read after End, so any move made while the behaviour ends counts towards the place of the
  // drop.
  const engine::Vector3 at = obj->transform()->Position();
  Sandbox::SandboxObjectExtensions::CastBehaviourAndStart(obj, {at.x, at.y});
}

bool ToyKit::DropUnlessAshbin(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                              Sandbox::SandboxBehaviour* behaviour) {
  const Sandbox::SandboxObject* target = receiver ? receiver->sandboxObject() : nullptr;
  // A substring test, so every variety with "Ashbin" anywhere in its name is left to its own
  // contact action. A receiver without an object does not stop the drop.
  if (target != nullptr && target->variety().find("Ashbin") != std::string::npos) return false;
  // A behaviour that has already ended means the release was dealt with elsewhere, so the object
  // is not dropped a second time. A null behaviour does not count as ended.
  if (behaviour != nullptr && behaviour->status() == Sandbox::BehaviourStatus::Ended) return false;
  DropWhereItIs(giver, behaviour);
  return true;
}

void ToyKit::SilenceFallSound(Sandbox::SandboxObject* obj) {
  // The two arguments are a count and a character, which makes the one-character name " ". The
  // setting is therefore present, unlike after RestoreFallSound, which empties it.
  if (obj) obj->configs().sound.customFallSound.emplace(1, kSilentFallSound[0]);
}

void ToyKit::RestoreFallSound(Sandbox::SandboxObject* obj) {
  if (obj) obj->configs().sound.customFallSound.reset();
}

engine::Sequence ToyKit::PressButton(engine::Transform* button, std::function<void()> action) {
  // The button may be destroyed during the 0.1 s wait. The handle is resolved each time the look
  // changes, so hiding then does nothing, while the action still runs.
  engine::Ref<engine::Transform> ref = button;
  auto show = [ref](bool shown) {
    engine::Transform* t = ref.Get();
    if (t != nullptr && t->ChildCount() > 0) t->GetChild(0)->gameObject()->SetActive(shown);
  };
  show(true);
  engine::Sequence press = engine::Tweens::Sequence();
  press.AppendInterval(kPressedSeconds);
  press.AppendCallback([show, action = std::move(action)] {
    show(false);
    if (action) action();
  });
  return press;
}

void ToyKit::ResetToDesign(SandboxObjectSystem& system, Sandbox::SandboxObject& obj) {
  system.ResetObjectData(obj, true, true);
}

engine::Tween& ToyKit::EasedBy(engine::Tween& tween, const engine::Ref<AnimationCurveAsset>& curve) {
  if (const AnimationCurveAsset* asset = curve.Get()) {
    // The curve is copied into the easing function, so the tween can go on after the asset is
    // unloaded.
    const AnimationCurve shape = asset->curve;
    tween.SetEase([shape](float t) { return shape.Evaluate(t); });
  } else {
    tween.SetEase(engine::Ease::Linear);
  }
  return tween;
}

void ToyKit::SetTouchable(Sandbox::SandboxObject* obj, bool on) {
  Sandbox::SandboxSlot* main = obj ? obj->mainSlot() : nullptr;
  if (engine::Collider2D* touch = main ? main->eventCollider() : nullptr) touch->SetEnabled(on);
}

engine::Transform* ToyKit::SoundsOf(engine::Transform* toy) {
  if (toy == nullptr) return nullptr;
  engine::Transform* sounds = TransformUtility::GetChildByName(toy, "Sounds");
  return sounds ? sounds : toy;
}

void ToyKit::PlayAtSounds(engine::Transform* toy, const std::string& eventName) {
  SoundManager::PlaySound(eventName, SoundsOf(toy));
}

namespace {

const Sandbox::IDeployersGenerator* GeneratorOf(const engine::Ref<Sandbox::SandboxObject>& doll) {
  const Sandbox::SandboxObject* obj = doll.Get();
  return obj ? Sandbox::IDeployersGenerator::On(obj->mainSlot()) : nullptr;
}

}  // namespace

engine::Routine ToyKit::DollDance(engine::Ref<Sandbox::SandboxObject> doll, bool dance) {
  // An object that is no doll leaves here, before any waiting starts.
  if (GeneratorOf(doll) == nullptr) co_return;
  engine::Ref<Sandbox::SandboxObject> watched = doll;
  co_await engine::WaitUntil{[watched] {
    const Sandbox::IDeployersGenerator* g = GeneratorOf(watched);
    // A doll that disappears also ends the wait; otherwise the routine would wait for ever for a
    // body that is never made.
    return g == nullptr || g->isInited();
  }};
  // Looked up again because the wait also ends when the doll is gone, and a generator found before
  // it could be stale by now.
  const Sandbox::IDeployersGenerator* generator = GeneratorOf(doll);
  Sandbox::IAnimatorDeployer* body = generator ? generator->AnimatorDeployer() : nullptr;
  if (body == nullptr) co_return;
  if (dance) {
    body->DoRandomDance();
  } else {
    body->DoIdle();
  }
}

void ToyKit::SwallowIntoDispenser(SandboxObjectSystem& system, Sandbox::SandboxSlot& slot, Sandbox::SandboxObject& item,
                                  Sandbox::SandboxObject& dispenser, engine::Tween& jolt, float delay, float destroyAfter) {
  // Silenced before the item leaves the slot, so that a landing caused by the removal is already
  // quiet.
  SilenceFallSound(&item);
  slot.RemoveObject(&item, nullptr);
  system.ResetObjectData(item, true, true);
  engine::Object::Destroy(item.gameObject(), destroyAfter);
  engine::Resources::UnloadUnusedAssets();
  // Taps are off from this moment and not just during the jolt: with a delay of 0.5 s they come
  // back after 0.5 + 0.25 = 0.75 s.
  SetTouchable(&dispenser, false);
  // The caller keeps the handle from one item to the next. A jolt still running is stopped before
  // the handle is overwritten, so two punches never pull at the dispenser together.
  jolt.Kill();
  // The completion runs after this call has returned, so it holds a handle and not the reference.
  // SetTouchable accepts the null it gives once the dispenser is gone.
  engine::Ref<Sandbox::SandboxObject> owner = &dispenser;
  jolt = Sandbox::SandboxObjectTween::DoLocalPunch(&dispenser, {0.0f, 0.2f}, 0.25f, 5, 1.0f).SetDelay(delay).OnComplete([owner] {
    SetTouchable(owner.Get(), true);
  });
}

void ToyKit::SaveNow(engine::arch::IController& controller, Sandbox::SandboxObject* obj) {
  SandboxObjectSystem* system = controller.GetSystem<SandboxObjectSystem>();
  if (system != nullptr && obj != nullptr) system->SerializeObjectAndBehaviour(*obj, false, false, true);
}

void ToyKit::TrackInteract(engine::arch::IController& controller, const Sandbox::SandboxObject* actor,
                           const std::string& second) {
  // Without an actor the path is sent as an empty string, so the entry keeps the same number of
  // values.
  Sandbox::SandboxAnalytics::Track("interact", {Sandbox::SandboxAnalytics::CurrentPage(controller.GetArchitecture()),
                                                "2", actor ? actor->path() : std::string(), second});
}

void ToyKit::StartPodiumDance(engine::Behaviour& podium, Sandbox::SandboxObject& giver) {
  const std::string& kind = giver.variety();
  if (kind == "Pet") {
    PetBase* pet = giver.GetComponent<PetBase>();
    ::PetState* state = pet ? pet->PetState() : nullptr;
    if (state == nullptr) return;
    if (pet->petGrade() != Sandbox::PetGrade::Egg) {
      state->PetFsm().ChangeState(Sandbox::PetState::Dance, true);
    } else {
      // An egg's state machine is left alone and only the flag is set; EndPodiumDance clears it if
      // the egg is taken away before hatching.
      state->SetBreakDance(true);
    }
  } else if (kind == "Adult") {
    podium.StartCoroutine(DollDance(&giver, true));
  } else if (kind == "Animal") {
    Sandbox::SandboxSlot* main = giver.mainSlot();
    // An animal's state component sits on the object of its main slot, while PetBase above is
    // looked up on the scene object itself.
    if (AnimalState* state = main ? main->gameObject()->GetComponent<AnimalState>() : nullptr)
      state->PetFsm().ChangeState(AnimalState::State::Dance, true);
  }
}

void ToyKit::EndPodiumDance(engine::Behaviour& podium, Sandbox::SandboxObject& giver) {
  if (giver.variety() == "Pet") {
    PetBase* pet = giver.GetComponent<PetBase>();
    if (pet != nullptr && pet->petGrade() == Sandbox::PetGrade::Egg && pet->PetState())
      pet->PetState()->SetBreakDance(false);
  } else if (giver.variety() == "Adult") {
    podium.StartCoroutine(DollDance(&giver, false));
  }
}

void ToyKit::ShowWeather(Sandbox::SandboxObject* toy, std::string_view switcherSlot, int weatherIndex) {
  Sandbox::SandboxSlot* slot = toy ? toy->FindSlot(switcherSlot) : nullptr;
  auto* looks = slot ? slot->gameObject()->GetComponent<Sandbox::SwitchActiveChild>() : nullptr;
  if (looks == nullptr) return;
  // Stored before the switch, so anything that reads the index while the children change already
  // sees the new one.
  looks->currentIndex = weatherIndex;
  looks->SwitchChild(weatherIndex);
}
