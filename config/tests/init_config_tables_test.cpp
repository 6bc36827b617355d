/*
 * Drives the loading of all config tables over an in-memory source that records each content read.
 * The action list from GetLoadActionList is run by hand, through Init, or spread over frames by
 * InitBySlice and a FrameSliceRunner; the tests then compare the recorded paths, the loaded flag
 * and the log. Tables, flag, language and byte source are shared static state, so the fixture
 * resets them around each of its tests. Time comes from a FakeClock that moves only when a test,
 * read or action advances it, which makes the split into frames exact.
 */
#include "config/init_config_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_tables.h"
#include "config/frame_slice_runner.h"
#include "config_test_support.h"
#include "engine/core/time.h"

namespace {

// The exact read order the tests expect. The strings table is last, which is why the language
// tests can look at reads.back() alone. A table added to the load needs its name here, at its
// place, or the path and size checks fail.
const std::vector<std::string> kLoadOrder = {
    "BodyConfigTemplateByte",   "CommonTemplateByte",
    "DoodlingTemplateByte",     "DressNowearForMermaidsTemplateByte",
    "DressOutfitTemplateByte",  "HairstyleTemplateByte",
    "HiddenSlotsTemplateByte",  "LoadingTemplateByte",
    "NpcEmojiTemplateByte",     "P004DrinkMixTemplateByte",
    "P007ColorMixTemplateByte", "PenTemplateByte",
    "PenTypeTemplateByte",      "PetGrownDecoInfoTemplateByte",
    "PetInfoTemplateByte",      "PetKidDecoInfoTemplateByte",
    "SoundTemplateByte",        "StringsTemplateByte",
};

// Serves a one-row file for every table and notes each read, with the loaded flag at that moment.
class RecordingSource : public ITableByteSource {
 public:
  struct Read {
    std::string path;
    bool initialized;
  };

  // Each row is keyed by its table's own class name, so a later Tem(kClassName) succeeds only if
  // the table was given its own file and not another's.
  RecordingSource() {
    AllConfigTables::ForEach([this]<class Table>(std::type_identity<Table>) {
      typename Table::Row row;
      row.key = std::string(Table::kClassName);
      bytes.SetContent(Table::ContentPath(), Table::ToBytes(std::vector{row}));
    });
    // The Chinese file has a different key from the default strings file, so a lookup shows which
    // of the two was read.
    bytes.SetContent(
        StringsTemplateByte::ChineseContentPath(),
        StringsTemplateByte::ToBytes(std::vector{ConfigTablesTest::Text("Tips:ResetTxt", "中文")}));
  }

  // The read is noted and the hook run before the bytes are looked up. A missing file is therefore
  // still recorded, and a clock advanced in the hook counts as time spent in this read.
  std::optional<std::string> LoadContent(std::string_view path) override {
    reads.push_back({std::string(path), InitConfigTables::IsInitialized()});
    if (onRead) onRead();
    return bytes.LoadContent(path);
  }
  std::optional<std::string> LoadPackaged(std::string_view path) override { return bytes.LoadPackaged(path); }

  std::vector<std::string> Paths() const {
    std::vector<std::string> paths;
    for (const Read& r : reads) paths.push_back(r.path);
    return paths;
  }

  MemoryTableByteSource bytes;
  std::vector<Read> reads;
  // Empty unless a test sets it; LoadContent checks for that, since calling an empty std::function
  // throws.
  std::function<void()> onRead;
};

// Spells the paths out instead of asking Table::ContentPath(), so a wrong path in a table cannot
// pass by being compared with itself.
std::vector<std::string> ContentPaths() {
  std::vector<std::string> paths;
  for (const std::string& name : kLoadOrder) paths.push_back("ConfigTables/" + name + ".bytes");
  return paths;
}

}  // namespace

class InitConfigTablesTest : public ConfigTablesTest {
 protected:
  void SetUp() override {
    ConfigTablesTest::SetUp();
    // Must follow the base SetUp, which installs its own plain source. The base TearDown
    // uninstalls this one before the member is destroyed.
    ITableByteSource::Install(&recording);
  }
  RecordingSource recording;
};

TEST_F(InitConfigTablesTest, TheListLoadsEveryTableInOrderThenFinishes) {
  std::vector<InitConfigTables::Action> actions = InitConfigTables::GetLoadActionList();
  // One action for each table, and a last one that marks the load finished.
  ASSERT_EQ(actions.size(), kLoadOrder.size() + 1);
  for (size_t i = 0; i < kLoadOrder.size(); ++i) {
    actions[i]();
    // Stays false even after the last table: the flag belongs to the closing action, so code that
    // waits for it finds every table loaded.
    EXPECT_FALSE(InitConfigTables::IsInitialized());
  }
  EXPECT_EQ(recording.Paths(), ContentPaths());
  for (const RecordingSource::Read& read : recording.reads) EXPECT_FALSE(read.initialized) << read.path;
  EXPECT_FALSE(log.Contains("InitConfigTableLoadFinished"));
  actions.back()();
  EXPECT_TRUE(InitConfigTables::IsInitialized());
  EXPECT_TRUE(log.Contains("InitConfigTableLoadFinished"));
  AllConfigTables::ForEach([]<class Table>(std::type_identity<Table>) {
    EXPECT_TRUE(Table::IsLoaded()) << Table::kClassName;
    EXPECT_NE(Table::Instance().Tem(Table::kClassName), nullptr) << Table::kClassName;
  });
}

TEST_F(InitConfigTablesTest, InitLoadsEverythingOnceAndLogsFinishThenInit) {
  InitConfigTables::Init();
  EXPECT_TRUE(InitConfigTables::IsInitialized());
  EXPECT_EQ(recording.Paths(), ContentPaths());
  std::vector<std::string> lines;
  for (const engine::LogCapture::Entry& e : log.Entries()) lines.push_back(e.line);
  // The whole log is compared, so an unexpected error from any table fails the test too.
  EXPECT_EQ(lines, (std::vector<std::string>{"InitConfigTableLoadFinished", "InitConfigTable_Init"}));
}

TEST_F(InitConfigTablesTest, InitAfterTheLaunchsLoadDoesNothing) {
  for (const InitConfigTables::Action& action : InitConfigTables::GetLoadActionList()) action();
  // Emptied so that whatever is found afterwards can only come from Init.
  recording.reads.clear();
  log.Clear();
  InitConfigTables::Init();
  EXPECT_TRUE(recording.reads.empty());
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(InitConfigTablesTest, OnlyExactlyChineseReadsTheChineseStrings) {
  struct Case {
    const char* language;
    std::string path;
  };
  // The name must match in full: "ChineseSimplified" begins with "Chinese" and still gets the
  // default file.
  const Case cases[] = {
      {"Chinese", "ConfigTables/StringsTemplateByte_Chinese.bytes"},
      {"English", "ConfigTables/StringsTemplateByte.bytes"},
      {"ChineseSimplified", "ConfigTables/StringsTemplateByte.bytes"},
      {"ChineseTraditional", "ConfigTables/StringsTemplateByte.bytes"},
      {"French", "ConfigTables/StringsTemplateByte.bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // Without this reset the second pass would find the load finished, and Init would return
    // without reading anything.
    InitConfigTables::ResetForTesting();
    recording.reads.clear();
    SetLanguage(c.language);
    InitConfigTables::Init();
    ASSERT_FALSE(recording.reads.empty());
    EXPECT_EQ(recording.reads.back().path, c.path);
  }
}

TEST_F(InitConfigTablesTest, TheChineseStringsAnswerInTheChineseLanguage) {
  SetLanguage("Chinese");
  InitConfigTables::Init();
  const StringsTemplate* row = StringsTemplateByte::Instance().Tem("Tips:ResetTxt");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->text, "中文");
  // A single slot: the Chinese file is read in place of the default strings, not beside them.
  EXPECT_EQ(StringsTemplateByte::Instance().Dic().size(), 1u);
}

TEST_F(InitConfigTablesTest, TheStringsFileIsChosenWhenTheListIsBuilt) {
  std::vector<InitConfigTables::Action> actions = InitConfigTables::GetLoadActionList();
  // Too late to matter, as the path was settled when the list was built. A caller has to set the
  // language before asking for the list.
  SetLanguage("Chinese");
  for (const InitConfigTables::Action& action : actions) action();
  EXPECT_EQ(recording.reads.back().path, "ConfigTables/StringsTemplateByte.bytes");
}

TEST_F(InitConfigTablesTest, AMissingOrEmptyFileKeepsTheTablesRowsAndTheLoadGoesOn) {
  InitConfigTables::Init();
  // The second run: the pen file is empty, the sound file is missing, the others have new rows.
  recording.bytes = MemoryTableByteSource();
  // New rows are keyed "second" and old ones by class name, so the lookups at the end tell which
  // run a table's rows come from.
  AllConfigTables::ForEach([this]<class Table>(std::type_identity<Table>) {
    typename Table::Row row;
    row.key = "second";
    if (Table::kClassName == "PenTemplateByte") {
      // This file exists but holds nothing, so the complaint is about its bytes. The sound path
      // gets no content at all, so there the load itself fails, with a different message.
      recording.bytes.SetContent(Table::ContentPath(), "");
    } else if (Table::kClassName != "SoundTemplateByte") {
      recording.bytes.SetContent(Table::ContentPath(), Table::ToBytes(std::vector{row}));
    }
  });
  log.Clear();
  // Run by hand because Init does nothing once the first load has finished.
  for (const InitConfigTables::Action& action : InitConfigTables::GetLoadActionList()) action();
  EXPECT_TRUE(log.Contains("Error bytes data!"));
  EXPECT_TRUE(log.Contains(
      "ConfigTables/SoundTemplateByte.bytes could not be loaded; SoundTemplateByte keeps its rows"));
  EXPECT_NE(PenTemplateByte::Instance().Tem("PenTemplateByte"), nullptr);
  EXPECT_NE(SoundTemplateByte::Instance().Tem("SoundTemplateByte"), nullptr);
  // The strings table is read after both failing tables, so its new row proves that the load went
  // on.
  EXPECT_NE(StringsTemplateByte::Instance().Tem("second"), nullptr);
  EXPECT_EQ(StringsTemplateByte::Instance().Tem("StringsTemplateByte"), nullptr);
}

TEST_F(InitConfigTablesTest, TheLaunchLoadSpreadsOverFramesOfFiftyMilliseconds) {
  engine::FakeClock clock;
  engine::Time::SetClockSource(&clock);
  // Each table takes 20 ms to read: three fit in a frame (0, 20 and 40 ms in), the fourth waits.
  recording.onRead = [&clock] { clock.Advance(0.02); };
  FrameSliceRunner runner;
  bool done = false;
  std::vector<size_t> readsPerFrame;
  size_t seen = 0;
  auto endFrame = [&] {
    readsPerFrame.push_back(recording.reads.size() - seen);
    seen = recording.reads.size();
  };

  runner.BeginFrame();
  InitConfigTables::InitBySlice(runner, [&done] { done = true; });
  endFrame();
  // The first and the fourth table in the order; the fourth would start at 60 ms, past the 50 ms
  // slice.
  EXPECT_TRUE(BodyConfigTemplateByte::IsLoaded());
  EXPECT_FALSE(DressNowearForMermaidsTemplateByte::IsLoaded());
  // The bound of 10 ends the test if the runner never finishes.
  for (int frame = 0; frame < 10 && runner.Running(); ++frame) {
    EXPECT_FALSE(InitConfigTables::IsInitialized());
    EXPECT_FALSE(done);
    clock.Advance(0.5);  // time between frames does not count against the slice
    runner.BeginFrame();
    endFrame();
  }
  // The clock is a local variable, so it is taken out before it goes out of scope.
  engine::Time::SetClockSource(nullptr);

  // 18 tables at three a frame fill six frames. The sixth has used up its slice by then, so the
  // closing action runs in a seventh frame that reads nothing.
  EXPECT_EQ(readsPerFrame, (std::vector<size_t>{3, 3, 3, 3, 3, 3, 0}));
  EXPECT_TRUE(done);
  EXPECT_TRUE(InitConfigTables::IsInitialized());
  EXPECT_EQ(recording.Paths(), ContentPaths());
}

TEST(FrameSliceRunner, SkipsEmptyActionsAndReportsEachSkippedFrame) {
  engine::FakeClock clock;
  engine::Time::SetClockSource(&clock);
  FrameSliceRunner runner;
  std::vector<std::string> events;
  // Each action takes 100 ms, twice the slice, so one uses up a frame. The name is captured by
  // value because the parameter is gone by the time the action runs.
  auto slow = [&](std::string name) {
    return [&, name] {
      events.push_back(name);
      clock.Advance(0.1);
    };
  };
  runner.BeginFrame();
  runner.ExecuteBySlice(
      {slow("a"), nullptr, slow("b"), slow("c")}, 0.05, [&] { events.push_back("skip"); },
      [&] { events.push_back("done"); });
  // The slice is used up, but the skip is not reported yet; it comes from a later BeginFrame,
  // ahead of the next action.
  EXPECT_EQ(events, std::vector<std::string>{"a"});
  runner.BeginFrame();
  runner.BeginFrame();
  runner.BeginFrame();
  engine::Time::SetClockSource(nullptr);
  // One skip stands before b and one before c, none before done, and the null action leaves no
  // event.
  EXPECT_EQ(events, (std::vector<std::string>{"a", "skip", "b", "skip", "c", "done"}));
  EXPECT_FALSE(runner.Running());
}
