#pragma once
// The global listener volume: every mixer scales what it renders by it (1 at start).

namespace engine {

class AudioListener {
 public:
  static float volume();
  // Clamped to 0..1.
  static void SetVolume(float volume);
};

}  // namespace engine
