/*
 * Each mirror report rewrites soundEventName on the PlaySkeletonAnimationOnce found in Start,
 * which reads it at its next play. Index 0 selects one name, and any other, -1 included, the
 * second.
 */
#include "effects/triggers/piano_custom_audio.h"

#include "effects/triggers/play_skeleton_animation_once.h"
#include "state/game_events.h"

void PianoCustomAudio::Awake() {
  _mirrorRegistration =
      RegisterEvent<MirrorBgmChangedEvent>([this](const MirrorBgmChangedEvent& e) { OnMirrorBgmChanged(e); });
}

void PianoCustomAudio::Start() { pianoPlaySkeletonAnim = gameObject()->GetComponent<PlaySkeletonAnimationOnce>(); }

void PianoCustomAudio::OnDestroy() { _mirrorRegistration.UnRegister(); }

void PianoCustomAudio::OnMirrorBgmChanged(const MirrorBgmChangedEvent& evt) {
  if (PlaySkeletonAnimationOnce* piano = pianoPlaySkeletonAnim.Get())
    piano->soundEventName = evt.musicIndex == 0 ? "P006PetRoom_knock_piano02" : "P006PetRoom_knock_piano";
}
