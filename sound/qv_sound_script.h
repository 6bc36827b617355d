#pragma once
// The persistent scene component that hosts the sound library's run time on "QV_Audio_2D": it owns
// the play container manager, the pool of audio objects and the delayed container tasks, steps them
// every frame, and is the one place through which the library's facade executes events. Its
// transform is the parent of every 2D audio object.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "sound/cache_delay_task_system.h"
#include "sound/execute_sound_event_return_data.h"
#include "sound/play_container_manager.h"
#include "sound/pool_manager.h"
#include "sound/sound_player_host.h"

namespace QVLibraryUnitySound {

class ContainerTreeElement;
class SoundEvent;
class TreeElement;
struct ReferenceContainerBox;

class QVSoundScript : public engine::Behaviour, public ISoundPlayerHost {
 public:
  // None before Initialize and after the host is destroyed.
  static QVSoundScript* Instance();

  void Initialize();
  // The pool, the delayed-task system and the play container manager, in that order.
  void InitManager();
  void Update() override { OnUpdate(); }
  void OnDestroy() override;
  // Players and due actions, then the delayed container tasks, with this frame's time.
  void OnUpdate();

  std::optional<ExecuteSoundEventReturnData> ExecuteSoundEvent(const std::shared_ptr<SoundEvent>& event,
                                                               const engine::Ref<engine::Transform>& parent,
                                                               const ExecuteSoundEventReturnData* returnData);
  // Plays the element as a new Play sub-event of the named event.
  void PlayContainer(const std::string& eventName, const std::shared_ptr<ContainerTreeElement>& element);
  // Leaves the event's sounds alone.
  void StopSound(const std::shared_ptr<SoundEvent>&) {}
  void StopAllSound();

  std::shared_ptr<IAudioObject> SpawnAudioObject(const engine::Ref<engine::Transform>& parent,
                                                 bool outside) override;
  void UnSpawnAudioObject(const std::shared_ptr<AudioObject>& object);
  void ReleaseAllInActiveAudioClips();

  // A delayed task of a reference container of an event.
  std::shared_ptr<DelayTask> AddDelayTime(const std::string& eventName, const ReferenceContainerBox& box,
                                          float seconds, std::function<void()> callback);
  // A start delay of a grouping container.
  std::shared_ptr<DelayTask> AddDelayTime(int elementId, float seconds,
                                          std::function<void()> callback) override;
  void RemoveDelayTime(const std::shared_ptr<DelayTask>& task) override;
  void RemoveDelayTime(const TreeElement& element);
  void RemoveAllDelayTime();

  // Always empty: callers go without the sources of a play.
  std::vector<engine::AudioSource*> GetAudioSourceByContainerCacheID(int) const { return {}; }
  bool IsBGMMute() const;
  bool IsOtherMute() const;
  // The language voice containers choose their clips for.
  void SetVoiceLanguage(SoundSystemLanguage language);

  PlayContainerManager* ContainerManager() const { return mContainerManager.get(); }
  PoolManager* Pool() const { return mPoolManager.get(); }
  CacheDelayTaskSystem* DelayTasks() const { return m_CacheDelayTaskSystem.get(); }
  float DeltaTime() const { return mDeltaTime; }

 private:
  // Declared so that the manager's players go before the audio objects they hold.
  std::unique_ptr<PoolManager> mPoolManager;
  std::unique_ptr<PlayContainerManager> mContainerManager;
  std::unique_ptr<CacheDelayTaskSystem> m_CacheDelayTaskSystem;
  float mDeltaTime = 0.0f;
  float mRealtimeSinceStartup = 0.0f;
};

}  // namespace QVLibraryUnitySound
