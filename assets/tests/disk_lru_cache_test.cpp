/*
 * Checks a size-bounded file cache whose files lie under the persistent data path and whose index
 * is one text kept in the engine preferences. The tests write, read and delete by key, then
 * compare the cache's answers with the index text and the files on disk. The fixture supplies the
 * build stamp through a resource loader, so a test can change builds halfway and see how entries
 * written earlier are treated. Time and restarts come from the test host, which keeps the expected
 * time stamps fixed.
 */
#include "assets/disk_lru_cache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "assets/lru_manager.h"
#include "engine/core/application.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/testing/test_host.h"
#include "foundation/foundation_host.h"
#include "foundation/setting_reader.h"

namespace fs = std::filesystem;
using QVLibraryLRUCache::DiskLRUCache;
using QVLibraryLRUCache::LRUManager;

namespace {

class DiskLRUCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The index holds local times; pin the zone so that the expected texts are fixed.
    setenv("TZ", "UTC", 1);
    tzset();
    // The loader reads build_ when it is called, not when it is set, so a later SetBuild needs no
    // new loader. It captures this, which is why TearDown resets the host.
    FoundationHost::SetTextResourceLoader([this](std::string_view name) -> std::optional<std::string> {
      if (name != "SettingAsset") return std::nullopt;
      return R"({"BuildTime": ")" + build_ + R"("})";
    });
    SetBuild("b1");
  }
  void TearDown() override {
    LRUManager::Release();
    SettingReader::Release();
    FoundationHost::Reset();
  }

  // As after an update of the game.
  void SetBuild(const std::string& build) {
    build_ = build;
    SettingReader::Release();
  }
  fs::path File(const std::string& key) const {
    return fs::path(engine::Application::PersistentDataPath()) / key;
  }
  std::string IndexText() const { return engine::Prefs::GetString(DiskLRUCache::FILE_NAME()); }
  // Takes the text before the first '|' of each line, so "a|..|b1\nd|..|b1\n" gives {"a", "d"}.
  // The search for '|' does not stop at the line's end, so each line must hold one; text after the
  // last newline is left out.
  std::vector<std::string> IndexKeys() const {
    std::vector<std::string> keys;
    std::string text = IndexText();
    for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
      keys.push_back(text.substr(start, text.find('|', start) - start));
    return keys;
  }

  engine::testing::TestHost host_;
  std::string build_;
};

}  // namespace

TEST_F(DiskLRUCacheTest, EvictsTheLeastRecentlyUsedFilesToStayWithinTheBudget) {
  DiskLRUCache cache(100);
  std::vector<std::string> deleted;
  cache.OnFileDeleted = [&](const std::string& key) { deleted.push_back(key); };
  cache.WriteFile("pics/a.png", std::string(40, 'a'));
  cache.WriteFile("pics/b.png", std::string(40, 'b'));
  ASSERT_TRUE(cache.ReadFile("pics/a.png", false));  // a is now the most recent
  // 40 + 40 + 40 = 120 is over 100, so one entry has to go. By write order that would be a, but
  // the read above has made b the oldest.
  cache.WriteFile("pics/c.png", std::string(40, 'c'));

  EXPECT_EQ(deleted, std::vector<std::string>{"pics/b.png"});
  EXPECT_FALSE(fs::exists(File("pics/b.png")));
  EXPECT_FALSE(cache.HasKey("pics/b.png"));
  EXPECT_TRUE(cache.HasKey("pics/a.png"));
  EXPECT_EQ(*cache.ReadFile("pics/c.png", false), std::string(40, 'c'));
  EXPECT_EQ(cache.EvictionCount(), 1);
  EXPECT_EQ(cache.CurrentSize(), 80);
}

// The old size is what makes b go: without it, 40 + 50 would fit into 100. Since a was written
// before b, a must also become the most recent before a victim is picked. Afterwards 80 - 40 for b
// - 40 for the old a + 50 leaves 50.
TEST_F(DiskLRUCacheTest, ARewriteIsEvictedLastButItsOldSizeCountsWhileTrimming) {
  DiskLRUCache cache(100);
  cache.WriteFile("a", std::string(40, 'a'));
  cache.WriteFile("b", std::string(40, 'b'));
  cache.WriteFile("a", std::string(50, 'A'));  // 80 + 50 > 100: b goes, a stays
  EXPECT_FALSE(cache.HasKey("b"));
  EXPECT_EQ(*cache.ReadFile("a", false), std::string(50, 'A'));
  EXPECT_EQ(cache.CurrentSize(), 50);
}

TEST_F(DiskLRUCacheTest, AFileLargerThanTheBudgetEvictsEverythingAndIsStillWritten) {
  DiskLRUCache cache(100);
  cache.WriteFile("a", std::string(40, 'a'));
  cache.WriteFile("b", std::string(40, 'b'));
  cache.WriteFile("big", std::string(150, 'x'));
  EXPECT_EQ(cache.EvictionCount(), 2);
  EXPECT_EQ(IndexKeys(), std::vector<std::string>{"big"});
  EXPECT_EQ(cache.CurrentSize(), 150);
  EXPECT_EQ(fs::file_size(File("big")), 150u);
  cache.WriteFile("c", std::string(10, 'c'));  // the next write brings the total down again
  EXPECT_EQ(IndexKeys(), std::vector<std::string>{"c"});
}

TEST_F(DiskLRUCacheTest, AnEntryNamedAfterTheIndexIsNeverEvicted) {
  DiskLRUCache cache(100);
  std::string kept = DiskLRUCache::FILE_NAME() + ".old";
  cache.WriteFile(kept, std::string(60, 'k'));
  cache.WriteFile("a", std::string(60, 'a'));
  EXPECT_TRUE(cache.HasKey(kept));
  EXPECT_TRUE(fs::exists(kept));
}

TEST_F(DiskLRUCacheTest, TheIndexTextHasOneLinePerEntryInSlotOrder) {
  host_.Clock().Advance(0.25);
  DiskLRUCache cache(1000);
  cache.WriteFile("a", "12345");
  // The literal holds two backslashes: both become slashes and the pair then becomes one, hence
  // the key b/t.json.
  cache.WriteFileString("b\\\\t.json", "abc");
  // The fields are key, two times, size and build. A time is date, clock time and four digits of
  // the second's fraction, so the quarter second set above shows as the final 2500.
  EXPECT_EQ(IndexText(),
            "a|202311142213202500|202311142213202500|5|b1\n"
            "b/t.json|202311142213202500|202311142213202500|3|b1\n");

  // A rewrite keeps its slot and its line; a freed slot is taken by the next new key.
  host_.Clock().Advance(1.0);
  cache.WriteFile("c", "1");
  cache.WriteFile("a", "123");
  EXPECT_EQ(IndexKeys(), (std::vector<std::string>{"a", "b/t.json", "c"}));
  EXPECT_EQ(IndexText().substr(0, IndexText().find('\n')), "a|202311142213212500|202311142213202500|3|b1");
  cache.DeleteFile("b/t.json");
  cache.WriteFile("d", "1");
  EXPECT_EQ(IndexKeys(), (std::vector<std::string>{"a", "d", "c"}));
}

TEST_F(DiskLRUCacheTest, TheIndexSurvivesARestartAndItsFirstLineIsEvictedFirst) {
  {
    DiskLRUCache cache(100);
    cache.WriteFile("a", std::string(30, 'a'));
    cache.WriteFile("b", std::string(30, 'b'));
    cache.ReadFile("a", false);
  }
  host_.Restart();
  DiskLRUCache cache(100);
  EXPECT_TRUE(cache.HasKey("a"));
  EXPECT_EQ(cache.CurrentSize(), 60);
  // Slot order put "a" first in the saved index, so "a" goes first despite its later read.
  cache.WriteFile("c", std::string(50, 'c'));
  EXPECT_FALSE(cache.HasKey("a"));
  EXPECT_TRUE(cache.HasKey("b"));
}

TEST_F(DiskLRUCacheTest, IndexLinesAreReadForgivingly) {
  engine::Prefs::SetString(DiskLRUCache::FILE_NAME(),
                           "x|1|2|5|v\n"
                           "y|1|2|6\n"        // no build stamp
                           "z|1|2\n"          // too short
                           "x|9|9|7|w\n"      // a second line of a key
                           "bad|1|2|abc|v\n"  // not a size
                           "neg|1|2|-4|v\n"
                           "w|1|2|3|v|extra\n");
  engine::LogCapture capture;
  DiskLRUCache cache(100);
  // 14 is 5 for x, 6 for y and 3 for w. The first line of x wins, as the second would give 16, and
  // the extra field of w does not matter.
  EXPECT_EQ(cache.CurrentSize(), 14);
  EXPECT_TRUE(cache.HasKey("x"));
  EXPECT_TRUE(cache.HasKey("y"));
  EXPECT_FALSE(cache.HasKey("z"));
  EXPECT_FALSE(cache.HasKey("bad"));
  EXPECT_FALSE(cache.HasKey("neg"));
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 2);
}

TEST_F(DiskLRUCacheTest, AnOlderIndexFileIsReadWhenThePreferenceIsAbsent) {
  // FILE_NAME() serves as the preference key and also as the path of this file; no preference is
  // set here, so the entry can come from the file alone.
  ASSERT_TRUE(engine::WriteFileAtomic(DiskLRUCache::FILE_NAME(), "old|1|2|4|b1\n"));
  DiskLRUCache cache(100);
  EXPECT_TRUE(cache.HasKey("old"));
  EXPECT_EQ(cache.CurrentSize(), 4);
}

TEST_F(DiskLRUCacheTest, EveryWriteStampsTheCurrentBuild) {
  DiskLRUCache cache(1000);
  cache.WriteFile("kept", "v1");
  cache.WriteFile("rewritten", "v1");
  SetBuild("b2");
  cache.WriteFile("rewritten", "v2");

  EXPECT_EQ(*cache.ReadFile("rewritten", false), "v2");
  // This read must come before the checked one below, which removes the entry together with its
  // file.
  EXPECT_EQ(*cache.ReadFile("kept", true), "v1");  // the check is off
  EXPECT_FALSE(cache.ReadFile("kept", false));     // written under the old build: dropped
  EXPECT_FALSE(fs::exists(File("kept")));
  EXPECT_FALSE(cache.HasKey("kept"));
  EXPECT_NE(IndexText().find("rewritten|"), std::string::npos);
  EXPECT_NE(IndexText().find("|2|b2\n"), std::string::npos);
}

TEST_F(DiskLRUCacheTest, FilesRemovedBehindTheCacheBackAreHandledByKind) {
  DiskLRUCache cache(1000);
  for (const char* key : {"bytes", "text", "deleted"}) cache.WriteFile(key, "x");
  for (const char* key : {"bytes", "text", "deleted"}) fs::remove(File(key));

  EXPECT_FALSE(cache.ReadFile("bytes", false));
  EXPECT_FALSE(cache.HasKey("bytes"));  // dropped
  EXPECT_FALSE(cache.ReadFileString("text", false));
  EXPECT_TRUE(cache.HasKey("text"));  // kept
  cache.DeleteFile("deleted");
  EXPECT_TRUE(cache.HasKey("deleted"));  // nothing to delete, so the entry stays
  // An unindexed file is read but not indexed.
  ASSERT_TRUE(engine::WriteFileAtomic(File("loose"), "l"));
  EXPECT_EQ(*cache.ReadFile("loose", false), "l");
  EXPECT_FALSE(cache.HasKey("loose"));
}

TEST_F(DiskLRUCacheTest, TextSizeCountsCharactersNotBytes) {
  DiskLRUCache cache(1000);
  cache.WriteFileString("ten", "h\xC3\xA9llo w\xC3\xB6rl");  // 10 characters in 12 bytes
  cache.WriteFileString("pair", "\xF0\x9F\x98\x80");         // one character beyond the basic plane
  EXPECT_NE(IndexText().find("ten|"), std::string::npos);
  // Sizes are counted in UTF-16 units, where a character beyond the basic plane takes two. Bytes
  // would give 12 + 4 = 16.
  EXPECT_EQ(cache.CurrentSize(), 10 + 2);
  EXPECT_EQ(*cache.ReadFileString("ten", false), "h\xC3\xA9llo w\xC3\xB6rl");
}

TEST_F(DiskLRUCacheTest, KeysThatWouldLeaveTheFolderOrBreakTheIndexAreRefused) {
  DiskLRUCache cache(1000);
  engine::LogCapture capture;
  // The first two climb out of the folder (a/.. cancels out, the next .. leaves), the third is
  // absolute, and '|' and the newline are the separators of the index text.
  for (const char* key : {"../outside", "a/../../b", "/etc/x", "a|b", "a\nb"}) {
    SCOPED_TRACE(key);
    cache.WriteFile(key, "x");
    EXPECT_FALSE(cache.HasKey(key));
    EXPECT_FALSE(cache.ReadFile(key, true));
  }
  EXPECT_FALSE(fs::exists(fs::path(engine::Application::PersistentDataPath()).parent_path() / "outside"));
  EXPECT_EQ(IndexText(), "");
  EXPECT_GE(capture.Count(engine::LogLevel::Error), 5);
}

TEST_F(DiskLRUCacheTest, ManagerBudgetIs250MiBAndResizeReloadsTheIndex) {
  LRUManager* manager = LRUManager::Instance();
  EXPECT_EQ(manager->diskLRU().MaxSize(), 262'144'000);
  manager->WriteFile("AssetBundles/ui.ab", "bundle");
  manager->ResizeMaxCache(100);
  EXPECT_EQ(manager->diskLRU().MaxSize(), 104'857'600);
  EXPECT_TRUE(manager->HasKey("AssetBundles/ui.ab"));

  engine::LogCapture capture;
  // The argument is in MiB, so the 100 above became 100 * 1024 * 1024 = 104,857,600. 2048 MiB is
  // 2^31 bytes, one more than a signed 32-bit number can hold; the call is refused with one error
  // and the former budget stays.
  manager->ResizeMaxCache(2048);
  EXPECT_EQ(manager->diskLRU().MaxSize(), 104'857'600);
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1);

  // The bundle hook touches or drops the bundle's entry and answers none.
  SetBuild("b2");
  // The hook gets the name "ui" and works on the key "AssetBundles/ui.ab". That entry is stamped
  // b1 while the build is now b2, so here it is dropped.
  EXPECT_FALSE(manager->OnMainTryLoadAssetBundleCallback("ui", 1));
  EXPECT_FALSE(manager->HasKey("AssetBundles/ui.ab"));
}

TEST(DiskLRUCachePath, BackslashesBecomeSlashesAndEachPairOfSlashesOneInOnePass) {
  struct Case {
    const char* path;
    const char* key;
  };
  // The pass does not look again at what it has written: in a///b the first two slashes become one
  // and the third follows it, giving a//b. Repeating until no pair is left would give a/b.
  for (const Case& c : {Case{"a/b", "a/b"}, Case{"a\\b", "a/b"}, Case{"a//b", "a/b"}, Case{"a///b", "a//b"},
                        Case{"a////b", "a//b"}, Case{"a\\\\\\b", "a//b"}, Case{"//a", "/a"}})
    EXPECT_EQ(DiskLRUCache::GetFilePath(c.path), c.key) << c.path;
}
