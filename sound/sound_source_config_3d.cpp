/*
 * Keeps the 3D distances above their lower limits and counts the passes of a looping sound.
 */
#include "sound/sound_source_config_3d.h"

#include <algorithm>

#include "sound/sound_log.h"

namespace QVLibraryUnitySound {

void SoundSourceConfig3D::SetMinDistance(float distance) { mMinDistance = std::max(distance, MINDISTANCE); }

void SoundSourceConfig3D::SetMaxDistance(float distance) {
  mMaxDistance = std::max(distance, MINDISTANCE + MINOFFSET);
  if (mMinDistance > mMaxDistance)
    SoundLog::LogWarning("设置音效3d属性时,最大距离的值必须大于最小距离", LogTag::SystemLog);
}

bool LoopModeBox::GetIsLoop(int& loopsCount) const {
  if (!mIsLoop) return false;
  ++loopsCount;
  if (mLoopsType == LoopsType::Inifinite) return true;
  // The pass is already counted: with mLoopsCount 3 the counter reads 1, 2, 3 and the answers are
  // true, true, false.
  return loopsCount < mLoopsCount;
}

}  // namespace QVLibraryUnitySound
