/*
 * Setters write to the stored records whether the container is 2D or 3D, while the distance
 * getters answer from them just for 3D sounds. ReadJson and WriteJson hand the object to the
 * engine's JSON helpers, and VisitFields names the fields, base class first.
 */
#pragma once
// The base of the sound-bearing containers: adds the 3D record and the loop settings.

#include "sound/container_base.h"
#include "sound/sound_source_config_3d.h"

namespace QVLibraryUnitySound {

class ICanGetSoundSourceConfig3D {
 public:
  virtual ~ICanGetSoundSourceConfig3D() = default;
};
class ICanGetLoopModeBox {
 public:
  virtual ~ICanGetLoopModeBox() = default;
};

class QVSoundConfig : public ContainerBase, public ICanGetSoundSourceConfig3D, public ICanGetLoopModeBox {
 public:
  SoundSourceConfig3D mSoundSourceConfig3D;
  LoopModeBox mLoopModeBox;

  using ContainerBase::Init;
  void Init(ContainerType type) override;

  // A 2D container answers the defaults, whatever its stored 3D values.
  virtual float GetMinDistance() const;
  virtual void SetMinDistance(float distance);
  virtual float GetMaxDistance() const;
  virtual bool GetIs3DSound() const { return mSoundSourceConfig3D.mIsSound3D; }
  virtual void SetMaxDistance(float distance) { mSoundSourceConfig3D.SetMaxDistance(distance); }
  virtual bool GetIsLoop(int& loopsCount) { return mLoopModeBox.GetIsLoop(loopsCount); }
  float GetSpread() const;
  bool IsLoop() const { return mLoopModeBox.mIsLoop; }

  // A member template cannot be virtual, so a derived class that adds fields needs its own
  // VisitFields, ReadJson and WriteJson; the ones here pass the object as a QVSoundConfig.
  template <class V>
  void VisitFields(V& v) {
    ContainerBase::VisitFields(v);
    v("mSoundSourceConfig3D", mSoundSourceConfig3D);
    v("mLoopModeBox", mLoopModeBox);
  }
  void ReadJson(const engine::Json& document) override { engine::OverwriteFromJson(document, *this); }
  engine::Json WriteJson() const override { return engine::ToJson(*this); }
};

}  // namespace QVLibraryUnitySound
