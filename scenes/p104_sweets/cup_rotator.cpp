/*
 * Controls the playback speed of a skeleton animation through three named messages. Each accepted
 * action starts a cooldown that Update counts down, changes _pause or _speed, applies the
 * resulting time scale and saves. Only the pause flag and the speed step are stored; Deserialize
 * works out the scale from them again.
 */
#include "scenes/p104_sweets/cup_rotator.h"

#include <algorithm>

#include "engine/core/time.h"
#include "sandbox/sandbox_object.h"
#include "scenes/p104_sweets/factory_foods.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

void CupRotator::Update() {
  if (_countingTime <= 0.0f) return;
  _countingTime -= engine::Time::DeltaTime();
  if (_countingTime <= 0.0f) _countingTime = 0.0f;
}

// Returns false for an unknown name, which tells the caller it was not handled; the argument is
// ignored.
bool CupRotator::ReceiveMessage(std::string_view methodName, const std::any&) {
  if (methodName == "PlayOrPause")
    PlayOrPause();
  else if (methodName == "SpeedUp")
    SpeedUp();
  else if (methodName == "SlowDown")
    SlowDown();
  else
    return false;
  return true;
}

void CupRotator::ShowIcons() {
  // The icons show the action on offer, so the play icon is visible while paused.
  if (engine::GameObject* play = playIcon.Get()) play->SetActive(_pause);
  if (engine::GameObject* pause = pauseIcon.Get()) pause->SetActive(!_pause);
}

void CupRotator::ApplyTimeScale(float scale) {
  _timeScale = scale;
  engine::SkeletonAnimation* skeleton = rotator.Get();
  if (skeleton == nullptr) return;
  // The skeleton may not be ready yet, so the scale is set from a callback, which holds a
  // reference in case the skeleton is gone by then.
  engine::Ref<engine::SkeletonAnimation> ref = skeleton;
  skeleton->CallOnceWhenValid(this, [ref, scale] {
    if (engine::SkeletonAnimation* s = ref.Get()) s->timeScale = scale;
  });
}

void CupRotator::Save() {
  SandboxObjectSystem* system = FactoryFoods::System();
  if (Sandbox::SandboxObject* obj = sandbox.Get(); obj != nullptr && system != nullptr)
    system->SerializeObjectAndBehaviour(*obj, false, false, true);
}

void CupRotator::PlayOrPause() {
  if (_countingTime > 0.0f) return;
  _countingTime = interval;
  _pause = !_pause;
  ShowIcons();
  // Both pausing and resuming drop the speed step, so play resumes at the initial scale and not at
  // the earlier speed.
  _speed = 0;
  ApplyTimeScale(_pause ? 0.0f : initial);
  Save();
}

void CupRotator::SpeedUp() {
  // While paused a speed change is refused outright, as applying its scale would set the animation
  // moving again.
  if (_countingTime > 0.0f || _pause) return;
  _countingTime = interval;
  // The step stays within 0 and max. A press at the limit changes nothing but still starts the
  // cooldown and saves.
  _speed = std::min(max, _speed + 1);
  ApplyTimeScale(RuleScale());
  Save();
}

void CupRotator::SlowDown() {
  if (_countingTime > 0.0f || _pause) return;
  _countingTime = interval;
  _speed = std::max(0, _speed - 1);
  ApplyTimeScale(RuleScale());
  Save();
}

void CupRotator::Serialize() {
  Sandbox::SandboxObject* obj = sandbox.Get();
  if (obj == nullptr) return;
  Sandbox::Extensions::UpdateExtraData(obj->objectSerializeInfo(), kPauseKey, _pause);
  Sandbox::Extensions::UpdateExtraData(obj->objectSerializeInfo(), kSpeedKey, _speed);
}

void CupRotator::Deserialize() {
  Sandbox::SandboxObject* obj = sandbox.Get();
  if (obj == nullptr) return;
  float scale = initial;
  int speed = 0;
  // With an initial scale of 1 and an increment of 0.5, for example, a saved step of 2 gives 2.0.
  // Without a saved step the initial scale stands.
  if (Sandbox::Extensions::GetExtraData(obj->objectSerializeInfo(), kSpeedKey, speed)) {
    _speed = speed;
    scale += increment * static_cast<float>(_speed);
  }
  bool pause = false;
  if (Sandbox::Extensions::GetExtraData(obj->objectSerializeInfo(), kPauseKey, pause)) {
    _pause = pause;
    ShowIcons();
    // Comes after the speed so that a saved pause wins, whatever the step.
    if (_pause) scale = 0.0f;
  }
  ApplyTimeScale(scale);
}
