/*
 * Applies the sound-effect defaults first and the loop settings after them, so the endless loop
 * holds whatever the base set.
 */
#include "sound/bgm_container.h"

namespace QVLibraryUnitySound {

void BGMContainer::Init(ContainerType type) {
  SoundSfxContainer::Init(type);
  InitBGMLoop();
}

void BGMContainer::InitBGMLoop() {
  mLoopModeBox.mIsLoop = true;
  mLoopModeBox.mLoopsType = LoopsType::Inifinite;
}

}  // namespace QVLibraryUnitySound
