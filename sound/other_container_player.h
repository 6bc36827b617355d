#pragma once
// The base of the grouping players (random, sequence, blend): they play children, one after
// another or all at once, after the container's start delay, and end when nothing more plays.

#include <memory>
#include <vector>

#include "sound/container_player_base.h"
#include "sound/delay_task.h"
#include "sound/sound_source_config_3d.h"

namespace QVLibraryUnitySound {

class ContainerBase;

class OtherContainerPlayer : public ContainerPlayerBase {
 public:
  void Initialize(const SubEventDataArg& arg, const std::shared_ptr<ContainerTreeElement>& element,
                  ContainerPlayerCallBackArgs callbacks, GameSaveCache* cache,
                  const engine::Ref<engine::Transform>& parentTrans, ISoundPlayerHost* host) override;
  void PlayContainer() override;
  void StopContainer(const SubEventDataArg& arg) override;
  void OnUpdate(float deltaSeconds) override;
  void CurPlayerAllChildrenOver() override;
  void OnChildrenPlayerOverCallBack(const std::shared_ptr<ContainerPlayerBase>& player) override;

  virtual bool IsContinuePlay(const std::shared_ptr<ContainerBase>& container) = 0;
  virtual std::shared_ptr<ContainerTreeElement> GetAChild(const std::shared_ptr<ContainerTreeElement>&) {
    return nullptr;
  }

  void AddPlayedChildID(int id);
  // The child at the picked index (0 for an index out of range).
  static std::shared_ptr<ContainerTreeElement> ChildAt(const std::shared_ptr<ContainerTreeElement>& element,
                                                       int index);
  void ClearChildPlayedID() { mPlayedChildIDList.clear(); }
  bool IsPlayedChildRound() const;
  void JudgeNextStep(bool next);

 protected:
  // Continue mode goes on while a child of the pass is left, then asks the loop settings; Step
  // mode and a stopped player do not go on.
  bool ContinueInPasses(PlayModeType mode, const LoopModeBox& loop);
  void DelayPlayChildContainer();
  void PlayChildContainer();
  // Starts one child through the manager; answers whether it is still running.
  bool StartChild(const std::shared_ptr<ContainerTreeElement>& child);
  // Children that end while they are being started are dealt with in the next frame step, so that
  // a container of silent children never recurses.
  void EndOfStart();

  int mLoopsCount = 0;
  bool mIsOtherContainerPlayDelay = false;
  std::vector<int> mPlayedChildIDList;
  std::shared_ptr<DelayTask> mDelayTask;
  bool starting_ = false;
  bool continuePending_ = false;
};

}  // namespace QVLibraryUnitySound
