/*
 * Copies a container's minimum and maximum distance into an authoring component at each InitFunc
 * call; a null container leaves the radii unchanged.
 */
#include "sound/audio_range_inspector.h"

#include "sound/qv_sound_config.h"

namespace QVLibraryUnitySound {

void AudioRangeInspector::InitFunc(const std::shared_ptr<QVSoundConfig>& container) {
  soundContainer = container;
  if (!container) return;
  minRadius = container->GetMinDistance();
  maxRadius = container->GetMaxDistance();
}

}  // namespace QVLibraryUnitySound
