/*
 * Initialises the base, then replaces the clip box, so a repeated call drops earlier clips.
 */
#include "sound/sound_sfx_container.h"

namespace QVLibraryUnitySound {

void SoundSfxContainer::Init(ContainerType type) {
  QVSoundConfig::Init(type);
  mReferenceAudioClipBox = ReferenceAudioClipBox{};
  mReferenceAudioClipBox.Init();
}

}  // namespace QVLibraryUnitySound
