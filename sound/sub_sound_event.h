#pragma once
// One action of a sound event (play, stop, pause, set volume ...) on one target container, with its
// delay, fade time, value and, for a play, a probability and the containers that exclude it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "sound/reference_container_box.h"
#include "sound/sub_event_data_arg.h"

namespace QVLibraryUnitySound {

class SubSoundEvent;

// (record, sub-event, event name, target element, play id, parent transform, from an event)
using ExecuteSubSoundEventCallBack = std::function<void(
    const SubEventDataArg&, const std::shared_ptr<SubSoundEvent>&, const std::string&,
    const std::shared_ptr<ContainerTreeElement>&, int, const engine::Ref<engine::Transform>&, bool)>;

class SubSoundEvent : public std::enable_shared_from_this<SubSoundEvent> {
 public:
  SubSoundEvent() = default;
  SubSoundEvent(ExecuteSoundType type, const std::shared_ptr<ContainerTreeElement>& element);

  bool enableSelf = true;
  ExecuteSoundType executeSoundType = ExecuteSoundType::Play;
  ReferenceContainerBox referenceContainerBox;
  float mSubEventDelay = 0.0f;
  float mFade = 0.0f;
  float mSetData = 0.0f;
  SetValueType valueType = SetValueType::Relative;
  int mProbability = 100;
  std::vector<MutexContainerElement> mMutexList;
  std::vector<IgnoreContainerElement> mIgnoreList;
  std::function<void(SubSoundEvent&)> mRemoveFromList;  // authoring only

  std::vector<MutexContainerElement>& MutexList() { return mMutexList; }
  std::vector<IgnoreContainerElement>& IgnoreList() { return mIgnoreList; }
  bool EnableSelf() const { return enableSelf; }
  std::shared_ptr<ContainerTreeElement> containerTreeElement() const {
    return referenceContainerBox.GetContainerTreeElement();
  }
  // One draw: takes part when a uniform integer in [0, 100) is below the probability.
  bool IsProbability() const;
  float DelayTime() const { return mSubEventDelay; }
  void SetReferenceBox(const std::shared_ptr<ContainerTreeElement>& element);
  void ClearReferenceBox() { referenceContainerBox = ReferenceContainerBox{}; }
  const std::string& GetContainerName() const { return referenceContainerBox.referenceName; }
  void RemoveMutex(int index);
  void RemoveIgnore(int index);
  bool OnContainerDelete(int id);
  void RefreshInfo() { referenceContainerBox.RefreshInfo(); }
  void ReferenceContainerDelete(const std::string& name);
  void ReferenceContainerRename(const std::string& oldName, const std::string& newName);

  // Marks the ignored containers inside the branch of `element` before a stop.
  void IsIgnore(const std::shared_ptr<ContainerTreeElement>& element);
  // True (and marks it) when `ignored` is `element` or lies in an ActorMixer branch below it.
  bool IsIgnoreElement(const std::shared_ptr<ContainerTreeElement>& element,
                       const std::shared_ptr<ContainerTreeElement>& ignored);

  // Hands this action, with its record, to the callback (the play container manager's scheduler).
  void ExecuteSubEvent(const std::string& eventName, const engine::Ref<engine::Transform>& transform, int id,
                       const ExecuteSubSoundEventCallBack& callback);
  SubEventDataArg GetSubEventDataArg() const;

  template <class V>
  void VisitFields(V& v) {
    v("enableSelf", enableSelf);
    v("executeSoundType", executeSoundType);
    v("referenceContainerBox", referenceContainerBox);
    v("mSubEventDelay", mSubEventDelay);
    v("mFade", mFade);
    v("mSetData", mSetData);
    v("valueType", valueType);
    v("mProbability", mProbability);
    v("mMutexList", mMutexList);
    v("mIgnoreList", mIgnoreList);
  }
};

}  // namespace QVLibraryUnitySound
