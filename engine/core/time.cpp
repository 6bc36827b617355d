/*
 * Keeps the frame clock in one function-local state: BeginFrame clamps the real time of a frame,
 * scales it and adds both values to running totals, which the getters return unchanged until the
 * next frame. Real and wall seconds bypass that state and are read from the installed clock
 * source, or from a built-in system clock while none is set.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

// Platform defaults the game relies on live here, once.
constexpr float kDefaultFixedStep = 0.02f;
// A frame that took 2 seconds reports about 0.333, and the rest is not added to the totals either.
constexpr float kMaximumDelta = 0.3333333f;

struct TimeState {
  ClockSource* source = nullptr;
  float delta = 0.0f;
  float unscaledDelta = 0.0f;
  float scale = 1.0f;
  float time = 0.0f;
  float unscaledTime = 0.0f;
  int64_t frame = 0;
  float fixedStep = kDefaultFixedStep;
  bool inFixedStep = false;
};

TimeState& State() {
  static TimeState state;
  return state;
}

// Built on the first call, so its real seconds count from that moment.
const SystemClock& DefaultClock() {
  static SystemClock clock;
  return clock;
}

double SteadyNow() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SystemClock::SystemClock() : start_(SteadyNow()) {}
double SystemClock::RealSeconds() const { return SteadyNow() - start_; }
double SystemClock::WallSeconds() const {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

void Time::SetClockSource(ClockSource* source) { State().source = source; }
const ClockSource& Time::Clock() {
  return State().source ? *State().source : static_cast<const ClockSource&>(DefaultClock());
}

// The fixed step is returned as it stands, without the time scale.
float Time::DeltaTime() { return State().inFixedStep ? State().fixedStep : State().delta; }
float Time::UnscaledDeltaTime() { return State().unscaledDelta; }
float Time::TimeScale() { return State().scale; }
// A negative scale becomes 0, which halts scaled time while unscaled time runs on.
void Time::SetTimeScale(float scale) { State().scale = std::max(0.0f, scale); }
float Time::TimeSinceStart() { return State().time; }
float Time::UnscaledTimeSinceStart() { return State().unscaledTime; }
double Time::RealtimeSinceStartup() { return Clock().RealSeconds(); }
double Time::WallClockSeconds() { return Clock().WallSeconds(); }
int64_t Time::FrameCount() { return State().frame; }
float Time::FixedDeltaTime() { return State().fixedStep; }
void Time::SetFixedDeltaTime(float step) {
  if (step > 0.0f) State().fixedStep = step;
}
float Time::MaximumDeltaTime() { return kMaximumDelta; }
bool Time::InFixedTimeStep() { return State().inFixedStep; }
void Time::SetInFixedTimeStep(bool inFixedStep) { State().inFixedStep = inFixedStep; }

void Time::BeginFrame(float unscaledDelta) {
  TimeState& s = State();
  s.unscaledDelta = std::clamp(unscaledDelta, 0.0f, kMaximumDelta);
  s.delta = s.unscaledDelta * s.scale;
  s.time += s.delta;
  s.unscaledTime += s.unscaledDelta;
  ++s.frame;
}

void Time::Reset() {
  TimeState& s = State();
  // Assigning a fresh TimeState would drop the installed source, so it is carried across; the
  // fixed step does go back to its default.
  ClockSource* source = s.source;
  s = TimeState{};
  s.source = source;
}

}  // namespace engine
