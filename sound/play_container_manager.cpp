/*
 * Carries out sound events: each enabled sub-event is checked, queued with its delay and then
 * dispatched by type to the play records it concerns. Plays pass the clip, limit and mutex checks
 * before a player is created, recorded under its container's name and started. Players call back
 * into the manager to create child players and to report their end. The saved volume, pitch, mute
 * and filter state is changed before running players are told. OnUpdate has to be called every
 * frame, since it drives players, record removal and delayed sub-events.
 */
#include "sound/play_container_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "sound/audio_object.h"
#include "sound/blend_container_player.h"
#include "sound/container_base.h"
#include "sound/container_tree_element.h"
#include "sound/qv_sound_config.h"
#include "sound/random_container_player.h"
#include "sound/runtime_utils.h"
#include "sound/sequence_container_player.h"
#include "sound/sound_container_player.h"
#include "sound/sound_environment.h"
#include "sound/sound_event.h"
#include "sound/sound_log.h"
#include "sound/temp_play_container_id.h"

namespace QVLibraryUnitySound {
namespace {

// Decibel floor: levels at or below it become linear 0, and a linear volume of 0 is read back as
// this value, because log10(0) has no finite result.
constexpr float kSilenceDb = -96.0f;

std::shared_ptr<ContainerTreeElement> ParentElement(const std::shared_ptr<ContainerTreeElement>& element) {
  return std::dynamic_pointer_cast<ContainerTreeElement>(element->parent());
}

// An element without a container gives a null pointer, for which dynamic_cast yields null, so the
// answer is false.
bool CanGetClip(const std::shared_ptr<ContainerTreeElement>& element) {
  return dynamic_cast<ICanGetClipInfo*>(element->referenceContainer().get()) != nullptr;
}

}  // namespace

// mGameSaveCache has to be declared before _passFilterCache in the class, because members are
// initialised in declaration order and this initializer reads it.
PlayContainerManager::PlayContainerManager(ISoundPlayerHost& host)
    : host_(host), _passFilterCache(mGameSaveCache.GetPassFilterCache()) {}

// Answers nullopt for a null or empty event, otherwise the ids given to its plays by container
// name. The caller can pass that result back as returnData, so that a later stop or pause reaches
// those very instances. Without it the id stays -1, which addresses all instances of the
// container.
std::optional<ExecuteSoundEventReturnData> PlayContainerManager::ExecuteSoundEvent(
    const std::shared_ptr<SoundEvent>& event, const ExecuteSoundEventReturnData* returnData,
    const engine::Ref<engine::Transform>& transform) {
  if (!event) return std::nullopt;
  if (event->elementList.empty()) {
    SoundLog::LogError("事件 " + event->GetName() + " 没有设置子事件", LogTag::SystemLog);
    return std::nullopt;
  }
  ExecuteSoundEventReturnData result;
  if (std::string format = event->GetSubEventListFormat(); !format.empty())
    SoundLog::Log(format, LogTag::EventLog);
  const size_t count = event->elementList.size();
  for (size_t i = 0; i < count; ++i) {
    const std::shared_ptr<SubSoundEvent>& sub = event->elementList[i];
    if (!sub || !sub->EnableSelf()) continue;
    bool isPlay = sub->executeSoundType == ExecuteSoundType::Play;
    // Only plays are subject to chance. One that loses the roll is skipped before it gets an id,
    // so it does not appear in the result.
    if (isPlay && !sub->IsProbability()) continue;
    const std::string& name = sub->GetContainerName();
    int playId = -1;
    if (!name.empty()) {
      if (isPlay) {
        playId = TempPlayContainerID::GetTempID();
        // The id is handed out before the play has been checked or delayed. If it is refused
        // later, the id matches no record, and a request that uses it is reported as not playing.
        result.AddItem(name, playId);
      } else if (returnData) {
        playId = returnData->GetID(name);
      }
    }
    sub->ExecuteSubEvent(
        event->GetName(), transform, playId,
        [this](const SubEventDataArg& arg, const std::shared_ptr<SubSoundEvent>& self,
               const std::string& eventName, const std::shared_ptr<ContainerTreeElement>& element, int id,
               const engine::Ref<engine::Transform>& parent,
               bool isEvent) { ExecuteSubSoundEvent(arg, self, eventName, element, id, parent, isEvent); });
  }
  return result;
}

// Plays outside an event: no parent transform, linear easing, and isEvent false, which leaves out
// the mutex check. Limits still apply. The new id is not given back to the caller.
void PlayContainerManager::PlayContainer(const std::string& eventName,
                                         const std::shared_ptr<SubSoundEvent>& subEvent) {
  if (!subEvent) return;
  SubEventDataArg arg;
  arg.ease = CurveEase::Linear;
  ExecuteSubSoundEvent(arg, subEvent, eventName, subEvent->containerTreeElement(),
                       TempPlayContainerID::GetTempID(), nullptr, false);
}

// Checks the target first and then queues the action, so a wrongly set up sub-event is reported at
// once and not after its delay.
void PlayContainerManager::ExecuteSubSoundEvent(const SubEventDataArg& arg,
                                                const std::shared_ptr<SubSoundEvent>& subEvent,
                                                const std::string& eventName,
                                                const std::shared_ptr<ContainerTreeElement>& element,
                                                int playId, const engine::Ref<engine::Transform>& transform,
                                                bool isEvent) {
  if (!subEvent) return;
  ExecuteSoundType type = subEvent->executeSoundType;
  // Types that act on everything need no container, so the two checks are for the others only.
  if (!RuntimeUtils::IsControlAll(type)) {
    if (!element) {
      SoundLog::LogError(eventName + " 中的" + std::string(EnumName(type)) + "事件没有设置容器",
                         LogTag::EventLog);
      return;
    }
    if (!element->referenceContainer()) {
      SoundLog::LogError("容器不允许选择根节点Audio_mixer", LogTag::EventLog);
      return;
    }
  }
  // Everything is captured by value, since the action can run after this call has returned and its
  // reference parameters are gone. The manager itself is captured as a plain pointer and has to
  // outlive the queue.
  _subEventCache.AddSubEventUnit(subEvent->referenceContainerBox.referenceID, type, subEvent->DelayTime(),
                                 [this, arg, subEvent, element, playId, transform, isEvent] {
                                   ExecuteSoundByType(arg, subEvent, element, playId, transform, isEvent);
                                 });
}

// Where a type has saved state, that state is changed before the running players are told. Players
// are given a pointer to the same cache, so in the other order they could still read the old
// value.
void PlayContainerManager::ExecuteSoundByType(const SubEventDataArg& arg,
                                              const std::shared_ptr<SubSoundEvent>& subEvent,
                                              const std::shared_ptr<ContainerTreeElement>& element,
                                              int playId, const engine::Ref<engine::Transform>& transform,
                                              bool isEvent) {
  // Break hands this default argument on instead of the event's own, since ending a loop uses no
  // fade or value.
  const SubEventDataArg noFade{};
  switch (subEvent->executeSoundType) {
    case ExecuteSoundType::Play:
      ExecutePlaySound(arg, subEvent, element, playId, transform, isEvent);
      break;
    case ExecuteSoundType::Stop:
      ExecuteStopSound(arg, subEvent, element, playId);
      break;
    case ExecuteSoundType::StopAll:
      AllExecuteEvent([&](PlayContainerCache& set) { set.StopAll(arg); });
      break;
    case ExecuteSoundType::Pause:
      ContainerExecuteEvent(element, [&](PlayContainerCache& set) { set.Pause(arg, playId); });
      break;
    case ExecuteSoundType::PauseAll:
      AllExecuteEvent([&](PlayContainerCache& set) { set.PauseAll(arg); });
      break;
    case ExecuteSoundType::Resume:
      ContainerExecuteEvent(element, [&](PlayContainerCache& set) { set.Resume(arg, playId); });
      break;
    case ExecuteSoundType::ResumeAll:
      AllExecuteEvent([&](PlayContainerCache& set) { set.ResumeAll(arg); });
      break;
    case ExecuteSoundType::Break:
      ContainerExecuteEvent(element, [&](PlayContainerCache& set) { set.Break(noFade, playId); });
      break;
    case ExecuteSoundType::SetVolume:
      ExecuteSetVolumeSound(arg, element, playId);
      break;
    case ExecuteSoundType::ResetVolume:
      mGameSaveCache.ResetVolumeTemporary(element);
      ContainerExecuteEvent(element, [&](PlayContainerCache& set) { set.ResetVolume(arg, playId); });
      break;
    case ExecuteSoundType::ResetVolumeAll:
      mGameSaveCache.RecursionResetVolumeAllTemporary();
      AllExecuteEvent([&](PlayContainerCache& set) { set.ResetAllVolume(arg); });
      break;
    case ExecuteSoundType::SetPitch:
      ExecuteSetPitchSound(arg, element, playId);
      break;
    case ExecuteSoundType::ResetPitch:
      ExecuteResetPitchSound(arg, element, playId);
      break;
    case ExecuteSoundType::ResetPitchAll:
      mGameSaveCache.RecursionResetPitchAllTemporary();
      AllExecuteEvent([&](PlayContainerCache& set) { set.ResetAllPitch(arg); });
      break;
    case ExecuteSoundType::Mute:
      mGameSaveCache.MuteVolumeTemporary(element);
      ContainerExecuteEvent(element, [&](PlayContainerCache& set) { set.Mute(arg, playId); });
      break;
    case ExecuteSoundType::UnMute:
      mGameSaveCache.UnMuteVolumeTemporary(element);
      ContainerExecuteEvent(element, [&](PlayContainerCache& set) { set.UnMute(arg, playId); });
      break;
    case ExecuteSoundType::UnMuteAll:
      mGameSaveCache.UnMuteVolumeAllTemporary();
      AllExecuteEvent([&](PlayContainerCache& set) { set.UnMuteAll(arg); });
      break;
    case ExecuteSoundType::MuteBGM:
      DiskGameCache::MuteBGM();
      AllExecuteEvent([&](PlayContainerCache& set) { set.MuteByType(arg, ContainerType::BGM); });
      break;
    case ExecuteSoundType::UnMuteBGM:
      DiskGameCache::UnMuteBGM();
      AllExecuteEvent([&](PlayContainerCache& set) { set.UnMuteByType(arg, ContainerType::BGM); });
      break;
    case ExecuteSoundType::MuteOther:
      DiskGameCache::MuteOther();
      // Sound effects and voices together make up the group opposite to BGM, so each set gets two
      // passes.
      AllExecuteEvent([&](PlayContainerCache& set) {
        set.MuteByType(arg, ContainerType::SoundSFX);
        set.MuteByType(arg, ContainerType::SoundVoice);
      });
      break;
    case ExecuteSoundType::UnMuteOther:
      DiskGameCache::UnMuteOther();
      AllExecuteEvent([&](PlayContainerCache& set) {
        set.UnMuteByType(arg, ContainerType::SoundSFX);
        set.UnMuteByType(arg, ContainerType::SoundVoice);
      });
      break;
    case ExecuteSoundType::SetLPF:
      ExecuteSetPassFilter(arg, element, true);
      break;
    case ExecuteSoundType::ResetLPF:
      ExecuteResetPassFilter(arg, element, true);
      break;
    case ExecuteSoundType::ResetLPFAll:
      // Overrides are switched off for all names first; the players told afterwards then find only
      // authored filters.
      _passFilterCache.ResetAllPassFilter(true, false);
      AllExecuteEvent([&](PlayContainerCache& set) { set.ResetLpf(arg); });
      break;
    case ExecuteSoundType::SetHPF:
      ExecuteSetPassFilter(arg, element, false);
      break;
    case ExecuteSoundType::ResetHPF:
      ExecuteResetPassFilter(arg, element, false);
      break;
    case ExecuteSoundType::ResetHPFAll:
      _passFilterCache.ResetAllPassFilter(false, true);
      AllExecuteEvent([&](PlayContainerCache& set) { set.ResetHpf(arg); });
      break;
    case ExecuteSoundType::Null:
      break;
  }
}

// Order matters here. The limit check may prepare the stop of the oldest instance, but that stop
// runs only after the mutex check has passed, so a play that is excluded does not cost a running
// sound. A play that gets through then either resumes a paused instance or creates a new player.
void PlayContainerManager::ExecutePlaySound(const SubEventDataArg& arg,
                                            const std::shared_ptr<SubSoundEvent>& subEvent,
                                            const std::shared_ptr<ContainerTreeElement>& element, int playId,
                                            const engine::Ref<engine::Transform>& transform, bool isEvent) {
  if (!element) return;
  auto config = std::dynamic_pointer_cast<QVSoundConfig>(element->referenceContainer());
  // Containers that hold no clip themselves skip this check. A missing clip name is accepted only
  // while playing and only if an English voice exists for the element.
  if (auto* clips = dynamic_cast<ICanGetClipInfo*>(config.get());
      clips && RuntimeUtils::IsNullOrEmpty(clips->GetClipName()) &&
      (!SoundEnvironment::IsPlaying() || !RuntimeUtils::HasEnglishVoice(element->m_Name, config.get()))) {
    SoundLog::LogError("要播放的容器 " + element->m_Name + " 不存在音效资源", LogTag::SoundLog);
    return;
  }
  if (HasLimit(element)) return;
  if (isEvent && subEvent && HasMutex(*subEvent)) {
    SoundLog::Log(element->m_Name + " 被互斥掉了", LogTag::EventLog);
    return;
  }
  if (_stopCacheData) {
    // Moved out and reset before the call, so the stop runs once even if it leads back into this
    // method.
    std::function<void()> stopOldest = std::move(_stopCacheData);
    _stopCacheData = nullptr;
    stopOldest();
  }
  // A play request on a paused container resumes it instead of adding an instance. All its
  // instances are addressed with -1, and playId is left without a record.
  if (HasPauseContainerPlayer(element)) {
    ContainerExecuteEvent(element, [&](PlayContainerCache& set) { set.Resume(arg, -1); });
    return;
  }
  CreateAndTriggerPlayer(arg, playId, transform, element, nullptr);
}

void PlayContainerManager::ExecuteStopSound(const SubEventDataArg& arg,
                                            const std::shared_ptr<SubSoundEvent>& subEvent,
                                            const std::shared_ptr<ContainerTreeElement>& element,
                                            int playId) {
  if (!element) return;
  if (subEvent) subEvent->IsIgnore(element);
  // The flag blocks one stop and is used up by it, so the next stop gets through.
  if (element->ignoreStopEvent) {
    element->ignoreStopEvent = false;
    return;
  }
  // For an actor mixer the stop goes to its children; the mixer's own record set is not touched.
  if (element->containerType == ContainerType::ActorMixer) {
    ChildrenCallByStopEvent(element, arg, playId);
    return;
  }
  if (std::shared_ptr<PlayContainerCache> set = FindPlayContainerCache(element->m_Name))
    set->Stop(arg, playId);
}

void PlayContainerManager::ChildrenCallByStopEvent(const std::shared_ptr<ContainerTreeElement>& element,
                                                   const SubEventDataArg& arg, int playId) {
  for (const std::shared_ptr<TreeElement>& node : element->children()) {
    auto child = std::dynamic_pointer_cast<ContainerTreeElement>(node);
    if (!child) continue;
    // A flagged child is passed over together with everything below it, and flags further down
    // stay set for a later stop.
    if (child->ignoreStopEvent) {
      child->ignoreStopEvent = false;
      continue;
    }
    if (child->containerType == ContainerType::ActorMixer) {
      // Nested mixers are walked to any depth, while other containers are stopped through their
      // own record set, and their children are not visited here.
      ChildrenCallByStopEvent(child, arg, playId);
    } else if (std::shared_ptr<PlayContainerCache> set = FindPlayContainerCache(child->m_Name)) {
      set->Stop(arg, playId);
    }
  }
}

// Works in decibels and saves a linear factor. Example for a relative change of -6: a current
// volume of 0.5 is about -6 dB, the sum is about -12 dB, and about 0.25 is saved. Players receive
// the original argument, not the computed factor.
void PlayContainerManager::ExecuteSetVolumeSound(const SubEventDataArg& arg,
                                                 const std::shared_ptr<ContainerTreeElement>& element,
                                                 int playId) {
  float db = arg.setData;
  if (arg.ValueType == SetValueType::Relative) {
    float current = mGameSaveCache.GetContainerVolume(element);
    db = (current <= 0.0f ? kSilenceDb : 20.0f * std::log10(current)) + arg.setData;
  }
  // Volume can only be lowered: 0 dB and above gives 1. At or below the floor it is exactly 0
  // instead of a tiny remainder.
  float linear = db >= 0.0f ? 1.0f : db <= kSilenceDb ? 0.0f : std::pow(10.0f, db / 20.0f);
  mGameSaveCache.SetVaryVolumeTemporary(element, linear);
  ContainerExecuteEvent(element, [&](PlayContainerCache& set) { set.SetVolume(arg, playId); });
}

// Anything but an absolute value is added to the current pitch, and the sum is kept within 0 to 3:
// 1.5 with a change of 2 gives 3. If the result equals the current pitch, nothing is saved and no
// player is told.
void PlayContainerManager::ExecuteSetPitchSound(const SubEventDataArg& arg,
                                                const std::shared_ptr<ContainerTreeElement>& element,
                                                int playId) {
  float current = mGameSaveCache.GetContainerPitch(element);
  float pitch = arg.ValueType == SetValueType::Absolute ? arg.setData : current + arg.setData;
  pitch = RuntimeUtils::GetTheLimitValue(pitch, 0.0f, 3.0f);
  if (pitch == current) return;
  mGameSaveCache.SetVaryPitchTemporary(element, pitch);
  ContainerExecuteEvent(element, [&](PlayContainerCache& set) { set.SetPitch(arg, playId); });
}

void PlayContainerManager::ExecuteResetPitchSound(const SubEventDataArg& arg,
                                                  const std::shared_ptr<ContainerTreeElement>& element,
                                                  int playId) {
  // Already at the element's own pitch, so there is nothing to undo and running players are left
  // alone.
  if (mGameSaveCache.GetContainerPitch(element) == element->GetPitch()) return;
  mGameSaveCache.ResetPitchTemporary(element);
  ContainerExecuteEvent(element, [&](PlayContainerCache& set) { set.ResetPitch(arg, playId); });
}

void PlayContainerManager::ExecuteSetPassFilter(const SubEventDataArg& arg,
                                                const std::shared_ptr<ContainerTreeElement>& element,
                                                bool lowPass) {
  // Starts from "off" and leaves parents out, so this reads the element's own level: its override
  // if one is on, else the authored filter.
  auto [on, percent] = lowPass ? _passFilterCache.GetLowPassFilter(element, false, 0.0f, false)
                               : _passFilterCache.GetHighPassFilter(element, false, 0.0f, false);
  float value = arg.setData;
  // A relative value needs an active filter to build on: 30 with a change of 20 gives 50, kept
  // within -100 to 100. While the filter is off, the value is taken as it stands.
  if (arg.ValueType == SetValueType::Relative && on)
    value = RuntimeUtils::GetTheLimitValue(value + percent, -100.0f, 100.0f);
  if (on && value == percent) return;
  if (lowPass) {
    _passFilterCache.SetLowPassFilter(element->m_Name, value);
    ContainerExecuteEvent(element, [&](PlayContainerCache& set) { set.SetLpf(arg); });
  } else {
    _passFilterCache.SetHighPassFilter(element->m_Name, value);
    ContainerExecuteEvent(element, [&](PlayContainerCache& set) { set.SetHpf(arg); });
  }
}

// Does nothing unless an override is on, so an authored filter alone triggers no reset. The
// override goes off before players are told, which lets them fall back to the authored value.
void PlayContainerManager::ExecuteResetPassFilter(const SubEventDataArg& arg,
                                                  const std::shared_ptr<ContainerTreeElement>& element,
                                                  bool lowPass) {
  if (lowPass) {
    if (!_passFilterCache.ContainerHasSetLpf(element->m_Name)) return;
    _passFilterCache.ResetLowPassFilter(element->m_Name);
    ContainerExecuteEvent(element, [&](PlayContainerCache& set) { set.ResetLpf(arg); });
  } else {
    if (!_passFilterCache.ContainerHasSetHpf(element->m_Name)) return;
    _passFilterCache.ResetHighPassFilter(element->m_Name);
    ContainerExecuteEvent(element, [&](PlayContainerCache& set) { set.ResetHpf(arg); });
  }
}

// Applies the operation to the element's own records and then to those below it. A container that
// has not played yet has no set and is passed over without an error.
void PlayContainerManager::ContainerExecuteEvent(const std::shared_ptr<ContainerTreeElement>& element,
                                                 const SetOperation& operation) {
  if (!element) return;
  if (std::shared_ptr<PlayContainerCache> set = FindPlayContainerCache(element->m_Name)) operation(*set);
  SetAllChild(element, operation);
}

void PlayContainerManager::SetAllChild(const std::shared_ptr<ContainerTreeElement>& element,
                                       const SetOperation& operation) {
  // Only actor mixers are descended into. Under a mixer, a random container still gets the
  // operation itself, but the walk does not go on to its children.
  if (element->containerType != ContainerType::ActorMixer) return;
  for (const std::shared_ptr<TreeElement>& node : element->children()) {
    auto child = std::dynamic_pointer_cast<ContainerTreeElement>(node);
    if (!child) continue;
    if (std::shared_ptr<PlayContainerCache> set = FindPlayContainerCache(child->m_Name)) operation(*set);
    SetAllChild(child, operation);
  }
}

void PlayContainerManager::AllExecuteEvent(const SetOperation& operation) {
  // Counts down by index because an operation may add a set, and growing the vector would
  // invalidate iterators. Sets added meanwhile lie behind the index and are not visited; the local
  // pointer keeps the current one alive.
  for (size_t i = m_PlayContainerCacheList.size(); i-- > 0;) {
    std::shared_ptr<PlayContainerCache> set = m_PlayContainerCacheList[i];
    operation(*set);
  }
}

// The queue is emptied after the players are stopped, so a delayed play cannot start once
// everything is silent.
void PlayContainerManager::StopAll() {
  const SubEventDataArg noFade{};
  std::vector<std::shared_ptr<PlayContainerCache>> sets = m_PlayContainerCacheList;
  for (const auto& set : sets) set->StopAll(noFade);
  _subEventCache.RemoveAllSubEventUnit();
}

// Players are stepped before the queue, so one that is started by the queue's update gets its
// first step in the next frame.
void PlayContainerManager::OnUpdate(float deltaSeconds) {
  for (size_t i = m_PlayContainerCacheList.size(); i-- > 0;) {
    std::shared_ptr<PlayContainerCache> set = m_PlayContainerCacheList[i];
    set->OnUpdate(deltaSeconds);
  }
  _subEventCache.OnUpdate();
}

// Root and clip containers have no player of their own; null tells the caller that nothing can be
// started for them.
std::shared_ptr<ContainerPlayerBase> PlayContainerManager::CreateContainerPlayer(ContainerType type) const {
  switch (type) {
    case ContainerType::ActorMixer:
      return std::make_shared<ActorMixerPlayer>();
    case ContainerType::SwitchContainer:
      return std::make_shared<SwitchContainerPlayer>();
    case ContainerType::RandomContainer:
      return std::make_shared<RandomContainerPlayer>();
    case ContainerType::SequenceContainer:
      return std::make_shared<SequenceContainerPlayer>();
    case ContainerType::BlendContainer:
      return std::make_shared<BlendContainerPlayer>();
    case ContainerType::SoundSFX:
      return std::make_shared<SoundSFXPlayer>();
    case ContainerType::SoundVoice:
      return std::make_shared<SoundVoicePlayer>();
    case ContainerType::SoundEmpty:
      return std::make_shared<SoundEmptyPlayer>();
    case ContainerType::BGM:
      return std::make_shared<BGMPlayer>();
    case ContainerType::Root:
    case ContainerType::AudioClipContainer:
      break;
  }
  return nullptr;
}

// Creates, records and starts one player. Grouping players come back here for their children
// through recursionCreatePlayerCallBack, so each child also gets a record under its own name and
// id. Returns null if there is no element or no player for its type. The returned player may
// already be over.
std::shared_ptr<ContainerPlayerBase> PlayContainerManager::CreateAndTriggerPlayer(
    const SubEventDataArg& arg, int playId, const engine::Ref<engine::Transform>& parentTrans,
    const std::shared_ptr<ContainerTreeElement>& element,
    std::function<void(const std::shared_ptr<ContainerPlayerBase>&)> parentOver) {
  if (!element) return nullptr;
  std::shared_ptr<ContainerPlayerBase> player = CreateContainerPlayer(element->containerType);
  if (!player) return nullptr;
  ContainerPlayerCallBackArgs callbacks;
  // The callbacks hold the manager as a plain pointer, so it has to outlive the players it
  // creates.
  callbacks.containerPlayerOverCallManagerCallBack =
      [this](const std::shared_ptr<ContainerPlayerBase>& over) { OnPlayerOver(over); };
  callbacks.recursionCreatePlayerCallBack =
      [this](const SubEventDataArg& a, int id, const engine::Ref<engine::Transform>& parent,
             const std::shared_ptr<ContainerTreeElement>& child,
             std::function<void(const std::shared_ptr<ContainerPlayerBase>&)> over) {
        return CreateAndTriggerPlayer(a, id, parent, child, std::move(over));
      };
  callbacks.playOverCallParentCllBack = std::move(parentOver);
  callbacks.findTransformCallBack = [this](const std::string& name, int id) {
    return FindParentByContainerNameAndTempID(name, id);
  };
  player->Initialize(arg, element, std::move(callbacks), &mGameSaveCache, parentTrans, &host_);
  std::shared_ptr<PlayContainerCache> set = FindOrCreatePlayContainerCache(element->m_Name);
  // The id and the record have to be in place before PlayContainer. A player can end inside that
  // call, and its removal is looked up by id; if it were recorded afterwards, the ended player
  // would stay in the set.
  player->ContainerCacheID = playId;
  set->AddPlayCacheData(element->referenceContainer(), parentTrans, playId, player);
  player->PlayContainer();
  return player;
}

void PlayContainerManager::OnPlayerOver(const std::shared_ptr<ContainerPlayerBase>& player) {
  if (player) RemovePlayCache(player->ContainerCacheID);
}

// The id alone does not tell which set holds the record, so all sets are asked and those without
// it ignore the call. Removal itself waits for the set's next update.
void PlayContainerManager::RemovePlayCache(int playId) {
  for (const auto& set : m_PlayContainerCacheList) set->Remove(playId);
}

// Collects the sources of all running instances of the containers this event plays, whichever
// event started them. Child players are followed to any depth, and a source used by several
// players is listed once.
std::vector<engine::AudioSource*> PlayContainerManager::GetAudioSourcesOfEvent(const SoundEvent& event) const {
  std::vector<engine::AudioSource*> sources;
  std::function<void(const ContainerPlayerBase&)> collect = [&](const ContainerPlayerBase& player) {
    if (auto* object = dynamic_cast<QVLibraryUnitySound::AudioObject*>(player.AudioObject().get()))
      if (engine::AudioSource* source = object->GetAudioSource())
        if (std::find(sources.begin(), sources.end(), source) == sources.end()) sources.push_back(source);
    for (const std::shared_ptr<ContainerPlayerBase>& child : player.Children())
      if (child) collect(*child);
  };
  for (const SerializedShared<SubSoundEvent>& sub : event.elementList) {
    if (!sub || !sub->EnableSelf() || sub->executeSoundType != ExecuteSoundType::Play) continue;
    std::shared_ptr<PlayContainerCache> set = FindPlayContainerCache(sub->GetContainerName());
    if (!set) continue;
    // Ended players can keep their record until the next frame step, so they are left out here.
    for (const std::shared_ptr<PlayContainerCacheData>& data : set->GetContainerListCacheData())
      if (data && data->containerPlayerBase && !data->containerPlayerBase->IsPlayOver()) collect(*data->containerPlayerBase);
  }
  return sources;
}

// Sets are told apart by name alone, so two elements with the same name share their records,
// limits and pauses.
std::shared_ptr<PlayContainerCache> PlayContainerManager::FindPlayContainerCache(
    const std::string& name) const {
  for (const auto& set : m_PlayContainerCacheList)
    if (set->containerName == name) return set;
  return nullptr;
}

std::shared_ptr<PlayContainerCache> PlayContainerManager::FindOrCreatePlayContainerCache(
    const std::string& name) {
  if (std::shared_ptr<PlayContainerCache> set = FindPlayContainerCache(name)) return set;
  m_PlayContainerCacheList.push_back(std::make_shared<PlayContainerCache>(name));
  return m_PlayContainerCacheList.back();
}

// Null means that the name or id is unknown or that the play had no parent; callers cannot tell
// these apart.
engine::Ref<engine::Transform> PlayContainerManager::FindParentByContainerNameAndTempID(
    const std::string& name, int playId) const {
  std::shared_ptr<PlayContainerCache> set = FindPlayContainerCache(name);
  if (!set) return nullptr;
  std::shared_ptr<PlayContainerCacheData> record = set->GetContainerCacheData(playId);
  return record ? record->parentTrans : nullptr;
}

bool PlayContainerManager::HasPauseContainerPlayer(
    const std::shared_ptr<ContainerTreeElement>& element) const {
  std::shared_ptr<PlayContainerCache> set = element ? FindPlayContainerCache(element->m_Name) : nullptr;
  return set && set->HasPause();
}

// Finds the tightest limit on the way up to the root. Example: the element has no limit, its
// parent allows 4 and the grandparent 2, so the result is 2 with the grandparent's discard type.
// On equal counts the lower level keeps its own discard type.
std::tuple<bool, int, DiscardType> PlayContainerManager::GetLimitCount(
    const std::shared_ptr<ContainerTreeElement>& element, const AudioLimitBox& box) const {
  std::shared_ptr<ContainerTreeElement> level = element;
  AudioLimitBox chosen = box;
  while (true) {
    // Only the chosen box can end the climb this way. The ignoreParent of a level whose limit was
    // not taken over has no effect.
    if (chosen.ignoreParent) return {chosen.limitSound, chosen.limitCount, chosen.discardType};
    // A limit of 1 ends the search early and keeps the discard type of the level that set it.
    if (chosen.limitSound && chosen.limitCount == 1) return {true, 1, chosen.discardType};
    std::shared_ptr<ContainerTreeElement> parent = level ? ParentElement(level) : nullptr;
    if (!parent || parent->containerType == ContainerType::Root)
      return {chosen.limitSound, chosen.limitCount, chosen.discardType};
    std::optional<AudioLimitBox> parentBox = parent->GetAudioLimitBox();
    if (parentBox && parentBox->limitSound &&
        (!chosen.limitSound || parentBox->limitCount < chosen.limitCount))
      chosen = *parentBox;
    level = parent;
  }
}

// True means the new play is refused. If the oldest instance should give way instead, the answer
// is false and _stopCacheData holds the stop for the caller to run. With a count of 3, two records
// let the play through and three bring the discard type into effect.
bool PlayContainerManager::HasLimit(const std::shared_ptr<ContainerTreeElement>& element) {
  // Drops a stop left over from an earlier play that the mutex check refused; otherwise it would
  // end an instance for the wrong play.
  _stopCacheData = nullptr;
  std::optional<AudioLimitBox> box = element->GetAudioLimitBox();
  if (!box || (box->ignoreParent && !box->limitSound)) return false;
  auto [limited, count, discard] = GetLimitCount(element, *box);
  if (!limited) return false;
  // Counts this element's own records, even if the limit was inherited from an ancestor.
  std::shared_ptr<PlayContainerCache> set = FindPlayContainerCache(element->m_Name);
  // An empty record set has no instance to stop or to count against, whatever the content's
  // limitCount (0 or less included).
  if (!set || set->GetContainerListCacheData().empty() ||
      static_cast<int>(set->GetContainerListCacheData().size()) < count)
    return false;
  if (discard == DiscardType::DiscardNewest) {
    SoundLog::Log(
        fmt::format("{0} 播放数量超过上限,将停止最新播放的容器({1})", element->m_Name, EnumName(discard)),
        LogTag::SoundLog);
    return true;
  }
  int oldest = set->GetContainerListCacheData().front()->containerPlayID;
  std::string name = element->m_Name;
  // Keeps the set and the id rather than the record, so the stop finds nothing to act on but
  // reports it if that instance has gone by then.
  _stopCacheData = [set, oldest, name, discard = discard] {
    SoundLog::Log(fmt::format("{0} 播放数量超过上限,将停止最早播放的容器({1})", name, EnumName(discard)),
                  LogTag::SoundLog);
    set->Stop(SubEventDataArg{}, oldest);
  };
  return false;
}

// One entry that is still inside its window is enough to refuse the play. Entries without an
// element are skipped.
bool PlayContainerManager::HasMutex(SubSoundEvent& subEvent) const {
  for (const MutexContainerElement& entry : subEvent.MutexList()) {
    std::shared_ptr<ContainerTreeElement> element = entry.containerTreeElement();
    if (!element) continue;
    bool excluded = CanGetClip(element) ? AudioClipHasMutex(element, entry.mutexLength)
                                        : HasMutex(element, entry.mutexLength);
    if (excluded) return true;
  }
  return false;
}

bool PlayContainerManager::AudioClipHasMutex(const std::shared_ptr<ContainerTreeElement>& element,
                                             float length) const {
  ReferenceAudioClipItemInfo* item = RuntimeUtils::GetAudioClipItemInfo(element);
  if (!item) return false;
  // The window is no longer than the clip itself plus its trailing blank: a clip of 3 with a mutex
  // length of 10 and a blank of 0.5 gives 3.5. A result of 0 or less makes any existing instance
  // exclude.
  float window = std::min(item->GetActualLength(), length) + item->GetAudioClipInfo().endBlankLength;
  return HasMutex(element, window);
}

// An element with children is judged by its children alone, at any depth, and its own records are
// not looked at. Each clip child cuts the given length down to its own window.
bool PlayContainerManager::HasMutex(const std::shared_ptr<ContainerTreeElement>& element,
                                    float length) const {
  if (element->hasChildren()) {
    const auto& children = element->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
      auto child = std::dynamic_pointer_cast<ContainerTreeElement>(*it);
      if (!child) continue;
      if (CanGetClip(child) ? AudioClipHasMutex(child, length) : HasMutex(child, length)) return true;
    }
    return false;
  }
  // An element with neither children nor a clip excludes nothing, even if it has records.
  if (!CanGetClip(element)) return false;
  std::shared_ptr<PlayContainerCache> set = FindPlayContainerCache(element->m_Name);
  return set && set->HasMutex(length);
}

}  // namespace QVLibraryUnitySound
