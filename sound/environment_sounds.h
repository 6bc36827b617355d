#pragma once
// The ambience of a scene, set by the scene's author: one ambience loop, or a day and a night one.
// It registers itself with the audio system when created, where the scene's ambience player finds it.

#include <string>

#include "engine/core/behaviour.h"

class EnvironmentSounds : public engine::Behaviour {
 public:
  // The scene has one ambience loop rather than day and night ambience.
  bool isNormalES = false;
  std::string environmentSoundEventName;
  std::string sunSoundEventName;
  std::string moonSoundEventName;

  // Takes the audio system's first free ambience slot; with both taken it changes nothing.
  void Awake() override;

  template <class V>
  void VisitFields(V& v) {
    v("isNormalES", isNormalES);
    v("environmentSoundEventName", environmentSoundEventName);
    v("sunSoundEventName", sunSoundEventName);
    v("moonSoundEventName", moonSoundEventName);
  }
};
