/*
 * Runs the start, round and end cycle shared by players that play child containers. PlayContainer
 * goes through the start delay on its first call and straight to PlayChildContainer on later ones.
 * A child picked by GetAChild is started through the manager's callback and stays in
 * playerChildrenList until its over callback takes it out. Once that list is empty, IsContinuePlay
 * decides between another round and the end. Initialize has to come first, since the element,
 * callbacks and host arrive through it.
 */
#include "sound/other_container_player.h"

#include <algorithm>

#include "sound/container_base.h"
#include "sound/container_tree_element.h"
#include "sound/sound_player_host.h"
#include "sound/temp_play_container_id.h"

namespace QVLibraryUnitySound {

void OtherContainerPlayer::Initialize(const SubEventDataArg& arg,
                                      const std::shared_ptr<ContainerTreeElement>& element,
                                      ContainerPlayerCallBackArgs callbacks, GameSaveCache* cache,
                                      const engine::Ref<engine::Transform>& parentTrans,
                                      ISoundPlayerHost* host) {
  ContainerPlayerBase::Initialize(arg, element, std::move(callbacks), cache, parentTrans, host);
  mPlayedChildIDList.clear();
  mIsOtherContainerPlayDelay = false;
}

void OtherContainerPlayer::PlayContainer() {
  if (!mElement) {
    CurPlayOver();
    return;
  }
  // The flag is set by the first round's delay step, so later rounds start without waiting again.
  if (mIsOtherContainerPlayDelay)
    PlayChildContainer();
  else
    DelayPlayChildContainer();
}

void OtherContainerPlayer::DelayPlayChildContainer() {
  mIsOtherContainerPlayDelay = true;
  std::shared_ptr<ContainerBase> container = mElement->referenceContainer();
  if (!container) {
    CurPlayOver();
    return;
  }
  float delay = container->ContainerDelay();
  if (delay <= 0.0f || !mHost) {
    PlayChildContainer();
    return;
  }
  // Holds the player weakly: a pending delay does not keep a released player alive, and firing
  // after its release does nothing.
  mDelayTask = mHost->AddDelayTime(mElement->m_ID, delay, [weak = weak_from_this()] {
    if (auto self = std::static_pointer_cast<OtherContainerPlayer>(weak.lock())) self->PlayChildContainer();
  });
}

bool OtherContainerPlayer::StartChild(const std::shared_ptr<ContainerTreeElement>& child) {
  if (!containerPlayerCallBackArgs.recursionCreatePlayerCallBack) return false;
  int playId = TempPlayContainerID::GetTempID();
  std::shared_ptr<ContainerPlayerBase> player = containerPlayerCallBackArgs.recursionCreatePlayerCallBack(
      mSubEventDataInArg, playId, m_ParentTrans, child,
      [weak = weak_from_this()](const std::shared_ptr<ContainerPlayerBase>& ended) {
        if (auto self = weak.lock()) self->OnChildrenPlayerOverCallBack(ended);
      });
  // A silent child can end inside the create call, before it is in the list. Its over callback
  // then finds no entry and returns, so adding it here would leave an entry that nothing takes
  // out.
  if (!player || player->IsPlayOver()) return false;
  AddChildren(player);
  return true;
}

void OtherContainerPlayer::PlayChildContainer() {
  mDelayTask.reset();
  if (mIsStop) return;
  std::shared_ptr<ContainerTreeElement> child = GetAChild(mElement);
  starting_ = true;
  if (child) {
    // Recorded before the start, so a child that fails to start still counts toward the pass and
    // the pass can complete.
    AddPlayedChildID(child->m_ID);
    StartChild(child);
  }
  EndOfStart();
}

void OtherContainerPlayer::EndOfStart() {
  starting_ = false;
  if (IsCurPlayerAllChildrenOver()) continuePending_ = true;
}

void OtherContainerPlayer::OnUpdate(float) {
  if (!continuePending_) return;
  // Cleared first, because the next round may set it again for the following frame.
  continuePending_ = false;
  if (IsCurPlayerAllChildrenOver()) CurPlayerAllChildrenOver();
}

void OtherContainerPlayer::OnChildrenPlayerOverCallBack(const std::shared_ptr<ContainerPlayerBase>& player) {
  if (!player) return;
  auto it = std::find(playerChildrenList.begin(), playerChildrenList.end(), player);
  if (it == playerChildrenList.end()) return;
  playerChildrenList.erase(it);
  if (!playerChildrenList.empty()) return;
  if (starting_)
    continuePending_ = true;
  else
    CurPlayerAllChildrenOver();
}

void OtherContainerPlayer::StopContainer(const SubEventDataArg& arg) {
  mIsStop = true;
  continuePending_ = false;
  if (mHost && mDelayTask) mHost->RemoveDelayTime(mDelayTask);
  mDelayTask.reset();
  // Walks a copy, because the over callback of a stopped child can erase it from
  // playerChildrenList.
  std::vector<std::shared_ptr<ContainerPlayerBase>> children = playerChildrenList;
  for (auto it = children.rbegin(); it != children.rend(); ++it) (*it)->StopContainer(arg);
  // Stopped during its start delay (or between children): nothing is sounding, so it ends now.
  if (IsCurPlayerAllChildrenOver()) CurPlayOver();
}

void OtherContainerPlayer::CurPlayerAllChildrenOver() {
  std::shared_ptr<ContainerBase> container = mElement ? mElement->referenceContainer() : nullptr;
  JudgeNextStep(container && IsContinuePlay(container));
}

void OtherContainerPlayer::JudgeNextStep(bool next) {
  if (next)
    PlayContainer();
  else
    CurPlayOver();
}

void OtherContainerPlayer::AddPlayedChildID(int id) {
  if (std::find(mPlayedChildIDList.begin(), mPlayedChildIDList.end(), id) == mPlayedChildIDList.end())
    mPlayedChildIDList.push_back(id);
}

std::shared_ptr<ContainerTreeElement> OtherContainerPlayer::ChildAt(
    const std::shared_ptr<ContainerTreeElement>& element, int index) {
  const auto& children = element->children();
  if (children.empty()) return nullptr;
  if (index < 0 || index >= static_cast<int>(children.size())) index = 0;
  return std::dynamic_pointer_cast<ContainerTreeElement>(children[static_cast<size_t>(index)]);
}

// With three different children picked in turn, the first two rounds answer true; the third
// completes the pass, so the played list is cleared and the loop settings decide.
bool OtherContainerPlayer::ContinueInPasses(PlayModeType mode, const LoopModeBox& loop) {
  if (mIsStop || mode == PlayModeType::Step) return false;
  if (!IsPlayedChildRound()) return true;
  ClearChildPlayedID();
  return loop.GetIsLoop(mLoopsCount);
}

bool OtherContainerPlayer::IsPlayedChildRound() const {
  // No children counts as a finished pass, which hands the decision to the loop settings instead
  // of going on without end.
  if (!mElement || !mElement->hasChildren()) return true;
  for (const std::shared_ptr<TreeElement>& child : mElement->children())
    if (std::find(mPlayedChildIDList.begin(), mPlayedChildIDList.end(), child->m_ID) ==
        mPlayedChildIDList.end())
      return false;
  return true;
}

}  // namespace QVLibraryUnitySound
