// The visit record: its opening values, the brush and colour pairs counted once per choice, the
// tallies and the closing values.

#include "painting/doodling/doodling_statistics.h"

#include <gtest/gtest.h>

#include "engine/core/application.h"
#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/testing/test_host.h"
#include "flow/pages/tests/recorders.h"

namespace {

// Drives the visit record directly, as a component on a bare game object with a recording native
// transport in place, and reads the results back from its JSON table. Paint first sets the brush,
// then the colour, and only then records strokes, because a stroke is counted against the pair
// chosen before it. The record pointer is borrowed from the object that owns the component.
class DoodlingStatisticsTest : public ::testing::Test {
 protected:
  DoodlingStatisticsTest() {
    QVNative::SetTransport(&native);
    record = engine::GameObject::Create("ProcessManager")->AddComponent<DoodlingStatistics>();
  }
  ~DoodlingStatisticsTest() override { QVNative::ResetInstance(); }

  // Chooses a pair and paints `strokes` strokes with it.
  void Paint(const std::string& brush, const std::string& color, int strokes = 1) {
    record->PreRecordBrush(brush);
    record->PreRecordColor(color);
    for (int i = 0; i < strokes; ++i) record->RecordColoring();
  }
  std::string Brushes() const { return record->GetDataTabel()["brushInfo"].dump(); }

  engine::testing::TestHost host;
  flow_test::RecordingNative native;
  DoodlingStatistics* record = nullptr;
};

TEST_F(DoodlingStatisticsTest, InitFillsTheOpeningKeysInOrderAndTheTalliesCountFromZero) {
  engine::Application::SetVersion("3.1.0");
  record->Init("002");
  record->RecordUndo();
  record->RecordUndo();
  record->RecordClear();
  record->RecordPainterZoom();
  const auto& tb = record->GetDataTabel();
  std::vector<std::string> keys;
  // The keys are compared in iteration order, which is not alphabetical here, so the table must
  // keep its keys in insertion order.
  for (const auto& [k, v] : tb.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"deviceCode", "os", "appVersion", "patternCode", "downloadNum", "undoNum",
                                            "redoNum", "trashNum", "resetNum", "painterZoomNum"}));
  EXPECT_EQ(tb["deviceCode"], QVNative::Instance().GetDeviceUID());
  EXPECT_EQ(tb["os"], QVNative::Instance().GetDeviceOSFullname());
  EXPECT_EQ(tb["appVersion"], "3.1.0");
  EXPECT_EQ(tb["patternCode"], "002");
  EXPECT_EQ(tb["undoNum"], 2);
  // The single clear is counted under trashNum.
  EXPECT_EQ(tb["trashNum"], 1);
  EXPECT_EQ(tb["painterZoomNum"], 1);
  EXPECT_EQ(tb["redoNum"], 0);
  EXPECT_EQ(tb["downloadNum"], 0);
}

TEST_F(DoodlingStatisticsTest, APairCountsOncePerChoiceWithItsScale) {
  // The scale is set before the brush and colour, and both pairs painted afterwards carry it.
  record->PrePreRecordBrushScale(0.6f);
  Paint("A", "1", 3);
  Paint("A", "2");
  // Three strokes with colour 1 still give num 1. The comparison is textual, so it also fixes the
  // member order and the short form 0.6; 0.6f widened to double would print more digits.
  EXPECT_EQ(Brushes(), R"([{"brushId":"A","color":[{"colorId":"1","brushScale":0.6,"num":1},)"
                       R"({"colorId":"2","brushScale":0.6,"num":1}]}])");
  // Choosing the pair again opens a new count, so the existing entry goes from 1 to 2 and no
  // second entry is added.
  Paint("A", "1");
  EXPECT_EQ(record->GetDataTabel()["brushInfo"][0]["color"][0]["num"], 2);
  // The same brush again, no new colour: `recorded` stays, nothing more is counted.
  record->PreRecordBrush("A");
  record->RecordColoring();
  EXPECT_EQ(record->GetDataTabel()["brushInfo"][0]["color"][0]["num"], 2);
  Paint("B", "1");
  EXPECT_EQ(record->GetDataTabel()["brushInfo"].size(), 2u);
  EXPECT_EQ(record->GetDataTabel()["brushInfo"][1]["brushId"], "B");
  EXPECT_EQ(record->GetDataTabel()["brushInfo"][0]["color"].size(), 2u) << "the first brush keeps its counts";
}

TEST_F(DoodlingStatisticsTest, TheClosingValuesNeedAPicture) {
  record->Init("002");
  const std::string before = record->GetDataTabel().dump();
  bool called = false;
  // Without a picture the call must leave the table exactly as it was, so the whole dump is
  // compared.
  record->EndStatistics(10, 20, 1, nullptr, [&] { called = true; });
  EXPECT_EQ(record->GetDataTabel().dump(), before);
  auto* picture = engine::AssetStore::Create<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32, false);
  record->EndStatistics(10, 20, 1, picture, [&] { called = true; });
  EXPECT_EQ(record->GetDataTabel()["starNum"], 1);
  EXPECT_EQ(record->GetDataTabel()["drawTime"], 10);
  EXPECT_EQ(record->GetDataTabel()["totalTime"], 20);
  // Checked after both calls: with or without a picture, the callback has not run by the time
  // EndStatistics returns.
  EXPECT_FALSE(called);
}

}  // namespace
