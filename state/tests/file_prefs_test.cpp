#include "state/file_prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/nrbf/tests/hex.h"
#include "state/tests/test_folder.h"
#include "state/unity_prefs.h"

namespace fs = std::filesystem;

namespace {

class FilePrefsTest : public ::testing::Test {
 protected:
  fs::path folder = FreshTestFolder();
  std::shared_ptr<FolderProvider> provider = std::make_shared<FolderProvider>(folder);

  fs::path FileOf(const char* name) const { return folder / (std::string(name) + ".dat"); }
  void WriteRaw(const char* name, std::string_view bytes) const {
    std::ofstream(FileOf(name), std::ios::binary) << bytes;
  }
  std::string ReadRaw(const char* name) const { return engine::ReadFile(FileOf(name)).value_or("<missing>"); }
};

}  // namespace

TEST_F(FilePrefsTest, EncodesRecordsAsTheFilesHoldThem) {
  FilePrefs prefs(provider);
  prefs.intValues().Set("a", 1);
  EXPECT_EQ(Hex(prefs.SaveIntValue(false)), "01 61 01 00 00 00");

  prefs.floatValues().Set("v", 1.0f);
  prefs.floatValues().Set("w", -2.5f);
  EXPECT_EQ(Hex(prefs.SaveFloatValue(false)), "01 76 00 00 80 3F 01 77 00 00 20 C0");

  prefs.stringValues().Set("k", "雪");
  prefs.stringValues().Set("e", "");
  EXPECT_EQ(Hex(prefs.SaveStringValue(false)), "01 6B 03 E9 9B AA 01 65 00");

  FilePrefs empty(provider);
  EXPECT_EQ(empty.SaveIntValue(false), "");
}

TEST_F(FilePrefsTest, LongKeysTakeATwoByteLength) {
  FilePrefs prefs(provider);
  const std::string key(200, 'k');
  prefs.intValues().Set(key, 7);
  const std::string bytes = prefs.SaveIntValue(false);
  ASSERT_EQ(bytes.size(), 2u + 200u + 4u);
  EXPECT_EQ(Hex(bytes.substr(0, 2)), "C8 01");
}

TEST_F(FilePrefsTest, RecordsFollowTheOrderKeysWereFirstAdded) {
  FilePrefs prefs(provider);
  prefs.intValues().Set("b", 1);
  prefs.intValues().Set("a", 2);
  prefs.intValues().Set("b", 3);  // replaced in place, stays first
  EXPECT_EQ(Hex(prefs.SaveIntValue(false)), "01 62 03 00 00 00 01 61 02 00 00 00");
}

TEST_F(FilePrefsTest, SavedFilesLoadBackInAnotherStore) {
  {
    FilePrefs prefs(provider);
    prefs.intValues().Set("DataPage_EnterPageCount_P102", 3);
    prefs.floatValues().Set("volume", 0.75f);
    prefs.stringValues().Set("名前", "モス");
    prefs.Save();
  }
  FilePrefs loaded(provider);
  EXPECT_EQ(loaded.intValues(), (OrderedDictionary<int32_t>{{"DataPage_EnterPageCount_P102", 3}}));
  EXPECT_EQ(loaded.floatValues(), (OrderedDictionary<float>{{"volume", 0.75f}}));
  EXPECT_EQ(loaded.stringValues(), (OrderedDictionary<std::string>{{"名前", "モス"}}));
  for (const auto& entry : fs::directory_iterator(folder))
    EXPECT_EQ(entry.path().extension(), ".dat") << "no temporary file stays behind";
}

TEST_F(FilePrefsTest, MissingFilesReadAsEmptyWithoutAMessage) {
  engine::LogCapture capture;
  FilePrefs prefs(provider);
  EXPECT_TRUE(prefs.intValues().empty());
  EXPECT_TRUE(prefs.floatValues().empty());
  EXPECT_TRUE(prefs.stringValues().empty());
  EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(FilePrefsTest, ADamagedFileKeepsTheRecordsBeforeTheDamage) {
  struct Case {
    const char* name;
    std::string bytes;
    size_t kept;
  };
  const Case cases[] = {
      {"filePrefs_int",
       std::string("\x01"
                   "a\x01\x00\x00\x00\x01"
                   "b\x02\x00",
                   10),
       1},  // cut in the last value
      {"filePrefs_int",
       std::string("\x01"
                   "a\x01\x00\x00\x00\x05"
                   "b",
                   8),
       1},  // cut in the last key
      {"filePrefs_string",
       std::string("\x01"
                   "a\x01"
                   "x\x01"
                   "b\x02\xC3\x28",
                   9),
       1},                                                                 // broken UTF-8 text
      {"filePrefs_float", std::string("\xFF\xFF\xFF\xFF\xFF\x01", 6), 0},  // bad length
  };
  for (const Case& c : cases) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    WriteRaw(c.name, c.bytes);
    engine::LogCapture capture;
    FilePrefs prefs(provider);
    const size_t kept = prefs.intValues().size() + prefs.floatValues().size() + prefs.stringValues().size();
    EXPECT_EQ(kept, c.kept) << c.name << " " << Hex(c.bytes);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1) << c.name << " " << Hex(c.bytes);
  }
}

TEST_F(FilePrefsTest, ALaterRecordOfTheSameKeyWins) {
  FilePrefs prefs(provider);
  ASSERT_TRUE(
      prefs.ReadIntValues(std::string_view("\x01"
                                           "a\x01\x00\x00\x00\x01"
                                           "a\x09\x00\x00\x00",
                                           12)));
  EXPECT_EQ(prefs.intValues(), (OrderedDictionary<int32_t>{{"a", 9}}));
}

TEST_F(FilePrefsTest, ReadingGivenBytesIgnoresTheFile) {
  WriteRaw("filePrefs_int", std::string("\x01"
                                        "f\x01\x00\x00\x00",
                                        6));
  FilePrefs prefs(provider);
  ASSERT_TRUE(
      prefs.ReadIntValues(std::string_view("\x01"
                                           "g\x02\x00\x00\x00",
                                           6)));
  EXPECT_EQ(prefs.intValues(), (OrderedDictionary<int32_t>{{"g", 2}}));
  ASSERT_TRUE(prefs.ReadIntValues(std::string_view()));
  EXPECT_TRUE(prefs.intValues().empty()) << "empty bytes are an empty dictionary, not the file";
  ASSERT_TRUE(prefs.ReadIntValues());
  EXPECT_EQ(prefs.intValues(), (OrderedDictionary<int32_t>{{"f", 1}}));
}

TEST_F(FilePrefsTest, DeleteAllThenSaveLeavesThreeEmptyFiles) {
  FilePrefs prefs(provider);
  prefs.intValues().Set("a", 1);
  prefs.stringValues().Set("s", "t");
  prefs.Save();
  prefs.DeleteAll();
  EXPECT_EQ(ReadRaw("filePrefs_int"), std::string("\x01"
                                                  "a\x01\x00\x00\x00",
                                                  6))
      << "files wait for Save";
  prefs.Save();
  for (const char* name : {"filePrefs_int", "filePrefs_float", "filePrefs_string"})
    EXPECT_EQ(ReadRaw(name), "") << name;
}

TEST_F(FilePrefsTest, SavingWithoutWritingLeavesTheFileAlone) {
  FilePrefs prefs(provider);
  prefs.stringValues().Set("s", "old");
  prefs.Save();
  prefs.stringValues().Set("s", "new");
  EXPECT_EQ(prefs.SaveStringValue(false), std::string("\x01"
                                                      "s\x03"
                                                      "new",
                                                      6));
  EXPECT_EQ(ReadRaw("filePrefs_string"), std::string("\x01"
                                                     "s\x03"
                                                     "old",
                                                     6));
}

TEST_F(FilePrefsTest, AFailedWriteStillReturnsTheEncoding) {
  FilePrefs prefs(std::make_shared<FolderProvider>(folder / "not_a_folder"));
  std::ofstream(folder / "not_a_folder") << "x";
  prefs.intValues().Set("a", 1);
  engine::LogCapture capture;
  EXPECT_EQ(prefs.SaveIntValue(true).size(), 6u);
  EXPECT_GE(capture.Count(engine::LogLevel::Error), 1);
}

TEST_F(FilePrefsTest, ANewProviderReloadsFromItsFolder) {
  FilePrefs first(provider);
  first.intValues().Set("here", 1);
  first.Save();
  const fs::path other = folder / "other";
  fs::create_directories(other);
  FilePrefs prefs(std::make_shared<FolderProvider>(other));
  EXPECT_TRUE(prefs.intValues().empty());
  prefs.SetPathProvider(provider);
  EXPECT_EQ(prefs.intValues(), (OrderedDictionary<int32_t>{{"here", 1}}));
}

TEST_F(FilePrefsTest, EnginePrefsBackTheAlternativeStore) {
  engine::Prefs::Open(folder / "prefs.json");
  engine::Prefs::SetInt("k", 4);
  UnityPrefs prefs;
  prefs.SetPathProvider(provider);
  prefs.Save();
  EXPECT_TRUE(fs::exists(folder / "prefs.json"));
  prefs.DeleteAll();
  EXPECT_FALSE(engine::Prefs::HasKey("k"));
}
