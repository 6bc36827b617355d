/*
 * Runs one delayed action as a small state machine: Default, Start, possibly Pause and back, then
 * End. Each update first checks the special state kept for the unit's key, which an earlier stop
 * or pause may have left there, and only then whether the delay is over. When the action has run,
 * the unit records its own effect in that table for the units still waiting.
 */
#include "sound/sub_event_unit.h"

#include <fmt/format.h>

#include "sound/sound_log.h"
#include "sound/sub_event_unit_manager.h"

namespace QVLibraryUnitySound {

SubEventUnit::SubEventUnit(ExecuteSoundType type, int elementId, int triggerIndex, float delay,
                           std::function<void()> finishCall, EndCall endCall)
    : _subEventType(type),
      _finishCall(std::move(finishCall)),
      _endCall(std::move(endCall)),
      _elementId(elementId),
      _triggerIndex(triggerIndex),
      _delayTime(delay),
      _remainDelayTime(delay) {}

void SubEventUnit::OnUpdate(double now) {
  if (_subEventState == SubEventState::End) return;
  if (_subEventState == SubEventState::Pause) {
    // The unit stays paused as long as its key has a state entry of any kind; once that is gone,
    // it resumes and is checked in this same call.
    if (SubEventUnitManager::GetSpecialState(_elementId)) return;
    ResumeSubEvent(now);
  }
  if (_subEventState == SubEventState::Default) {
    _subEventState = SubEventState::Start;
    _startTime = now;
    AddSpecialState(EventSpecialState::Normal);
  }
  if (_subEventState == SubEventState::Start) {
    double elapsed = now - _startTime;
    // The state is checked first, so a pause can hold back a unit even when its delay has just run
    // out.
    if (!TriggerSubEventStay(elapsed) && elapsed >= _remainDelayTime) CallWhileEndDelayState();
  }
}

bool SubEventUnit::TriggerSubEventStay(double elapsed) {
  std::optional<SpecialStateCache> state = SubEventUnitManager::GetSpecialState(_elementId);
  if (!state) return false;
  if (state->State == EventSpecialState::Stop && CanStop(*state, _remainDelayTime - elapsed)) {
    StopSubEvent();
    SoundLog::Log(fmt::format("{0}子事件已被停止", EnumName(_subEventType)), LogTag::EventLog);
    return true;
  }
  if (state->State == EventSpecialState::Pause && CanPause(*state)) {
    PauseSubEvent(_remainDelayTime - elapsed);
    return true;
  }
  return false;
}

// An immediate pause (D is 0) holds delayed units queued before it. A delayed pause holds units
// with a longer delay, or with the same delay but queued later. With D 2 and T 4, a unit of delay
// 2 is held at index 5 but not at index 3.
bool SubEventUnit::CanPause(const SpecialStateCache& state) const {
  float d = _delayTime;
  float D = state.DelayTime;
  int t = _triggerIndex;
  int T = state.TriggerIndex;
  return (D == 0.0f && d > 0.0f && t < T) || (D > 0.0f && d > D) || (D > 0.0f && d == D && t > T);
}

// Differs from CanPause in the last case: a unit queued before the stop ends whatever its delay,
// provided it has time left.
bool SubEventUnit::CanStop(const SpecialStateCache& state, double remaining) const {
  float d = _delayTime;
  float D = state.DelayTime;
  int t = _triggerIndex;
  int T = state.TriggerIndex;
  return (D > 0.0f && d == D && t > T) || (D > 0.0f && d > D) || (t < T && remaining > 0.0);
}

void SubEventUnit::PauseSubEvent(double remaining) {
  SoundLog::Log(fmt::format("{0}子事件已被暂停", EnumName(_subEventType)), LogTag::EventLog);
  _subEventState = SubEventState::Pause;
  // A 5 second delay paused after 2 leaves 3, and the resume measures these from a new start time.
  // _delayTime keeps the 5 for comparisons.
  _remainDelayTime = remaining;
}

void SubEventUnit::ResumeSubEvent(double now) {
  SoundLog::Log(fmt::format("{0}子事件已被恢复", EnumName(_subEventType)), LogTag::EventLog);
  _startTime = now;
  _subEventState = SubEventState::Start;
}

// The action is not run; the end is only reported so that the owner can drop the unit.
void SubEventUnit::StopSubEvent() {
  _subEventState = SubEventState::End;
  if (_endCall) _endCall(*this);
}

void SubEventUnit::CallWhileEndDelayState() {
  SoundLog::Log(fmt::format("{0}子事件开始触发", EnumName(_subEventType)), LogTag::EventLog);
  // Moved out of the field so that the action can run only once.
  std::function<void()> action = std::move(_finishCall);
  _finishCall = nullptr;
  if (action) action();
  _subEventState = SubEventState::End;
  if (_endCall) _endCall(*this);
  // The effect is recorded after the action has run.
  switch (_subEventType) {
    case ExecuteSoundType::Stop:
    case ExecuteSoundType::StopAll:
      AddSpecialState(EventSpecialState::Stop);
      break;
    case ExecuteSoundType::Pause:
    case ExecuteSoundType::PauseAll:
      AddSpecialState(EventSpecialState::Pause);
      break;
    case ExecuteSoundType::Resume:
      SubEventUnitManager::RemovePauseState(_elementId);
      break;
    case ExecuteSoundType::ResumeAll:
      SubEventUnitManager::RemoveAllPauseState();
      break;
    default:
      AddSpecialState(EventSpecialState::Normal);
      break;
  }
}

void SubEventUnit::AddSpecialState(EventSpecialState state) {
  // Passes the full delay, not the remaining one, because other units compare it with their own
  // full delay.
  SubEventUnitManager::AddSpecialState(_elementId, SpecialStateCache(state, _triggerIndex, _delayTime));
}

}  // namespace QVLibraryUnitySound
