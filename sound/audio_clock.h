#pragma once
// The audio clock: seconds of audio output, double precision, advancing independently of frames.
// The engine's audio layer provides the real one; until one is installed the clock follows the
// engine's real time since start-up. Tests step a FakeAudioClock.

namespace QVLibraryUnitySound {

class IAudioClock {
 public:
  virtual ~IAudioClock() = default;
  virtual double DspTime() const = 0;
};

// Real time since start-up from the engine's clock source.
class RealTimeAudioClock : public IAudioClock {
 public:
  double DspTime() const override;
};

class FakeAudioClock : public IAudioClock {
 public:
  double DspTime() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }
  void Set(double seconds) { now_ = seconds; }

 private:
  double now_ = 0.0;
};

}  // namespace QVLibraryUnitySound
