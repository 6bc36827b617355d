/*
 * Builds one JSON tally of a visit in `tb`. Init writes the opening keys, PreRecordBrush and
 * PreRecordColor note the current choice, and RecordColoring merges that choice into a nested
 * list: brushes, each with its colours and their counts. The `recorded` flag ties these together,
 * since a changed choice clears it and a count sets it. EndStatistics adds the closing values to
 * the same object.
 */
#include "painting/doodling/doodling_statistics.h"

#include <charconv>

#include "engine/core/application.h"
#include "flow/launcher/qv_native.h"

void DoodlingStatistics::Init(const std::string& patternCode) {
  QVNative& native = QVNative::Instance();
  tb["deviceCode"] = native.GetDeviceUID();
  tb["os"] = native.GetDeviceOSFullname();
  tb["appVersion"] = engine::Application::Version();
  tb["patternCode"] = patternCode;
  // Starting at 0 keeps these keys in the record even when nothing raises them.
  for (const char* key : {"downloadNum", "undoNum", "redoNum", "trashNum", "resetNum", "painterZoomNum"}) tb[key] = 0;
}

void DoodlingStatistics::PreRecordBrush(const std::string& brushId) {
  if (brushId == BrushInfo.brushId) return;
  BrushInfo.brushId = brushId;
  BrushInfo.recorded = false;
}

void DoodlingStatistics::PreRecordColor(const std::string& colorId) {
  if (colorId == BrushInfo.colorId) return;
  BrushInfo.colorId = colorId;
  BrushInfo.recorded = false;
}

void DoodlingStatistics::Add(const char* key) {
  // Indexing a missing key inserts null, which the integer check below turns into a start from 0.
  nlohmann::ordered_json& value = tb[key];
  value = (value.is_number_integer() ? value.get<int64_t>() : 0) + 1;
}

namespace {

// A 32-bit scale as the record shows it: its shortest decimal (0.6, not 0.6000000238).
double Shortest(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double out = value;
  // The text has no terminator, so the parse must stop at `written.ptr`.
  std::from_chars(text, written.ptr, out);
  return out;
}

}  // namespace

nlohmann::ordered_json DoodlingStatistics::ColorEntry() const {
  nlohmann::ordered_json color = nlohmann::ordered_json::object();
  color["colorId"] = BrushInfo.colorId;
  color["brushScale"] = Shortest(BrushInfo.brushScale);
  color["num"] = 1;
  return color;
}

nlohmann::ordered_json DoodlingStatistics::BrushEntry() const {
  nlohmann::ordered_json brush = nlohmann::ordered_json::object();
  brush["brushId"] = BrushInfo.brushId;
  brush["color"] = nlohmann::ordered_json::array({ColorEntry()});
  return brush;
}

void DoodlingStatistics::RecordColoring() {
  if (BrushInfo.recorded) return;
  BrushInfo.recorded = true;
  if (!tb.contains("brushInfo")) {
    tb["brushInfo"] = nlohmann::ordered_json::array({BrushEntry()});
    return;
  }
  nlohmann::ordered_json& brushes = tb["brushInfo"];
  for (nlohmann::ordered_json& brush : brushes) {
    if (brush.value("brushId", std::string()) != BrushInfo.brushId) continue;
    for (nlohmann::ordered_json& color : brush["color"])
      if (color.value("colorId", std::string()) == BrushInfo.colorId) {
        // Only the count grows; brushScale stays as it was when the pair was first added. Painting
        // one brush in red, blue, then red again leaves red at 2 and blue at 1.
        color["num"] = color.value("num", 0) + 1;
        return;
      }
    brush["color"].push_back(ColorEntry());
    return;
  }
  brushes.push_back(BrushEntry());
}

void DoodlingStatistics::EndStatistics(int drawTime, int totalTime, int starNum, engine::Texture2D* picture,
                                       const std::function<void()>&) {
  if (!picture) return;
  tb["starNum"] = starNum;
  tb["drawTime"] = drawTime;
  tb["totalTime"] = totalTime;
}
