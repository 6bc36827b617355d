/*
 * Runs a particle effect as a small state machine driven once a frame from LateUpdate. The public
 * controls gather the effects to reach and change each one's state, while Advance does the timed
 * work: it moves the particles already out, uses up the start delay, then emits. Two records of
 * life run side by side, the particles themselves and particleLife_, a countdown based on the
 * longest possible lifetime. The countdown, not the particle list, decides IsAlive, the end of a
 * non-looping effect and when the stop action runs.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace engine {

Color ParticleSystem::MainModule::SampleStartColor() const {
  if (startColorMode != ParticleSystemGradientMode::TwoColors) return startColor;
  return Color::Lerp(startColorMin, startColorMax, Random::Value());
}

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
  // A stopped effect whose last particles are still running out is not held by this.
  for (ParticleSystem* ps : Systems(withChildren))
    if (ps->state_ == State::Playing) ps->state_ = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* ps : Systems(withChildren)) {
    // Both are reset together: a countdown left above zero would keep the effect alive with no
    // particle out.
    ps->particleLife_ = 0.0f;
    ps->particles_.clear();
  }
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
  // Resuming leaves the time, the remaining delay and the emission carry as they were at the
  // pause.
  if (state_ == State::Paused) {
    state_ = State::Playing;
    return;
  }
  if (state_ == State::Playing) return;
  state_ = State::Playing;
  time_ = 0.0f;
  delayLeft_ = std::max(0.0f, main_.startDelay.Sample());
  // Playing again cancels a stop action that still waits for old particles; those particles stay
  // out and go on ageing.
  stopPending_ = false;
  emitCarry_ = 0.0f;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior stopBehavior) {
  if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
    particleLife_ = 0.0f;
    particles_.clear();
  }
  // stopPending_ is left alone here, so an action that has already run does not run again, while
  // one still waiting can run as soon as the countdown is zero.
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
  particles_.clear();
}

void ParticleSystem::LateUpdate() {
  Advance(Time::DeltaTime() * std::max(0.0f, main_.simulationSpeed));
  // Checked outside Advance, which returns early on a zero step, so a cleared effect gets its stop
  // action even while scaled time stands still.
  if (state_ == State::Stopped && stopPending_ && particleLife_ <= 0.0f) RunStopAction();
}

float ParticleSystem::Duration() const { return std::max(kMinDuration, main_.duration); }

void ParticleSystem::Age(float dt) { particleLife_ = std::max(0.0f, particleLife_ - dt); }

void ParticleSystem::Advance(float dt) {
  if (dt <= 0.0f || state_ == State::Paused) return;
  // Comes before Emit, so particles born in this step first move and age in the next one. It takes
  // the whole step, as particles from an earlier play keep moving during a new start delay.
  Simulate(dt);
  if (state_ == State::Stopped) {
    Age(dt);
    return;
  }
  // Only the part of the step left after the delay emits: with 0.01 s to wait and a step of 0.016
  // s, 0.006 s go to emission.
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
    // The remainder carries into the next cycle: 4.9 s plus a step of 0.3 s in a 5 s loop gives
    // 0.2 s.
    time_ = std::fmod(time_ + dt, duration);
    // The larger value wins because particles born before the lifetime setting was lowered can
    // outlast new ones.
    particleLife_ = std::max(particleLife_ - dt, lifetime);
    Emit(dt);
    return;
  }
  // The step is split at the end of the duration. With duration 1, time 0.75, step 0.5 and
  // lifetime 2, emission gets 0.25 s, the countdown is set to 2, and the other 0.25 s age it to
  // 1.75.
  float left = std::max(0.0f, duration - time_);
  float emitted = std::min(dt, left);
  // Landing exactly on the duration, which a sum of the two need not give.
  time_ = emitted == left ? duration : time_ + emitted;
  if (emitted > 0.0f) particleLife_ = std::max(particleLife_ - emitted, lifetime);
  Emit(emitted);
  Age(dt - emitted);
  if (time_ >= duration && particleLife_ <= 0.0f) {
    state_ = State::Stopped;
    stopPending_ = true;
  }
}

Color ParticleSystem::ColorOf(const Particle& p) const {
  if (!colorOverLifetime_.enabled) return p.startColor;
  return p.startColor *
         Color::Lerp(colorOverLifetime_.startColor, colorOverLifetime_.endColor, p.AgeShare());
}

void ParticleSystem::Simulate(float dt) {
  // The change of velocity in this step, the same for each particle. Local particles keep their
  // velocity in the object's space, so the world's downward pull is turned into that space first.
  Vector3 fall(0.0f, -9.81f * main_.gravityModifier * dt, 0.0f);
  if (main_.simulationSpace == ParticleSystemSimulationSpace::Local && fall.y != 0.0f)
    fall = transform()->InverseTransformVector(fall);
  for (Particle& p : particles_) {
    p.remainingLifetime -= dt;
    p.velocity = p.velocity + fall;
    p.position = p.position + p.velocity * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });
}

void ParticleSystem::Emit(float dt) {
  if (!emission_.enabled || dt <= 0.0f) return;
  emitCarry_ += std::max(0.0f, emission_.rateOverTime) * dt;
  // Whole particles are born and the fraction is kept, so low rates work at short steps: 10 a
  // second at 0.016 s adds 0.16 a step, and the seventh step reaches 1.12, giving one birth and
  // 0.12 carried over.
  int count = static_cast<int>(emitCarry_);
  emitCarry_ -= static_cast<float>(count);
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
  // A birth refused at the limit is lost, not postponed, as Emit has already taken it off the
  // carry.
  if (particleCount() >= main_.maxParticles) return;
  Vector3 at = shape_.enabled ? shape_.position : Vector3::Zero();
  Vector3 direction(0.0f, 1.0f, 0.0f);
  if (shape_.enabled && shape_.shapeType == ParticleSystemShapeType::Box) {
    at.x += (Random::Value() - 0.5f) * shape_.scale.x;
    at.y += (Random::Value() - 0.5f) * shape_.scale.y;
  } else if (shape_.enabled) {
    float angle = Random::Range(0.0f, 2.0f * Mathf::PI);
    // The square root spreads births evenly over the area: a draw of 0.25 gives half the radius,
    // and that inner circle holds a quarter of the area.
    float distance = shape_.radius * std::sqrt(Random::Value());
    direction = Vector3(std::cos(angle), std::sin(angle), 0.0f);
    at = at + direction * distance;
  }
  Particle p;
  p.position = at;
  p.velocity = direction * main_.startSpeed.Sample();
  p.startLifetime = std::max(0.0f, main_.startLifetime.Sample());
  p.remainingLifetime = p.startLifetime;
  p.size = main_.startSize.Sample();
  p.startColor = main_.SampleStartColor();
  if (p.remainingLifetime <= 0.0f) return;
  // Converted once at birth, so later moves of the object do not carry the particle along.
  if (main_.simulationSpace == ParticleSystemSimulationSpace::World) {
    p.position = transform()->TransformPoint(p.position);
    p.velocity = transform()->TransformVector(p.velocity);
  }
  particles_.push_back(p);
}

void ParticleSystem::RunStopAction() {
  // Cleared before the action, so that a listener which plays and stops the effect again can set
  // it anew.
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
