/*
 * Checks loading by name through Resources: raw text and bytes, settings objects read from JSON,
 * and object templates. Each test writes its files through its own TestHost before loading them,
 * and the loaded type decides how a file is read. Ref handles show when an asset has gone, and a
 * LogCapture shows which failures are reported.
 */
#include "engine/core/resources.h"

#include <gtest/gtest.h>

#include "engine/core/behaviour.h"
#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/testing/test_host.h"

using engine::GameObject;
using engine::Ref;
using engine::Resources;
using engine::TextAsset;
using engine::testing::TestHost;

namespace {

struct SoundSettings : engine::ScriptableObject {
  float volume = 1.0f;
  std::string bank = "main";
  std::vector<std::string> voices = {"english"};
  template <class V>
  void VisitFields(V& v) {
    // The names passed here are the keys looked up in the settings file; a key the file leaves out
    // keeps the initial value above.
    v("volume", volume);
    v("bank", bank);
    v("voices", voices);
  }
};

class Spinner : public engine::Behaviour {
 public:
  float speed = 1.0f;
  template <class V>
  void VisitFields(V& v) {
    v("speed", speed);
  }
};

}  // namespace

TEST(Resources, TextAssetsByNameWithoutTheirEnding) {
  TestHost host;
  host.WriteResource("words.txt", "title=Hello|||你好\n");
  // The length is given because the data begins with a zero byte; without it the string would be
  // built empty.
  host.WriteResource("Data/table.bytes", std::string("\x00\x01\x02", 3));
  TextAsset* words = Resources::Load<TextAsset>("words");
  ASSERT_NE(words, nullptr);
  EXPECT_EQ(words->Text(), "title=Hello|||你好\n");
  EXPECT_EQ(words->Name(), "words");
  EXPECT_EQ(Resources::Load<TextAsset>("words"), words) << "cached";
  EXPECT_EQ(Resources::Load<TextAsset>("Data/table")->Bytes().size(), 3u);
  EXPECT_NE(Resources::LoadText("words.txt"), nullptr) << "the exact file name works too";
  EXPECT_EQ(Resources::Load<TextAsset>("missing"), nullptr);

  // The Ref turns false when the asset is unloaded, while the raw pointer would still look set, so
  // words is not used after the unload.
  Ref<TextAsset> ref = words;
  Resources::UnloadAsset(words);
  EXPECT_FALSE(ref);
  // The file is rewritten only after the unload, as a cached asset would be returned without
  // reading it again.
  host.WriteResource("words.txt", "changed");
  EXPECT_EQ(Resources::Load<TextAsset>("words")->Text(), "changed") << "read again after the unload";
}

TEST(Resources, SettingsAssetsOverrideTheirDefaultsFieldByField) {
  TestHost host;
  host.WriteResource("SoundGlobalSetting.json", R"({"volume": 0.5, "voices": ["chinese", "english"]})");
  auto* settings = Resources::Load<SoundSettings>("SoundGlobalSetting");
  ASSERT_NE(settings, nullptr);
  EXPECT_FLOAT_EQ(settings->volume, 0.5f);
  EXPECT_EQ(settings->bank, "main");
  // A list in the file replaces the default list as a whole: the result has two entries, not the
  // default "english" plus two more.
  EXPECT_EQ(settings->voices, (std::vector<std::string>{"chinese", "english"}));
  EXPECT_EQ(Resources::Load<SoundSettings>("Missing"), nullptr);

  host.WriteResource("Broken.json", "{not json");
  engine::LogCapture capture;
  // Damaged JSON gives null and a log line, not an object left with its defaults.
  EXPECT_EQ(Resources::Load<SoundSettings>("Broken"), nullptr);
  EXPECT_TRUE(capture.Contains("damaged"));

  auto* fresh = engine::ScriptableObject::CreateInstance<SoundSettings>();
  Ref<SoundSettings> ref = fresh;
  engine::Object::DestroyImmediate(fresh);
  EXPECT_FALSE(ref);
}

TEST(Resources, TemplatesAndUnsafeNames) {
  TestHost host;
  engine::ComponentRegistry::Register<Spinner>("Spinner");
  host.WriteResource("Prefabs/Top.json",
                     R"({"name": "Top", "components": [{"type": "Spinner", "fields": {"speed": 3}}]})");
  GameObject* top = Resources::Load<GameObject>("Prefabs/Top");
  ASSERT_NE(top, nullptr);
  EXPECT_TRUE(top->IsTemplate());
  GameObject* copy = engine::Object::Instantiate(top);
  // The value 3 from the file reaches the copy through VisitFields, in place of the default 1.
  EXPECT_FLOAT_EQ(copy->GetComponent<Spinner>()->speed, 3.0f);

  engine::LogCapture capture;
  // A step to the parent, an absolute path, an empty path segment and an empty name are each
  // refused with null and one error, which makes the count of 4 below.
  for (const char* name : {"../secret", "/etc/passwd", "a//b", ""}) {
    EXPECT_EQ(Resources::Load<TextAsset>(name), nullptr) << name;
  }
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 4);
}
