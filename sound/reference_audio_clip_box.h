#pragma once
// The clip references of a sound-bearing container: the alternative clips of a leaf, each with its
// content path and its timing within the clip, and the index of the clip in use.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "sound/sound_enums.h"

namespace QVLibraryUnitySound {

// Times in seconds within the clip.
struct AudioClipInfo {
  float startTime = 0.0f;
  float endTime = 0.0f;  // 0: the clip's length
  float fadeInTime = 0.0f;
  float fadeOutTime = 0.0f;
  float loopStart = 0.0f;
  float loopEnd = 0.0f;  // 0: the clip's length; used only with overrideWavLoopPoints
  bool overrideWavLoopPoints = false;
  float endBlankLength = 0.0f;  // silence counted after endTime
  CurveEase fadeInEase = CurveEase::Linear;
  CurveEase fadeOutEase = CurveEase::Linear;
  float ClipLength = 0.0f;  // run time: endTime - startTime

  template <class V>
  void VisitFields(V& v) {
    v("startTime", startTime);
    v("endTime", endTime);
    v("fadeInTime", fadeInTime);
    v("fadeOutTime", fadeOutTime);
    v("loopStart", loopStart);
    v("loopEnd", loopEnd);
    v("overrideWavLoopPoints", overrideWavLoopPoints);
    v("endBlankLength", endBlankLength);
    v("fadeInEase", fadeInEase);
    v("fadeOutEase", fadeOutEase);
  }
};

class ReferenceAudioClipItemInfo {
 public:
  static constexpr const char* kEmptyName = "null";

  std::string nameStr = kEmptyName;
  std::optional<AudioClipInfo> audioClipInfo;
  std::string audioClipFullPath;
  bool _isRefresh = false;  // authoring only

  // The clip at audioClipFullPath; none for an empty path.
  std::shared_ptr<engine::AudioClip> GetReferenceClip() const;
  float GetAudioClipLength() const;
  // The clip's timing with its derived values filled: a zero end or loop end becomes the clip's
  // length. forceRefresh rebuilds it from zero.
  AudioClipInfo& GetAudioClipInfo(bool forceRefresh = false);
  float GetActualLength() { return GetAudioClipInfo().ClipLength; }

  void Init() { nameStr = kEmptyName; }
  void DefaultParameter() { nameStr = kEmptyName; }
  // Records nothing at run time (the authoring tool keeps the clip's name and path).
  void RefreshInfo(const std::shared_ptr<engine::AudioClip>&) {}

  template <class V>
  void VisitFields(V& v) {
    v("nameStr", nameStr);
    v("audioClipInfo", audioClipInfo);
    v("audioClipFullPath", audioClipFullPath);
  }
};

class ReferenceAudioClipBox {
 public:
  std::vector<ReferenceAudioClipItemInfo> clipInfoList;
  int useIndex = 0;

  void Init() {
    clipInfoList.clear();
    useIndex = 0;
  }
  std::vector<std::string> GetAllReferenceAudioClipNameList() const;
  std::shared_ptr<engine::AudioClip> GetClip() const { return GetAudioClipByIndex(useIndex); }
  std::shared_ptr<engine::AudioClip> GetAudioClip() const { return GetClip(); }
  std::shared_ptr<engine::AudioClip> GetAudioClipByIndex(int index) const;
  // -1 means the clip in use. The item stays valid until the clip list changes.
  ReferenceAudioClipItemInfo* GetAudioClipItemInfo(int index);
  void AddEmpty();
  void AddAudioClip(const std::shared_ptr<engine::AudioClip>& clip);
  void SetAudioClipByIndex(int index, const std::shared_ptr<engine::AudioClip>& clip);
  std::string GetAudioClipName(int index) const;  // "" when out of range
  std::string GetAudioClipName() const { return GetAudioClipName(useIndex); }
  void SetUseIndex(int index);  // an index outside the list stores 0
  void RemoveByIndex(int index);
  float GetAudioClipLength() const;
  bool HasSetAudioClip() const;
  bool HasThisAudioClip(const std::string& name) const;
  bool RefreshClipIfSame(const std::shared_ptr<engine::AudioClip>& clip);

  template <class V>
  void VisitFields(V& v) {
    v("clipInfoList", clipInfoList);
    v("useIndex", useIndex);
  }

 private:
  bool IsValidIndex(int index) const { return index >= 0 && index < static_cast<int>(clipInfoList.size()); }
};

}  // namespace QVLibraryUnitySound
