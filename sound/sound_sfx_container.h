/*
 * Answers clip queries and edits by passing them to one clip box, which holds the alternative
 * clips and the index in use. The container keeps no clip state of its own, so a change made
 * through one method is seen by the others. Saving and loading both walk VisitFields, with the
 * base fields first and the box after them.
 */
#pragma once
// A leaf that plays one of its alternative clips (sound effects; the base of background music).

#include "sound/qv_sound_config.h"

namespace QVLibraryUnitySound {

class SoundSfxContainer : public QVSoundConfig, public ICanGetClipInfo, public ICanGetAllReferenceAudioClip {
 public:
  ReferenceAudioClipBox mReferenceAudioClipBox;

  using QVSoundConfig::Init;
  // The using-declaration above keeps any other base overloads of Init callable, since this
  // override would otherwise hide them.
  void Init(ContainerType type) override;

  std::string GetClipName() override { return mReferenceAudioClipBox.GetAudioClipName(); }
  std::shared_ptr<engine::AudioClip> GetClip() override { return mReferenceAudioClipBox.GetClip(); }
  std::vector<std::string> GetAllReferenceAudioClipNameList() override {
    return mReferenceAudioClipBox.GetAllReferenceAudioClipNameList();
  }
  ReferenceAudioClipItemInfo* GetAudioClipItemInfo(int index) override {
    return mReferenceAudioClipBox.GetAudioClipItemInfo(index);
  }
  virtual float GetClipLength() { return mReferenceAudioClipBox.GetAudioClipLength(); }
  virtual void AddEmptyAudioClip() { mReferenceAudioClipBox.AddEmpty(); }
  virtual void AddAudioClip(const std::shared_ptr<engine::AudioClip>& clip) {
    mReferenceAudioClipBox.AddAudioClip(clip);
  }
  virtual std::shared_ptr<engine::AudioClip> GetAudioClipByIndex(int index) {
    return mReferenceAudioClipBox.GetAudioClipByIndex(index);
  }
  virtual void SetAudioClipByIndex(int index, const std::shared_ptr<engine::AudioClip>& clip) {
    mReferenceAudioClipBox.SetAudioClipByIndex(index, clip);
  }
  virtual std::string GetAudioClipName(int index) { return mReferenceAudioClipBox.GetAudioClipName(index); }
  // Reads the index straight from the box, while the setter below goes through the box's own
  // method.
  virtual int GetUseIndex() { return mReferenceAudioClipBox.useIndex; }
  virtual void SetUseIndex(int index) { mReferenceAudioClipBox.SetUseIndex(index); }
  virtual void RemoveByIndex(int index) { mReferenceAudioClipBox.RemoveByIndex(index); }
  virtual bool HasSetAudioClip() { return mReferenceAudioClipBox.HasSetAudioClip(); }
  virtual bool HasThisAudioClip(const std::string& name) {
    return mReferenceAudioClipBox.HasThisAudioClip(name);
  }
  virtual bool RefreshClipIfSame(const std::shared_ptr<engine::AudioClip>& clip) {
    return mReferenceAudioClipBox.RefreshClipIfSame(clip);
  }

  // The field names are the JSON keys, so renaming one stops documents already written from
  // filling that field.
  template <class V>
  void VisitFields(V& v) {
    QVSoundConfig::VisitFields(v);
    v("mReferenceAudioClipBox", mReferenceAudioClipBox);
  }
  // Here *this has the type SoundSfxContainer, and VisitFields is a template and cannot be
  // virtual. A derived class with fields of its own therefore needs its own VisitFields and its
  // own overrides of both JSON methods.
  void ReadJson(const engine::Json& document) override { engine::OverwriteFromJson(document, *this); }
  engine::Json WriteJson() const override { return engine::ToJson(*this); }
};

}  // namespace QVLibraryUnitySound
