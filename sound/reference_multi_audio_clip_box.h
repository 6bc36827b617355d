#pragma once
// Per-language clip references of a voice container: one clip box per language.

#include <memory>
#include <string>
#include <vector>

#include "sound/reference_audio_clip_box.h"

namespace QVLibraryUnitySound {

struct ReferenceMultiAudioClipInfo {
  SoundSystemLanguage language = SoundSystemLanguage::Afrikaans;
  ReferenceAudioClipBox infoBox;

  void Init() { infoBox.Init(); }

  template <class V>
  void VisitFields(V& v) {
    v("language", language);
    v("infoBox", infoBox);
  }
};

class ReferenceMultiAudioClipBox {
 public:
  std::vector<ReferenceMultiAudioClipInfo> clipInfoList;

  void Init() {}
  void Init(SoundSystemLanguage language);

  ReferenceAudioClipBox* GetReferenceAudioClipBoxByLanguage(SoundSystemLanguage language);
  const ReferenceAudioClipBox* GetReferenceAudioClipBoxByLanguage(SoundSystemLanguage language) const;

  std::string GetClipName(SoundSystemLanguage language) const;  // "" without box
  float GetClipLength(SoundSystemLanguage language) const;
  std::vector<std::string> GetAllReferenceAudioClipNameList(SoundSystemLanguage language) const;
  std::shared_ptr<engine::AudioClip> GetAudioClipByIndex(SoundSystemLanguage language, int index) const;
  void SetAudioClipByIndex(SoundSystemLanguage language, int index,
                           const std::shared_ptr<engine::AudioClip>& clip);
  std::string GetAudioClipName(SoundSystemLanguage language, int index) const;
  int GetUseIndex(SoundSystemLanguage language) const;
  void SetUseIndex(SoundSystemLanguage language, int index);
  void RemoveByIndex(SoundSystemLanguage language, int index);
  bool HasSetAudioClip(SoundSystemLanguage language) const;
  // Without a box for the language, plays fall back to the English clip (in play only).
  std::shared_ptr<engine::AudioClip> GetClip(SoundSystemLanguage language) const;
  void AddEmptyAudioClip(SoundSystemLanguage language);
  void AddEmptyAudioClip(SoundSystemLanguage language, const std::shared_ptr<engine::AudioClip>& clip);
  bool RefreshClipIfSame(const std::shared_ptr<engine::AudioClip>& clip);

  template <class V>
  void VisitFields(V& v) {
    v("clipInfoList", clipInfoList);
  }

 private:
  ReferenceAudioClipBox& FindOrAddBox(SoundSystemLanguage language);
};

// Lazily loaded clip paths, one slot per sound language; nothing reads it at run time.
struct MultiLanguageConfig {
  std::vector<std::string> lazyAudioClipList;

  void Init();

  template <class V>
  void VisitFields(V& v) {
    v("lazyAudioClipList", lazyAudioClipList);
  }
};

}  // namespace QVLibraryUnitySound
