/*
 * Steps a float along an ease curve from wall-clock time. Start stores the callbacks and the start
 * tick, the owner's OnUpdate calls deliver values, and OnComplete ends the run. SetData must come
 * before Start, because it clears the callbacks.
 */
#include "sound/sound_tween.h"

#include <cmath>

#include "engine/core/time.h"
#include "sound/runtime_utils.h"

namespace QVLibraryUnitySound {
namespace {

constexpr double kTicksPerSecond = 1e7;

}  // namespace

int64_t SoundTween::NowTicks() {
  return static_cast<int64_t>(std::llround(engine::Time::WallClockSeconds() * kTicksPerSecond));
}

void SoundTween::SetData(float start, float end, float duration, CurveEase ease) {
  Clear();
  _start = start;
  _end = end;
  _duration = duration;
  _ease = ease;
  _distance = end - start;
}

void SoundTween::Start(std::function<void(float)> updateCall, std::function<void()> completeCall) {
  _updateCall = std::move(updateCall);
  _completeCall = std::move(completeCall);
  if (_distance == 0.0f || _duration == 0.0f) {
    // Calls a local copy, so an update that clears the tween does not destroy the function while
    // it runs.
    if (std::function<void(float)> update = _updateCall) update(_end);
    OnComplete(false);
    return;
  }
  _time = 0.0f;
  _preTime = NowTicks();
  _canUpdate = true;
}

void SoundTween::OnUpdate() {
  if (!_canUpdate) return;
  // A copy: the update may clear or restart this tween.
  if (std::function<void(float)> update = _updateCall)
    update(_start + RuntimeUtils::EvaluateIn(_ease, _time, _duration) * _distance);
  // The update may have cleared the tween, in which case nothing more may happen in this step.
  if (!_canUpdate) return;
  // Tests the time the update has just received, so a value at or past the duration is delivered
  // before the completion runs.
  if (_time >= _duration) {
    OnComplete(false);
    return;
  }
  _time = static_cast<float>(static_cast<double>(NowTicks() - _preTime) / kTicksPerSecond);
}

void SoundTween::OnComplete(bool kill) {
  // Taken out first because Clear empties the field.
  std::function<void()> complete = std::move(_completeCall);
  Clear();
  if (!kill && complete) complete();
}

void SoundTween::Clear() {
  _canUpdate = false;
  _time = 0.0f;
  _updateCall = nullptr;
  _completeCall = nullptr;
}

}  // namespace QVLibraryUnitySound
