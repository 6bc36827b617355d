/*
 * Writes the clamped length back to the field, so a document saved after a read holds 0 in place
 * of -1.5.
 */
#include "sound/sound_empty_container.h"

namespace QVLibraryUnitySound {

float SoundEmptyContainer::GetClipLength() {
  if (mEmptyLength < 0.0f) mEmptyLength = 0.0f;
  return mEmptyLength;
}

}  // namespace QVLibraryUnitySound
