/*
 * Runs the wheel as a set of endless tweens whose time scale stands for its speed, with zero
 * meaning stopped. Awake sets up the lamp sequence and listens to the switch; StartRoutine then
 * lays out the bars and carriages, starts the turning tweens and wires the buttons. PlayRotate
 * brings tweens, lamps and sounds in line with the switch, and runs both from the listener and
 * once at the end of StartRoutine. ChangeSpeed relies on that listener when the wheel stands.
 */
#include "scenes/p105_snowpark/ferrissheel_rotate.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "pets/actions/custom_action_adult.h"
#include "pets/actions/switch_active_child.h"
#include "pets/pet_saving.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p105_snowpark/custom_action_after_place_carriage.h"
#include "scenes/p105_snowpark/ride_steps.h"
#include "sound/game_sound_manager.h"

namespace {
// Carriages hang a little in front of their bars.
constexpr float kCarriageZ = -0.09f;
}  // namespace

void FerrissheelRotate::Awake() {
  engine::Ref<FerrissheelRotate> self = this;
  _se = engine::Tweens::Sequence();
  _se.AppendInterval(flashtime);
  _se.AppendCallback([self] {
    if (!self) return;
    for (const engine::Ref<Sandbox::SwitchActiveChild>& lamp : self->lamps)
      if (lamp) lamp->Switch();
  });
  // The lamps blink for as long as the object lives; PlayRotate freezes and resumes this sequence
  // through its time scale.
  _se.SetLoops(-1);
  _switchListener = RideSteps::ListenToSwitch(sw.Get(), [self] {
    if (self) self->PlayRotate();
  });
}

void FerrissheelRotate::OnDestroy() {
  RideSteps::Stop(sw.Get(), _switchListener, _tweens);
  // The lamp sequence is not in _tweens, so Stop does not receive it, and with endless loops it
  // would never finish by itself.
  _se.Kill();
  IsPlay = false;
}

void FerrissheelRotate::Start() { StartCoroutine(StartRoutine()); }

engine::Routine FerrissheelRotate::StartRoutine() {
  if (engine::Transform* hub = Center.Get()) {
    // FastBeyond360 makes the tween go through the full turn; by the shortest way, -360 degrees
    // would be no movement. Linear easing hides the seam between loops.
    _tweens.push_back(engine::DORotate(hub, {0, 0, -360}, RotateTime, engine::RotateMode::FastBeyond360)
                          .SetEase(engine::Ease::Linear)
                          .SetLoops(-1, engine::LoopType::Restart));
  }
  for (size_t i = 0; i < Bars.size(); ++i) {
    engine::Transform* bar = Bars[i].Get();
    if (bar == nullptr) continue;
    // The bar's own tilt gives its place on the rim, measured from straight down: 0 degrees gives
    // (0, -RadiusBar), and 90 degrees gives (RadiusBar, 0).
    const float a = bar->LocalEulerAngles().z * std::numbers::pi_v<float> / 180.0f;
    const float s = std::sin(a);
    const float c = -std::cos(a);
    bar->SetLocalPosition({s * RadiusBar, c * RadiusBar, 0});
    // Carriages pair with bars by list index, so a missing bar also leaves its carriage where the
    // template put it.
    if (i < FerriswheelCarriages.size())
      if (engine::Transform* carriage = FerriswheelCarriages[i].Get())
        carriage->SetLocalPosition({s * RadiusCarriages, c * RadiusCarriages, kCarriageZ});
  }
  // The same turn the other way keeps every carriage upright in the world.
  for (const engine::Ref<engine::Transform>& carriage : FerriswheelCarriages) {
    if (!carriage) continue;
    // Duration, easing and time scale must match the hub's tween, or the carriages would slowly
    // tilt; sharing _tweens keeps the scale the same for both.
    _tweens.push_back(engine::DOLocalRotate(carriage.Get(), {0, 0, 360}, RotateTime, engine::RotateMode::FastBeyond360)
                          .SetEase(engine::Ease::Linear)
                          .SetLoops(-1, engine::LoopType::Restart));
  }
  // This scale holds until PlayRotate runs after the wait below.
  RideSteps::SetTimeScale(_tweens, kStartSpeed);

  engine::Ref<FerrissheelRotate> self = this;
  RideSteps::WireButtons(
      SpeedUp.Get(), SpeedDown.Get(), Play.Get(),
      [self](int step) {
        if (self) self->ChangeSpeed(step);
      },
      [self] {
        if (self) self->PressPlay(self->Play.Get());
      });
  RideSteps::CheckSteps(Speeds, Sounds, gameObject()->Name());

  co_await engine::WaitUntil{[] { return RideSteps::SoundsAllowed(); }};
  PlayRotate();
}

int FerrissheelRotate::StepCount() const { return RideSteps::Count(Speeds, Sounds); }

void FerrissheelRotate::PlayAtSoundTF(const std::string& eventName) { SoundManager::PlaySound(eventName, SoundTF); }

void FerrissheelRotate::Save() { PetSaving::Save(*this, sandobj.Get()); }

void FerrissheelRotate::PressPlay(engine::Transform* button) { RideSteps::PressPlay(this, button, sw, sandobj); }

// Derives the state from what the play button shows instead of flipping a flag, so calling it
// again without a switch change keeps the same state.
void FerrissheelRotate::PlayRotate() {
  // Without a speed step that has its sound the wheel cannot run.
  IsPlay = StepCount() > 0 && RideSteps::Shown(Play.Get());
  // A scale of zero freezes the tweens where they are, so the wheel resumes from the same angle.
  RideSteps::SetTimeScale(_tweens, IsPlay ? CurrentSpeed : 0.0f);
  if (_se.IsActive()) _se.SetTimeScale(IsPlay ? 1.0f : 0.0f);
  if (IsPlay) {
    for (const engine::Ref<CustomActionAfterPlaceCarriage>& carriage : CarriagesDG)
      if (carriage) carriage->ChangeFace();
    PlayAtSoundTF(kRunSound);
    // IsPlay already implies at least one step with a sound; SpeedIndex must still lie within the
    // list.
    PlayAtSoundTF(Sounds[static_cast<size_t>(SpeedIndex)]);
  } else {
    PlayAtSoundTF(kStopSound);
  }
}

void FerrissheelRotate::ChangeSpeed(int step) {
  if (!RideSteps::TakeStep(SpeedIndex, CurrentSpeed, step, Speeds, Sounds, SoundTF, gameObject()->Name())) return;
  if (!IsPlay) {
    // Changing speed on a standing wheel also starts it: the switch's listener calls PlayRotate,
    // which applies the new CurrentSpeed, so this branch sets no time scale itself.
    if (Sandbox::SwitchActiveChild* play = sw.Get()) play->Switch();
    Save();
  } else {
    RideSteps::SetTimeScale(_tweens, CurrentSpeed);
  }
}

void FerrissheelRotate::Update() {
  // Time is counted while the wheel stands as well, so a cheer may follow soon after a start.
  currentTimeCount += engine::Time::DeltaTime();
  if (currentTimeCount < npcVOCD) return;
  currentTimeCount = 0.0f;
  if (!IsPlay) return;
  Cheer();
}

// Gathers every adult from all the seats and lets one, drawn at random, cheer; other riders are
// passed over, and with no adult aboard nothing happens.
void FerrissheelRotate::Cheer() {
  std::vector<Sandbox::SandboxObject*> adults;
  for (const engine::Ref<Sandbox::SandboxSlot>& seat : humanContainers) {
    if (!seat) continue;
    for (const engine::Ref<Sandbox::SandboxObject>& obj : seat->objects())
      if (obj && obj->variety() == "Adult") adults.push_back(obj.Get());
  }
  if (adults.empty()) return;
  Sandbox::SandboxObject* rider = adults[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(adults.size())))];
  if (auto* adult = rider->GetComponent<Sandbox::CustomActionAdult>()) adult->PlayHappyVO();
}
