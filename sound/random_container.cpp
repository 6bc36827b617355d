/*
 * Picks a child index in order or at random and stores it in the container, where the next pick
 * starts from it.
 */
#include "sound/random_container.h"

#include "sound/sound_environment.h"

namespace QVLibraryUnitySound {

void RandomContainer::Init(ContainerType type) {
  ContainerBase::Init(type);
  // Differs from the member's own default, which is Order.
  mRandomMode = RandomMode::DisableRepeats;
  mPlayModeType = PlayModeType::Step;
  mLoopModeBox = LoopModeBox{};
}

int RandomContainer::OrderIndex(int maxIndex) {
  mCurPlayChildIndex = NextOrderIndex(mCurPlayChildIndex, maxIndex);
  return mCurPlayChildIndex;
}

int RandomContainer::RandomRepeat(int maxIndex) {
  mCurPlayChildIndex = SoundEnvironment::Random().Range(0, maxIndex);
  return mCurPlayChildIndex;
}

int RandomContainer::RandomNotRepeat(int maxIndex) {
  if (maxIndex <= 1) {
    mCurPlayChildIndex = 0;
    return 0;
  }
  // Draws again until the index changes: with three children and last pick 1, the answer is 0 or
  // 2.
  int pick = mCurPlayChildIndex;
  while (pick == mCurPlayChildIndex) pick = SoundEnvironment::Random().Range(0, maxIndex);
  mCurPlayChildIndex = pick;
  return pick;
}

}  // namespace QVLibraryUnitySound
