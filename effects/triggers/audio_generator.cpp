/*
 * Steps through one sound list per child. AudioCheck first waits for the toy to be ready, or gives
 * up, then makes the counters and calls PlayNext, which plays for the first active child and moves
 * that child's counter on. PlayNext dereferences childIndexes without a test, so it must run after
 * AudioCheck has filled it. With isSunMoon set, AudioCheck ends by sending a command, and the
 * handler registered in Awake plays the ambience for whichever of the Sun and Moon children is
 * active.
 */
#include "effects/triggers/audio_generator.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "sound/environment_sounds.h"
#include "sound/game_sound_manager.h"
#include "state/audio_system.h"
#include "state/game_commands.h"
#include "state/game_events.h"

namespace {
constexpr const char* kTag = "AudioGenerator";
}  // namespace

AudioSystem* AudioGenerator::audioSystem() const { return GetSystem<AudioSystem>(); }

void AudioGenerator::Awake() {
  if (isSunMoon)
    _environmentRegistration = RegisterEvent<EnvironmentSoundCheckEvent>(
        [this](const EnvironmentSoundCheckEvent& e) { EnvironmentSoundCheck(e); });
}

// The handler captures this, so it must not stay registered once the generator is gone.
void AudioGenerator::OnDestroy() { _environmentRegistration.UnRegister(); }

bool AudioGenerator::Loaded() const {
  const Sandbox::SandboxObject* obj = sandboxObject.Get();
  return obj && obj->isLoaded();
}

bool AudioGenerator::SoundAllowed() const {
  const AudioSystem* audio = audioSystem();
  return audio && audio->SceneLoadedCanPlaySound;
}

engine::Routine AudioGenerator::AudioCheck() {
  // Despite its name, dontCheckLoaded does wait for loading; what it leaves out is SoundAllowed.
  // It wins when playAfterLoaded is set too.
  if (dontCheckLoaded) {
    co_await engine::WaitUntil{[this] { return Loaded(); }};
  } else if (playAfterLoaded) {
    co_await engine::WaitUntil{[this] { return Loaded() && SoundAllowed(); }};
  } else if (!Loaded() || !SoundAllowed()) {
    // Without either flag a check that comes too early is dropped, not postponed, and the child's
    // position doesn't move.
    co_return;
  }
  if (!childIndexes) {
    childIndexes = std::vector<int>(childrenKeys.size(), 0);
    Sandbox::SandboxObject* obj = sandboxObject.Get();
    soundsTF = obj ? obj->transform()->Find("Sounds") : nullptr;
  }
  if (childrenKeys.empty()) co_return;
  PlayNext();
  // Sent even when PlayNext found nothing to play, but not when childrenKeys is empty.
  if (isSunMoon) SendCommand<EnvironmentSoundCheckCommand>();
}

void AudioGenerator::PlayNext() {
  engine::Transform* own = transform();
  int active = -1;
  for (int i = 0; i < own->ChildCount() && active < 0; ++i)
    if (own->GetChild(i)->gameObject()->ActiveSelf()) active = i;
  if (active < 0) return;
  const size_t c = static_cast<size_t>(active);
  // A look without a list of its own (or with an empty one) has nothing to play; the template is
  // wrong, and reading on would run past the lists.
  if (c >= childrenKeys.size() || childrenKeys[c].Count() == 0) {
    engine::Log::Error(kTag, gameObject()->Name() + " has no sounds for its child " +
                                 own->GetChild(active)->gameObject()->Name());
    return;
  }
  // The counters were sized at the first check, and childrenKeys may have grown since. The test
  // above proved c < childrenKeys.size(), so this resize makes c a valid index.
  if (c >= childIndexes->size()) childIndexes->resize(childrenKeys.size(), 0);
  int& k = (*childIndexes)[c];
  // A position left beyond a list that has become shorter starts over at 0.
  if (k < 0 || static_cast<size_t>(k) >= childrenKeys[c].Count()) k = 0;
  auto [key, action] = childrenKeys[c][static_cast<size_t>(k)];
  engine::Transform* parent = soundsTF.Get();
  if (!parent && sandboxObject) parent = sandboxObject->transform();
  SoundManager::PlaySound(key, parent);
  // k is still the position of the sound just played, as it moves on only at the end. With three
  // sounds, child 0 reports 0, 1, 2 and then 0 again; child 1 reports -1 each time.
  if (isMirror) SendCommand(MirrorBgmChangedCommand(c == 0 ? k : -1));
  curKey = key;
  if (action) action();
  engine::Log::Message("[PlaySound] Click " + curKey);
  if (++k >= static_cast<int>(childrenKeys[c].Count())) k = 0;
}

void AudioGenerator::EnvironmentSoundCheck(const EnvironmentSoundCheckEvent&) { PlaySunAndMoonSound(true); }

void AudioGenerator::PlaySunAndMoonSound(bool) {
  AudioSystem* audio = audioSystem();
  EnvironmentSounds* first = audio ? audio->environmentSounds.Get() : nullptr;
  // The first ambience decides for both: if it is missing or has isNormalES set, the second stays
  // silent too. PlayEnvironmentSound tests the opposite, so the two methods never both play for
  // the same first ambience.
  if (!first || first->isNormalES) return;
  EnvironmentSounds* second = audio->environmentSounds2.Get();
  engine::Transform* sun = transform()->Find("Sun");
  engine::Transform* moon = transform()->Find("Moon");
  auto play = [](EnvironmentSounds* es, const std::string& name, const char* fallback) {
    if (es) SoundManager::PlaySound(name.empty() ? fallback : name, es->transform());
  };
  // Sun is tested first and wins if both children are active.
  if (sun && sun->gameObject()->ActiveSelf()) {
    play(first, first->sunSoundEventName, "Common_Sun");
    if (second) play(second, second->sunSoundEventName, "Common_Sun");
  } else if (moon && moon->gameObject()->ActiveSelf()) {
    play(first, first->moonSoundEventName, "Common_Moon");
    if (second) play(second, second->moonSoundEventName, "Common_Moon");
  }
}

void AudioGenerator::PlayEnvironmentSound() {
  AudioSystem* audio = audioSystem();
  EnvironmentSounds* first = audio ? audio->environmentSounds.Get() : nullptr;
  if (first && first->isNormalES) SoundManager::PlaySound(first->environmentSoundEventName, first->transform());
}

void AudioGenerator::SetBgm1State(bool setState) {
  if (AudioSystem* audio = audioSystem()) audio->isBgm1Playing = setState;
}

void AudioGenerator::SetBgm2State(bool setState) {
  if (AudioSystem* audio = audioSystem()) audio->isBgm2Playing = setState;
}
