#pragma once
// The audio source component: plays a clip from its scene object through the mixer (everything
// AudioPlayback offers). The filter components on the same object process its sound, in component
// order; several sources on one object share them.

#include "engine/audio/audio_playback.h"
#include "engine/core/behaviour.h"

namespace engine {

class AudioSource : public Behaviour, public AudioPlayback {
 public:
  // Joins the engine's current mixer (AudioSettings::Mixer). It plays only while enabled on an
  // active object.
  AudioSource();

  // Plays from the start whenever the source becomes enabled and active, when it has a clip.
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  template <class V>
  void VisitFields(V& v) {
    AudioPlayback::VisitFields(v);
    v("playOnAwake", playOnAwake_);
  }

 private:
  bool playOnAwake_ = true;
};

}  // namespace engine
