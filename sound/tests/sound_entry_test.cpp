/*
 * Exercises the sound library from its outer entry points down to the samples that the headless
 * mixer renders. Most tests describe leaves and events in the world, publish them as assets in the
 * loader, start the host and execute an event by name. Sounds begin on a later frame, so time has
 * to be moved on before a source, a live count or an output sample is checked. Publishing comes
 * before the first lookup, because events and containers are read back from the published assets.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/wav_writer.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "foundation/foundation_host.h"
#include "foundation/setting_reader.h"
#include "host_test_support.h"
#include "sound/folder_sound_asset_loader.h"
#include "sound/qv_point_audio_script.h"
#include "sound/runtime_utils.h"
#include "sound/sound_global_setting.h"

using namespace QVLibraryUnitySound;
using sound_test::ConstantClip;
using sound_test::HostTest;
using sound_test::MakeClip;

// Gives each sound a clip of one constant value, so a single output sample tells which sound is
// being heard.
class SoundEntryTest : public HostTest {
 protected:
  // A leaf of that name playing a constant clip, and an event of the same name playing it.
  void Playable(const std::string& name, float value,
                const std::function<void(ContainerBase&)>& configure = {}) {
    AddLeaf("", name, ConstantClip(name, 2.0f, value), configure);
    // The leaf has to exist by now: Sub finds the container by name to copy its id, and a missing
    // name is recorded as a test failure.
    Event(name, world->Sub(ExecuteSoundType::Play, name));
  }
  // Half a frame behind the audio clock lies inside audio that is already rendered; at the clock
  // itself there is no sample yet.
  float Now() const { return At(DspTime() - kFrame / 2); }
};

TEST_F(SoundEntryTest, TheLoadHookMakesTheHostBeforeTheFirstSceneAndItStaysAcrossScenes) {
  // Registering alone makes no host, as the null check before the first load shows; loading a
  // scene does.
  SoundEnterScript::RegisterRunOnLoad();
  bool hostInFirstScene = false;
  // The callback runs while the scene loads, so the flag records whether the host was already
  // there at that moment.
  engine::SceneManager::RegisterScene("Welcome", [&](engine::Scene) {
    hostInFirstScene = engine::GameObject::Find("QV_Audio_2D") && QVSoundScript::Instance();
  });
  engine::SceneManager::RegisterScene("Map", [](engine::Scene) {});
  EXPECT_EQ(QVSoundScript::Instance(), nullptr);
  engine::SceneManager::LoadScene("Welcome");
  EXPECT_TRUE(hostInFirstScene);
  QVSoundScript* host = QVSoundScript::Instance();
  ASSERT_TRUE(host);
  EXPECT_EQ(host->gameObject()->Name(), "QV_Audio_2D");
  EXPECT_TRUE(host->ContainerManager() && host->Pool() && host->DelayTasks());
  engine::SceneManager::LoadScene("Map");
  // After the scene change, the same pointer and a count of one show that the host neither went
  // with the old scene nor got a twin.
  Frame();
  EXPECT_EQ(QVSoundScript::Instance(), host);
  EXPECT_EQ(engine::Object::FindObjectsOfType<QVSoundScript>().size(), 1u);
}

TEST_F(SoundEntryTest, AnEmptyNameAnswersNoneAndAnUnknownNameIsReported) {
  world->Publish();
  StartHost();
  // Drops whatever starting the host logged, so the error count below belongs to the empty name
  // alone.
  log.Clear();
  EXPECT_FALSE(Execute(""));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_FALSE(Execute("Boing"));
  // The message says that the event Boing does not exist and asks to check the name.
  EXPECT_TRUE(log.Contains("不存在 Boing 这个事件,请检查是否写错了事件名"));
  EXPECT_EQ(SoundManager::GetAudioSourceByEventName("Boing"), nullptr);
}

TEST_F(SoundEntryTest, AnEventNamesTheSourceOfTheSoundItStartedWhileItPlays) {
  Playable("Music", 0.5f);
  // Known but never executed, so the lookup can be tried on a silent event as well as on an
  // unknown name.
  Playable("Other", 0.25f);
  world->Publish();
  StartHost();
  EXPECT_EQ(SoundManager::GetAudioSourceByEventName("Music"), nullptr) << "not started";
  ASSERT_TRUE(Execute("Music"));
  EXPECT_EQ(SoundManager::GetAudioSourceByEventName("Music"), nullptr) << "nothing plays before the next frame";
  Frames(3);
  engine::AudioSource* source = SoundManager::GetAudioSourceByEventName("Music");
  ASSERT_NE(source, nullptr);
  std::shared_ptr<AudioObject> object = AudioObjectOf("Music");
  ASSERT_TRUE(object);
  EXPECT_EQ(source, object->GetAudioSource());
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(SoundManager::GetAudioSourceByEventName("Other"), nullptr) << "an event that plays nothing now";
  EXPECT_EQ(SoundManager::GetAudioSourceByEventName(""), nullptr);
  EXPECT_EQ(SoundManager::GetAudioSourceByEventName("Boing"), nullptr) << "unknown";
  // The clip lasts 2 seconds, so another 2.5 seconds carry it past its end.
  RunFor(2.5);
  EXPECT_EQ(SoundManager::GetAudioSourceByEventName("Music"), nullptr) << "its sound has ended";
}

TEST_F(SoundEntryTest, AnEventFoundOnceIsTakenFromTheCacheWhileItExists) {
  Playable("Boing", 0.5f);
  world->Publish();
  StartHost();
  std::optional<ExecuteSoundEventReturnData> record = Execute("Boing");
  ASSERT_TRUE(record);
  EXPECT_GT(record->GetID("Boing"), 0);
  // Renamed in the list: a new search would miss it, the cache still has it.
  QVSoundResources::instance()->eventListAsset()->soundEventList.back()->m_Name = "Renamed";
  // No entry in the list is called Boing any more, so a record here has to come from the cache.
  EXPECT_TRUE(Execute("Boing"));

  // New sound data: the cached event is gone, and the name is looked up in the new lists.
  loader = std::make_shared<sound_test::MemorySoundAssetLoader>();
  // A new loader is empty: the settings text and the mixer group must be supplied again before the
  // library reads through it.
  loader->resources[SoundGlobalSettingName()] =
      R"({"rootPath": ")" + std::string(sound_test::kRootPath) + R"("})";
  loader->mixerGroups["Master"] = mixer.FindGroup("Master");
  SoundEnvironment::SetAssetLoader(loader);
  world = std::make_unique<sound_test::SoundWorld>(*loader);
  Playable("Other", 0.75f);  // takes the id the old event's container had
  Playable("Boing", 0.25f);
  // Also drops the loaded resources, so the next access reads the new loader's lists.
  world->Publish();
  RunFor(0.5);
  // The old 2 second clips are still sounding after half a second and would be mixed into the
  // sample checked below.
  script->StopAllSound();
  ASSERT_TRUE(Execute("Boing"));
  Frames(3);
  // 0.25 is the new Boing. An old event that still pointed at its former container id would play
  // Other and give 0.75.
  EXPECT_EQ(Now(), 0.25f);
}

TEST_F(SoundEntryTest, APointAudioScriptPlaysItsEventFromItsOwnPlaceWhenCreated) {
  Playable("Buzz", 0.5f,
           [](ContainerBase& c) { dynamic_cast<QVSoundConfig&>(c).mSoundSourceConfig3D.mIsSound3D = true; });
  world->Publish();
  StartHost();
  struct Case {
    const char* eventName;
    bool plays;
  };
  for (const Case& c : std::vector<Case>{{"", false}, {"Buzz", true}}) {
    engine::GameObject* hive = engine::GameObject::Create("Hive");
    // Kept inactive while the component is added, so that the event name is in place before
    // activation starts the script.
    hive->SetActive(false);
    hive->AddComponent<QVPointAudioScript>()->soundEventName = c.eventName;
    hive->SetActive(true);
    Frames(3);
    EXPECT_EQ(Live("Buzz"), c.plays ? 1u : 0u) << c.eventName;
    // A playing sound adds one child to the hive, which is how its position follows the object; an
    // empty name adds none.
    EXPECT_EQ(hive->transform()->ChildCount(), c.plays ? 1 : 0) << c.eventName;
  }
  EXPECT_EQ(Now(), 0.5f);
}

// The whole way: sound data and a WAV clip in a content folder, the global settings as a built-in
// resource, one call to the library entry, and the samples the headless mixer renders.
TEST_F(SoundEntryTest, AnEventGoesFromTheEntryToRenderedSamplesThroughAContentFolder) {
  constexpr double kHz = 440.0;
  // A sine differs from sample to sample, so a recording shifted by a frame would not match it,
  // whereas a constant clip would hide the shift.
  AddLeaf("", "Common_Bounce", MakeClip("Common_Bounce", 0.5f, [](int i) {
            return 0.5f * static_cast<float>(std::sin(2.0 * std::numbers::pi * kHz * i / 48000.0));
          }));
  Event("Common_Bounce", world->Sub(ExecuteSoundType::Play, "Common_Bounce"));
  world->Publish();
  std::filesystem::path content = engineHost.Root() / "content";
  // The files keep the relative paths used as keys in memory, which are the paths the folder
  // loader is later asked for.
  for (const auto& [path, text] : loader->assets) ASSERT_TRUE(engine::WriteFileAtomic(content / path, text));
  for (const auto& [path, clip] : loader->clips)
    ASSERT_TRUE(engine::WavWriter::Write(content / path, clip->Data(), clip->channels(), clip->frequency()));
  engineHost.WriteResource("SoundGlobalSetting.json", loader->resources[SoundGlobalSettingName()]);
  SoundEnvironment::SetAssetLoader(std::make_shared<FolderSoundAssetLoader>(content));
  SoundEnterScript::RegisterRunOnLoad();
  engine::SceneManager::RegisterScene("Welcome", [](engine::Scene) {});
  engine::SceneManager::LoadScene("Welcome");
  // The load hook made this host, not StartHost, so the fixture's pointer is set by hand.
  script = QVSoundScript::Instance();
  SoundManager::PreloadQVSoundResources();

  ASSERT_TRUE(SoundManager::ExecuteEvent("Common_Bounce"));
  // Longer than the clip, so the recording also holds the silence after its end.
  RunFor(1.0);
  // The reference is the clip read back from disk, so any rounding by the WAV format does not
  // count as a difference.
  std::shared_ptr<engine::AudioClip> decoded =
      engine::AudioClip::Load(content / sound_test::SoundWorld::ClipPath("Common_Bounce"));
  ASSERT_TRUE(decoded);
  const std::vector<float>& rec = output.Recording();
  size_t first = 0;
  while (first < rec.size() && rec[first] == 0.0f) ++first;
  // Guards the reads below: the recording must reach at least one sample past the end of the clip.
  ASSERT_LT(first + decoded->Data().size(), rec.size());
  // The sine starts at 0, so the first sounding sample is the clip's second.
  ASSERT_EQ(decoded->Data()[0], 0.0f);
  // If the first non-zero sample is at index 4801, the clip began at 4800 and its sample i is at
  // 4800 + i.
  size_t start = first - 1;
  // A step of 997 samples is about 9.14 periods of the sine, so the comparisons fall on different
  // phases.
  for (size_t i = 0; i < decoded->Data().size(); i += 997)
    ASSERT_FLOAT_EQ(rec[start + i], decoded->Data()[i]) << "frame " << i;
  EXPECT_EQ(rec[start + decoded->Data().size()], 0.0f);
  EXPECT_EQ(Live("Common_Bounce"), 0u);
}

TEST(FolderSoundAssetLoader, RefusesPathsThatLeaveItsFolder) {
  engine::LogCapture log;
  FolderSoundAssetLoader loader(std::filesystem::temp_directory_path());
  EXPECT_FALSE(loader.LoadAssetText("../etc/passwd"));
  // Joining an absolute path with std::filesystem would replace the root altogether, so it is
  // refused just like a path that climbs out.
  EXPECT_FALSE(loader.LoadAudioClip("/etc/passwd"));
  EXPECT_TRUE(log.Contains("leaves the content folder"));
}

TEST_F(SoundEntryTest, WithoutAProviderTheLanguageIsTheSettingsAssets) {
  SoundEnvironment::SetLanguageProvider(nullptr);
  std::string language;
  // The lambda refers to the local string, so assigning it in the loop changes the text that is
  // served.
  FoundationHost::SetTextResourceLoader([&](std::string_view name) -> std::optional<std::string> {
    if (name != "SettingAsset") return std::nullopt;
    return R"({"Language": )" + language + "}";
  });
  struct Case {
    const char* language;
    SoundSystemLanguage voice;
  };
  for (const Case& c : std::vector<Case>{{"14", SoundSystemLanguage::French},
                                         {"42", SoundSystemLanguage::English},  // Hindi has no voices
                                         {"41", SoundSystemLanguage::ChineseTraditional}}) {
    language = c.language;
    // The reader keeps settings it has parsed; without the release each case would see the
    // language of an earlier one.
    SettingReader::Release();
    EXPECT_EQ(RuntimeUtils::GetNowLanguage(), c.voice) << c.language;
  }
  // The fixture set the voice language to English; starting the host replaces it with the last
  // case's language.
  StartHost();
  EXPECT_EQ(SoundEnvironment::VoiceLanguage(), SoundSystemLanguage::ChineseTraditional);
  // The parsed settings and the lambda over a local string must not outlive this test.
  SettingReader::Release();
  FoundationHost::Reset();
}

TEST_F(SoundEntryTest, ResetPointsTheRootAtTheGamesAudioFolderAndTurnsTheLogOn) {
  engineHost.WriteResource("SettingAsset.json", R"({"GameName": "Mossfold"})");
  // Makes the next read take the file just written instead of settings parsed earlier.
  SettingReader::Release();
  engine::LogCapture capture;
  SoundGlobalSetting setting;
  // Differs from the expected result, so the check proves that Reset rebuilt the path from the
  // game name.
  setting.rootPath = "Elsewhere/";
  setting.Reset();
  EXPECT_EQ(setting.RootPath(), "Assets/Game/Mossfold/Audio/");
  EXPECT_TRUE(setting.audioLog);
  ASSERT_FALSE(capture.Entries().empty());
  EXPECT_EQ(capture.Entries().front().line, "reset");
  // Keeps the Mossfold settings from reaching later tests.
  SettingReader::Release();
}
