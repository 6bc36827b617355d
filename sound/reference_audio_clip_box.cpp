/*
 * Resolves clip references through SoundManager and answers questions about the clips and their
 * timing. An item holds only a path, so its clip is requested again at each use. The box checks
 * indexes before using them, and a bad one gives null, an empty name or no change.
 */
#include "sound/reference_audio_clip_box.h"

#include "sound/sound_manager.h"

namespace QVLibraryUnitySound {

std::shared_ptr<engine::AudioClip> ReferenceAudioClipItemInfo::GetReferenceClip() const {
  return SoundManager::LoadAudioClip(audioClipFullPath);
}

float ReferenceAudioClipItemInfo::GetAudioClipLength() const {
  std::shared_ptr<engine::AudioClip> clip = GetReferenceClip();
  return clip ? clip->length() : 0.0f;
}

// The filled values stay in the item, so later calls return them without asking for the clip,
// until forceRefresh drops them.
AudioClipInfo& ReferenceAudioClipItemInfo::GetAudioClipInfo(bool forceRefresh) {
  if (forceRefresh) audioClipInfo.reset();
  if (!audioClipInfo) audioClipInfo = AudioClipInfo{};
  AudioClipInfo& info = *audioClipInfo;
  // The clip is requested only when an end is still zero. If it cannot be had, the length is 0,
  // the fields stay zero and the next call tries again.
  if (info.endTime == 0.0f || info.loopEnd == 0.0f) {
    float length = GetAudioClipLength();
    if (info.endTime == 0.0f) info.endTime = length;
    if (info.loopEnd == 0.0f) info.loopEnd = length;
  }
  // For a 3 s clip with startTime 0.5 and endTime 0, endTime becomes 3 and ClipLength 2.5.
  info.ClipLength = info.endTime - info.startTime;
  return info;
}

std::vector<std::string> ReferenceAudioClipBox::GetAllReferenceAudioClipNameList() const {
  std::vector<std::string> names;
  names.reserve(clipInfoList.size());
  for (const ReferenceAudioClipItemInfo& item : clipInfoList) names.push_back(item.nameStr);
  return names;
}

std::shared_ptr<engine::AudioClip> ReferenceAudioClipBox::GetAudioClipByIndex(int index) const {
  if (!IsValidIndex(index)) return nullptr;
  return clipInfoList[static_cast<size_t>(index)].GetReferenceClip();
}

ReferenceAudioClipItemInfo* ReferenceAudioClipBox::GetAudioClipItemInfo(int index) {
  if (clipInfoList.empty()) return nullptr;
  // Replaced before the range check, which would refuse -1.
  if (index == -1) index = useIndex;
  if (!IsValidIndex(index)) return nullptr;
  return &clipInfoList[static_cast<size_t>(index)];
}

void ReferenceAudioClipBox::AddEmpty() { clipInfoList.emplace_back(); }

void ReferenceAudioClipBox::AddAudioClip(const std::shared_ptr<engine::AudioClip>& clip) {
  clipInfoList.emplace_back();
  // RefreshInfo is empty here, so the new item keeps the name "null" and an empty path.
  clipInfoList.back().RefreshInfo(clip);
}

void ReferenceAudioClipBox::SetAudioClipByIndex(int index, const std::shared_ptr<engine::AudioClip>& clip) {
  if (IsValidIndex(index)) clipInfoList[static_cast<size_t>(index)].RefreshInfo(clip);
}

std::string ReferenceAudioClipBox::GetAudioClipName(int index) const {
  if (!IsValidIndex(index)) return {};
  return clipInfoList[static_cast<size_t>(index)].nameStr;
}

void ReferenceAudioClipBox::SetUseIndex(int index) { useIndex = IsValidIndex(index) ? index : 0; }

void ReferenceAudioClipBox::RemoveByIndex(int index) {
  if (!IsValidIndex(index)) return;
  clipInfoList.erase(clipInfoList.begin() + index);
  if (index == useIndex) useIndex = 0;
}

float ReferenceAudioClipBox::GetAudioClipLength() const {
  std::shared_ptr<engine::AudioClip> clip = GetClip();
  return clip ? clip->length() : 0.0f;
}

// Requests the clips one by one and stops at the first with a length above zero; items without a
// usable clip do not count.
bool ReferenceAudioClipBox::HasSetAudioClip() const {
  for (const ReferenceAudioClipItemInfo& item : clipInfoList) {
    std::shared_ptr<engine::AudioClip> clip = item.GetReferenceClip();
    if (clip && clip->length() > 0.0f) return true;
  }
  return false;
}

bool ReferenceAudioClipBox::HasThisAudioClip(const std::string& name) const {
  for (const ReferenceAudioClipItemInfo& item : clipInfoList)
    if (item.nameStr == name) return true;
  return false;
}

bool ReferenceAudioClipBox::RefreshClipIfSame(const std::shared_ptr<engine::AudioClip>& clip) {
  bool matched = false;
  for (ReferenceAudioClipItemInfo& item : clipInfoList) {
    // The null test matters: a null clip would otherwise equal every item whose own clip is
    // missing. The loop goes on after a match, since several items may refer to the same clip.
    if (clip && item.GetReferenceClip() == clip) {
      item.RefreshInfo(clip);
      matched = true;
    }
  }
  return matched;
}

}  // namespace QVLibraryUnitySound
