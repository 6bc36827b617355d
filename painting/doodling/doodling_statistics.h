#pragma once
// The doodling page's record of one visit: the device, the version and the suit style, how often
// the child undid, cleared or pressed the brush-size slider, and which brush and colour pairs
// were painted with. It stays in memory: nothing here sends or stores it. The record holds the
// device id and the operating system; whoever sends it one day needs a privacy review first.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/render/texture_2d.h"
#include "sandbox/sandbox_mono_behaviour.h"

// The brush and colour chosen last, and whether that pair has been counted.
struct C_BrushInfo {
  std::string brushId;
  float brushScale = 1;
  std::string colorId;
  bool recorded = false;
};

class DoodlingStatistics : public Sandbox::SandboxMonoBehaviour {
 public:
  // Keys in the order they were added.
  nlohmann::ordered_json tb = nlohmann::ordered_json::object();
  C_BrushInfo BrushInfo;

  // The opening values of a visit of that style.
  void Init(const std::string& patternCode);
  // A new brush or colour clears `recorded` when it differs from the one noted.
  void PreRecordBrush(const std::string& brushId);
  void PreRecordColor(const std::string& colorId);
  void PrePreRecordBrushScale(float scale) { BrushInfo.brushScale = scale; }
  // Counts the current pair once per choice, however many strokes follow.
  void RecordColoring();
  void RecordUndo() { Add("undoNum"); }
  void RecordClear() { Add("trashNum"); }
  void RecordPainterZoom() { Add("painterZoomNum"); }
  // With a picture, the closing values; without one, nothing. The callback is not called.
  void EndStatistics(int drawTime, int totalTime, int starNum, engine::Texture2D* picture,
                     const std::function<void()>& onComplete);
  const nlohmann::ordered_json& GetDataTabel() const { return tb; }

 protected:
  void Awake() override { BrushInfo = C_BrushInfo{}; }

 private:
  void Add(const char* key);
  nlohmann::ordered_json ColorEntry() const;
  nlohmann::ordered_json BrushEntry() const;
};
