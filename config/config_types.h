#pragma once
// The small value types the config texts read into: colours with channels from 0 to 1 and 2D
// vectors.

struct ConfigColor {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;
  bool operator==(const ConfigColor&) const = default;
};

// The colour answered for a colour text that cannot be read: opaque white leaves a tinted picture
// as it was drawn.
inline constexpr ConfigColor kFallbackConfigColor{1, 1, 1, 1};

struct ConfigVector2 {
  float x = 0;
  float y = 0;
  bool operator==(const ConfigVector2&) const = default;
};
