#pragma once
// A particle effect: it plays for its duration after a start delay (or loops), emits particles
// while it plays, and counts as alive until its last particle's lifetime has run out.
//
// Particles are born at the emission rate at random points of the emitter's shape (a box or a
// circle, around the shape's position in the effect's space), with a start speed away from the
// shape (up out of a box, outwards from a circle's centre), size, lifetime and colour drawn from
// the main settings; they fall by the gravity modifier and, with the colour-over-lifetime module,
// blend from its first to its second colour as they age. The start colour given to an effect
// colours the particles born after it; those already out keep theirs. In local simulation space
// the particles move with the effect's object, in world space they stay where they were born.
//
// Timing runs on the engine's scaled frame time, times the simulation speed, after the frame's
// updates and routines. A stopped effect is still alive while its last particles run out; once
// none is left its stop action runs. Deactivating the object stops and clears the effect, and
// activating it plays the effect again when it plays on awake.
//
// Play, Stop, Pause, Clear and IsAlive reach the effects of the child objects too unless told
// otherwise; on an inactive object they change nothing.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/min_max_curve.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
// What happens to the object once the effect has stopped and its last particle is gone.
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemShapeType { Box = 0, Circle = 1 };
// How a particle's start colour is drawn: one colour, or a random blend between two colours.
// Numbered so that gradient modes can join between the two without renumbering content.
enum class ParticleSystemGradientMode { Color = 0, TwoColors = 2 };

// One particle that is out. Position and velocity are in the effect's space in local simulation
// space, in world space otherwise.
struct Particle {
  Vector3 position;
  Vector3 velocity;
  float startLifetime = 0.0f;
  float remainingLifetime = 0.0f;
  float size = 1.0f;
  Color startColor = Color::White();

  // 0 at birth, 1 at the end of its life.
  float AgeShare() const {
    return startLifetime > 0.0f ? 1.0f - remainingLifetime / startLifetime : 1.0f;
  }
};

class ParticleSystem final : public Behaviour {
 public:
  // The shortest duration an effect plays; shorter settings play this long.
  static constexpr float kMinDuration = 0.05f;

  // The effect's main settings. Changes take effect at once; the start delay is drawn at play.
  struct MainModule {
    float duration = 5.0f;
    bool loop = true;
    MinMaxCurve startDelay{0.0f};
    MinMaxCurve startLifetime{5.0f};
    float simulationSpeed = 1.0f;
    bool playOnAwake = true;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    ParticleSystemGradientMode startColorMode = ParticleSystemGradientMode::Color;
    // The colour of the one-colour mode.
    Color startColor = Color::White();
    // The two ends of the two-colour mode; each particle takes a random blend of them.
    Color startColorMin = Color::White();
    Color startColorMax = Color::White();
    MinMaxCurve startSpeed{5.0f};
    MinMaxCurve startSize{1.0f};
    // Times 9.81 units per second squared, downwards in the world.
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;

    // The multipliers are the settings' stored scalars: the constant, or the range's upper end.
    float StartDelayMultiplier() const { return startDelay.Multiplier(); }
    void SetStartDelayMultiplier(float value) { startDelay.SetMultiplier(value); }
    float StartLifetimeMultiplier() const { return startLifetime.Multiplier(); }
    void SetStartLifetimeMultiplier(float value) { startLifetime.SetMultiplier(value); }
    // One start colour for every particle born from now on.
    void SetStartColor(const Color& color) {
      startColorMode = ParticleSystemGradientMode::Color;
      startColor = color;
    }
    // A random blend of the two for every particle born from now on.
    void SetStartColors(const Color& min, const Color& max) {
      startColorMode = ParticleSystemGradientMode::TwoColors;
      startColorMin = min;
      startColorMax = max;
    }
    // One pick from the engine's random source (the colour itself in the one-colour mode).
    Color SampleStartColor() const;

    template <class V>
    void VisitFields(V& v) {
      v("duration", duration);
      v("loop", loop);
      v("startDelay", startDelay);
      v("startLifetime", startLifetime);
      v("simulationSpeed", simulationSpeed);
      v("playOnAwake", playOnAwake);
      v("stopAction", stopAction);
      v("startColorMode", startColorMode);
      v("startColor", startColor);
      v("startColorMin", startColorMin);
      v("startColorMax", startColorMax);
      v("startSpeed", startSpeed);
      v("startSize", startSize);
      v("gravityModifier", gravityModifier);
      v("maxParticles", maxParticles);
      v("simulationSpace", simulationSpace);
    }
  };

  struct EmissionModule {
    bool enabled = true;
    // Particles a second of emission.
    float rateOverTime = 10.0f;

    template <class V>
    void VisitFields(V& v) {
      v("enabled", enabled);
      v("rateOverTime", rateOverTime);
    }
  };

  // Where particles are born: inside a box of `scale` around `position`, or inside a circle of
  // `radius` around it (z is the position's). Without the module they are born at the position.
  struct ShapeModule {
    bool enabled = true;
    ParticleSystemShapeType shapeType = ParticleSystemShapeType::Box;
    Vector3 position = Vector3::Zero();
    Vector3 scale = Vector3::One();
    float radius = 1.0f;

    template <class V>
    void VisitFields(V& v) {
      v("enabled", enabled);
      v("shapeType", shapeType);
      v("position", position);
      v("scale", scale);
      v("radius", radius);
    }
  };

  // A particle's colour is its start colour times the blend of the two colours by its age.
  struct ColorOverLifetimeModule {
    bool enabled = false;
    Color startColor = Color::White();
    Color endColor = Color::White();

    template <class V>
    void VisitFields(V& v) {
      v("enabled", enabled);
      v("startColor", startColor);
      v("endColor", endColor);
    }
  };

  // Lower-case like the other names that would hide a type.
  MainModule& main() { return main_; }
  const MainModule& main() const { return main_; }
  EmissionModule& emission() { return emission_; }
  ShapeModule& shape() { return shape_; }
  ColorOverLifetimeModule& colorOverLifetime() { return colorOverLifetime_; }

  // The particles that are out, oldest first.
  const std::vector<Particle>& particles() const { return particles_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // A particle's colour now.
  Color ColorOf(const Particle& p) const;

  // Starts a stopped effect from the beginning (a new start delay is drawn) and resumes a paused
  // one; a playing effect goes on unchanged.
  void Play(bool withChildren = true);
  // Ends the emission. Particles already out run out their lifetime, or vanish with
  // StopEmittingAndClear.
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
  // Holds a playing effect where it is: no time passes for it, its particles included.
  void Pause(bool withChildren = true);
  // Removes the particles that are out; a playing effect keeps emitting.
  void Clear(bool withChildren = true);
  // Playing, paused or with particles left.
  bool IsAlive(bool withChildren = true) const;

  // Playing includes the start delay and the last particles' run after a non-looping emission
  // ends; a stopped effect may still be alive (see IsAlive).
  bool isPlaying() const { return state_ == State::Playing; }
  bool isStopped() const { return state_ == State::Stopped; }
  bool isPaused() const { return state_ == State::Paused; }
  // Playing, past the start delay and, without loop, within the duration.
  bool isEmitting() const;
  // Seconds played in the current cycle: 0 during the start delay, at most the duration.
  float time() const { return time_; }
  // The start delay of the current play still to wait.
  float RemainingStartDelay() const { return delayLeft_; }

  // Invoked when the effect has stopped and its last particle is gone, with the stop action
  // Callback.
  Event<>& OnParticleSystemStopped() { return onStopped_; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  template <class V>
  void VisitFields(V& v) {
    v("main", main_);
    v("emission", emission_);
    v("shape", shape_);
    v("colorOverLifetime", colorOverLifetime_);
  }

 private:
  enum class State { Stopped, Playing, Paused };

  // This effect alone, or it and every effect below it (inactive ones included).
  std::vector<ParticleSystem*> Systems(bool withChildren) const;
  void PlaySelf();
  void StopSelf(ParticleSystemStopBehavior stopBehavior);
  void Advance(float dt);
  // Lets the effect's clock of the particles that are out run by `dt`.
  void Age(float dt);
  // Ages, moves and removes the particles that are out.
  void Simulate(float dt);
  // Births the particles of `dt` seconds of emission.
  void Emit(float dt);
  void EmitOne();
  float Duration() const;
  void RunStopAction();

  MainModule main_;
  EmissionModule emission_;
  ShapeModule shape_;
  ColorOverLifetimeModule colorOverLifetime_;
  std::vector<Particle> particles_;
  // The share of a particle the emission owes from earlier steps.
  float emitCarry_ = 0.0f;
  State state_ = State::Stopped;
  float time_ = 0.0f;
  float delayLeft_ = 0.0f;
  // How long the longest-living particle still lives; 0 when none is out.
  float particleLife_ = 0.0f;
  // Set when the effect stops; the stop action waits for the last particle.
  bool stopPending_ = false;
  Event<> onStopped_;
};

}  // namespace engine
