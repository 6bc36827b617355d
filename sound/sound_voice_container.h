#pragma once
// A voice leaf: one clip list per language. Clips follow the game's language and fall back to
// English (in play) when the language has no voice.

#include "sound/qv_sound_config.h"
#include "sound/reference_multi_audio_clip_box.h"

namespace QVLibraryUnitySound {

class SoundVoiceContainer : public QVSoundConfig,
                            public ICanGetClipInfo,
                            public ICanGetAllReferenceAudioClip {
 public:
  ReferenceMultiAudioClipBox mReferenceMultiAudioClipBox;
  bool _useEnglishVoice = false;  // run time: the English fall-back chosen by the players

  using QVSoundConfig::Init;
  void Init(ContainerType type) override;

  // English when the fall-back is in use, else the game's language.
  SoundSystemLanguage GetVoiceLanguage();
  std::string GetEnglishClipName() const {
    return mReferenceMultiAudioClipBox.GetClipName(SoundSystemLanguage::English);
  }
  void SetUseEnglishVoice(bool use) { _useEnglishVoice = use; }
  // False outside play. The fall-back is forgotten once the game's language differs from the
  // language the library last chose voices for (the first container to notice updates it).
  bool HasUseEnglishVoice();

  std::string GetClipName() override;
  std::shared_ptr<engine::AudioClip> GetClip() override;
  std::vector<std::string> GetAllReferenceAudioClipNameList() override;
  ReferenceAudioClipItemInfo* GetAudioClipItemInfo(int index) override;
  virtual float GetClipLength();
  virtual void AddEmptyAudioClip();
  virtual void AddAudioClip(const std::shared_ptr<engine::AudioClip>& clip);
  virtual std::shared_ptr<engine::AudioClip> GetAudioClipByIndex(int index);
  virtual void SetAudioClipByIndex(int index, const std::shared_ptr<engine::AudioClip>& clip);
  virtual std::string GetAudioClipName(int index);
  virtual int GetUseIndex();
  virtual void SetUseIndex(int index);
  virtual void RemoveByIndex(int index);
  virtual bool HasSetAudioClip();
  virtual bool HasThisAudioClip(const std::string& name);
  virtual bool RefreshClipIfSame(const std::shared_ptr<engine::AudioClip>& clip) {
    return mReferenceMultiAudioClipBox.RefreshClipIfSame(clip);
  }

  template <class V>
  void VisitFields(V& v) {
    QVSoundConfig::VisitFields(v);
    v("mReferenceMultiAudioClipBox", mReferenceMultiAudioClipBox);
  }
  void ReadJson(const engine::Json& document) override { engine::OverwriteFromJson(document, *this); }
  engine::Json WriteJson() const override { return engine::ToJson(*this); }
};

}  // namespace QVLibraryUnitySound
