// The index of painted suits: its text, its records, a corrupt file kept aside, and the two
// services dressing reads it through.

#include <gtest/gtest.h>

#include <filesystem>

#include "dolls/painted_suit_source.h"
#include "engine/core/application.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/testing/test_host.h"
#include "flow/launcher/qv_native.h"
#include "painting/doodling/doodling_data.h"
#include "sandbox/behaviours/characters/wear_services.h"

namespace fs = std::filesystem;

namespace {

using Info = DoodlingData::DoodlingDataInfo;

// Checks the index of painted suits against the real file in the persistent data folder. Tests
// build records with SetPart, store them through UpdateDoodlingDataInfo, which also writes the
// file, and compare the exact text or read it back. The index is a single shared instance that
// loads its file when first asked for after a Release, so a test that wants to see the file's
// content must release first.
class DoodlingDataTest : public ::testing::Test {
 protected:
  // The members are constructed before this body runs, so the host is already up when an index
  // left by another test is dropped.
  DoodlingDataTest() { DoodlingData::Release(); }
  ~DoodlingDataTest() override {
    // This runs before the host member is destroyed, so the index is released while the host still
    // exists.
    DoodlingData::Release();
    QVNative::ResetInstance();
  }
  static fs::path Folder() { return fs::path(engine::Application::PersistentDataPath()) / DoodlingData::kFolder; }
  static fs::path File() { return Folder() / DoodlingData::kFileName; }
  static std::string Written() { return engine::ReadFile(File()).value_or("<none>"); }

  // A suit with a skirt and a body only, as an armless style's page saves it.
  static Info Armless() {
    Info info;
    info.style = "002";
    DoodlingData::SetPart(info, "skirt", "/data/P008Doodling/", "Suit", 12, {1.5f, -2}, {300, 0.1f});
    DoodlingData::SetPart(info, "body", "/data/P008Doodling/", "Suit", 12, {0, 4}, {256, 128});
    // A name outside the four known parts is ignored: none of these nines appears in the exact
    // text expected from this record.
    DoodlingData::SetPart(info, "hat", "/data/P008Doodling/", "Suit", 12, {9, 9}, {9, 9});
    return info;
  }

  engine::testing::TestHost host;
  engine::LogCapture log;
};

TEST_F(DoodlingDataTest, TheRecordPathJoinsFolderPrefixAndIndexWithoutASeparator) {
  // The index follows the prefix directly, Suit and 12 giving Suit12, and the folder has to bring
  // its own trailing slash. A slash inside the prefix, as in Dress/A, simply adds a folder level.
  Info info = Armless();
  EXPECT_EQ(info.skirtPath, "/data/P008Doodling/Suit12/Skirt_icon.png");
  EXPECT_EQ(info.bodyPath, "/data/P008Doodling/Suit12/Body_icon.png");
  Info arms;
  DoodlingData::SetPart(arms, "armL", "/f/", "Dress/A", 3, {}, {});
  DoodlingData::SetPart(arms, "armR", "/f/", "Dress/A", 3, {}, {});
  EXPECT_EQ(arms.armLeftPath, "/f/Dress/A3/ArmL_icon.png");
  EXPECT_EQ(arms.armRightPath, "/f/Dress/A3/ArmR_icon.png");
}

TEST_F(DoodlingDataTest, AnArmlessSuitIsWrittenInDeclarationOrderWithSixNullsAndShortestFloats) {
  DoodlingData::Instance()->UpdateDoodlingDataInfo("12", Armless());
  // The nulls are the path, offset and original size of each arm. Shortest floats means that 0.1f
  // is written as 0.1 and -2 without a decimal part, so the text is stable enough to compare
  // whole.
  EXPECT_EQ(Written(),
            R"({"12":{"style":"002","skirtPath":"/data/P008Doodling/Suit12/Skirt_icon.png",)"
            R"("bodyPath":"/data/P008Doodling/Suit12/Body_icon.png","armLeftPath":null,"armRightPath":null,)"
            R"("skirtOffset":{"xx":1.5,"yy":-2},"bodyOffset":{"xx":0,"yy":4},"armLOffset":null,"armROffset":null,)"
            R"("skirtOriginSize":{"width":300,"height":0.1},"bodyOriginSize":{"width":256,"height":128},)"
            R"("armLOriginSize":null,"armROriginSize":null}})");
}

TEST_F(DoodlingDataTest, AReplacedRecordKeepsItsPlaceAndTheIndexReadsBackAfterARelease) {
  DoodlingData* index = DoodlingData::Instance();
  Info first = Armless();
  Info second = Armless();
  second.style = "005";
  index->UpdateDoodlingDataInfo("2", first);
  index->UpdateDoodlingDataInfo("10", second);
  first.style = "007";
  index->UpdateDoodlingDataInfo("2", first);
  const std::string text = Written();
  // Sorting the keys as text would put 10 before 2, so this order shows that entries stay where
  // they were first added, even after a replacement.
  EXPECT_LT(text.find("\"2\""), text.find("\"10\""));

  // Without the release, Instance would hand back the records in memory and the file would not be
  // read.
  DoodlingData::Release();
  DoodlingData* reread = DoodlingData::Instance();
  ASSERT_EQ(reread->Data().entries.size(), 2u);
  EXPECT_EQ(reread->Data().entries[0].first, "2");
  const Info* again = reread->GetDoodlingDataInfo("2");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->style, "007");
  ASSERT_TRUE(again->skirtOriginSize);
  // Exact equality is intended: the shortest text of a float reads back as the same float.
  EXPECT_EQ(again->skirtOriginSize->height, 0.1f);
  EXPECT_FALSE(again->armLeftPath);
  EXPECT_FALSE(again->armROffset);
  EXPECT_EQ(reread->GetDoodlingDataInfo("3"), nullptr);
  // Loading and looking up, even for a missing key, leave the file as it was.
  EXPECT_EQ(Written(), text);
}

TEST_F(DoodlingDataTest, NoFileMeansAnEmptyIndexAndNothingWrittenUntilTheFirstUpdate) {
  DoodlingData* index = DoodlingData::Instance();
  EXPECT_TRUE(index->Data().entries.empty());
  EXPECT_EQ(index->BasePath(), engine::Application::PersistentDataPath() + "/Sandbox/P008Doodling/");
  EXPECT_EQ(index->FilePath(), index->BasePath() + "/DoodlingData.json");
  EXPECT_FALSE(fs::exists(File()));
}

TEST_F(DoodlingDataTest, ACorruptIndexIsKeptAsideAndTheNextUpdateDoesNotOverwriteIt) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"not JSON", "{\"1\": {\"style\": \"002\""},
      {"not an object", "[1, 2]"},
      {"a record of the wrong kind", R"({"1": {"style": 5}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The instance is dropped so that the next one loads this case's text, and the copy set aside
    // by the previous case is removed so that it cannot satisfy the check below.
    DoodlingData::Release();
    fs::remove(fs::path(File()).concat(DoodlingData::kBadSuffix));
    ASSERT_TRUE(engine::WriteFileAtomic(File(), c.text));
    log.Clear();
    DoodlingData* index = DoodlingData::Instance();
    EXPECT_TRUE(log.Contains("JsonTool:")) << c.name;
    EXPECT_TRUE(index->Data().entries.empty());
    EXPECT_EQ(engine::ReadFile(fs::path(File()).concat(DoodlingData::kBadSuffix)), c.text);
    // This update writes a new index under the normal name; the copy set aside must still hold the
    // corrupt text afterwards.
    index->UpdateDoodlingDataInfo("4", Armless());
    EXPECT_EQ(engine::ReadFile(fs::path(File()).concat(DoodlingData::kBadSuffix)), c.text);
    EXPECT_NE(Written().find("\"4\":{\"style\":\"002\""), std::string::npos);
  }
}

TEST_F(DoodlingDataTest, ANumberThatCannotBeWrittenWritesNothingButKeepsTheRecordInMemory) {
  DoodlingData* index = DoodlingData::Instance();
  index->UpdateDoodlingDataInfo("1", Armless());
  const std::string before = Written();
  Info broken = Armless();
  // JSON has no form for infinity, so the whole write is refused. The file keeps its earlier text
  // with suit 1, while memory already holds suit 2.
  broken.bodyOffset->xx = std::numeric_limits<float>::infinity();
  log.Clear();
  index->UpdateDoodlingDataInfo("2", broken);
  EXPECT_TRUE(log.Contains("JsonTool:"));
  EXPECT_EQ(Written(), before);
  EXPECT_NE(index->GetDoodlingDataInfo("2"), nullptr);
}

TEST_F(DoodlingDataTest, DressingReadsTheSavedStyleAndRecordThroughItsServices) {
  DoodlingData::InstallServices();
  ASSERT_TRUE(Sandbox::WearServices::doodlingStyle);
  ASSERT_NE(PaintedSuitSource::instance, nullptr);
  // The services are installed before the suit exists, so the same call answering 003 after the
  // update shows that they look in the index at call time.
  EXPECT_EQ(Sandbox::WearServices::doodlingStyle("7"), std::nullopt);
  Info suit = Armless();
  suit.style = "003";
  DoodlingData::Instance()->UpdateDoodlingDataInfo("7", suit);
  EXPECT_EQ(Sandbox::WearServices::doodlingStyle("7"), "003");

  std::optional<DoodlingDataInfo> dressed = PaintedSuitSource::instance->GetDoodlingDataInfo("7");
  ASSERT_TRUE(dressed);
  EXPECT_EQ(dressed->style, "003");
  EXPECT_EQ(dressed->skirtPath, "/data/P008Doodling/Suit12/Skirt_icon.png");
  // Dressing's record has plain fields, so a path that is null in the index arrives as an empty
  // string.
  EXPECT_EQ(dressed->armLeftPath, "");
  EXPECT_EQ(dressed->skirtOffset.xx, 1.5f);
  EXPECT_EQ(dressed->bodyOriginSize.height, 128);
  EXPECT_FALSE(PaintedSuitSource::instance->GetDoodlingDataInfo("8"));
}

}  // namespace
