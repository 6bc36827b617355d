#include "sound/sequence_container.h"

namespace QVLibraryUnitySound {

void SequenceContainer::Init(ContainerType type) {
  ContainerBase::Init(type);
  mLoopModeBox = LoopModeBox{};
}

int SequenceContainer::OrderIndex(int childCount) {
  int next = mCurPlayChildIndex + 1 < childCount ? mCurPlayChildIndex + 1 : 0;
  mCurPlayChildIndex = next < 0 ? 0 : next;
  return mCurPlayChildIndex;
}

int SequenceContainer::ReverseIndex(int childCount) {
  int next = mCurPlayChildIndex - 1;
  if (next < 0) next = childCount - 1;
  if (next >= childCount) next = 0;
  mCurPlayChildIndex = next;
  return next;
}

}  // namespace QVLibraryUnitySound
