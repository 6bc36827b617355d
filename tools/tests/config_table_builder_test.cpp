/*
 * Checks the builder that turns JSON rows into a config table's bytes, first on sources held in
 * strings, then on whole folders. The string tests compare the bytes with what the table class
 * writes, or load them back through that class. The folder tests write sources under a temporary
 * root, build them and look at the output files, and one of them starts the game's own table
 * loader on the result. The loader, the installed byte source and the language are shared by the
 * whole process, so the fixture puts them back around each test. Refusals are told apart by the
 * captured log.
 */
#include "tools/config_table_builder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "config/config_tables.h"
#include "config/directory_table_byte_source.h"
#include "config/init_config_tables.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

class ConfigTableBuilderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitConfigTables::ResetForTesting();
    // Test name and process id together keep parallel runs out of each other's folders: process
    // 4242 in AMissingSourceFolderIsAnError gets
    // mossfold_tools_AMissingSourceFolderIsAnError_4242.
    root_ =
        fs::temp_directory_path() /
        ("mossfold_tools_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "_" + std::to_string(::getpid()));
    // Clears what a killed run with the same process id may have left; a folder that does not
    // exist is no error here.
    fs::remove_all(root_);
  }
  void TearDown() override {
    // The installed source is a local of the test body and is already destroyed here, so the
    // pointer goes before anything else can read through it.
    ITableByteSource::Install(nullptr);
    TableLanguage::SetSource({});
    InitConfigTables::ResetForTesting();
    fs::remove_all(root_);
  }

  // The ASSERT leaves only this helper: a failed write marks the test as failed, but its body runs
  // on.
  void WriteSource(const std::string& name, const std::string& json) {
    ASSERT_TRUE(engine::WriteFileAtomic(root_ / "content" / name, json));
  }

  engine::LogCapture log;
  fs::path root_;
};

}  // namespace

TEST_F(ConfigTableBuilderTest, BuildsTheFileTheTableWrites) {
  std::optional<std::string> bytes = ConfigTableBuilder::BuildTable("BodyConfigTemplateByte", R"([
      {"key": "Skin01", "skinColor": "255,,200,180,255", "SaturationParm": 0.1, "remark": "浅色"},
      {"key": "Skin02", "SaturationParm": -3}
    ])",
                                                                    "BodyConfigTemplateByte.json");
  ASSERT_TRUE(bytes);
  std::vector<BodyConfigTemplate> rows(2);
  rows[0].key = "Skin01";
  rows[0].skinColor = "255,,200,180,255";
  // The JSON 0.1 is read as a double and has to narrow to exactly 0.1f, because the whole byte
  // string is compared.
  rows[0].SaturationParm = 0.1f;
  rows[0].remark = "浅色";
  // The second source row leaves out skinColor and remark, which must come out as a default row's
  // values.
  rows[1].key = "Skin02";
  rows[1].SaturationParm = -3;
  EXPECT_EQ(*bytes, BodyConfigTemplateByte::ToBytes(rows));
}

// The two ints are the ends of the 32-bit range; the refused cases below go one past each end.
// brushMinScale shows that a whole number is accepted for a float column.
TEST_F(ConfigTableBuilderTest, EveryColumnTypeReadsFromItsJsonType) {
  std::optional<std::string> bytes = ConfigTableBuilder::BuildTable("PenTemplateByte", R"([
      {"key": "701", "sort": -2147483648, "chooseFrame": 2147483647, "drawParticle": true,
       "brushScale": 1.5, "brushMinScale": 2, "penColors": "255,0,0,255|"}
    ])",
                                                                    "PenTemplateByte.json");
  ASSERT_TRUE(bytes);
  ASSERT_TRUE(PenTemplateByte::ReloadByBytes(*bytes, ""));
  const PenTemplate* pen = PenTemplateByte::Instance().Tem("701");
  ASSERT_NE(pen, nullptr);
  EXPECT_EQ(pen->sort, -2147483648);
  EXPECT_EQ(pen->chooseFrame, 2147483647);
  EXPECT_TRUE(pen->drawParticle);
  EXPECT_EQ(pen->brushScale, 1.5f);
  EXPECT_EQ(pen->brushMinScale, 2.0f);
  EXPECT_EQ(pen->penColors, "255,0,0,255|");
  EXPECT_EQ(pen->remark, "");
}

// Each case has one defect and names the text that must be logged for it. Rows count from 0, so
// the third row, which repeats "a", is reported as row 2. 1e300 fits a double but not a float.
TEST_F(ConfigTableBuilderTest, BadSourcesAreRefusedWithTheReason) {
  struct Case {
    const char* name;
    const char* className;
    const char* json;
    const char* logged;
  };
  const Case cases[] = {
      {"unknown table", "NoSuchTemplateByte", "[]", "\"NoSuchTemplateByte\" is not a config table"},
      {"not JSON", "StringsTemplateByte", "[{", "not a valid JSON document"},
      {"not an array", "StringsTemplateByte", R"({"key": "a"})", "must be a JSON array of rows"},
      {"row not an object", "StringsTemplateByte", R"(["a"])", "row 0: a row must be an object"},
      {"unknown column", "StringsTemplateByte", R"([{"key": "a", "txt": "x"}])",
       "no column is named \"txt\""},
      {"no key", "StringsTemplateByte", R"([{"text": "x"}])", "row 0: the row has no \"key\""},
      {"repeated key", "StringsTemplateByte", R"([{"key": "a"}, {"key": "b"}, {"key": "a"}])",
       "row 2: the key \"a\" is used twice"},
      {"number for a text", "StringsTemplateByte", R"([{"key": 7}])", "column \"key\" must be a text"},
      {"fraction for an int", "PenTemplateByte", R"([{"key": "a", "sort": 1.5}])",
       "column \"sort\" must be a 32-bit whole number"},
      {"int too large", "PenTemplateByte", R"([{"key": "a", "sort": 2147483648}])",
       "column \"sort\" must be a 32-bit whole number"},
      {"int too small", "PenTemplateByte", R"([{"key": "a", "sort": -2147483649}])",
       "column \"sort\" must be a 32-bit whole number"},
      {"text for a float", "PenTemplateByte", R"([{"key": "a", "brushScale": "1.5"}])",
       "column \"brushScale\" must be a float number"},
      {"float out of range", "PenTemplateByte", R"([{"key": "a", "brushScale": 1e300}])",
       "column \"brushScale\" must be a float number"},
      {"number for a bool", "PenTemplateByte", R"([{"key": "a", "drawParticle": 1}])",
       "column \"drawParticle\" must be true or false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Several cases expect the same words, such as the three for "sort", so a message kept from an
    // earlier case would let a later one pass.
    log.Clear();
    EXPECT_EQ(ConfigTableBuilder::BuildTable(c.className, c.json, "source.json"), std::nullopt);
    EXPECT_TRUE(log.Contains(c.logged))
        << (log.Entries().empty() ? "(nothing logged)" : log.Entries().back().line);
  }
}

// The language suffix is dropped, so a translated source is checked against the same columns as
// the plain one; a name without a suffix stays as it is.
TEST_F(ConfigTableBuilderTest, SourceNamesGiveTheirTableClass) {
  EXPECT_EQ(ConfigTableBuilder::ClassOfSource("StringsTemplateByte_Chinese"), "StringsTemplateByte");
  EXPECT_EQ(ConfigTableBuilder::ClassOfSource("PenTemplateByte"), "PenTemplateByte");
}

TEST_F(ConfigTableBuilderTest, TheGameLoadsTheTablesTheToolBuilt) {
  WriteSource("StringsTemplateByte.json", R"([{"key": "Tips:ResetTxt", "text": "Data erased"}])");
  WriteSource("StringsTemplateByte_Chinese.json", R"([{"key": "Tips:ResetTxt", "text": "数据已清除"}])");
  WriteSource("CommonTemplateByte.json", R"([{"key": "OPPO", "PACKAGE_NAME": "com.example.mossfold"}])");
  WriteSource("DressOutfitTemplateByte.json",
              R"([{"key": "Npc007", "Type": "mermaid", "Face": 3, "HairColor": "2", "Sort": 9}])");
  WriteSource("notes.txt", "not a source");
  ASSERT_TRUE(ConfigTableBuilder::BuildFolder(root_ / "content", root_ / "build/ConfigTables"));
  // Four of four: notes.txt is not counted, and the Chinese source comes last, which agrees with
  // name order.
  EXPECT_TRUE(log.Contains("(4/4) built StringsTemplateByte_Chinese.bytes"));
  EXPECT_FALSE(fs::exists(root_ / "build/ConfigTables/notes.bytes"));

  // The root is build, not build/ConfigTables, because the loader's table names already begin with
  // ConfigTables/.
  DirectoryTableByteSource source(root_ / "build", root_ / "package");
  ITableByteSource::Install(&source);
  // Set before Init, since the language decides which strings file is loaded.
  TableLanguage::SetSource([] { return std::string("Chinese"); });
  InitConfigTables::Init();
  EXPECT_TRUE(InitConfigTables::IsInitialized());
  EXPECT_EQ(StringsTemplateByte::TemOrDefault("Tips:ResetTxt").text, "数据已清除");
  // The table's only row has another key, so this channel gets its answer by falling back to that
  // row.
  EXPECT_EQ(CommonTemplateByte::GetChannelInfo("GOOGLE_PLAY").PACKAGE_NAME, "com.example.mossfold");
  // NpcKey(7) has to give "Npc007", padded to three digits, to find the row.
  const DressOutfitTemplate& doll = DressOutfitTemplateByte::TemOrDefault(DressOutfitTemplate::NpcKey(7));
  EXPECT_TRUE(doll.IsMermaid());
  EXPECT_EQ(doll.Face, 3);
  EXPECT_EQ(doll.HairColorIndex(), 2);
  EXPECT_EQ(doll.Sort, 9);
  // The tables without a source were reported missing and stay empty.
  EXPECT_TRUE(log.Contains("ConfigTables/PenTemplateByte.bytes could not be loaded"));

  // Starts over with no language; the same key now gives the plain file's text.
  InitConfigTables::ResetForTesting();
  TableLanguage::SetSource({});
  InitConfigTables::Init();
  EXPECT_EQ(StringsTemplateByte::TemOrDefault("Tips:ResetTxt").text, "Data erased");
}

TEST_F(ConfigTableBuilderTest, ABadSourceIsNotWrittenAndTheOthersAre) {
  WriteSource("SoundTemplateByte.json", R"([{"key": "s", "Name": "Common_Bounce"}])");
  WriteSource("StringsTemplateByte.json", R"([{"key": "a", "text": 1}])");
  // Stands for an earlier good build: a refused source must leave it untouched, neither emptied
  // nor removed.
  ASSERT_TRUE(engine::WriteFileAtomic(root_ / "build/StringsTemplateByte.bytes", "old"));
  // One bad source makes the whole call return false, although the good table is still written.
  EXPECT_FALSE(ConfigTableBuilder::BuildFolder(root_ / "content", root_ / "build"));
  EXPECT_TRUE(fs::exists(root_ / "build/SoundTemplateByte.bytes"));
  EXPECT_EQ(engine::ReadFile(root_ / "build/StringsTemplateByte.bytes"), "old");
  EXPECT_TRUE(log.Contains("StringsTemplateByte.json: row 0: column \"text\" must be a text"));
}

TEST_F(ConfigTableBuilderTest, AMissingSourceFolderIsAnError) {
  EXPECT_FALSE(ConfigTableBuilder::BuildFolder(root_ / "nowhere", root_ / "build"));
  EXPECT_TRUE(log.Contains("cannot read the folder"));
}
