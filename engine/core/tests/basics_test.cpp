/*
 * Checks the small services the rest of the engine leans on: the log, events, file helpers, JSON
 * field reading and preferences. The tests do not depend on each other, but the log switch and the
 * preferences are process-wide state, so a test puts the switch back and opens its own preference
 * file first. Tests that touch the disk work in a folder of their own. Opening the same preference
 * file a second time is how they tell what was saved from what was merely set.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/event.h"
#include "engine/core/file_io.h"
#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/testing/test_host.h"

namespace fs = std::filesystem;

namespace {

fs::path FreshFolder(const std::string& name) { return engine::testing::FreshTempFolder("core_" + name); }

struct Inner {
  int level = 1;
  template <class V>
  void VisitFields(V& v) {
    v("level", level);
  }
};

// Covers numbers, a bool, text, a list and a nested type with its own field list. Several defaults
// are neither zero nor empty, so a field left alone can be told from one that was cleared.
struct Sample {
  int count = 3;
  float speed = 1.5f;
  bool on = false;
  std::string name = "default";
  std::vector<int> list;
  Inner inner;
  template <class V>
  void VisitFields(V& v) {
    v("count", count);
    v("speed", speed);
    v("on", on);
    v("name", name);
    v("list", list);
    v("inner", inner);
  }
};

}  // namespace

TEST(Log, WritesEachLineAsGivenAndHonoursTheSwitch) {
  engine::LogCapture capture;
  engine::Log::Error("[Addressable]无效数据");
  engine::Log::Warning("Error Empty Path");
  engine::Log::Message(engine::Tagged("TimerSystem", "a task failed"));
  // The switch outlives the test, so it is turned on again before the checks. The message written
  // in between is dropped, which leaves three entries from four calls.
  engine::Log::SetEnabled(false);
  engine::Log::Message("not written");
  engine::Log::SetEnabled(true);
  auto entries = capture.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].line, "[Addressable]无效数据");
  EXPECT_EQ(entries[0].level, engine::LogLevel::Error);
  EXPECT_EQ(entries[1].line, "Error Empty Path");
  EXPECT_EQ(entries[1].level, engine::LogLevel::Warning);
  EXPECT_EQ(entries[2].line, "[TimerSystem] a task failed");
  EXPECT_EQ(entries[2].level, engine::LogLevel::Message);
}

TEST(Event, InvokesInOrderAddedAndSkipsRemovedDuringInvoke) {
  engine::Event<int> event;
  std::vector<std::string> calls;
  int second = 0;
  // Captures second by reference, because the id is not known until the next Add returns. By the
  // time Invoke runs this handler, it holds the id of "b".
  event.Add([&](int v) {
    calls.push_back("a" + std::to_string(v));
    event.Remove(second);
  });
  second = event.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
  event.Add([&](int v) { calls.push_back("c" + std::to_string(v)); });
  event.Invoke(1);
  // "b" was still in the list when Invoke began but was removed before its turn, and the handler
  // after it is not lost.
  EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c1"}));
}

TEST(FileIo, AtomicWriteReplacesWholeAndSweepRemovesLeftovers) {
  fs::path dir = FreshFolder("atomic");
  fs::path file = dir / "sub" / "data.bin";
  // The test never makes the folder "sub", so the write itself has to create missing parents.
  ASSERT_TRUE(engine::WriteFileAtomic(file, "first"));
  ASSERT_TRUE(engine::WriteFileAtomic(file, "second"));
  EXPECT_EQ(engine::ReadFile(file).value(), "second");
  EXPECT_FALSE(fs::exists(file.string() + std::string(engine::kTempFileSuffix)));

  engine::WriteFileAtomic(dir / "left.mftmp.keep", "x");
  // Stands for a write that was cut off. It lies one folder below the one being swept, so the
  // sweep must go down the tree, and it must leave the finished data.bin beside it alone.
  std::ofstream(dir / "sub" / "data.bin.mftmp") << "half";
  engine::SweepTempFiles(dir);
  EXPECT_FALSE(fs::exists(dir / "sub" / "data.bin.mftmp"));
  EXPECT_TRUE(fs::exists(file));
}

TEST(FileIo, PlainNamesAndContainedPaths) {
  struct Case {
    const char* text;
    bool plain;
    bool contained;
  };
  // "a/b" is the one entry that is contained without being a plain name. "a/../b" is refused
  // although it would end up inside the folder, so a ".." part is enough to reject a path.
  const Case cases[] = {
      {"scene.bytes", true, true}, {"..", false, false},          {"a/b", false, true},
      {"a/../b", false, false},    {"/etc", false, false},        {"", false, false},
      {"a//b", false, false},      {"back\\slash", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::IsPlainName(c.text), c.plain) << c.text;
    EXPECT_EQ(engine::IsContainedRelativePath(c.text), c.contained) << c.text;
  }
}

TEST(JsonFields, OverwritesOnlyNamedFieldsAndKeepsWrongTypes) {
  Sample s;
  engine::LogCapture capture;
  // Reading succeeds although one field is wrong: 12 is not text, so name keeps its default and
  // the log mentions it. The unknown "extra" is passed over, and speed, which is not named, stays
  // at 1.5.
  ASSERT_TRUE(engine::OverwriteFromJsonText(
      R"({"count": 7, "name": 12, "list": [1,2], "inner": {"level": 4}, "extra": true})", s));
  EXPECT_EQ(s.count, 7);
  EXPECT_EQ(s.name, "default");
  EXPECT_FLOAT_EQ(s.speed, 1.5f);
  EXPECT_EQ(s.list, (std::vector<int>{1, 2}));
  EXPECT_EQ(s.inner.level, 4);
  EXPECT_TRUE(capture.Contains("name"));

  Sample copy;
  // Sample has no equality operator, so the round trip is compared in JSON form.
  engine::OverwriteFromJson(engine::ToJson(s), copy);
  EXPECT_EQ(engine::ToJson(copy), engine::ToJson(s));
  // Text that does not parse is the case that returns false.
  EXPECT_FALSE(engine::OverwriteFromJsonText("{broken", copy));
}

TEST(Prefs, TextThatIsNotUtf8IsRefusedAndEverySaveStillWorks) {
  fs::path dir = FreshFolder("prefs_utf8");
  engine::Prefs::Open(dir / "prefs.json");
  engine::LogCapture capture;
  engine::Prefs::SetString("version", "1.0");
  // The byte 0xff cannot occur in UTF-8. Refusing the new value leaves the earlier "1.0" in place,
  // as the reopened file shows below.
  engine::Prefs::SetString("version", "2\xff");  // e.g. a damaged answer of the update service
  // An overlong encoding of a slash, which UTF-8 forbids. Here the bad text is the key, so keys
  // are checked as well as values.
  engine::Prefs::SetString("bad\xc0\xaf", "x");
  engine::Prefs::SetInt("\xed\xa0\x80", 1);  // a surrogate
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 3);
  EXPECT_TRUE(engine::Prefs::Save());
  engine::Prefs::SetString("later", "ok");
  EXPECT_TRUE(engine::Prefs::Save()) << "a refused text leaves no save failing";

  engine::Prefs::Open(dir / "prefs.json");
  EXPECT_EQ(engine::Prefs::GetString("version"), "1.0");
  EXPECT_EQ(engine::Prefs::GetString("later"), "ok");
  EXPECT_FALSE(engine::Prefs::HasKey("bad\xc0\xaf"));
}

TEST(Prefs, AFloatPastTheFloatRangeIsSkippedAndTheRestReads) {
  fs::path dir = FreshFolder("prefs_range");
  // Written by hand because a float argument could not carry these numbers. Both fit a double but
  // lie past the float limit of about 3.4e38, one on each side of zero; "small" is small only in
  // sign.
  std::ofstream(dir / "prefs.json", std::ios::trunc)
      << R"({"huge": {"t": "f", "v": 1e300}, "small": {"t": "f", "v": -1e39}, "ok": {"t": "f", "v": 2.5}})";
  engine::Prefs::Open(dir / "prefs.json");
  EXPECT_FALSE(engine::Prefs::HasKey("huge"));
  EXPECT_FALSE(engine::Prefs::HasKey("small"));
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("ok"), 2.5f);
}

TEST(Prefs, PersistAcrossReopenAndSurviveDamagedFile) {
  fs::path dir = FreshFolder("prefs");
  engine::Prefs::Open(dir / "prefs.json");
  engine::Prefs::SetInt("count", 5);
  engine::Prefs::SetFloat("volume", 0.25f);
  engine::Prefs::SetString("version", "1.2.0");
  ASSERT_TRUE(engine::Prefs::Save());
  // Set after the save, so opening the file again must drop it.
  engine::Prefs::SetInt("unsaved", 1);

  engine::Prefs::Open(dir / "prefs.json");
  EXPECT_EQ(engine::Prefs::GetInt("count"), 5);
  EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("volume"), 0.25f);
  EXPECT_EQ(engine::Prefs::GetString("version"), "1.2.0");
  EXPECT_FALSE(engine::Prefs::HasKey("unsaved"));
  EXPECT_EQ(engine::Prefs::GetInt("version", -1), -1) << "a string is not read as an int";

  // Damaged text must neither stop Open nor leave the old values in memory: the store comes up
  // empty and the log says why.
  std::ofstream(dir / "prefs.json", std::ios::trunc) << "{not json";
  engine::LogCapture capture;
  engine::Prefs::Open(dir / "prefs.json");
  EXPECT_FALSE(engine::Prefs::HasKey("count"));
  EXPECT_TRUE(capture.Contains("damaged"));
}
