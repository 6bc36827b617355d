#include "tools/content_sounds.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/audio/wav_writer.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "sound/container_tree_element.h"
#include "sound/event_list_asset.h"
#include "sound/mixer_list_asset.h"
#include "sound/mixer_tree_element.h"
#include "sound/qv_sound_resources.h"
#include "sound/sound_event.h"
#include "sound/sound_sfx_container.h"
#include "sound/tree_asset.h"

namespace {

constexpr const char* kTag = "ContentSounds";
// A few milliseconds of rise so that no sound starts with a click.
constexpr float kAttackSeconds = 0.004f;

// Content paths below "content/": the packaged resources hold the sound library's folder.
std::string InResources(const std::string& path) { return "Resources/" + path; }
std::string ContainerFolder() { return std::string(ContentSounds::kSoundRoot) + "QVSound/Containers/"; }
std::string EventFolder() { return std::string(ContentSounds::kSoundRoot) + "QVSound/Events/"; }

// "Resources/Sound/Clips/Common_Drag_01.wav" -> "Common_Drag_01".
std::string SoundName(const ContentSounds::Sound& sound) {
  return std::filesystem::path(sound.contentPath).stem().string();
}

std::string Text(const engine::Json& json) { return json.dump(2) + "\n"; }

}  // namespace

const std::vector<ContentSounds::Sound>& ContentSounds::All() {
  static const std::vector<Sound> sounds = {
      // A soft pop as a toy is picked up: a short round tone gliding up.
      {"Resources/Sound/Clips/Common_Drag_01.wav", 0.12f, 0.45f, {520.0f, 880.0f, 0.035f, {0.25f}, 0.0f}},
      // A muffled thud as a toy lands: a low tone falling away, with a little noise for the knock.
      {"Resources/Sound/Clips/Common_FallIn_01.wav", 0.25f, 0.6f, {140.0f, 70.0f, 0.06f, {0.3f, 0.1f}, 0.15f}},
      // A gentle chime: a bell-like tone with bright partials that rings out.
      {"Resources/Sound/Clips/Common_Chime_01.wav", 0.8f, 0.35f, {1046.5f, 1046.5f, 0.25f, {0.0f, 0.35f, 0.0f, 0.15f}, 0.0f}},
  };
  return sounds;
}

std::vector<float> ContentSounds::Synthesise(const Sound& sound) {
  const int count = static_cast<int>(std::lround(sound.seconds * kSampleRate));
  std::vector<float> samples(static_cast<size_t>(count > 0 ? count : 0));
  const Tone& tone = sound.tone;
  const double dt = 1.0 / kSampleRate;
  double phase = 0.0;  // in cycles of the fundamental
  uint32_t noiseState = 0x2545F491u;
  double noiseLow = 0.0;
  float peak = 0.0f;
  for (int i = 0; i < count; ++i) {
    const double t = i * dt;
    const double along = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
    // The pitch glides exponentially, as the ear hears a steady slide.
    const double hz = tone.startHz * std::pow(tone.endHz / tone.startHz, along);
    phase += hz * dt;
    double value = std::sin(2.0 * std::numbers::pi * phase);
    for (size_t k = 0; k < tone.overtones.size(); ++k)
      value += tone.overtones[k] * std::sin(2.0 * std::numbers::pi * phase * static_cast<double>(k + 2));
    if (tone.noise > 0.0f) {
      // A fixed noise sequence (xorshift), smoothed into a soft rumble.
      noiseState ^= noiseState << 13;
      noiseState ^= noiseState >> 17;
      noiseState ^= noiseState << 5;
      const double white = static_cast<double>(noiseState) / 4294967295.0 * 2.0 - 1.0;
      noiseLow += (white - noiseLow) * 0.08;
      value += tone.noise * noiseLow * 4.0;
    }
    const double attack = t < kAttackSeconds ? t / kAttackSeconds : 1.0;
    // The last tenth fades to silence so that no sound ends with a click.
    const double tail = along > 0.9 ? (1.0 - along) / 0.1 : 1.0;
    const double envelope = attack * tail * std::exp(-t / tone.decaySeconds);
    samples[static_cast<size_t>(i)] = static_cast<float>(value * envelope);
    peak = std::max(peak, std::abs(samples[static_cast<size_t>(i)]));
  }
  if (peak > 0.0f)
    for (float& s : samples) s *= sound.volume / peak;
  return samples;
}

std::string ContentSounds::Encode(const Sound& sound) {
  return engine::WavWriter::Encode(Synthesise(sound), 1, kSampleRate);
}

std::vector<ContentSounds::Document> ContentSounds::Documents() {
  using namespace QVLibraryUnitySound;
  std::vector<Document> documents;
  QVSoundResources resources;
  resources.mTreeAsset = std::make_shared<TreeAsset>();
  auto& rows = resources.mTreeAsset->treeElements;
  auto root = std::make_shared<ContainerTreeElement>(TreeAsset::kRootName, 0, 1, ContainerType::Root);
  root->audioTreeType = AudioTreeType::Containers;
  rows.push_back(root);
  auto events = std::make_shared<EventListAsset>();
  events->Init();
  int id = 10;
  int eventId = 1;
  for (const Sound& sound : All()) {
    const std::string name = SoundName(sound);
    // The clip's path as the library's loader sees it: below the packaged resources.
    const std::string clipPath = sound.contentPath.substr(std::string("Resources/").size());
    SoundSfxContainer container;
    container.Init(ContainerType::SoundSFX);
    container.AddEmptyAudioClip();
    container.mReferenceAudioClipBox.clipInfoList.back().nameStr = name;
    container.mReferenceAudioClipBox.clipInfoList.back().audioClipFullPath = clipPath;
    documents.push_back({InResources(ContainerFolder() + name + ".asset"), Text(container.WriteJson())});
    auto element = std::make_shared<ContainerTreeElement>(name, 1, id, ContainerType::SoundSFX);
    element->audioTreeType = AudioTreeType::Containers;
    rows.push_back(element);

    SubSoundEvent play;
    play.executeSoundType = ExecuteSoundType::Play;
    play.referenceContainerBox.referenceID = id;
    play.referenceContainerBox.referenceName = name;
    play.referenceContainerBox.containerType = ContainerType::SoundSFX;
    SoundEvent event;
    event.elementList.push_back(std::make_shared<SubSoundEvent>(play));
    documents.push_back({InResources(EventFolder() + name + ".asset"), Text(event.WriteJson())});
    events->soundEventList.push_back(
        std::make_shared<EventElement>(nullptr, SoundEventType::SoundEvent, name, 0, eventId++));
    ++id;
  }
  auto mixers = std::make_shared<MixerListAsset>();
  mixers->mixerList.push_back(std::make_shared<MixerTreeElement>("Mixer", 0, 900, AudioMixerType::Root));
  mixers->mixerList.push_back(std::make_shared<MixerTreeElement>("Master", 1, 901, AudioMixerType::GroupMaster));
  mixers->mixerList.push_back(std::make_shared<MixerTreeElement>("BGM", 2, 902, AudioMixerType::Group));
  mixers->mixerList.push_back(std::make_shared<MixerTreeElement>("SFX", 2, 903, AudioMixerType::Group));
  resources.mMixerListAsset = mixers;
  resources.mEventListAsset = events;
  resources.soundAddID = id;
  documents.push_back({InResources(ContainerFolder() + "QVSoundResources.asset"), Text(resources.WriteJson())});
  return documents;
}

bool ContentSounds::WriteAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  auto write = [&](const std::string& contentPath, const std::string& bytes) {
    const std::filesystem::path file = contentFolder / contentPath;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (bytes.empty() || !engine::WriteFileAtomic(file, bytes)) {
      engine::Log::Error(engine::Tagged(kTag, "cannot write " + file.string()));
      ok = false;
    }
  };
  for (const Sound& sound : All()) write(sound.contentPath, Encode(sound));
  for (const Document& document : Documents()) write(document.contentPath, document.text);
  return ok;
}
