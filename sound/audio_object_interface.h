#pragma once
// What a container player asks of the pooled clip player that plays its container's clip. The
// library's audio object implements it on the engine's audio layer; tests use a recording fake.

#include <functional>
#include <memory>

#include "sound/sub_event_data_arg.h"

namespace QVLibraryUnitySound {

class ContainerTreeElement;
class GameSaveCache;
class QVSoundConfig;

class IAudioObject {
 public:
  virtual ~IAudioObject() = default;

  // Configures the clip, volume, pitch, filters and 3D settings; onPlayOver runs once the object
  // has played its last pass or was stopped, and is released.
  virtual void SetAudioObjectInfo(const std::shared_ptr<ContainerTreeElement>& element,
                                  const std::shared_ptr<QVSoundConfig>& container,
                                  std::function<void()> onPlayOver, GameSaveCache* cache) = 0;
  virtual void SetSubEventFadeInfo(const SubEventDataArg& arg) = 0;
  virtual void Play() = 0;
  virtual void OnUpdate() = 0;
  // Seconds played so far (the fade timer less the container's own delay).
  virtual float GetAudioPlayLengthRemain() const = 0;
  virtual void FadeStop(const SubEventDataArg& arg) = 0;
  virtual void BreakLoop() = 0;
  virtual void Pause(const SubEventDataArg& arg) = 0;
  virtual void Resume(const SubEventDataArg& arg, float volume) = 0;
  virtual void Mute(const SubEventDataArg& arg) = 0;
  virtual void UnMute(const SubEventDataArg& arg, float volume) = 0;
  virtual bool IsMute() const = 0;
  virtual void SetVolume(const SubEventDataArg& arg) = 0;
  virtual void ResetVolume(const SubEventDataArg& arg) = 0;  // setData: the target volume
  virtual void SetPitch(const SubEventDataArg& arg) = 0;
  virtual void ResetPitch(const SubEventDataArg& arg) = 0;
  virtual void SetLpf(const SubEventDataArg& arg) = 0;
  virtual void ResetLpf(const SubEventDataArg& arg) = 0;
  virtual void SetHpf(const SubEventDataArg& arg) = 0;
  virtual void ResetHpf(const SubEventDataArg& arg) = 0;
};

}  // namespace QVLibraryUnitySound
