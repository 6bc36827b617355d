#pragma once
// The run-time volume, pitch and mute of each container element, changed by sound events and kept
// until the end of the run (later plays of the container pick them up).

#include <map>
#include <memory>
#include <optional>

#include "sound/code_event_manager.h"
#include "sound/sound_source_config.h"
#include "sound/undo_basic_data.h"

namespace QVLibraryUnitySound {

class ContainerTreeElement;

struct TemporaryGameData {
  UndoBasicData<float> volume;                         // base: authored at registration; current: event-set
  std::shared_ptr<const AdditionBasicData> volumeAdd;  // the container's own record
  UndoBasicData<float> pitch;
  std::shared_ptr<const AdditionBasicData> pitchAdd;
  bool isMute = false;
};

class TemporaryGameCache {
 public:
  // Registers ClearCache for the code event ClearTempCache.
  TemporaryGameCache();
  TemporaryGameCache(const TemporaryGameCache&) = delete;
  TemporaryGameCache& operator=(const TemporaryGameCache&) = delete;

  bool Contains(int elementId) const { return mSoundCacheDic.contains(elementId); }
  // Nothing for an element without container or with an entry already.
  void TryRegisterSoundCache(const std::shared_ptr<ContainerTreeElement>& element, bool mute);
  void SetIsMute(int elementId, bool mute);
  void SetIsMuteAll(bool mute);
  // None without entry; 0 when muted; else the current volume plus one new draw of the addition.
  std::optional<float> GetVolume(int elementId) const;
  // None without entry; else the current pitch plus one new draw of the addition.
  std::optional<float> GetPitch(int elementId) const;
  // The current value without addition or mute; registers the element when needed.
  float GetContainerVolume(const std::shared_ptr<ContainerTreeElement>& element);
  float GetContainerPitch(const std::shared_ptr<ContainerTreeElement>& element);
  void SetVolume(const std::shared_ptr<ContainerTreeElement>& element, float volume);
  void SetPitch(const std::shared_ptr<ContainerTreeElement>& element, float pitch);
  void ResetVolume(int elementId);
  void ResetPitch(int elementId);
  void ResetVolumeAll();
  void ResetPitchAll();
  void ClearCache(const CodeEventArg* argument);

 private:
  TemporaryGameData* Find(int elementId);

  std::map<int, TemporaryGameData> mSoundCacheDic;
  CodeEventDelegate clearCacheCallback_;
};

}  // namespace QVLibraryUnitySound
