/*
 * Makes one named character swim and keeps it bobbing. Start passes the character's sandbox object
 * to PlaySwimmingAnimation, which places and masks the water ring, adds the object to
 * _upDownObjects and starts a coroutine that moves the listed objects each frame. The offset is
 * computed from the clock and a saved time stamp alone, so no phase is stored between frames.
 */
#include "flow/pages/p001_npc.h"

#include <chrono>
#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_object_maskable.h"
#include "sandbox/sandbox_settings.h"
#include "scene/water_wave.h"

namespace {

constexpr const char* kTag = "P001Npc";

using Sandbox::SandboxObject;
using Swimming = Sandbox::SandboxObjectConfigs::BehaviourConfigSwimming;

}  // namespace

void P001Npc::Start() {
  P001Spine::Start();
  // Characters with another name get only what the base class does.
  if (gameObject()->Name() != kSwimmerName) return;
  auto* own = gameObject()->GetComponent<SandboxObject>();
  ENGINE_FAIL_COND_MSG(own == nullptr, kTag, "no sandbox object on " + gameObject()->Name());
  // The target, one unit above the character, places the ring only; the character's own position
  // comes from its saved record in Bob.
  PlaySwimmingAnimation(own, transform()->LocalPosition() + engine::Vector3(0, 1, 0));
}

void P001Npc::PlaySwimmingAnimation(SandboxObject* giver, engine::Vector3 target) {
  if (!giver) return;
  const Swimming& swimming = giver->configs().swimming;
  const engine::Rect& extra = giver->initialMainSlotExtraRect();
  const engine::Vector2 anchor = giver->initialMainSlotExtraAnchor();

  engine::GameObject* wave = nullptr;
  if (auto* original = Utilities::LoadByRelativePath<engine::GameObject>(kWaterWavePath, ""))
    wave = engine::Object::Instantiate(original, giver->transform()->Parent());
  if (wave) {
    // Shifts the ring to the middle of the extra rectangle when the anchor is off centre. Anchor x
    // 0.5 gives no shift; anchor x 0 with width 2 moves the ring 1 unit to the right.
    wave->transform()->SetLocalPosition(
        target + engine::Vector3(swimming.swimmingOffset.x - (anchor.x - 0.5f) * extra.width, swimming.swimmingOffset.y, 0));
  } else {
    engine::Log::Error(kTag, std::string("missing template ") + kWaterWavePath);
  }

  _upDownObjects.emplace_back(giver);
  giver->StartCoroutine(UpDownAnimation());

  if (wave) {
    if (auto* ring = wave->GetComponent<Sandbox::WaterWave>()) {
      ring->SetTargetObj(giver);
      ring->SetSize({extra.width * swimming.correctScale.x, extra.height * swimming.correctScale.y});
    }
    wave->AddComponent<Sandbox::SandboxObjectMaskable>()->SetMask(engine::SpriteMaskInteraction::VisibleOutsideMask,
                                                                   false, false);
  }
  Sandbox::SandboxObjectMaskable::GetMaskable(giver)->SetMask(engine::SpriteMaskInteraction::VisibleOutsideMask,
                                                              false, true);
}

int64_t P001Npc::NowMilliseconds() {
  const auto startUp = Sandbox::SandboxSettings::applicationStartUpDataTime.time_since_epoch();
  // The sum is made in double, because a float cannot hold milliseconds since 1970 exactly enough
  // for a smooth bob.
  const double ms = std::chrono::duration<double, std::milli>(startUp).count() +
                    static_cast<double>(engine::Time::TimeSinceStart()) * 1000.0;
  return static_cast<int64_t>(ms);
}

// The remainder is taken in double before narrowing, so a large age loses no smoothness. At 1250
// ms after the stamp the phase is 0.25 and the offset +0.25; at 3750 ms it is -0.25 and at 5000 ms
// 0 again.
float P001Npc::BobOffset(int64_t now, int64_t timestamp) {
  const double elapsed = static_cast<double>(now - timestamp) / 1000.0;
  const double phase = std::fmod(elapsed, static_cast<double>(kBobPeriod)) / kBobPeriod;
  return static_cast<float>(std::sin(phase * 2.0 * std::numbers::pi)) * kBobAmplitude;
}

void P001Npc::Bob(SandboxObject& obj, int64_t now) const {
  const Sandbox::SandboxObjectDataT& record = obj.objectSerializeInfo();
  // Without a slot record or a saved position the object has no phase and no rest: it stays put.
  if (!record.BelongSlotInfo || !record.LocalPosition) return;
  // The offset is added to the saved position, not to the current one, so it never builds up from
  // frame to frame. The axis that does not bob keeps its current value.
  const float offset = BobOffset(now, record.BelongSlotInfo->Timestamp);
  const engine::Vector2 rest(record.LocalPosition->X, record.LocalPosition->Y);
  const engine::Vector2 current = obj.localPosition();
  if (obj.configs().swimming.animationType == Swimming::AnimationType::LeftAndRight)
    obj.SetLocalPosition({rest.x + offset, current.y});
  else
    obj.SetLocalPosition({current.x, rest.y + offset});
}

engine::Routine P001Npc::UpDownAnimation() {
  // The coroutine is started on the swimming object, not on this component, so it checks each
  // frame that the component still exists and ends when it does not.
  engine::Ref<P001Npc> self = this;
  while (P001Npc* npc = self.Get()) {
    // One clock reading serves the whole list, so objects with equal stamps move in step.
    const int64_t now = NowMilliseconds();
    for (const engine::Ref<SandboxObject>& obj : npc->_upDownObjects)
      if (SandboxObject* live = obj.Get()) npc->Bob(*live, now);
    co_await engine::NextFrame{};
  }
}
