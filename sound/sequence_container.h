#pragma once
// A grouping container that plays its children one after another, forwards or backwards.

#include "sound/container_base.h"
#include "sound/sound_source_config_3d.h"

namespace QVLibraryUnitySound {

class SequenceContainer : public ContainerBase {
 public:
  SequenceMode mSequenceMode = SequenceMode::Order;
  PlayModeType mPlayModeType = PlayModeType::Step;
  LoopModeBox mLoopModeBox;
  int mCurPlayChildIndex = -1;  // run time: the last pick, shared by every player of the container

  using ContainerBase::Init;
  void Init(ContainerType type) override;

  LoopModeBox& GetLoopModeBox() { return mLoopModeBox; }
  int CurPlayChildIndex() const { return mCurPlayChildIndex; }
  SequenceMode GetSequenceMode() const { return mSequenceMode; }
  PlayModeType GetPlayMode() const { return mPlayModeType; }
  bool GetIsLoop(int& loopsCount) const { return mLoopModeBox.GetIsLoop(loopsCount); }

  int OrderIndex(int childCount);  // the next index, back to 0 after the end
  int ReverseIndex(
      int childCount);  // the previous index, wrapping to the last; the first pick is the last child

  template <class V>
  void VisitFields(V& v) {
    ContainerBase::VisitFields(v);
    v("mSequenceMode", mSequenceMode);
    v("mPlayModeType", mPlayModeType);
    v("mLoopModeBox", mLoopModeBox);
  }
  void ReadJson(const engine::Json& document) override { engine::OverwriteFromJson(document, *this); }
  engine::Json WriteJson() const override { return engine::ToJson(*this); }
};

}  // namespace QVLibraryUnitySound
