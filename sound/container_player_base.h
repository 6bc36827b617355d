#pragma once
// The run-time instance of one container while it plays. The play container manager makes one per
// Play action and one per child a grouping player starts; each is registered in its own container's
// play records, which drive its frame step and forward requests to it. Requests act on the player's
// own audio object and then on every running child.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "sound/sound_enums.h"
#include "sound/sub_event_data_arg.h"

namespace QVLibraryUnitySound {

class ContainerPlayerBase;
class ContainerTreeElement;
class GameSaveCache;
class IAudioObject;
class ISoundPlayerHost;

// (record, play id, parent transform, element, parent-over callback) -> the new player or none
using RecursionCreatePlayer = std::function<std::shared_ptr<ContainerPlayerBase>(
    const SubEventDataArg&, int, const engine::Ref<engine::Transform>&,
    const std::shared_ptr<ContainerTreeElement>&,
    std::function<void(const std::shared_ptr<ContainerPlayerBase>&)>)>;

struct ContainerPlayerCallBackArgs {
  std::function<void(const std::shared_ptr<ContainerPlayerBase>&)> containerPlayerOverCallManagerCallBack;
  RecursionCreatePlayer recursionCreatePlayerCallBack;
  std::function<void(const std::shared_ptr<ContainerPlayerBase>&)> playOverCallParentCllBack;
  std::function<engine::Ref<engine::Transform>(const std::string&, int)> findTransformCallBack;
  std::function<SubEventDataArg(const std::string&)> findEaseInfoCallBack;  // always none
};

class ContainerPlayerBase : public std::enable_shared_from_this<ContainerPlayerBase> {
 public:
  virtual ~ContainerPlayerBase() = default;

  virtual void Initialize(const SubEventDataArg& arg, const std::shared_ptr<ContainerTreeElement>& element,
                          ContainerPlayerCallBackArgs callbacks, GameSaveCache* cache,
                          const engine::Ref<engine::Transform>& parentTrans, ISoundPlayerHost* host);
  // Seconds the instance has played (sound and music players); 0 for the other kinds.
  virtual float ContainerPlayerTimeLength() const { return 0.0f; }
  virtual void PlayContainer() {}
  // A player with nothing sounding ends at once; the others end when their sound has stopped.
  virtual void StopContainer(const SubEventDataArg& arg);
  virtual void OnUpdate(float) {}
  virtual void CurPlayerAllChildrenOver() { CurPlayOver(); }

  void AddChildren(const std::shared_ptr<ContainerPlayerBase>& player);
  // Calls `call` for every running child, first to last.
  void ChildCounterCall(const std::function<void(ContainerPlayerBase&)>& call);
  virtual void OnChildrenPlayerOverCallBack(const std::shared_ptr<ContainerPlayerBase>& player);
  bool IsCurPlayerAllChildrenOver() const { return playerChildrenList.empty(); }
  // Reports the end once: to the manager, then to the parent.
  void CurPlayOver();
  bool IsPlayOver() const { return mIsOver; }

  void StopContainerLoop();
  void PauseContainer(const SubEventDataArg& arg);
  void ResumeContainer(const SubEventDataArg& arg);
  void MuteContainer(const SubEventDataArg& arg);
  void UnMuteContainer(const SubEventDataArg& arg);
  void MuteSoundByType(const SubEventDataArg& arg, ContainerType type);
  void UnMuteSoundByType(const SubEventDataArg& arg, ContainerType type);
  void SetVolumeContainer(const SubEventDataArg& arg);
  void ResetVolumeContainer(const SubEventDataArg& arg);
  void SetPitchContainer(const SubEventDataArg& arg);
  void ResetPitchContainer(const SubEventDataArg& arg);
  void SetLpfContainer(const SubEventDataArg& arg);
  void ResetLpfContainer(const SubEventDataArg& arg);
  void SetHpfContainer(const SubEventDataArg& arg);
  void ResetHpfContainer(const SubEventDataArg& arg);

  const std::string& ContainerName() const { return containerName_; }
  const std::shared_ptr<ContainerTreeElement>& Element() const { return mElement; }
  const std::vector<std::shared_ptr<ContainerPlayerBase>>& Children() const { return playerChildrenList; }
  const std::shared_ptr<IAudioObject>& AudioObject() const { return mAudioObject; }

  int ContainerCacheID = -1;
  bool IsPause = false;

 protected:
  float TargetVolume();

  std::shared_ptr<IAudioObject> mAudioObject;
  std::string containerName_;
  bool mIsStop = false;
  bool mIsOver = false;
  std::shared_ptr<ContainerTreeElement> mElement;
  std::vector<std::shared_ptr<ContainerPlayerBase>> playerChildrenList;
  ContainerPlayerCallBackArgs containerPlayerCallBackArgs;
  SubEventDataArg mSubEventDataInArg;
  GameSaveCache* mGameSaveCache = nullptr;
  engine::Ref<engine::Transform> m_ParentTrans;
  ISoundPlayerHost* mHost = nullptr;
};

// Players of containers that play nothing themselves.
class ActorMixerPlayer : public ContainerPlayerBase {};
class SwitchContainerPlayer : public ContainerPlayerBase {};

}  // namespace QVLibraryUnitySound
