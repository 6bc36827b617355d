/*
 * Keeps the 3D distances and loop settings of a sound container, with getters that check
 * mIsSound3D before using the stored values.
 */
#include "sound/qv_sound_config.h"

#include <algorithm>

namespace QVLibraryUnitySound {

void QVSoundConfig::Init(ContainerType type) {
  ContainerBase::Init(type);
  mSoundSourceConfig3D = SoundSourceConfig3D{};
  mLoopModeBox = LoopModeBox{};
}

float QVSoundConfig::GetMinDistance() const {
  return mSoundSourceConfig3D.mIsSound3D ? mSoundSourceConfig3D.mMinDistance
                                         : SoundSourceConfig3D::DEFAULTMIN;
}

// The floor applies on writing, for 2D containers too: the value is stored, but GetMinDistance
// answers DEFAULTMIN until mIsSound3D is set.
void QVSoundConfig::SetMinDistance(float distance) {
  mSoundSourceConfig3D.mMinDistance = std::max(distance, SoundSourceConfig3D::MINDISTANCE);
}

float QVSoundConfig::GetMaxDistance() const {
  return mSoundSourceConfig3D.mIsSound3D ? mSoundSourceConfig3D.mMaxDistance
                                         : SoundSourceConfig3D::DEFAULTMAX;
}

float QVSoundConfig::GetSpread() const {
  return mSoundSourceConfig3D.mIsSound3D ? mSoundSourceConfig3D.mSpread : 0.0f;
}

}  // namespace QVLibraryUnitySound
