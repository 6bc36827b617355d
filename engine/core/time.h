#pragma once
// Engine time: every clock the game reads comes from one injectable clock source.
// The engine's frame step advances the frame values; tests install a FakeClock and step frames.

#include <cstdint>
#include <memory>

namespace engine {

// Where real time comes from. Real seconds are monotonic from start-up; wall seconds are since the
// Unix epoch.
class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual double RealSeconds() const = 0;
  virtual double WallSeconds() const = 0;
};

// The clock of the running application.
class SystemClock : public ClockSource {
 public:
  SystemClock();
  double RealSeconds() const override;
  double WallSeconds() const override;

 private:
  double start_;
};

// A clock that moves only when told; tests install it.
class FakeClock : public ClockSource {
 public:
  explicit FakeClock(double wallStart = 1'700'000'000.0) : wall_(wallStart) {}
  double RealSeconds() const override { return real_; }
  double WallSeconds() const override { return wall_ + real_; }
  void Advance(double seconds) { real_ += seconds; }

 private:
  double real_ = 0.0;
  double wall_;
};

class Time {
 public:
  // The clock source every clock reads; the system clock until another is installed. The engine
  // does not own an installed source; pass nullptr to go back to the system clock.
  static void SetClockSource(ClockSource* source);
  static const ClockSource& Clock();

  static float DeltaTime();          // scaled time of the current frame; the fixed step inside fixed updates
  static float UnscaledDeltaTime();  // real time of the current frame
  static float TimeScale();
  static void SetTimeScale(float scale);
  static float TimeSinceStart();          // scaled, at the start of the frame
  static float UnscaledTimeSinceStart();  // unscaled, at the start of the frame
  static double RealtimeSinceStartup();   // read from the clock source at the moment of the call
  static double WallClockSeconds();       // seconds since the Unix epoch, now
  static int64_t FrameCount();
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float step);
  // The largest delta a frame reports, however long it really took.
  static float MaximumDeltaTime();

  // True while the engine runs the fixed-step updates of a frame.
  static bool InFixedTimeStep();

  // Called by the engine's frame step: starts a new frame with the real time elapsed since the
  // previous one.
  static void BeginFrame(float unscaledDelta);
  // Called by the engine's frame step around its fixed-step updates.
  static void SetInFixedTimeStep(bool inFixedStep);
  // Back to the state of a fresh start (frame 0, scale 1); the clock source is kept.
  static void Reset();
};

}  // namespace engine
