#pragma once
// The sound library's small value tweener: ramps one float from a start to an end value along a
// fade curve, timed by the wall clock (independent of the game's time scale). Its owner steps it
// every frame; the audio objects ramp pitch, filter cut-offs and the stop volume with it.

#include <cstdint>
#include <functional>
#include <string>

#include "sound/sound_enums.h"

namespace QVLibraryUnitySound {

class SoundTween {
 public:
  SoundTween(float start, float end, float duration, CurveEase ease) { SetData(start, end, duration, ease); }

  // Not running, time 0, callbacks cleared, the new values stored.
  void SetData(float start, float end, float duration, CurveEase ease);
  // With no distance or no duration the update gets the end value and the completion runs at once;
  // otherwise the ramp runs from now.
  void Start(std::function<void(float)> updateCall, std::function<void()> completeCall);
  // While running: the update gets the value at the elapsed time; once that reaches the duration
  // the tween completes, else the elapsed time is read again for the next step.
  void OnUpdate();
  // Stops the tween; the completion runs unless `kill`. The tween is cleared before the completion
  // runs, so a completion may start it again.
  void OnComplete(bool kill);
  void Clear();
  float GetEndValue() const { return _end; }
  bool IsRunning() const { return _canUpdate; }

  // Kept across clears until renamed.
  const std::string& Name() const { return _tweenName; }
  void SetName(std::string name) { _tweenName = std::move(name); }

 private:
  static int64_t NowTicks();

  CurveEase _ease = CurveEase::Linear;
  float _start = 0.0f;
  float _end = 0.0f;
  float _duration = 0.0f;
  float _distance = 0.0f;
  float _time = 0.0f;
  int64_t _preTime = 0;  // wall-clock ticks of 100 ns at the start
  bool _canUpdate = false;
  std::string _tweenName;
  std::function<void(float)> _updateCall;
  std::function<void()> _completeCall;
};

}  // namespace QVLibraryUnitySound
