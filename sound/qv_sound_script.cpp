/*
 * Hands requests to three owned parts and steps two of them with the frame time. InitManager
 * creates the parts, so until Initialize has run the calls that need one do nothing or answer
 * nullopt, null or false. Events and mutes go to the container manager, audio objects to the pool
 * and timed callbacks to the delay task system. The voice language is the exception: it goes
 * straight to SoundEnvironment and needs none of the parts.
 */
#include "sound/qv_sound_script.h"

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "sound/audio_object.h"
#include "sound/reference_container_box.h"
#include "sound/runtime_utils.h"
#include "sound/sound_environment.h"
#include "sound/sub_sound_event.h"
#include "sound/tree_element.h"

namespace QVLibraryUnitySound {
namespace {

// Held inside a function so that it is constructed on first use, whatever the order of static
// initialization. Returned by reference because Initialize assigns it and OnDestroy resets it.
engine::Ref<QVSoundScript>& TheInstance() {
  static engine::Ref<QVSoundScript> instance;
  return instance;
}

}  // namespace

QVSoundScript* QVSoundScript::Instance() { return TheInstance().Get(); }

// The latest host to run this becomes the instance, replacing an earlier one.
void QVSoundScript::Initialize() {
  TheInstance() = this;
  // Starting point for the steps measured outside play mode. With 40 s on the clock here and 40.1
  // s at the next update, the step is 0.1 s; from a zero start it would be 40.1 s.
  mRealtimeSinceStartup = static_cast<float>(engine::Time::RealtimeSinceStartup());
  SetVoiceLanguage(RuntimeUtils::GetNowLanguage());
  InitManager();
  if (engine::Application::IsPlaying()) engine::Object::DontDestroyOnLoad(gameObject());
}

void QVSoundScript::InitManager() {
  mPoolManager = std::make_unique<PoolManager>(transform());
  m_CacheDelayTaskSystem = std::make_unique<CacheDelayTaskSystem>();
  mContainerManager = std::make_unique<PlayContainerManager>(*this);
}

void QVSoundScript::OnDestroy() {
  // Only the registered host clears the instance, so destroying a replaced one leaves the current
  // host reachable.
  if (TheInstance() == this) TheInstance().Reset();
}

void QVSoundScript::OnUpdate() {
  if (engine::Application::IsPlaying()) {
    mDeltaTime = engine::Time::DeltaTime();
  } else {
    // Outside play mode the step is the real time between two updates, so the stored time must
    // move on with each of them.
    auto now = static_cast<float>(engine::Time::RealtimeSinceStartup());
    mDeltaTime = now - mRealtimeSinceStartup;
    mRealtimeSinceStartup = now;
  }
  if (mContainerManager) mContainerManager->OnUpdate(mDeltaTime);
  if (m_CacheDelayTaskSystem) m_CacheDelayTaskSystem->OnUpdate(mDeltaTime);
}

std::optional<ExecuteSoundEventReturnData> QVSoundScript::ExecuteSoundEvent(
    const std::shared_ptr<SoundEvent>& event, const engine::Ref<engine::Transform>& parent,
    const ExecuteSoundEventReturnData* returnData) {
  if (!mContainerManager) return std::nullopt;
  // The manager takes the return data before the parent, the reverse of this method's order.
  return mContainerManager->ExecuteSoundEvent(event, returnData, parent);
}

void QVSoundScript::PlayContainer(const std::string& eventName,
                                  const std::shared_ptr<ContainerTreeElement>& element) {
  if (!mContainerManager) return;
  // The sub-event is made for this one play. A null element leaves its box cleared, with id -1.
  auto subEvent = std::make_shared<SubSoundEvent>();
  subEvent->executeSoundType = ExecuteSoundType::Play;
  subEvent->referenceContainerBox.RefreshReferenceContainerBox(element);
  mContainerManager->PlayContainer(eventName, subEvent);
}

void QVSoundScript::StopAllSound() {
  if (mContainerManager) mContainerManager->StopAll();
}

std::shared_ptr<IAudioObject> QVSoundScript::SpawnAudioObject(const engine::Ref<engine::Transform>& parent,
                                                              bool outside) {
  if (!mPoolManager) return nullptr;
  std::shared_ptr<AudioObject> object = mPoolManager->Spawn();
  // Without a parent the object goes under this host's own transform.
  object->SetParent(parent ? parent : engine::Ref<engine::Transform>(transform()), outside);
  return object;
}

void QVSoundScript::UnSpawnAudioObject(const std::shared_ptr<AudioObject>& object) {
  if (mPoolManager) mPoolManager->UnSpawn(object);
}

void QVSoundScript::ReleaseAllInActiveAudioClips() {
  if (mPoolManager) mPoolManager->ReleaseAllInActiveAudioClips();
}

std::shared_ptr<DelayTask> QVSoundScript::AddDelayTime(const std::string& eventName,
                                                       const ReferenceContainerBox& box, float seconds,
                                                       std::function<void()> callback) {
  if (!m_CacheDelayTaskSystem) return nullptr;
  // Filed under the container's id with the event and container names; the overload below has only
  // an element id and passes empty names.
  return m_CacheDelayTaskSystem->AddDelayTask(box.referenceID, seconds, std::move(callback), false, eventName,
                                              box.referenceName);
}

std::shared_ptr<DelayTask> QVSoundScript::AddDelayTime(int elementId, float seconds,
                                                       std::function<void()> callback) {
  if (!m_CacheDelayTaskSystem) return nullptr;
  return m_CacheDelayTaskSystem->AddDelayTask(elementId, seconds, std::move(callback), true, "", "");
}

void QVSoundScript::RemoveDelayTime(const std::shared_ptr<DelayTask>& task) {
  if (m_CacheDelayTaskSystem) m_CacheDelayTaskSystem->RemoveDelayTime(task);
}

void QVSoundScript::RemoveDelayTime(const TreeElement& element) {
  if (m_CacheDelayTaskSystem) m_CacheDelayTaskSystem->RemoveDelayTime(element);
}

void QVSoundScript::RemoveAllDelayTime() {
  if (m_CacheDelayTaskSystem) m_CacheDelayTaskSystem->RemoveAllDelayTime();
}

// Without a manager both mute queries answer false, that is, not muted.
bool QVSoundScript::IsBGMMute() const { return mContainerManager && mContainerManager->IsBGMMute(); }
bool QVSoundScript::IsOtherMute() const { return mContainerManager && mContainerManager->IsOtherMute(); }

void QVSoundScript::SetVoiceLanguage(SoundSystemLanguage language) {
  SoundEnvironment::SetVoiceLanguage(language);
}

}  // namespace QVLibraryUnitySound
