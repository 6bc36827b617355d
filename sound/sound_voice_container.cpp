/*
 * Serves the clips of a voice container from the list of one language. The clip accessors ask
 * GetVoiceLanguage on each call and hand the result to the multi-language box, so no language is
 * stored here. That choice depends on the container's own English flag and on the voice language
 * shared through SoundEnvironment.
 */
#include "sound/sound_voice_container.h"

#include "sound/runtime_utils.h"
#include "sound/sound_environment.h"

namespace QVLibraryUnitySound {

void SoundVoiceContainer::Init(ContainerType type) {
  QVSoundConfig::Init(type);
  mReferenceMultiAudioClipBox = ReferenceMultiAudioClipBox{};
  // The box is replaced before it is initialised, so lists from an earlier use are dropped.
  mReferenceMultiAudioClipBox.Init(RuntimeUtils::GetNowLanguage());
}

// The answer can change between two calls, so an index obtained under one language must not be
// used after a switch to another.
SoundSystemLanguage SoundVoiceContainer::GetVoiceLanguage() {
  return HasUseEnglishVoice() ? SoundSystemLanguage::English : RuntimeUtils::GetNowLanguage();
}

// This query can change state: on a language change it updates the shared voice language and
// clears this container's flag. Clip getters reach it too, through GetVoiceLanguage.
bool SoundVoiceContainer::HasUseEnglishVoice() {
  // Outside play the flag is ignored but kept, so edits go to the list of the game's language.
  if (!SoundEnvironment::IsPlaying()) return false;
  SoundSystemLanguage now = RuntimeUtils::GetNowLanguage();
  if (now == SoundEnvironment::VoiceLanguage()) return _useEnglishVoice;
  SoundEnvironment::SetVoiceLanguage(now);
  _useEnglishVoice = false;
  return false;
}

std::string SoundVoiceContainer::GetClipName() {
  return mReferenceMultiAudioClipBox.GetClipName(GetVoiceLanguage());
}

std::shared_ptr<engine::AudioClip> SoundVoiceContainer::GetClip() {
  return mReferenceMultiAudioClipBox.GetClip(GetVoiceLanguage());
}

std::vector<std::string> SoundVoiceContainer::GetAllReferenceAudioClipNameList() {
  return mReferenceMultiAudioClipBox.GetAllReferenceAudioClipNameList(GetVoiceLanguage());
}

ReferenceAudioClipItemInfo* SoundVoiceContainer::GetAudioClipItemInfo(int index) {
  ReferenceAudioClipBox* box =
      mReferenceMultiAudioClipBox.GetReferenceAudioClipBoxByLanguage(GetVoiceLanguage());
  // The language may have no box, and the caller then gets null.
  return box ? box->GetAudioClipItemInfo(index) : nullptr;
}

float SoundVoiceContainer::GetClipLength() {
  return mReferenceMultiAudioClipBox.GetClipLength(GetVoiceLanguage());
}

void SoundVoiceContainer::AddEmptyAudioClip() {
  mReferenceMultiAudioClipBox.AddEmptyAudioClip(GetVoiceLanguage());
}

void SoundVoiceContainer::AddAudioClip(const std::shared_ptr<engine::AudioClip>& clip) {
  // The overload that takes a clip appends to the list of the current voice language only.
  mReferenceMultiAudioClipBox.AddEmptyAudioClip(GetVoiceLanguage(), clip);
}

std::shared_ptr<engine::AudioClip> SoundVoiceContainer::GetAudioClipByIndex(int index) {
  return mReferenceMultiAudioClipBox.GetAudioClipByIndex(GetVoiceLanguage(), index);
}

void SoundVoiceContainer::SetAudioClipByIndex(int index, const std::shared_ptr<engine::AudioClip>& clip) {
  mReferenceMultiAudioClipBox.SetAudioClipByIndex(GetVoiceLanguage(), index, clip);
}

std::string SoundVoiceContainer::GetAudioClipName(int index) {
  return mReferenceMultiAudioClipBox.GetAudioClipName(GetVoiceLanguage(), index);
}

int SoundVoiceContainer::GetUseIndex() { return mReferenceMultiAudioClipBox.GetUseIndex(GetVoiceLanguage()); }

void SoundVoiceContainer::SetUseIndex(int index) {
  mReferenceMultiAudioClipBox.SetUseIndex(GetVoiceLanguage(), index);
}

void SoundVoiceContainer::RemoveByIndex(int index) {
  mReferenceMultiAudioClipBox.RemoveByIndex(GetVoiceLanguage(), index);
}

bool SoundVoiceContainer::HasSetAudioClip() {
  return mReferenceMultiAudioClipBox.HasSetAudioClip(GetVoiceLanguage());
}

bool SoundVoiceContainer::HasThisAudioClip(const std::string& name) {
  ReferenceAudioClipBox* box =
      mReferenceMultiAudioClipBox.GetReferenceAudioClipBoxByLanguage(GetVoiceLanguage());
  // A language without a box counts as not having the clip.
  return box && box->HasThisAudioClip(name);
}

}  // namespace QVLibraryUnitySound
