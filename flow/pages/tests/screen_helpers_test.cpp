/*
 * Drives the scale keeper, the language switcher and the loading curtain's note and asset code on
 * small object trees built in memory, without opening a page. A test sets its inputs, lets
 * activation, a host step or a direct call run the code, then reads back the resulting objects,
 * log or recorded calls. The sound gate, the table source and the setting asset are process-wide,
 * so the tests that install them take them out again at the end.
 */
#include <gtest/gtest.h>

#include "config/init_config_tables.h"
#include "config/loading_template.h"
#include "config/memory_table_byte_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/testing/test_host.h"
#include "flow/pages/references_loading_curtain.h"
#include "flow/pages/scale_adapt.h"
#include "flow/pages/switch_object_by_language.h"
#include "foundation/setting_reader.h"
#include "sound/sound_gate.h"

namespace flow_test {
namespace {

using engine::Vector3;

TEST(ScaleAdapt, KeepsSizeAndOffsetWhileTheParentIsScaled) {
  engine::testing::TestHost host;
  engine::GameObject* parent = engine::GameObject::Create("Board");
  engine::GameObject* child = engine::GameObject::Create("Badge", parent->transform());
  child->SetActive(false);
  // The child is inactive while its fields are set, so the component first becomes active with the
  // flag and offset already in place. The expectation after SetActive runs before a host step, so
  // the offset must be applied on activation.
  auto* adapt = child->AddComponent<ScaleAdapt>();
  adapt->scaleAdapt = true;
  adapt->initLocalPosition = Vector3(10, 4, 3);
  child->SetActive(true);
  EXPECT_EQ(child->transform()->LocalPosition(), Vector3(10, 4, 3)) << "placed at creation";

  // x and y are divided by the parent's scale: scale 1/2 = 0.5 and 1/0.5 = 2, offset 10/2 = 5 and
  // 4/0.5 = 8. The parent's z of 7 plays no part: the child's z scale is 0 and its z offset stays
  // 3.
  parent->transform()->SetLocalScale(Vector3(2, 0.5f, 7));
  host.Step();
  EXPECT_EQ(child->transform()->LocalScale(), Vector3(0.5f, 2, 0));
  EXPECT_EQ(child->transform()->LocalPosition(), Vector3(5, 8, 3));

  engine::LogCapture log;
  // Only x is zero here, yet y must stay at 2 as well, so the whole update is skipped rather than
  // done per axis. One step gives exactly one error.
  parent->transform()->SetLocalScale(Vector3(0, 1, 1));
  host.Step();
  EXPECT_EQ(child->transform()->LocalScale(), Vector3(0.5f, 2, 0)) << "a zero scale leaves it as it was";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

  // An active component would give 1/4 = 0.25 for this parent, so the old scale shows that the
  // flag is read on every step.
  adapt->scaleAdapt = false;
  parent->transform()->SetLocalScale(Vector3(4, 4, 1));
  host.Step();
  EXPECT_EQ(child->transform()->LocalScale(), Vector3(0.5f, 2, 0));
}

// Supplies the setting object that holds the language. The resource has to be written before the
// first ScriptableObject() call loads it, and TearDown releases it so that one test's language
// does not reach the next.
class LanguageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.WriteResource("SettingAsset.json", "{}");
    ASSERT_NE(SettingReader::ScriptableObject(), nullptr);
  }
  void TearDown() override { SettingReader::Release(); }
  static void SetLanguage(engine::SystemLanguage language) { SettingReader::ScriptableObject()->Language = language; }

  engine::testing::TestHost host;
};

TEST_F(LanguageTest, ShowsTheChildWhoseNameEndsWithTheLanguagesSuffix) {
  struct Case {
    engine::SystemLanguage language;
    const char* name;
    std::vector<bool> active;  // Text@cn, Text@en, Logo@cn@en, Logo@en@cn, Plain
    const char* target;
  };
  // The last suffix decides: Logo@cn@en counts as English and Logo@en@cn as Chinese. French has no
  // children of its own and falls back to the English ones, and Plain is hidden in each case.
  const Case cases[] = {
      {engine::SystemLanguage::Chinese, "chinese", {true, false, false, true, false}, "Text@cn"},
      {engine::SystemLanguage::English, "english", {false, true, true, false, false}, "Text@en"},
      {engine::SystemLanguage::French, "french", {false, true, true, false, false}, "Text@en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetLanguage(c.language);
    EXPECT_EQ(SwitchObjectByLanguage::GetLanguage(), c.name);
    engine::GameObject* root = engine::GameObject::Create("HintText");
    // The root stays inactive until its children and the component exist, because the switch
    // happens on activation and must find all five.
    root->SetActive(false);
    std::vector<engine::GameObject*> children;
    for (const char* name : {"Text@cn", "Text@en", "Logo@cn@en", "Logo@en@cn", "Plain"})
      children.push_back(engine::GameObject::Create(name, root->transform()));
    auto* switcher = root->AddComponent<SwitchObjectByLanguage>();
    root->SetActive(true);
    for (size_t i = 0; i < children.size(); ++i) EXPECT_EQ(children[i]->ActiveSelf(), c.active[i]) << i;
    // The lookup takes the name without its suffix, so "Text" gives Text@cn or Text@en, and an
    // unknown name gives null.
    ASSERT_NE(switcher->GetTargetLanguageObject("Text"), nullptr);
    EXPECT_EQ(switcher->GetTargetLanguageObject("Text")->gameObject()->Name(), c.target);
    EXPECT_EQ(switcher->GetTargetLanguageObject("Missing"), nullptr);
  }
}

// Notes the event name and the loading flag of a request and returns no event data, so nothing has
// to be audible.
class RecordingGate : public SoundGate {
 public:
  std::vector<std::pair<std::string, bool>> played;
  std::optional<QVLibraryUnitySound::ExecuteSoundEventReturnData> PlaySound(const SoundInfo& info) override {
    played.emplace_back(info.eventName, info.isLoadingSound);
    return std::nullopt;
  }
};

TEST(LoadingCurtainNotes, EachIconPlaysItsNoteAndTheFirstAndLastMarkTheRound) {
  engine::testing::TestHost host;
  RecordingGate gate;
  // The installed function holds a reference to the local gate, which is why the test ends by
  // installing an empty one.
  SoundGate::Install([&gate] { return &gate; });
  engine::GameObject* icons = engine::GameObject::Create("Icons");
  std::vector<engine::GameObject*> badges;
  for (int i = 0; i < 8; ++i) {
    engine::GameObject* icon = engine::GameObject::Create("Icon" + std::to_string(i), icons->transform());
    badges.push_back(engine::GameObject::Create("Glow", icon->transform()));
  }
  // Starts as true so that the first step has to clear it. The flag is passed from step to step
  // and becomes true again at the eighth icon, when the round is complete.
  bool isLastSoundPlayed = true;
  std::vector<bool> marks;
  for (int i = 0; i < 8; ++i) {
    ReferencesLoadingCurtain::PlayNoteStep(icons->transform()->GetChild(i), 8, isLastSoundPlayed);
    marks.push_back(isLastSoundPlayed);
    EXPECT_FALSE(badges[static_cast<size_t>(i)]->ActiveSelf());
  }
  EXPECT_EQ(marks, (std::vector<bool>{false, false, false, false, false, false, false, true}));
  std::vector<std::string> names;
  for (const auto& [name, loading] : gate.played) {
    names.push_back(name);
    EXPECT_TRUE(loading);
  }
  // The note number is the icon's place in the round except for the seventh icon, which plays note
  // 04 again.
  EXPECT_EQ(names, (std::vector<std::string>{"Loading_Note_01", "Loading_Note_02", "Loading_Note_03",
                                             "Loading_Note_04", "Loading_Note_05", "Loading_Note_06",
                                             "Loading_Note_04", "Loading_Note_08"}));
  SoundGate::Install({});
}

TEST(ReferencesLoadingCurtain, ListsTheFingerThenEveryPagesLoadingIconsOncePerCall) {
  engine::testing::TestHost host;
  MemoryTableByteSource tables;
  ITableByteSource::Install(&tables);
  auto row = [](std::string key, std::string icon, std::string def, std::string elements) {
    LoadingTemplate r;
    r.key = std::move(key);
    r.LoadingIcon = std::move(icon);
    r.Default = std::move(def);
    r.ElementIcon = std::move(elements);
    return r;
  };
  // Walking the expected order: P001 adds A, D and Leaf; P103 adds P and Star, as D and Leaf are
  // already listed; Human adds just H. ElementIcon is split at the bar.
  const std::vector<LoadingTemplate> rows = {row("Human_001", "H", "D", "Star"), row("P103_002", "P", "D", "Star|Leaf"),
                                             row("P001_003", "A", "D", "Leaf")};
  tables.SetPackaged(LoadingTemplateByte::PackagedPath(), LoadingTemplateByte::ToBytes(rows));
  // Comes after the rows are packaged and before the first lookup, so that the table is read from
  // these rows.
  LoadingTemplateByte::ResetForTesting();

  ReferencesLoadingCurtain curtain;
  // An entry from an earlier caller shows that the method appends and keeps what is there.
  std::vector<std::string> assets = {"Earlier/Asset.prefab"};
  curtain.GetRequiredAssets(assets);
  const std::string icons = "Contents/Loading/Textures/Icons/";
  // Non-negative pages first (P001, P103), then the negative ones (Human).
  EXPECT_EQ(assets, (std::vector<std::string>{"Earlier/Asset.prefab", ReferencesLoadingCurtain::kFingerClick,
                                              icons + "A.dyn", icons + "D.dyn", icons + "Leaf.dyn", icons + "P.dyn",
                                              icons + "Star.dyn", icons + "H.dyn"}));
  // Seven is the finger plus six icons. A list of seen names kept between calls would leave this
  // second result short.
  std::vector<std::string> again;
  curtain.GetRequiredAssets(again);
  EXPECT_EQ(again.size(), 7u) << "the de-duplication is per call";
  // The source is a local object installed by pointer, so it is taken out before it goes out of
  // scope.
  ITableByteSource::Install(nullptr);
  LoadingTemplateByte::ResetForTesting();
}

}  // namespace
}  // namespace flow_test
