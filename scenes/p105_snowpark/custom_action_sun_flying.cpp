/*
 * Turns taps on the ride's buttons and balloons into state changes, tweens and sounds. Start wires
 * the listeners; a play tap runs the press look first and reaches Toggle only at its end, while
 * the gear buttons act at once and are ignored while the ride stands. Toggle, GearUp and GearDown
 * steer one shared blend tween through BlendTo. Balloon taps do not depend on whether the ride
 * runs, and leave a delayed callback that shows the balloon again. Update only times the riders'
 * cheers.
 */
#include "scenes/p105_snowpark/custom_action_sun_flying.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "pets/actions/custom_action_adult.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_world.h"
#include "scenes/p105_snowpark/ride_steps.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_object_system.h"

namespace {
constexpr const char* kTag = "CustomActionSunFlying";
constexpr float kPressSeconds = 0.1f;
constexpr int kBurstSortGroup = 999;
constexpr int kTopGear = 3;

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go->SetActive(shown);
}

// The button's first child is its play look, the second its pause look.
void ShowLook(Sandbox::SandboxSlot* button, bool running) {
  if (button == nullptr) return;
  engine::Transform* t = button->transform();
  if (t->ChildCount() > 0) t->GetChild(0)->gameObject()->SetActive(!running);
  if (t->ChildCount() > 1) t->GetChild(1)->gameObject()->SetActive(running);
}
}  // namespace

float CustomActionSunFlying::Blend() const { return animator ? animator->GetFloat(kBlend) : 0.0f; }

// Lists every gift prefab up front, since BalloonTap picks one of them only at the moment of the
// burst.
void CustomActionSunFlying::GetRequiredAssets(std::vector<std::string>& assets) {
  assets.insert(assets.end(), giftPrefabs.begin(), giftPrefabs.end());
}

void CustomActionSunFlying::Play(const std::string& eventName) { SoundManager::PlaySound(eventName, transform()); }

void CustomActionSunFlying::Start() { StartCoroutine(StartRoutine()); }

engine::Routine CustomActionSunFlying::StartRoutine() {
  engine::Ref<CustomActionSunFlying> self = this;
  for (const engine::Ref<Sandbox::SandboxObject>& balloon : balloonObjList) {
    Sandbox::SandboxSlot* main = balloon ? balloon->mainSlot() : nullptr;
    if (main == nullptr) continue;
    // The listener holds its own copy of the balloon's Ref, because the loop variable only refers
    // into the list, and it tests both Refs since the click can come at any later time.
    main->onClick().AddListener([self, balloon] {
      if (self && balloon) self->BalloonTap(balloon.Get());
    });
  }
  if (Sandbox::SandboxSlot* play = playButtonSlot.Get()) play->onClick().AddListener([self] {
      if (self) self->PlayTap();
    });
  if (Sandbox::SandboxSlot* down = slowDownButtonSlot.Get()) down->onClick().AddListener([self] {
      if (self) self->GearDown();
    });
  if (Sandbox::SandboxSlot* up = speedUpButtonSlot.Get()) up->onClick().AddListener([self] {
      if (self) self->GearUp();
    });
  if (!autoStart) co_return;
  // An automatic start goes through the same press sequence as a tap, but waits until sounds are
  // allowed and passes false so that no button click is heard.
  co_await engine::WaitUntil{[] { return RideSteps::SoundsAllowed(); }};
  PlayPress(false);
}

// Tweens and pending callbacks, the balloons' returns among them, would otherwise go on after the
// ride is gone.
void CustomActionSunFlying::OnDestroy() {
  tween.Kill();
  playTween.Kill();
  upTween.Kill();
  downTween.Kill();
  for (engine::Sequence& s : balloonTweens) s.Kill();
}

void CustomActionSunFlying::BlendTo(float target, float duration) {
  // Only one tween may write the blend; an older one left running would keep pulling the float
  // towards the previous target.
  tween.Kill();
  if (!animator) return;
  engine::Ref<engine::Animator> a = animator;
  // A duration of zero or less (a gear chosen while "Blend" lies beyond its value) ends at the
  // target on the tween's first step.
  tween = engine::Tweens::To<float>([a] { return a ? a->GetFloat(kBlend) : 0.0f; },
                                    [a](const float& value) {
                                      if (a) a->SetFloat(kBlend, value);
                                    },
                                    target, duration);
}

// With `play` false only the loop flag changes, so an effect already running plays out its cycle
// instead of vanishing.
void CustomActionSunFlying::SetLooping(bool loop, bool play) {
  for (const engine::Ref<engine::ParticleSystem>& ps : psArray) {
    if (!ps) continue;
    ps->main().loop = loop;
    if (play) ps->Play();
  }
}

// The caller keeps the returned sequence and kills it before the next flash; otherwise the hide of
// an earlier press would cut the new highlight short.
engine::Sequence CustomActionSunFlying::Flash(const engine::Ref<engine::GameObject>& highlight) {
  Show(highlight, true);
  engine::Sequence s = engine::Tweens::Sequence();
  s.AppendInterval(kPressSeconds);
  s.AppendCallback([highlight] { Show(highlight, false); });
  return s;
}

void CustomActionSunFlying::PlayTap() {
  PlayPress(true);
  // Looping ends at the tap itself, ahead of the toggle, which comes two press intervals (0.2
  // seconds) later.
  SetLooping(false, false);
}

void CustomActionSunFlying::PlayPress(bool withClickSound) {
  // This also drops a toggle still pending: two taps within 0.2 seconds toggle the ride once,
  // timed from the second tap.
  playTween.Kill();
  // A sequence killed halfway may have left the highlights on, so both are hidden before the new
  // press shows them.
  Show(playPressGO, false);
  Show(pausePressGO, false);
  engine::Ref<CustomActionSunFlying> self = this;
  engine::Ref<engine::GameObject> play = playPressGO, pause = pausePressGO;
  playTween = engine::Tweens::Sequence();
  playTween.AppendCallback([play, pause] {
    Show(play, true);
    Show(pause, true);
  });
  playTween.AppendInterval(kPressSeconds);
  playTween.AppendCallback([play, pause] {
    Show(play, false);
    Show(pause, false);
  });
  playTween.AppendInterval(kPressSeconds);
  playTween.AppendCallback([self, withClickSound] {
    if (self) self->Toggle(withClickSound);
  });
}

void CustomActionSunFlying::Toggle(bool withClickSound) {
  isPlaying = !isPlaying;
  if (!isPlaying) {
    Play(stopSound);
    ShowLook(playButtonSlot.Get(), false);
    // The duration is the distance times `time`, which gives the blend a constant average rate:
    // with `time` at 10, stopping from 1.0 takes 10 seconds and from 0.3 takes 3.
    BlendTo(0.0f, Blend() * time);
  } else {
    Play(startSound);
    Play(gear1Sound);
    ShowLook(playButtonSlot.Get(), true);
    BlendTo(gear1, (gear1 - Blend()) * time);
    // Each start begins in first gear, whatever gear the ride was stopped in.
    speedInteger = 1;
  }
  if (withClickSound) Play(buttonSound);
}

void CustomActionSunFlying::GearUp() {
  if (!isPlaying) return;
  // In top gear the clamp gives back the current gear, and the return below then skips the sounds,
  // the press look and the new tween.
  const int gear = std::min(speedInteger + 1, kTopGear);
  if (gear == speedInteger) return;
  speedInteger = gear;
  float target = gear2;
  if (gear == kTopGear) {
    Play(gear3Sound);
    SetLooping(true, true);
    target = 1.0f;
  } else {
    Play(gear2Sound);
  }
  // From a settled 0.3 to 0.7 with `time` at 10 this is (0.7 - 0.3) * 10 = 4 seconds; a tap during
  // a glide counts from the blend reached so far.
  BlendTo(target, (target - Blend()) * time);
  Play(buttonSound);
  upTween.Kill();
  upTween = Flash(speedUpPressGO);
}

void CustomActionSunFlying::GearDown() {
  if (!isPlaying) return;
  const int gear = std::max(speedInteger - 1, 1);
  if (gear == speedInteger) return;
  speedInteger = gear;
  float target = gear1;
  if (gear == 2) {
    Play(gear2Sound);
    target = gear2;
  } else {
    Play(gear1Sound);
  }
  // A step down can only end in gear 2 or 1, and looping belongs to gear 3.
  SetLooping(false, false);
  // The operands are swapped against GearUp because the blend normally lies above the target here,
  // which keeps the duration positive.
  BlendTo(target, (Blend() - target) * time);
  Play(buttonSound);
  downTween.Kill();
  downTween = Flash(speedDownPressGO);
}

void CustomActionSunFlying::BalloonTap(Sandbox::SandboxObject* balloon) {
  // A burst balloon stays inactive until its return, so it cannot give a second gift in that time.
  if (balloon == nullptr || !balloon->gameObject()->ActiveInHierarchy()) return;
  const int r = engine::Random::Range(0, 101);
  // Logged at error level as the ride always has: the draw and the weight it is held against.
  engine::Log::Error(kTag, std::to_string(r) + "  " + std::to_string(weight));
  // The draw runs from 0 to 100 and passes up to and including the weight: a weight of 30 lets 31
  // of the 101 values through.
  if (r > weight) return;
  // With no gifts listed, or an empty entry drawn, the balloon still bursts but drops nothing.
  std::string path;
  if (!giftPrefabs.empty()) path = giftPrefabs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(giftPrefabs.size())))];
  if (!path.empty()) DropGift(balloon, path);
  Play(balloonSound);
  engine::Ref<engine::GameObject> shown = balloon->gameObject();
  shown->SetActive(false);
  engine::Sequence back = engine::Tweens::Sequence();
  back.AppendInterval(resetTime);
  back.AppendCallback([shown] { Show(shown, true); });
  // Finished sequences are cleared out on each burst, so the list kept for OnDestroy does not grow
  // with every tap.
  std::erase_if(balloonTweens, [](const engine::Sequence& s) { return !s.IsActive(); });
  balloonTweens.push_back(back);
}

void CustomActionSunFlying::DropGift(Sandbox::SandboxObject* balloon, const std::string& path) {
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  if (system == nullptr || world == nullptr) return;
  // The gift hangs under the world, not under the balloon, which is hidden right after this and
  // would hide a child with it.
  engine::Ref<Sandbox::SandboxObject> gift = system->CreateObject(path, world->transform());
  if (!gift) {
    engine::Log::Error(kTag, "the gift " + path + " cannot be made");
    return;
  }
  gift->transform()->SetPosition(balloon->transform()->Position());
  system->MarkObjectCreatedType(*gift, Sandbox::CreatedType::New);
  if (engine::GameObject* burst = Function::PlayParticleOnSandObject(kBurstParticle, gift->transform(), kBurstSortGroup, 0.0f)) {
    if (engine::Transform* main = TransformUtility::GetChildByNameRecursively(gift->transform(), "Main"))
      burst->transform()->SetPosition(main->Position());
  }
  // The slot is looked up on the balloon's parent; without a parent, or without a slot on it, the
  // lookup below gets a null slot.
  engine::Transform* holder = balloon->transform()->Parent();
  auto* slot = holder ? holder->GetComponent<Sandbox::SandboxSlot>() : nullptr;
  if (Sandbox::SandboxBehaviour* place = Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Place, slot, gift.Get()))
    place->Start();
  SoundManager::PlaySound(clickSound, gift->transform());
}

void CustomActionSunFlying::Update() {
  // The counter runs while the ride stands too, so the first cheer after a start can come at any
  // point within one npcVOCD interval.
  currentTimeCount += engine::Time::DeltaTime();
  if (currentTimeCount < npcVOCD) return;
  currentTimeCount = 0.0f;
  if (!isPlaying) return;
  std::vector<Sandbox::SandboxObject*> riders;
  // Only the first object of each seat is considered, and empty seats are left out of the draw.
  for (const engine::Ref<Sandbox::SandboxSlot>& seat : humanContainers)
    if (seat && !seat->objects().empty() && seat->objects().front()) riders.push_back(seat->objects().front().Get());
  if (riders.empty()) return;
  Sandbox::SandboxObject* rider = riders[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(riders.size())))];
  if (auto* adult = rider->GetComponent<Sandbox::CustomActionAdult>()) adult->PlayHappyVO();
}
