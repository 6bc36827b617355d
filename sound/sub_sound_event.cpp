/*
 * Carries out the edits and the run-time steps of one sound action. A delete or rename by name
 * goes through the action's own target and both exclusion lists, while a delete by id concerns the
 * target alone. At run time ExecuteSubEvent packs the action's values into a record and hands it
 * to the callback, and IsIgnore prepares a stop by setting a flag on the elements it should skip.
 */
#include "sound/sub_sound_event.h"

#include <fmt/format.h>

#include "sound/container_tree_element.h"
#include "sound/sound_environment.h"
#include "sound/sound_log.h"

namespace QVLibraryUnitySound {

SubSoundEvent::SubSoundEvent(ExecuteSoundType type, const std::shared_ptr<ContainerTreeElement>& element)
    : executeSoundType(type) {
  if (element) SetReferenceBox(element);
}

bool SubSoundEvent::IsProbability() const {
  // With a probability of 30, rolls 0 to 29 pass and 30 to 99 fail; 100 passes every roll and 0
  // none.
  int roll = SoundEnvironment::Random().Range(0, 100);
  if (roll < mProbability) return true;
  SoundLog::Log(fmt::format("{0} 没有触发,触发的概率为{1}%", GetContainerName(), mProbability),
                LogTag::EventLog);
  return false;
}

void SubSoundEvent::SetReferenceBox(const std::shared_ptr<ContainerTreeElement>& element) {
  referenceContainerBox.RefreshReferenceContainerBox(element);
}

void SubSoundEvent::RemoveMutex(int index) {
  if (index >= 0 && index < static_cast<int>(mMutexList.size())) {
    mMutexList.erase(mMutexList.begin() + index);
    return;
  }
  SoundLog::LogError(fmt::format("移除的下标越界:{}   all:{}", index, mMutexList.size()), LogTag::SystemLog);
}

void SubSoundEvent::RemoveIgnore(int index) {
  if (index >= 0 && index < static_cast<int>(mIgnoreList.size())) {
    mIgnoreList.erase(mIgnoreList.begin() + index);
    return;
  }
  SoundLog::LogError(fmt::format("移除的下标越界:{}   all:{}", index, mIgnoreList.size()), LogTag::SystemLog);
}

bool SubSoundEvent::OnContainerDelete(int id) {
  if (referenceContainerBox.referenceID != id) return false;
  ClearReferenceBox();
  return true;
}

void SubSoundEvent::ReferenceContainerDelete(const std::string& name) {
  if (referenceContainerBox.referenceName == name) ClearReferenceBox();
  // Walking from the back keeps the indexes still to be visited valid after an erase. The test
  // runs before the decrement, so an empty list ends at once.
  for (size_t i = mMutexList.size(); i-- > 0;)
    if (mMutexList[i].referenceContainerBox.referenceName == name) mMutexList.erase(mMutexList.begin() + i);
  for (size_t i = mIgnoreList.size(); i-- > 0;)
    if (mIgnoreList[i].referenceContainerBox.referenceName == name)
      mIgnoreList.erase(mIgnoreList.begin() + i);
}

void SubSoundEvent::ReferenceContainerRename(const std::string& oldName, const std::string& newName) {
  auto rename = [&](ReferenceContainerBox& box) {
    if (box.referenceName == oldName) box.referenceName = newName;
  };
  rename(referenceContainerBox);
  for (MutexContainerElement& entry : mMutexList) rename(entry.referenceContainerBox);
  for (IgnoreContainerElement& entry : mIgnoreList) rename(entry.referenceContainerBox);
}

void SubSoundEvent::IsIgnore(const std::shared_ptr<ContainerTreeElement>& element) {
  if (!element) return;
  for (const IgnoreContainerElement& entry : mIgnoreList) {
    std::shared_ptr<ContainerTreeElement> ignored = entry.containerTreeElement();
    if (!ignored) continue;
    if (!IsIgnoreElement(element, ignored))
      SoundLog::Log(
          "被忽略的容器 " + ignored->m_Name + " 不属于需要停止的容器" + element->m_Name + "或其子容器",
          LogTag::EventLog);
  }
}

// Depth-first search by id that stops at the first match, so one call marks at most one element.
// If mixer A holds mixer B and B holds sound C, a search from A for C goes through A and B and
// flags C alone. Children of a container that is not an ActorMixer are not searched.
bool SubSoundEvent::IsIgnoreElement(const std::shared_ptr<ContainerTreeElement>& element,
                                    const std::shared_ptr<ContainerTreeElement>& ignored) {
  if (!element || !ignored) return false;
  if (element->m_ID == ignored->m_ID) {
    element->ignoreStopEvent = true;
    if (element->containerType == ContainerType::ActorMixer)
      SoundLog::Log(element->m_Name + " 及其所有子容器(如果存在)被停止事件忽略", LogTag::EventLog);
    else
      SoundLog::Log(element->m_Name + " 被停止事件忽略", LogTag::EventLog);
    return true;
  }
  if (element->containerType != ContainerType::ActorMixer || !element->hasChildren()) return false;
  for (const std::shared_ptr<TreeElement>& child : element->children()) {
    // A child of another type casts to null, which the check at the top turns into false.
    if (IsIgnoreElement(std::dynamic_pointer_cast<ContainerTreeElement>(child), ignored)) return true;
  }
  return false;
}

SubEventDataArg SubSoundEvent::GetSubEventDataArg() const {
  SubEventDataArg arg;
  arg.ease = CurveEase::Linear;
  arg.timeLength = mFade;
  arg.setData = mSetData;
  arg.ValueType = valueType;
  return arg;
}

void SubSoundEvent::ExecuteSubEvent(const std::string& eventName,
                                    const engine::Ref<engine::Transform>& transform, int id,
                                    const ExecuteSubSoundEventCallBack& callback) {
  if (!callback) return;
  // shared_from_this needs an action already owned by a shared_ptr; on a plain local object it
  // throws std::bad_weak_ptr.
  callback(GetSubEventDataArg(), shared_from_this(), eventName, containerTreeElement(), id, transform, true);
}

}  // namespace QVLibraryUnitySound
