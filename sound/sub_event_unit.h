#pragma once
// One waiting sub-event: it waits out its delay on the real-time clock, may be paused or cancelled
// meanwhile by a later pause or stop on its container, then performs its action once.

#include <functional>
#include <optional>

#include "sound/sound_enums.h"
#include "sound/special_state_cache.h"

namespace QVLibraryUnitySound {

class SubEventUnit {
 public:
  using EndCall = std::function<void(SubEventUnit&)>;

  SubEventUnit(ExecuteSoundType type, int elementId, int triggerIndex, float delay,
               std::function<void()> finishCall, EndCall endCall);

  // One step; `now` is the real time since start-up.
  void OnUpdate(double now);
  // True when the element's special state holds the unit back (cancelled or paused).
  bool TriggerSubEventStay(double elapsed);
  // An immediate pause holds back the delayed units triggered before it; a delayed one holds back
  // the units whose delay is longer, or equal and triggered later.
  bool CanPause(const SpecialStateCache& state) const;
  // A stop also cancels units triggered before it that still wait.
  bool CanStop(const SpecialStateCache& state, double remaining) const;
  void PauseSubEvent(double remaining);
  void ResumeSubEvent(double now);
  void StopSubEvent();
  void CallWhileEndDelayState();
  void AddSpecialState(EventSpecialState state);

  ExecuteSoundType Type() const { return _subEventType; }
  SubEventState State() const { return _subEventState; }
  int ElementId() const { return _elementId; }
  int TriggerIndex() const { return _triggerIndex; }
  double RemainDelayTime() const { return _remainDelayTime; }

 private:
  ExecuteSoundType _subEventType;
  SubEventState _subEventState = SubEventState::Default;
  std::function<void()> _finishCall;
  EndCall _endCall;
  int _elementId;
  int _triggerIndex;
  float _delayTime;
  double _remainDelayTime;
  double _startTime = 0.0;
};

}  // namespace QVLibraryUnitySound
