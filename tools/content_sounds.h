#pragma once
// The sounds of the game's own content, synthesised from plain tones: short, soft clips as 16-bit
// PCM mono WAV files. The list names each sound by its content path below "content/"; WriteAll
// writes them all, so that a changed sound is one run away from the files. The same code gives the
// same bytes on every run.

#include <filesystem>
#include <string>
#include <vector>

class ContentSounds {
 public:
  // The shape of a sound: a tone that glides from one pitch to another under a decaying envelope,
  // with overtones and a little fixed noise for body.
  struct Tone {
    float startHz = 440.0f;
    float endHz = 440.0f;
    float decaySeconds = 0.1f;             // the envelope falls to 1/e in this time
    std::vector<float> overtones;          // loudness of the 2nd, 3rd ... partials
    float noise = 0.0f;                    // loudness of the low-passed noise under the tone
  };
  struct Sound {
    std::string contentPath;  // "Resources/Sound/Clips/Common_Drag_01.wav"
    float seconds = 0.0f;
    float volume = 0.5f;      // peak loudness, 0..1
    Tone tone;
  };

  static constexpr int kSampleRate = 22050;

  static const std::vector<Sound>& All();
  // The mono samples of one sound, -1..1.
  static std::vector<float> Synthesise(const Sound& sound);
  // The WAV bytes of one sound.
  static std::string Encode(const Sound& sound);
  // Writes every sound below the content source folder; false (logged) when one cannot be written.
  static bool WriteAll(const std::filesystem::path& contentFolder);
};
