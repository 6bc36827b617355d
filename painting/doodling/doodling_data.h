#pragma once
// The index of painted suits: one record per suit, keyed by its dress index in decimal, kept as
// "DoodlingData.json" in the painted suits' folder. Read once on first use, rewritten whole at
// every update; the doodling page and the snow park's station share it.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/vector2.h"
#include "foundation/singleton.h"

class DoodlingData : public Singleton<DoodlingData> {
 public:
  // The writable folder of the painted suits and the index's file name in it.
  static constexpr const char* kFolder = "Sandbox/P008Doodling";
  static constexpr const char* kFileName = "DoodlingData.json";
  // Where an index that could not be read is kept, beside the index.
  static constexpr const char* kBadSuffix = ".bad";

  struct DressOffset {
    float xx = 0;
    float yy = 0;
  };
  struct OriginSize {
    float width = 0;
    float height = 0;
  };
  // One painted suit; a part the suit does not have keeps its three members null.
  struct DoodlingDataInfo {
    std::optional<std::string> style;
    std::optional<std::string> skirtPath;
    std::optional<std::string> bodyPath;
    std::optional<std::string> armLeftPath;
    std::optional<std::string> armRightPath;
    std::optional<DressOffset> skirtOffset;
    std::optional<DressOffset> bodyOffset;
    std::optional<DressOffset> armLOffset;
    std::optional<DressOffset> armROffset;
    std::optional<OriginSize> skirtOriginSize;
    std::optional<OriginSize> bodyOriginSize;
    std::optional<OriginSize> armLOriginSize;
    std::optional<OriginSize> armROriginSize;
  };
  // The records in the order they were first added (a replaced record keeps its place).
  struct Records {
    std::vector<std::pair<std::string, DoodlingDataInfo>> entries;
  };

  void Init() override;
  void Dispose() override {}

  void ParseJsonData();
  // Puts the record under the key, replacing any there, and rewrites the index.
  void UpdateDoodlingDataInfo(const std::string& key, const DoodlingDataInfo& data);
  bool SaveDoodlingData();
  // The record under the key; null when there is none.
  const DoodlingDataInfo* GetDoodlingDataInfo(const std::string& key) const;

  // Fills the members of one part canvas (by its name: "skirt", "body", "armL", "armR"; any other
  // name adds nothing): the offset, the origin size and the icon path folder + prefix + index +
  // "/Skirt_icon.png" (and its siblings). `folder` ends in "/".
  static void SetPart(DoodlingDataInfo& info, const std::string& canvasName, const std::string& folder,
                      const std::string& prefix, int64_t index, engine::Vector2 offset, engine::Vector2 originSize);

  // Answers dressing's painted-suit source and the painted suits' style for the wear path from
  // this index; run once at start-up.
  static void InstallServices();

  const std::string& FilePath() const { return _filePath; }
  const std::string& BasePath() const { return _basePath; }
  const Records& Data() const { return _data; }

 private:
  Records _data;
  std::string _filePath;
  std::string _basePath;
};

// The index's text: members in declaration order, nulls written, floats as the shortest text that
// reads back as the same float.
std::string ToJsonText(const DoodlingData::Records& records);
bool FromJsonText(const nlohmann::ordered_json& document, DoodlingData::Records& records);
