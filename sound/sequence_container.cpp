/*
 * Moves the stored child index one step per call, so asking for an index changes what the next
 * call returns.
 */
#include "sound/sequence_container.h"

namespace QVLibraryUnitySound {

void SequenceContainer::Init(ContainerType type) {
  ContainerBase::Init(type);
  mLoopModeBox = LoopModeBox{};
}

int SequenceContainer::OrderIndex(int childCount) {
  mCurPlayChildIndex = NextOrderIndex(mCurPlayChildIndex, childCount);
  return mCurPlayChildIndex;
}

int SequenceContainer::ReverseIndex(int childCount) {
  int next = mCurPlayChildIndex - 1;
  // With 3 children the picks run from -1 to 2, 1, 0 and 2 again.
  if (next < 0) next = childCount - 1;
  // Applies when children were removed since the last pick: index 5 with 3 children left gives 4,
  // then 0.
  if (next >= childCount) next = 0;
  mCurPlayChildIndex = next;
  return next;
}

}  // namespace QVLibraryUnitySound
