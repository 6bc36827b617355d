#pragma once
// What dressing reads of a suit the child painted: its saved record and its pictures. Painting
// keeps both and installs its source at start-up; with none installed no painted suit has a record.

#include <optional>
#include <string>

namespace engine {
class Texture2D;
}  // namespace engine

// The saved record of one painted suit.
struct DoodlingDataInfo {
  // A part's offset from its base place, in pixels.
  struct Offset {
    float xx = 0.0f;
    float yy = 0.0f;
  };
  // A part's size before it was scaled, in pixels.
  struct OriginSize {
    float width = 0.0f;
    float height = 0.0f;
  };

  std::string style;
  // PNG files; the arm paths may be empty.
  std::string skirtPath;
  std::string bodyPath;
  std::string armLeftPath;
  std::string armRightPath;
  Offset skirtOffset;
  Offset bodyOffset;
  Offset armLOffset;
  Offset armROffset;
  OriginSize skirtOriginSize;
  OriginSize bodyOriginSize;
  OriginSize armLOriginSize;
  OriginSize armROriginSize;
};

class IPaintedSuitSource {
 public:
  virtual ~IPaintedSuitSource() = default;
  // The record saved under `suitNumber` (the suit's number in decimal); none when no suit of that
  // number was saved.
  virtual std::optional<DoodlingDataInfo> GetDoodlingDataInfo(const std::string& suitNumber) const = 0;
  // The PNG file at `path` read into a new RGBA32 texture with clamped wrapping, named by its path;
  // the caller owns it. None when the file is missing (logged "Not Exist: " and the path) or bad.
  virtual engine::Texture2D* LoadTexture2DByIO(const std::string& path) const = 0;
};

// The installed source; none until painting installs one.
struct PaintedSuitSource {
  static inline IPaintedSuitSource* instance = nullptr;
};
