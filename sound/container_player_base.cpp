/*
 * Runs one node of a tree of playing containers: a request acts on the node's own audio object, if
 * it has one, and is then passed down to its children. Ends travel the other way: a finished child
 * is taken off its parent's list, and by default the parent ends when that list becomes empty.
 * Initialize must come first, since it supplies the callbacks, element and cache that the other
 * methods use.
 */
#include "sound/container_player_base.h"

#include <algorithm>

#include "sound/audio_object_interface.h"
#include "sound/container_tree_element.h"
#include "sound/game_save_cache.h"

namespace QVLibraryUnitySound {

// Leaves mIsOver, mIsStop and IsPause as they are, so an instance that has ended would not report
// a second end after another Initialize. The cache and host are plain pointers that the player
// does not own; they must outlive its use of them.
void ContainerPlayerBase::Initialize(const SubEventDataArg& arg,
                                     const std::shared_ptr<ContainerTreeElement>& element,
                                     ContainerPlayerCallBackArgs callbacks, GameSaveCache* cache,
                                     const engine::Ref<engine::Transform>& parentTrans,
                                     ISoundPlayerHost* host) {
  mSubEventDataInArg = arg;
  playerChildrenList.clear();
  containerName_ = element ? element->m_Name : std::string();
  containerPlayerCallBackArgs = std::move(callbacks);
  mElement = element;
  mGameSaveCache = cache;
  m_ParentTrans = parentTrans;
  mHost = host;
}

void ContainerPlayerBase::StopContainer(const SubEventDataArg&) {
  // Only this player is marked here; running children are not told to stop, and while there are
  // some the player does not end.
  mIsStop = true;
  // A player that plays nothing would otherwise keep its record (and its container's play limit)
  // until a stop without fade.
  if (!mAudioObject && IsCurPlayerAllChildrenOver()) CurPlayOver();
}

void ContainerPlayerBase::AddChildren(const std::shared_ptr<ContainerPlayerBase>& player) {
  if (player) playerChildrenList.push_back(player);
}

void ContainerPlayerBase::ChildCounterCall(const std::function<void(ContainerPlayerBase&)>& call) {
  // A call may end a child, which removes it from playerChildrenList. The copy keeps the loop
  // valid and the children alive: with two children, if the first ends during its call, the list
  // shrinks to one but the second is still reached.
  std::vector<std::shared_ptr<ContainerPlayerBase>> children = playerChildrenList;
  for (const auto& child : children) call(*child);
}

void ContainerPlayerBase::OnChildrenPlayerOverCallBack(const std::shared_ptr<ContainerPlayerBase>& player) {
  if (!player) return;
  auto it = std::find(playerChildrenList.begin(), playerChildrenList.end(), player);
  // A report from a player that is not in the list, such as a repeated one, is ignored; otherwise
  // it could end this player again on an already empty list.
  if (it == playerChildrenList.end()) return;
  playerChildrenList.erase(it);
  if (playerChildrenList.empty()) CurPlayerAllChildrenOver();
}

void ContainerPlayerBase::CurPlayOver() {
  if (mIsOver) return;
  // Set before the callbacks run, so a callback that leads back here returns at once instead of
  // reporting twice.
  mIsOver = true;
  // Holds the player alive until both callbacks are done, even if the manager drops its last other
  // reference in the first one. The player must therefore be owned by a shared_ptr.
  std::shared_ptr<ContainerPlayerBase> self = shared_from_this();
  if (containerPlayerCallBackArgs.containerPlayerOverCallManagerCallBack)
    containerPlayerCallBackArgs.containerPlayerOverCallManagerCallBack(self);
  if (containerPlayerCallBackArgs.playOverCallParentCllBack)
    containerPlayerCallBackArgs.playOverCallParentCllBack(self);
}

float ContainerPlayerBase::TargetVolume() {
  // Without a cache the target is full volume, 1.
  return mGameSaveCache ? mGameSaveCache->GetVolume(mElement) : 1.0f;
}

void ContainerPlayerBase::StopContainerLoop() {
  mIsStop = true;
  // Only the loop is broken, not the sound, so the player does not report its end from here.
  if (mAudioObject) mAudioObject->BreakLoop();
  ChildCounterCall([](ContainerPlayerBase& child) { child.StopContainerLoop(); });
}

void ContainerPlayerBase::PauseContainer(const SubEventDataArg& arg) {
  IsPause = true;
  if (mAudioObject) mAudioObject->Pause(arg);
  ChildCounterCall([&](ContainerPlayerBase& child) { child.PauseContainer(arg); });
}

void ContainerPlayerBase::ResumeContainer(const SubEventDataArg& arg) {
  IsPause = false;
  // The target volume is read at the moment of resuming rather than remembered from the pause.
  if (mAudioObject) mAudioObject->Resume(arg, TargetVolume());
  ChildCounterCall([&](ContainerPlayerBase& child) { child.ResumeContainer(arg); });
}

void ContainerPlayerBase::MuteContainer(const SubEventDataArg& arg) {
  if (mAudioObject) mAudioObject->Mute(arg);
  ChildCounterCall([&](ContainerPlayerBase& child) { child.MuteContainer(arg); });
}

void ContainerPlayerBase::UnMuteContainer(const SubEventDataArg& arg) {
  // The mute check covers this player's own audio object only; children are always visited and
  // check their own.
  if (mAudioObject && mAudioObject->IsMute()) mAudioObject->UnMute(arg, TargetVolume());
  ChildCounterCall([&](ContainerPlayerBase& child) { child.UnMuteContainer(arg); });
}

void ContainerPlayerBase::MuteSoundByType(const SubEventDataArg& arg, ContainerType type) {
  // A match mutes the whole branch below it, children of other types included. The walk then goes
  // on regardless, so matching players under a non-matching one are found too.
  if (mElement && mElement->containerType == type) MuteContainer(arg);
  ChildCounterCall([&](ContainerPlayerBase& child) { child.MuteSoundByType(arg, type); });
}

void ContainerPlayerBase::UnMuteSoundByType(const SubEventDataArg& arg, ContainerType type) {
  if (mElement && mElement->containerType == type) UnMuteContainer(arg);
  ChildCounterCall([&](ContainerPlayerBase& child) { child.UnMuteSoundByType(arg, type); });
}

void ContainerPlayerBase::SetVolumeContainer(const SubEventDataArg& arg) {
  // A muted audio object ends the request here, before the children are visited. A player without
  // an audio object just passes it on.
  if (mAudioObject && mAudioObject->IsMute()) return;
  if (mAudioObject) mAudioObject->SetVolume(arg);
  ChildCounterCall([&](ContainerPlayerBase& child) { child.SetVolumeContainer(arg); });
}

void ContainerPlayerBase::ResetVolumeContainer(const SubEventDataArg& arg) {
  if (mAudioObject && mAudioObject->IsMute()) return;
  SubEventDataArg changed = arg;
  // Each player puts in its own target before acting. If the parent's target is 0.8 and a child's
  // is 0.5, the child receives 0.8 in the argument but resets to 0.5.
  changed.setData = TargetVolume();
  if (mAudioObject) mAudioObject->ResetVolume(changed);
  ChildCounterCall([&](ContainerPlayerBase& child) { child.ResetVolumeContainer(changed); });
}

void ContainerPlayerBase::SetPitchContainer(const SubEventDataArg& arg) {
  if (mAudioObject) mAudioObject->SetPitch(arg);
  ChildCounterCall([&](ContainerPlayerBase& child) { child.SetPitchContainer(arg); });
}

void ContainerPlayerBase::ResetPitchContainer(const SubEventDataArg& arg) {
  if (mAudioObject) mAudioObject->ResetPitch(arg);
  ChildCounterCall([&](ContainerPlayerBase& child) { child.ResetPitchContainer(arg); });
}

void ContainerPlayerBase::SetLpfContainer(const SubEventDataArg& arg) {
  if (mAudioObject) mAudioObject->SetLpf(arg);
  ChildCounterCall([&](ContainerPlayerBase& child) { child.SetLpfContainer(arg); });
}

void ContainerPlayerBase::ResetLpfContainer(const SubEventDataArg& arg) {
  if (mAudioObject) mAudioObject->ResetLpf(arg);
  ChildCounterCall([&](ContainerPlayerBase& child) { child.ResetLpfContainer(arg); });
}

void ContainerPlayerBase::SetHpfContainer(const SubEventDataArg& arg) {
  if (mAudioObject) mAudioObject->SetHpf(arg);
  ChildCounterCall([&](ContainerPlayerBase& child) { child.SetHpfContainer(arg); });
}

void ContainerPlayerBase::ResetHpfContainer(const SubEventDataArg& arg) {
  if (mAudioObject) mAudioObject->ResetHpf(arg);
  ChildCounterCall([&](ContainerPlayerBase& child) { child.ResetHpfContainer(arg); });
}

}  // namespace QVLibraryUnitySound
