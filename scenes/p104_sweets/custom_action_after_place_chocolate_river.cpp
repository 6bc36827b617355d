/*
 * Moves swimmers along a cubic curve by keeping a course parameter t and a direction for each.
 * Awake turns the four curve points into local coordinates. When swimming starts, FindT turns the
 * swimmer's x into t; a swimmer with a saved direction joins the drift at once, and another first
 * glides to the curve. Update then advances t, places the swimmers and saves them at intervals,
 * until the end of swimming removes them. The list and the two maps, keyed by instance id, belong
 * together and have to be filled and emptied together.
 */
#include "scenes/p104_sweets/custom_action_after_place_chocolate_river.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "pets/pet_base.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_object_tween.h"
#include "sandbox/sandbox_slot.h"
#include "scene/water_wave.h"
#include "scenes/p104_sweets/factory_foods.h"
#include "scenes/shared/toy_kit.h"
#include "state/game_events.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

namespace {

constexpr const char* kTag = "CustomActionAfterPlaceChocolateRiver";
const engine::Vector2 kLeft{-1.0f, 0.0f};
const engine::Vector2 kRight{1.0f, 0.0f};

// Compares the squared length, so a direction shorter than 0.00001 counts as none.
bool IsZero(engine::Vector2 d) { return d.x * d.x + d.y * d.y < 1e-10f; }

Sandbox::WaterWave* WaveOf(Sandbox::SandboxObject* swimmer) {
  engine::GameObject* wave = swimmer ? swimmer->configs().swimming.waterWave.Get() : nullptr;
  return wave ? wave->GetComponent<Sandbox::WaterWave>() : nullptr;
}

}  // namespace

std::string CustomActionAfterPlaceChocolateRiver::GlideId(const Sandbox::SandboxObject* swimmer) {
  return FactoryFoods::TweenId(std::string(kTag) + "_", swimmer);
}

// The points are read once here; moving their transforms later has no effect until InitPoint runs
// again.
void CustomActionAfterPlaceChocolateRiver::Awake() {
  InitPoint();
  _weatherSubscription = RegisterEvent<WeatherChangedEvent>(this, &CustomActionAfterPlaceChocolateRiver::OnWeatherChanged);
}

// Ends the subscription made in Awake, so that a weather change does not call into a destroyed
// river.
void CustomActionAfterPlaceChocolateRiver::OnDestroy() { _weatherSubscription.UnRegister(); }

void CustomActionAfterPlaceChocolateRiver::InitPoint() {
  // Local coordinates let FindT compare the curve directly with a swimmer's local x. A missing
  // point becomes the local origin.
  auto local = [this](const engine::Ref<engine::Transform>& point) {
    const engine::Transform* t = point.Get();
    return t ? transform()->InverseTransformPoint(t->Position()) : engine::Vector3::Zero();
  };
  startPos = local(startPoint);
  controlPos = local(controlPoint);
  controlPos2 = local(controlPoint2);
  endPos = local(endPoint);
}

engine::Vector3 CustomActionAfterPlaceChocolateRiver::Bezier3(float t) const {
  // The four weights add up to 1 for every t; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
  const float u = 1.0f - t;
  return startPos * (u * u * u) + controlPos * (3.0f * u * u * t) + controlPos2 * (3.0f * u * t * t) +
         endPos * (t * t * t);
}

// Works only while x falls as t rises. On an evenly spaced straight course from x = 4 to x = -4,
// looking for x = 2 first tries t = 0.5, where x is 0, so the upper bound drops and t = 0.25 hits
// 2. An x beyond an end closes in on t = 0 or t = 1, and the limit of 100 rounds ends the search
// if the tolerance is never met.
float CustomActionAfterPlaceChocolateRiver::FindT(float x) const {
  float lower = 0.0f, upper = 1.0f, t = 0.5f;
  for (int i = 0; i < 100 && std::fabs(Bezier3(t).x - x) > 0.0001f; ++i) {
    if (Bezier3(t).x > x)
      lower = t;
    else
      upper = t;
    t = (lower + upper) / 2.0f;
  }
  return t;
}

// Changes the record's extra data; callers follow it with SerializeObjectAndBehaviour.
void CustomActionAfterPlaceChocolateRiver::SaveDir(Sandbox::SandboxObject* swimmer, engine::Vector2 dir) {
  if (swimmer) Sandbox::Extensions::UpdateExtraData(swimmer->objectSerializeInfo(), kDirKey, dir);
}

// A missing entry and a saved zero direction mean the same to callers: the swimmer is not yet
// drifting.
engine::Vector2 CustomActionAfterPlaceChocolateRiver::GetDir(Sandbox::SandboxObject* swimmer) {
  engine::Vector2 dir;
  if (swimmer == nullptr || !Sandbox::Extensions::GetExtraData(swimmer->objectSerializeInfo(), kDirKey, dir)) return {};
  return dir;
}

engine::Vector2 CustomActionAfterPlaceChocolateRiver::DirOf(const Sandbox::SandboxObject* swimmer) const {
  auto it = swimmer ? _dirData.find(swimmer->GetInstanceID()) : _dirData.end();
  return it == _dirData.end() ? engine::Vector2() : it->second;
}

float CustomActionAfterPlaceChocolateRiver::DeltaOf(const Sandbox::SandboxObject* swimmer) const {
  auto it = swimmer ? _deltaData.find(swimmer->GetInstanceID()) : _deltaData.end();
  // -1 lies outside the course range of 0 to 1, so it cannot be mistaken for a place on the river.
  return it == _deltaData.end() ? -1.0f : it->second;
}

float CustomActionAfterPlaceChocolateRiver::WaveOffsetY(Sandbox::SandboxObject* swimmer) {
  const Sandbox::WaterWave* wave = WaveOf(swimmer);
  return wave ? wave->TargetOffset().y : 0.0f;
}

void CustomActionAfterPlaceChocolateRiver::LetPetShow(Sandbox::SandboxObject* swimmer) {
  if (swimmer == nullptr || swimmer->variety() != "Pet") return;
  if (auto* pet = swimmer->GetComponentInChildren<PetBase>(true)) pet->idleShowEnable = true;
}

// Needs a swimmer that is not null. Entries already present keep their direction and t, and the
// check of the list keeps a swimmer from being advanced twice in one frame.
void CustomActionAfterPlaceChocolateRiver::Drift(Sandbox::SandboxObject* swimmer, engine::Vector2 dir, float t) {
  const int id = swimmer->GetInstanceID();
  _dirData.try_emplace(id, dir);
  _deltaData.try_emplace(id, t);
  const bool listed = std::any_of(_riverObjects.begin(), _riverObjects.end(),
                                  [swimmer](const engine::Ref<Sandbox::SandboxObject>& r) { return r.Get() == swimmer; });
  if (!listed) _riverObjects.emplace_back(swimmer);
}

void CustomActionAfterPlaceChocolateRiver::StartCustomActionAfterSwimming(Sandbox::SandboxSlot*,
                                                                          Sandbox::SandboxObject* swimmer,
                                                                          Sandbox::SandboxBehaviour*) {
  if (swimmer == nullptr) return;
  if (Sandbox::WaterWave* wave = WaveOf(swimmer)) wave->SetFollowTarget(true);
  // Stops a glide still running from an earlier start before a new one can be made under the same
  // id.
  engine::Tweens::Kill(GlideId(swimmer));
  LetPetShow(swimmer);
  const float t = FindT(swimmer->localPosition().x);
  const engine::Vector2 saved = GetDir(swimmer);
  // No glide is needed here: the swimmer goes on in its saved direction from the t that matches
  // its x.
  if (!IsZero(saved)) {
    Drift(swimmer, saved, t);
    return;
  }
  // The target is fixed when the glide begins, and the swimmer joins the drift with the same t.
  const engine::Vector3 p = Bezier3(t);
  engine::Ref<CustomActionAfterPlaceChocolateRiver> self = this;
  engine::Ref<Sandbox::SandboxObject> ref = swimmer;
  engine::Sequence glide = engine::Tweens::Sequence();
  glide.Append(Sandbox::SandboxObjectTween::DoLocalMove(swimmer, {p.x, p.y + WaveOffsetY(swimmer)}, kGlideSeconds)
                   .SetEase(engine::Ease::Linear));
  glide.SetId(GlideId(swimmer));
  glide.OnComplete([self, ref, t] {
    Sandbox::SandboxObject* s = ref.Get();
    CustomActionAfterPlaceChocolateRiver* river = self.Get();
    if (s == nullptr || river == nullptr) return;
    // The direction is saved only once the glide has finished, so a swimmer taken out earlier has
    // none on its record.
    SaveDir(s, kLeft);
    if (SandboxObjectSystem* system = FactoryFoods::System()) system->SerializeObjectAndBehaviour(*s, false, false, true);
    river->Drift(s, kLeft, t);
  });
}

void CustomActionAfterPlaceChocolateRiver::EndCustomActionAfterSwimming(Sandbox::SandboxSlot*,
                                                                        Sandbox::SandboxObject* swimmer,
                                                                        Sandbox::SandboxBehaviour*) {
  if (swimmer == nullptr) return;
  engine::Tweens::Kill(GlideId(swimmer));
  LetPetShow(swimmer);
  auto it = std::find_if(_riverObjects.begin(), _riverObjects.end(),
                         [swimmer](const engine::Ref<Sandbox::SandboxObject>& r) { return r.Get() == swimmer; });
  // A swimmer whose glide was cut short was never listed, so there is nothing to clear.
  if (it == _riverObjects.end()) return;
  // Clearing the saved direction makes the next drop into the river start with a glide again.
  SaveDir(swimmer, {});
  if (SandboxObjectSystem* system = FactoryFoods::System()) system->SerializeObjectAndBehaviour(*swimmer, true, false, true);
  _riverObjects.erase(it);
  _dirData.erase(swimmer->GetInstanceID());
  _deltaData.erase(swimmer->GetInstanceID());
}

void CustomActionAfterPlaceChocolateRiver::Update() {
  if (_riverObjects.empty()) return;
  const int64_t now = ToyKit::SandboxClockMilliseconds();
  for (const engine::Ref<Sandbox::SandboxObject>& ref : _riverObjects) {
    Sandbox::SandboxObject* s = ref.Get();
    if (s == nullptr) continue;
    const int id = s->GetInstanceID();
    auto dirIt = _dirData.find(id);
    auto tIt = _deltaData.find(id);
    if (dirIt == _dirData.end() || tIt == _deltaData.end() || IsZero(dirIt->second)) continue;
    // These are references into the maps, so a turn or a new t carries over to the next frame.
    engine::Vector2& d = dirIt->second;
    float& t = tIt->second;
    // Left has x = -1, so it raises t by moveSpeed towards endPos, and right lowers it. At 0.005 a
    // full crossing takes about 200 frames.
    t -= moveSpeed * d.x;
    // Clamping at the turn keeps the swimmer on the curve: 0.998 + 0.005 is cut back from 1.003 to
    // 1, and the next frame gives 0.995.
    if (t > 1.0f) {
      t = 1.0f;
      d = kRight;
    }
    if (t < 0.0f) {
      t = 0.0f;
      d = kLeft;
    }
    const engine::Vector3 p = Bezier3(t);
    const auto& belong = s->objectSerializeInfo().BelongSlotInfo;
    // The bobbing is timed from the timestamp on the swimmer's slot record, so swimmers put in at
    // different times need not move in step.
    const float b = ToyKit::BobbingSine(now, belong ? belong->Timestamp : now, duration);
    // correct shifts the bobbing down by a share of height: with height 0.1 and correct 0.5, a b
    // of 1 adds 0.05 and a b of 0 takes away 0.05.
    s->SetLocalPosition({p.x, p.y + (height * b - height * correct) + WaveOffsetY(s)});
  }
  // The timer stands still while the river is empty, because of the early return above, and one
  // timer serves all swimmers.
  countingTime += engine::Time::DeltaTime();
  if (countingTime <= saveInterval) return;
  countingTime = 0.0f;
  SandboxObjectSystem* system = FactoryFoods::System();
  for (const engine::Ref<Sandbox::SandboxObject>& ref : _riverObjects) {
    Sandbox::SandboxObject* s = ref.Get();
    // DirOf accepts null, so it can run ahead of the null check.
    const engine::Vector2 d = DirOf(s);
    if (s == nullptr || IsZero(d)) continue;
    SaveDir(s, d);
    if (system) system->SerializeObjectAndBehaviour(*s, true, false, false);
  }
}

void CustomActionAfterPlaceChocolateRiver::OnWeatherChanged(const WeatherChangedEvent& event) {
  // A sandbox object on the river's own game object comes first; one further up is looked for only
  // when there is none.
  auto* own = GetComponent<Sandbox::SandboxObject>();
  if (own == nullptr) own = GetComponentInParent<Sandbox::SandboxObject>();
  ToyKit::ShowWeather(own, kSwitcher, event.weatherIndex);
}

void CustomActionAfterPlaceChocolateRiver::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.push_back(kWaterWave);
}
