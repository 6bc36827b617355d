#pragma once
// A grouping container that plays one child at a time, picked at random or in order.

#include "sound/container_base.h"
#include "sound/sound_source_config_3d.h"

namespace QVLibraryUnitySound {

class RandomContainer : public ContainerBase {
 public:
  RandomMode mRandomMode = RandomMode::Order;
  PlayModeType mPlayModeType = PlayModeType::Step;
  LoopModeBox mLoopModeBox;
  int mCurPlayChildIndex = -1;  // run time: the last pick, shared by every player of the container

  using ContainerBase::Init;
  void Init(ContainerType type) override;

  LoopModeBox& GetLoopModeBox() { return mLoopModeBox; }
  int CurPlayChildIndex() const { return mCurPlayChildIndex; }
  RandomMode GetRandomMode() const { return mRandomMode; }
  PlayModeType GetPlayMode() const { return mPlayModeType; }
  bool GetIsLoop(int& loopsCount) const { return mLoopModeBox.GetIsLoop(loopsCount); }

  // Each pick is stored as the last pick and answered.
  int OrderIndex(int maxIndex);       // the next index, back to 0 after the end
  int RandomRepeat(int maxIndex);     // uniform in [0, maxIndex)
  int RandomNotRepeat(int maxIndex);  // uniform, never the last pick (0 for one child)

  template <class V>
  void VisitFields(V& v) {
    ContainerBase::VisitFields(v);
    v("mRandomMode", mRandomMode);
    v("mPlayModeType", mPlayModeType);
    v("mLoopModeBox", mLoopModeBox);
  }
  void ReadJson(const engine::Json& document) override { engine::OverwriteFromJson(document, *this); }
  engine::Json WriteJson() const override { return engine::ToJson(*this); }
};

}  // namespace QVLibraryUnitySound
