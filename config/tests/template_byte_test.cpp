/*
 * Follows a table through its loading states: not loaded, loaded on first use from the packaged
 * resource, reloaded from bytes, or answering as an empty table when nothing can be read. The
 * fixture's source stands in for the files and its log shows which failure was met. The last test
 * uses real folders to check the source that reads from disk.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "config/directory_table_byte_source.h"
#include "config/sound_template.h"
#include "config_test_support.h"
#include "engine/core/file_io.h"

using TemplateByteTest = ConfigTablesTest;

TEST_F(TemplateByteTest, TablesNameTheirFiles) {
  EXPECT_EQ(StringsTemplateByte::ContentPath(), "ConfigTables/StringsTemplateByte.bytes");
  EXPECT_EQ(StringsTemplateByte::ChineseContentPath(), "ConfigTables/StringsTemplateByte_Chinese.bytes");
  EXPECT_EQ(SoundTemplateByte::PackagedPath(), "Config/SoundTemplateByte");
}

TEST_F(TemplateByteTest, AnUnloadedTableReadsItsPackagedResourceOnFirstUse) {
  source.SetPackaged("Config/StringsTemplateByte", StringsFile({"Tips:ResetTxt"}, "packaged"));
  // Asking IsLoaded does not load the table; the call to Instance below does.
  EXPECT_FALSE(StringsTemplateByte::IsLoaded());
  const StringsTemplate* row = StringsTemplateByte::Instance().Tem("Tips:ResetTxt");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->text, "Tips:ResetTxt-packaged");
  EXPECT_TRUE(StringsTemplateByte::IsLoaded());
  // Once loaded the resource is not read again.
  source.SetPackaged("Config/StringsTemplateByte", StringsFile({"x"}));
  // The resource now holds only "x", so finding the old key shows that the loaded rows were kept.
  EXPECT_NE(StringsTemplateByte::Instance().Tem("Tips:ResetTxt"), nullptr);
}

TEST_F(TemplateByteTest, ATableThatNeverLoadedAnswersAsAnEmptyTable) {
  StringsTemplateByte& table = StringsTemplateByte::Instance();
  EXPECT_TRUE(log.Contains("Config/StringsTemplateByte not be FOUND!"));
  EXPECT_TRUE(log.Contains("no table could be read; answering an empty table"));
  // The empty table is only an answer and does not count as loaded, which leaves room for a later
  // load.
  EXPECT_FALSE(StringsTemplateByte::IsLoaded());
  EXPECT_EQ(table.Tem("Tips:ResetTxt"), nullptr);
  EXPECT_TRUE(table.Arr().empty());
  EXPECT_TRUE(table.Lis().empty());
  // Rows read later make the real table.
  ASSERT_TRUE(StringsTemplateByte::ReloadByBytes(StringsFile({"a"}), ""));
  // Instance is asked again because the reference above was taken while the table was empty.
  EXPECT_NE(StringsTemplateByte::Instance().Tem("a"), nullptr);
}

TEST_F(TemplateByteTest, WithoutAByteSourceNothingIsFound) {
  // Running without a source is a supported state: the reload reports the path as not found and
  // leaves the table unloaded.
  ITableByteSource::Install(nullptr);
  StringsTemplateByte::Reload("Config/StringsTemplateByte", "");
  EXPECT_TRUE(log.Contains("Config/StringsTemplateByte not be FOUND!"));
  EXPECT_FALSE(StringsTemplateByte::IsLoaded());
}

TEST_F(TemplateByteTest, ReloadWithAnEmptyPathIsAnError) {
  StringsTemplateByte::Reload("", "");
  EXPECT_TRUE(log.Contains("Error Empty Path"));
  EXPECT_FALSE(StringsTemplateByte::IsLoaded());
}

// A resource that exists but holds no bytes is reported differently from one that is missing.
TEST_F(TemplateByteTest, AnEmptyPackagedResourceIsAnErrorAndLeavesTheTableAsItWas) {
  source.SetPackaged("Config/StringsTemplateByte", "");
  StringsTemplateByte::Reload("Config/StringsTemplateByte", "");
  EXPECT_TRUE(log.Contains("Error bytes data!"));
  EXPECT_FALSE(StringsTemplateByte::IsLoaded());
}

TEST_F(TemplateByteTest, TemOrDefaultAnswersAnEmptyRowForAMissingKey) {
  ASSERT_TRUE(StringsTemplateByte::ReloadByBytes(StringsFile({"HotFix:Downloading"}), ""));
  EXPECT_EQ(StringsTemplateByte::TemOrDefault("HotFix:Downloading").text, "HotFix:Downloading-v");
  // Checked before the missing key is asked for, since that lookup logs an error.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  const StringsTemplate& missing = StringsTemplateByte::TemOrDefault("Tips:ResetTxt2");
  EXPECT_EQ(missing.key, "");
  EXPECT_EQ(missing.text, "");
  EXPECT_TRUE(log.Contains("no row \"Tips:ResetTxt2\"; answering an empty row"));
}

TEST(DirectoryTableByteSource, ReadsContentAndPackagedFilesFromTheirFolders) {
  engine::LogCapture log;
  // The process id in the folder name keeps test runs at the same time apart; a folder left by an
  // earlier run is removed before use.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("mossfold_config_dir_source_" + std::to_string(::getpid()));
  std::filesystem::remove_all(root);
  ASSERT_TRUE(engine::WriteFileAtomic(root / "content/ConfigTables/SoundTemplateByte.bytes", "content"));
  ASSERT_TRUE(engine::WriteFileAtomic(root / "package/Config/SoundTemplateByte.bytes", "packaged"));
  DirectoryTableByteSource source(root / "content", root / "package");
  EXPECT_EQ(source.LoadContent("ConfigTables/SoundTemplateByte.bytes"), "content");
  // A packaged path is given without its extension, which the source adds, while a content path is
  // given in full.
  EXPECT_EQ(source.LoadPackaged("Config/SoundTemplateByte"), "packaged");
  EXPECT_EQ(source.LoadPackaged("Config/Missing"), std::nullopt);
  EXPECT_EQ(source.LoadContent("ConfigTables/Missing.bytes"), std::nullopt);
  EXPECT_TRUE(log.Contains("the content has no ConfigTables/Missing.bytes"));
  // This path leads to a file that exists, so nullopt shows that climbing out of the content
  // folder is refused and not that the file is missing.
  EXPECT_EQ(source.LoadContent("../package/Config/SoundTemplateByte.bytes"), std::nullopt);
  std::filesystem::remove_all(root);
}
