/*
 * Keeps one clip box per language and passes each call on to the box of the language asked for.
 * Reads for a language without a box give an empty result, and changes to it are ignored, except
 * that the AddEmptyAudioClip overloads create the box first. GetClip alone can turn to the English
 * clips instead.
 */
#include "sound/reference_multi_audio_clip_box.h"

#include "sound/runtime_utils.h"
#include "sound/sound_environment.h"

namespace QVLibraryUnitySound {

// Drops the boxes of all languages and leaves a single one for the given language.
void ReferenceMultiAudioClipBox::Init(SoundSystemLanguage language) {
  clipInfoList.clear();
  ReferenceMultiAudioClipInfo entry;
  entry.language = language;
  entry.Init();
  clipInfoList.push_back(std::move(entry));
}

// Answers the first entry of that language. The pointer leads into the vector, so it must not be
// kept across a call that adds an entry or clears the list.
ReferenceAudioClipBox* ReferenceMultiAudioClipBox::GetReferenceAudioClipBoxByLanguage(
    SoundSystemLanguage language) {
  for (ReferenceMultiAudioClipInfo& entry : clipInfoList)
    if (entry.language == language) return &entry.infoBox;
  return nullptr;
}

const ReferenceAudioClipBox* ReferenceMultiAudioClipBox::GetReferenceAudioClipBoxByLanguage(
    SoundSystemLanguage language) const {
  // Shares the search of the overload above. Casting const away is harmless because that search
  // changes nothing, and the result becomes const again on return.
  return const_cast<ReferenceMultiAudioClipBox*>(this)->GetReferenceAudioClipBoxByLanguage(language);
}

std::string ReferenceMultiAudioClipBox::GetClipName(SoundSystemLanguage language) const {
  const ReferenceAudioClipBox* box = GetReferenceAudioClipBoxByLanguage(language);
  return box ? box->GetAudioClipName() : std::string();
}

float ReferenceMultiAudioClipBox::GetClipLength(SoundSystemLanguage language) const {
  const ReferenceAudioClipBox* box = GetReferenceAudioClipBoxByLanguage(language);
  return box ? box->GetAudioClipLength() : 0.0f;
}

std::vector<std::string> ReferenceMultiAudioClipBox::GetAllReferenceAudioClipNameList(
    SoundSystemLanguage language) const {
  const ReferenceAudioClipBox* box = GetReferenceAudioClipBoxByLanguage(language);
  return box ? box->GetAllReferenceAudioClipNameList() : std::vector<std::string>();
}

std::shared_ptr<engine::AudioClip> ReferenceMultiAudioClipBox::GetAudioClipByIndex(
    SoundSystemLanguage language, int index) const {
  const ReferenceAudioClipBox* box = GetReferenceAudioClipBoxByLanguage(language);
  return box ? box->GetAudioClipByIndex(index) : nullptr;
}

void ReferenceMultiAudioClipBox::SetAudioClipByIndex(SoundSystemLanguage language, int index,
                                                     const std::shared_ptr<engine::AudioClip>& clip) {
  if (ReferenceAudioClipBox* box = GetReferenceAudioClipBoxByLanguage(language))
    box->SetAudioClipByIndex(index, clip);
}

std::string ReferenceMultiAudioClipBox::GetAudioClipName(SoundSystemLanguage language, int index) const {
  const ReferenceAudioClipBox* box = GetReferenceAudioClipBoxByLanguage(language);
  return box ? box->GetAudioClipName(index) : std::string();
}

int ReferenceMultiAudioClipBox::GetUseIndex(SoundSystemLanguage language) const {
  const ReferenceAudioClipBox* box = GetReferenceAudioClipBoxByLanguage(language);
  // Also 0 when the language has no box, so 0 does not prove that a clip exists.
  return box ? box->useIndex : 0;
}

void ReferenceMultiAudioClipBox::SetUseIndex(SoundSystemLanguage language, int index) {
  if (ReferenceAudioClipBox* box = GetReferenceAudioClipBoxByLanguage(language)) box->SetUseIndex(index);
}

void ReferenceMultiAudioClipBox::RemoveByIndex(SoundSystemLanguage language, int index) {
  if (ReferenceAudioClipBox* box = GetReferenceAudioClipBoxByLanguage(language)) box->RemoveByIndex(index);
}

bool ReferenceMultiAudioClipBox::HasSetAudioClip(SoundSystemLanguage language) const {
  const ReferenceAudioClipBox* box = GetReferenceAudioClipBoxByLanguage(language);
  return box && box->HasSetAudioClip();
}

std::shared_ptr<engine::AudioClip> ReferenceMultiAudioClipBox::GetClip(SoundSystemLanguage language) const {
  // A box that exists decides the answer, even when its clip is null; English is tried only when
  // the language has no box.
  if (const ReferenceAudioClipBox* box = GetReferenceAudioClipBoxByLanguage(language)) return box->GetClip();
  // The test against English ends the recursion after one step: a missing French box leads to
  // English, and a missing English box to null.
  if (SoundEnvironment::IsPlaying() && language != SoundSystemLanguage::English)
    return GetClip(SoundSystemLanguage::English);
  return nullptr;
}

// Searching before adding keeps languages from getting a second entry, which the lookup would
// never reach. The reference is valid only until the list next grows or is cleared, so callers use
// it at once.
ReferenceAudioClipBox& ReferenceMultiAudioClipBox::FindOrAddBox(SoundSystemLanguage language) {
  if (ReferenceAudioClipBox* box = GetReferenceAudioClipBoxByLanguage(language)) return *box;
  ReferenceMultiAudioClipInfo entry;
  entry.language = language;
  entry.Init();
  clipInfoList.push_back(std::move(entry));
  return clipInfoList.back().infoBox;
}

void ReferenceMultiAudioClipBox::AddEmptyAudioClip(SoundSystemLanguage language) {
  FindOrAddBox(language).AddEmpty();
}

void ReferenceMultiAudioClipBox::AddEmptyAudioClip(SoundSystemLanguage language,
                                                   const std::shared_ptr<engine::AudioClip>& clip) {
  FindOrAddBox(language).AddAudioClip(clip);
}

bool ReferenceMultiAudioClipBox::RefreshClipIfSame(const std::shared_ptr<engine::AudioClip>& clip) {
  bool matched = false;
  for (ReferenceMultiAudioClipInfo& entry : clipInfoList)
    matched = entry.infoBox.RefreshClipIfSame(clip) || matched;
  return matched;
}

void MultiLanguageConfig::Init() {
  // Makes one empty string per sound language and discards whatever the list held before.
  lazyAudioClipList.assign(static_cast<size_t>(RuntimeUtils::GetSoundLanguageCount()), std::string());
}

}  // namespace QVLibraryUnitySound
