#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace engine {

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) const {
  if (!withChildren) return {const_cast<ParticleSystem*>(this)};
  return GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* ps : Systems(withChildren)) ps->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
  for (ParticleSystem* ps : Systems(withChildren)) ps->StopSelf(stopBehavior);
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* ps : Systems(withChildren))
    if (ps->state_ == State::Playing) ps->state_ = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* ps : Systems(withChildren)) ps->particleLife_ = 0.0f;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  for (const ParticleSystem* ps : Systems(withChildren))
    if (ps->state_ != State::Stopped || ps->particleLife_ > 0.0f) return true;
  return false;
}

bool ParticleSystem::isEmitting() const {
  return state_ == State::Playing && delayLeft_ <= 0.0f && (main_.loop || time_ < Duration());
}

void ParticleSystem::PlaySelf() {
  // An effect on an inactive object (or in a template) has no clock to run on.
  if (!IsActiveAndEnabled()) return;
  if (state_ == State::Paused) {
    state_ = State::Playing;
    return;
  }
  if (state_ == State::Playing) return;
  state_ = State::Playing;
  time_ = 0.0f;
  delayLeft_ = std::max(0.0f, main_.startDelay.Sample());
  stopPending_ = false;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior stopBehavior) {
  if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) particleLife_ = 0.0f;
  if (state_ == State::Stopped) return;
  state_ = State::Stopped;
  delayLeft_ = 0.0f;
  stopPending_ = true;
}

void ParticleSystem::OnEnable() {
  if (main_.playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
  // Leaving the scene ends the effect without its stop action: the object is already going away
  // or being hidden.
  state_ = State::Stopped;
  time_ = 0.0f;
  delayLeft_ = 0.0f;
  particleLife_ = 0.0f;
  stopPending_ = false;
}

void ParticleSystem::LateUpdate() {
  Advance(Time::DeltaTime() * std::max(0.0f, main_.simulationSpeed));
  if (state_ == State::Stopped && stopPending_ && particleLife_ <= 0.0f) RunStopAction();
}

float ParticleSystem::Duration() const { return std::max(kMinDuration, main_.duration); }

void ParticleSystem::Age(float dt) { particleLife_ = std::max(0.0f, particleLife_ - dt); }

void ParticleSystem::Advance(float dt) {
  if (dt <= 0.0f || state_ == State::Paused) return;
  if (state_ == State::Stopped) {
    Age(dt);
    return;
  }
  float waited = std::min(dt, delayLeft_);
  delayLeft_ -= waited;
  Age(waited);
  dt -= waited;
  if (dt <= 0.0f) return;

  // Emission goes on to the end of the step (or of the duration), and the newest particle
  // lives longest: the effect lasts until its lifetime has passed after the emission ends.
  float lifetime = std::max(0.0f, main_.startLifetime.Max());
  float duration = Duration();
  if (main_.loop) {
    time_ = std::fmod(time_ + dt, duration);
    particleLife_ = std::max(particleLife_ - dt, lifetime);
    return;
  }
  float left = std::max(0.0f, duration - time_);
  float emitted = std::min(dt, left);
  // Landing exactly on the duration, which a sum of the two need not give.
  time_ = emitted == left ? duration : time_ + emitted;
  if (emitted > 0.0f) particleLife_ = std::max(particleLife_ - emitted, lifetime);
  Age(dt - emitted);
  if (time_ >= duration && particleLife_ <= 0.0f) {
    state_ = State::Stopped;
    stopPending_ = true;
  }
}

void ParticleSystem::RunStopAction() {
  stopPending_ = false;
  switch (main_.stopAction) {
    case ParticleSystemStopAction::None:
      break;
    case ParticleSystemStopAction::Disable:
      gameObject()->SetActive(false);
      break;
    case ParticleSystemStopAction::Destroy:
      Object::Destroy(gameObject());
      break;
    case ParticleSystemStopAction::Callback:
      onStopped_.Invoke();
      break;
  }
}

}  // namespace engine
