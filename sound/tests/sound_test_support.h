#pragma once
// Test support for the sound library: an in-memory asset loader, a scripted random source, and a
// builder that publishes a container tree, its containers and events as JSON assets in the sound
// folder layout, the way the content tools would.

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_settings.h"
#include "engine/audio/headless_audio_output.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/testing/test_host.h"
#include "sound/container_base.h"
#include "sound/container_tree_element.h"
#include "sound/qv_sound_resources.h"
#include "sound/sound_environment.h"
#include "sound/sound_event.h"
#include "sound/sound_file_util.h"
#include "sound/sound_log.h"
#include "sound/sound_sfx_container.h"
#include "sound/sound_voice_container.h"

namespace sound_test {

using namespace QVLibraryUnitySound;

// A silent clip of that length, at a low rate: only its length matters.
inline std::shared_ptr<engine::AudioClip> SilentClip(std::string name, float seconds, int rate = 1000) {
  return engine::AudioClip::Create(std::move(name), static_cast<int>(std::lround(seconds * rate)), 1, rate);
}

inline std::shared_ptr<engine::AudioMixerGroup> MixerGroup(std::string name) {
  return std::make_shared<engine::AudioMixerGroup>(std::move(name), nullptr);
}

class MemorySoundAssetLoader : public ISoundAssetLoader {
 public:
  std::optional<std::string> LoadAssetText(const std::string& path) override {
    ++assetLoads[path];
    auto it = assets.find(path);
    if (it == assets.end()) return std::nullopt;
    return it->second;
  }
  std::optional<std::string> LoadResourceText(const std::string& name) override {
    auto it = resources.find(name);
    if (it == resources.end()) return std::nullopt;
    return it->second;
  }
  std::shared_ptr<engine::AudioClip> LoadAudioClip(const std::string& path) override {
    auto it = clips.find(path);
    return it == clips.end() ? nullptr : it->second;
  }
  std::shared_ptr<engine::AudioMixerGroup> LoadMixerGroup(const std::string& mixerPath,
                                                          const std::string& group) override {
    mixerRequests.push_back(mixerPath + "#" + group);
    auto it = mixerGroups.find(group);
    return it == mixerGroups.end() ? nullptr : it->second;
  }

  std::map<std::string, std::string> assets;
  std::map<std::string, std::string> resources;
  std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
  std::map<std::string, std::shared_ptr<engine::AudioMixerGroup>> mixerGroups;
  std::map<std::string, int> assetLoads;
  std::vector<std::string> mixerRequests;
};

// Answers queued values first, then draws from the engine's random source (seeded by the test host).
class ScriptedRandom : public IRandomSource {
 public:
  int Range(int minInclusive, int maxExclusive) override {
    if (!ints.empty()) {
      int v = ints.front();
      ints.pop_front();
      return v;
    }
    return fallback_.Range(minInclusive, maxExclusive);
  }
  float Range(float minInclusive, float maxInclusive) override {
    if (!floats.empty()) {
      float v = floats.front();
      floats.pop_front();
      return v;
    }
    return fallback_.Range(minInclusive, maxInclusive);
  }

  std::deque<int> ints;
  std::deque<float> floats;

 private:
  EngineRandomSource fallback_;
};

inline const char* kRootPath = "Assets/Game/Mossfold/Audio/";

// Installs fresh services for every test: an engine test host (fake clock, folders and preferences
// of the test's own), a mono headless mixer as the engine's audio clock, the loader (with the
// global settings resource), a scripted random source, English as the game's language and the
// library log on.
class SoundTest : public ::testing::Test {
 protected:
  static constexpr int kRate = 48000;

  void SetUp() override {
    folder = engineHost.Paths().persistentDataPath;
    output.Open(mixer);
    engine::AudioSettings::SetMixer(&mixer);
    loader = std::make_shared<MemorySoundAssetLoader>();
    loader->resources[SoundGlobalSettingName()] = R"({"rootPath": ")" + std::string(kRootPath) + R"("})";
    SoundEnvironment::SetAssetLoader(loader);
    random = std::make_shared<ScriptedRandom>();
    SoundEnvironment::SetRandom(random);
    SoundEnvironment::SetLanguageProvider([] { return std::string("English"); });
    SoundEnvironment::SetVoiceLanguage(SoundSystemLanguage::English);
    SoundLog::SetEnabled(true);
  }

  void TearDown() override {
    SoundLog::SetEnabled(false);
    SoundEnvironment::SetAssetLoader(nullptr);
    SoundEnvironment::SetRandom(nullptr);
    SoundEnvironment::SetLanguageProvider(nullptr);
    engine::AudioSettings::SetMixer(nullptr);
    output.Close();
  }

  static std::string SoundGlobalSettingName() { return "SoundGlobalSetting"; }

  // Moves the audio clock by rendering the mixer.
  void AdvanceAudio(double seconds) { output.Render(static_cast<int>(std::lround(seconds * kRate))); }
  static double DspTime() { return engine::AudioSettings::dspTime(); }

  // Declared before the host, so that the scene's audio sources go first.
  engine::AudioMixer mixer{kRate, 1};
  engine::HeadlessAudioOutput output;
  engine::testing::TestHost engineHost;
  engine::FakeClock& clock = engineHost.Clock();
  std::filesystem::path folder;
  engine::LogCapture log;
  std::shared_ptr<MemorySoundAssetLoader> loader;
  std::shared_ptr<ScriptedRandom> random;
};

// Builds a container tree, its container assets and events, and publishes them as JSON documents
// in the sound folder layout. Elements are then read back through the root asset.
class SoundWorld {
 public:
  explicit SoundWorld(MemorySoundAssetLoader& loader) : loader_(loader) {
    nodes_.push_back({-1, TreeAsset::kRootName, ContainerType::Root, nullptr, 1});
  }

  // Adds a container under the named parent ("" for the tree root); answers its id.
  int Add(const std::string& parent, const std::string& name, ContainerType type,
          const std::function<void(ContainerBase&)>& configure = {}) {
    std::shared_ptr<ContainerBase> container = ContainerBase::Create(type);
    container->Init(type);
    if (configure) configure(*container);
    int parentIndex = parent.empty() ? 0 : IndexOf(parent);
    int id = nextId_++;
    nodes_.push_back({parentIndex, name, type, container, id});
    return id;
  }

  // A sound-effect leaf whose one clip (of the given length) is in use.
  int AddSfx(const std::string& parent, const std::string& name, float clipLength = 1.0f,
             const std::function<void(ContainerBase&)>& configure = {},
             ContainerType type = ContainerType::SoundSFX) {
    std::string clipPath = ClipPath(name);
    loader_.clips[clipPath] = SilentClip(name, clipLength);
    return Add(parent, name, type, [&](ContainerBase& c) {
      ReferenceAudioClipBox* box = nullptr;
      if (auto* voice = dynamic_cast<SoundVoiceContainer*>(&c)) {
        voice->mReferenceMultiAudioClipBox.AddEmptyAudioClip(SoundSystemLanguage::English);
        box = voice->mReferenceMultiAudioClipBox.GetReferenceAudioClipBoxByLanguage(
            SoundSystemLanguage::English);
      } else {
        auto& sfx = dynamic_cast<SoundSfxContainer&>(c);
        sfx.AddEmptyAudioClip();
        box = &sfx.mReferenceAudioClipBox;
      }
      box->clipInfoList.back().nameStr = name;
      box->clipInfoList.back().audioClipFullPath = clipPath;
      if (configure) configure(c);
    });
  }

  // The content path of the clip of a leaf added with AddSfx.
  static std::string ClipPath(const std::string& leaf) {
    return std::string(kRootPath) + "Clips/" + leaf + ".wav";
  }

  void AddEvent(const std::string& name, const std::vector<SubSoundEvent>& subEvents) {
    SoundEvent event;
    for (const SubSoundEvent& sub : subEvents)
      event.elementList.push_back(std::make_shared<SubSoundEvent>(sub));
    loader_.assets[SoundFileUtil::GetEventFolder() + name + ".asset"] = event.WriteJson().dump();
    events_.push_back(name);
  }

  // A sub-event on a container of this world.
  SubSoundEvent Sub(ExecuteSoundType type, const std::string& container, float delay = 0.0f) const {
    SubSoundEvent sub;
    sub.executeSoundType = type;
    if (!container.empty()) {
      const Node& node = nodes_[static_cast<size_t>(IndexOf(container))];
      sub.referenceContainerBox.referenceID = node.id;
      sub.referenceContainerBox.referenceName = node.name;
      sub.referenceContainerBox.containerType = node.type;
    }
    sub.mSubEventDelay = delay;
    return sub;
  }

  int Id(const std::string& name) const { return nodes_[static_cast<size_t>(IndexOf(name))].id; }

  // Writes the containers and the root asset (tree, mixer list "Master", "BGM", "SFX", event list).
  void Publish() {
    QVSoundResources resources;
    resources.mTreeAsset = std::make_shared<TreeAsset>();
    AppendRows(0, 0, resources.mTreeAsset->treeElements);
    auto mixers = std::make_shared<MixerListAsset>();
    mixers->mixerList.push_back(std::make_shared<MixerTreeElement>("Mixer", 0, 900, AudioMixerType::Root));
    mixers->mixerList.push_back(
        std::make_shared<MixerTreeElement>("Master", 1, 901, AudioMixerType::GroupMaster));
    mixers->mixerList.push_back(std::make_shared<MixerTreeElement>("BGM", 2, 902, AudioMixerType::Group));
    mixers->mixerList.push_back(std::make_shared<MixerTreeElement>("SFX", 2, 903, AudioMixerType::Group));
    resources.mMixerListAsset = mixers;
    auto events = std::make_shared<EventListAsset>();
    events->Init();
    int eventId = 1;
    for (const std::string& name : events_)
      events->soundEventList.push_back(
          std::make_shared<EventElement>(nullptr, SoundEventType::SoundEvent, name, 0, eventId++));
    resources.mEventListAsset = events;
    resources.soundAddID = nextId_;
    loader_.assets[SoundFileUtil::QVSoundResourecesPath()] = resources.WriteJson().dump();
    QVSoundResources::ResetInstance();
  }

  static std::shared_ptr<ContainerTreeElement> Element(const std::string& name) {
    std::shared_ptr<QVSoundResources> resources = QVSoundResources::instance();
    if (!resources) return nullptr;
    std::shared_ptr<TreeAsset> tree = resources->treeAsset();
    return tree ? tree->GetContainerTreeElementByName(name) : nullptr;
  }

 private:
  struct Node {
    int parent;
    std::string name;
    ContainerType type;
    std::shared_ptr<ContainerBase> container;
    int id;
  };

  int IndexOf(const std::string& name) const {
    for (size_t i = 0; i < nodes_.size(); ++i)
      if (nodes_[i].name == name) return static_cast<int>(i);
    ADD_FAILURE() << "no container " << name;
    return 0;
  }

  void AppendRows(int index, int depth, std::vector<SerializedShared<ContainerTreeElement>>& rows) {
    const Node& node = nodes_[static_cast<size_t>(index)];
    auto element = std::make_shared<ContainerTreeElement>(node.name, depth, node.id, node.type);
    element->audioTreeType = AudioTreeType::Containers;
    rows.push_back(element);
    if (node.container)
      loader_.assets[SoundFileUtil::GetContainerFolder() + node.name + ".asset"] =
          node.container->WriteJson().dump();
    for (size_t i = 0; i < nodes_.size(); ++i)
      if (nodes_[i].parent == index) AppendRows(static_cast<int>(i), depth + 1, rows);
  }

  MemorySoundAssetLoader& loader_;
  std::vector<Node> nodes_;
  std::vector<std::string> events_;
  int nextId_ = 10;
};

}  // namespace sound_test
