/*
 * Awake passes the event name and this component's transform to SoundManager::ExecuteEvent.
 */
#include "sound/qv_point_audio_script.h"

#include "sound/sound_manager.h"

namespace QVLibraryUnitySound {

void QVPointAudioScript::Awake() {
  if (!soundEventName.empty()) SoundManager::ExecuteEvent(soundEventName, transform());
}

}  // namespace QVLibraryUnitySound
