#pragma once
// The sounds of the game's own content, synthesised from plain tones: short, soft clips and quiet
// looping tunes as 16-bit PCM mono WAV files, and the sound library's documents that play them by
// name. The list names each sound by its content path below "content/"; WriteAll writes them all,
// so that a changed sound is one run away from the files. The same code gives the same bytes on
// every run.

#include <filesystem>
#include <string>
#include <utility>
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
  // One note of a tune, played in the sound's tone under an envelope of its own.
  struct Note {
    Note(int key, float beat, float beats, float loudness = 1.0f)
        : key(key), beat(beat), beats(beats), loudness(loudness) {}
    int key;         // the key as MIDI numbers it: 60 is middle C, 69 the A of 440 Hz
    float beat;      // where it starts, in beats from the start of the sound
    float beats;     // how long it lasts
    float loudness;  // against the other notes
  };
  // Effects play once; music loops, in the mixer's "BGM" group, and the event "BGM_Stop" ends it.
  enum class Kind { Effect, Music };
  struct Sound {
    // One tone over the whole sound.
    Sound(std::string contentPath, float seconds, float volume, Tone tone)
        : contentPath(std::move(contentPath)), seconds(seconds), volume(volume), tone(std::move(tone)) {}
    // A tune of notes in the tone's colour.
    Sound(std::string contentPath, float seconds, float volume, Tone tone, std::vector<Note> notes,
          float beatSeconds, Kind kind = Kind::Effect)
        : contentPath(std::move(contentPath)), seconds(seconds), volume(volume), tone(std::move(tone)),
          notes(std::move(notes)), beatSeconds(beatSeconds), kind(kind) {}
    std::string contentPath;  // "Resources/Sound/Clips/Common_Drag_01.wav"
    float seconds = 0.0f;
    float volume = 0.5f;      // peak loudness, 0..1
    // The colour of the sound; alone (without notes) one tone over the whole sound.
    Tone tone;
    // A tune: each note starts at the key's pitch and glides as the tone does (from startHz to endHz).
    std::vector<Note> notes;
    float beatSeconds = 0.5f;
    Kind kind = Kind::Effect;
  };

  // A file of the sound library's documents: its content path and its JSON text.
  struct Document {
    std::string contentPath;  // "Resources/Sound/QVSound/Events/Common_Drag_01.asset"
    std::string text;
  };

  static constexpr int kSampleRate = 22050;
  // Where the sound library finds its documents and clips below the packaged resources; the
  // resource "SoundGlobalSetting" names it as its "rootPath".
  static constexpr const char* kSoundRoot = "Sound/";
  // The event that fades out whatever music plays, and how long it takes.
  static constexpr const char* kStopMusicEvent = "BGM_Stop";
  static constexpr float kStopMusicFadeSeconds = 0.5f;

  static const std::vector<Sound>& All();
  // The mono samples of one sound, -1..1.
  static std::vector<float> Synthesise(const Sound& sound);
  // The WAV bytes of one sound.
  static std::string Encode(const Sound& sound);
  // The sound library's documents for these sounds: one container and one event of the same name
  // per sound (the name the game asks for, "Common_Drag_01"): a sound-effect container for an
  // effect, a looping music container under the mixer container "Music" for music; the event
  // "BGM_Stop" that fades out all music; and the root asset with the container tree, the mixer
  // groups and the event list.
  static std::vector<Document> Documents();
  // Writes every sound and document below the content source folder; false (logged) when one cannot be written.
  static bool WriteAll(const std::filesystem::path& contentFolder);
};
