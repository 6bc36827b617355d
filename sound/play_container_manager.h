#pragma once
// The run-time core of the sound library: turns the sub-events of a sound event into timed actions
// and applies each, once its delay has passed, to the play records of its container or of all
// containers, under the play limits and the mutual exclusion between containers.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "sound/execute_sound_event_return_data.h"
#include "sound/game_save_cache.h"
#include "sound/play_container_cache.h"
#include "sound/sub_event_cache.h"
#include "sound/sub_sound_event.h"

namespace QVLibraryUnitySound {

class ContainerPlayerBase;
class ISoundPlayerHost;
class SoundEvent;
struct AudioLimitBox;

class PlayContainerManager {
 public:
  explicit PlayContainerManager(ISoundPlayerHost& host);

  // Queues one timed unit per taking-part sub-event and answers at once with the play ids it handed
  // out; nothing acts before the next frame update. An earlier record addresses its instances.
  std::optional<ExecuteSoundEventReturnData> ExecuteSoundEvent(
      const std::shared_ptr<SoundEvent>& event, const ExecuteSoundEventReturnData* returnData,
      const engine::Ref<engine::Transform>& transform);
  // Plays the sub-event's container without the event tests (no mutual exclusion).
  void PlayContainer(const std::string& eventName, const std::shared_ptr<SubSoundEvent>& subEvent);
  void ExecuteSubSoundEvent(const SubEventDataArg& arg, const std::shared_ptr<SubSoundEvent>& subEvent,
                            const std::string& eventName,
                            const std::shared_ptr<ContainerTreeElement>& element, int playId,
                            const engine::Ref<engine::Transform>& transform, bool isEvent);
  // Performs the action now.
  void ExecuteSoundByType(const SubEventDataArg& arg, const std::shared_ptr<SubSoundEvent>& subEvent,
                          const std::shared_ptr<ContainerTreeElement>& element, int playId,
                          const engine::Ref<engine::Transform>& transform, bool isEvent);
  // Stops every instance at once and drops every pending action.
  void StopAll();
  // Every record set steps its players, then the due actions run.
  void OnUpdate(float deltaSeconds);
  bool IsBGMMute() const { return DiskGameCache::IsBGMMute(); }
  bool IsOtherMute() const { return DiskGameCache::IsOtherMute(); }

  std::shared_ptr<ContainerPlayerBase> CreateAndTriggerPlayer(
      const SubEventDataArg& arg, int playId, const engine::Ref<engine::Transform>& parentTrans,
      const std::shared_ptr<ContainerTreeElement>& element,
      std::function<void(const std::shared_ptr<ContainerPlayerBase>&)> parentOver);
  void OnPlayerOver(const std::shared_ptr<ContainerPlayerBase>& player);
  void RemovePlayCache(int playId);
  std::shared_ptr<PlayContainerCache> FindPlayContainerCache(const std::string& containerName) const;
  // The audio sources of the live instances the event's play sub-events started: their containers'
  // players and those players' children, oldest instance first, each source once. Empty before the
  // first frame step after the event ran, and once its sounds have ended.
  std::vector<engine::AudioSource*> GetAudioSourcesOfEvent(const SoundEvent& event) const;
  std::shared_ptr<PlayContainerCache> FindOrCreatePlayContainerCache(const std::string& containerName);
  engine::Ref<engine::Transform> FindParentByContainerNameAndTempID(const std::string& containerName,
                                                                    int playId) const;
  bool HasPauseContainerPlayer(const std::shared_ptr<ContainerTreeElement>& element) const;

  // (limited, count, discard type) of the element's limit box, or of an ancestor's stricter one.
  std::tuple<bool, int, DiscardType> GetLimitCount(const std::shared_ptr<ContainerTreeElement>& element,
                                                   const AudioLimitBox& box) const;
  bool HasLimit(const std::shared_ptr<ContainerTreeElement>& element);
  bool HasMutex(SubSoundEvent& subEvent) const;
  bool HasMutex(const std::shared_ptr<ContainerTreeElement>& element, float length) const;
  bool AudioClipHasMutex(const std::shared_ptr<ContainerTreeElement>& element, float length) const;

  GameSaveCache& GetGameSaveCache() { return mGameSaveCache; }
  SubEventCache& GetSubEventCache() { return _subEventCache; }
  const std::vector<std::shared_ptr<PlayContainerCache>>& PlayContainerCacheList() const {
    return m_PlayContainerCacheList;
  }

 private:
  using SetOperation = std::function<void(PlayContainerCache&)>;

  void ExecutePlaySound(const SubEventDataArg& arg, const std::shared_ptr<SubSoundEvent>& subEvent,
                        const std::shared_ptr<ContainerTreeElement>& element, int playId,
                        const engine::Ref<engine::Transform>& transform, bool isEvent);
  void ExecuteStopSound(const SubEventDataArg& arg, const std::shared_ptr<SubSoundEvent>& subEvent,
                        const std::shared_ptr<ContainerTreeElement>& element, int playId);
  void ChildrenCallByStopEvent(const std::shared_ptr<ContainerTreeElement>& element,
                               const SubEventDataArg& arg, int playId);
  void ExecuteSetVolumeSound(const SubEventDataArg& arg, const std::shared_ptr<ContainerTreeElement>& element,
                             int playId);
  void ExecuteSetPitchSound(const SubEventDataArg& arg, const std::shared_ptr<ContainerTreeElement>& element,
                            int playId);
  void ExecuteResetPitchSound(const SubEventDataArg& arg,
                              const std::shared_ptr<ContainerTreeElement>& element, int playId);
  void ExecuteSetPassFilter(const SubEventDataArg& arg, const std::shared_ptr<ContainerTreeElement>& element,
                            bool lowPass);
  void ExecuteResetPassFilter(const SubEventDataArg& arg,
                              const std::shared_ptr<ContainerTreeElement>& element, bool lowPass);
  // The operation on the element's record set, then on those of its ActorMixer branch.
  void ContainerExecuteEvent(const std::shared_ptr<ContainerTreeElement>& element,
                             const SetOperation& operation);
  void SetAllChild(const std::shared_ptr<ContainerTreeElement>& element, const SetOperation& operation);
  // Every record set, from the last created to the first.
  void AllExecuteEvent(const SetOperation& operation);
  std::shared_ptr<ContainerPlayerBase> CreateContainerPlayer(ContainerType type) const;

  ISoundPlayerHost& host_;
  std::vector<std::shared_ptr<PlayContainerCache>> m_PlayContainerCacheList;
  GameSaveCache mGameSaveCache;
  PassFilterCache& _passFilterCache;
  SubEventCache _subEventCache;
  std::function<void()> _stopCacheData;
};

}  // namespace QVLibraryUnitySound
