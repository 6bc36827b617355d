/*
 * Turns shapes into blended pixels. Each shape call except Rect, which passes through RoundedRect,
 * scales its measures from drawing units to pixels and gives Paint a bounding box and a signed
 * distance function. Paint turns the distance at each pixel's centre into coverage, and Blend
 * mixes the colour into the buffer. Results depend on call order, since each shape goes over the
 * earlier ones, and ToPng encodes whatever the buffer holds at that moment.
 */
#include "tools/picture_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/png_codec.h"

// Sizes below 1 become 1 and a scale that is not positive becomes 1, so the buffer is never empty.
// Members are initialised in the order the class declares them; the pixel sizes read width_,
// height_ and scale_, so those have to stay declared first. A width of 96 at scale 3 gives 288
// pixels.
PictureCanvas::PictureCanvas(int width, int height, float scale)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      scale_(scale > 0 ? scale : 1.0f),
      pixelWidth_(std::max(1, static_cast<int>(std::lround(width_ * scale_)))),
      pixelHeight_(std::max(1, static_cast<int>(std::lround(height_ * scale_)))),
      pixels_(static_cast<size_t>(pixelWidth_) * pixelHeight_, engine::Color32(0, 0, 0, 0)) {}

// Replaces every pixel, alpha included, without blending.
void PictureCanvas::Fill(engine::Color32 colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

// Does no bounds check of its own: x and y have to be inside the buffer, which Paint's clipping
// ensures.
void PictureCanvas::Blend(int x, int y, engine::Color32 colour, float coverage) {
  // Partial coverage lowers the alpha and leaves the colour alone: an opaque colour at 0.5 gets
  // alpha 128.
  if (coverage < 1.0f) colour.a = static_cast<uint8_t>(std::lround(colour.a * coverage));
  if (colour.a == 0) return;
  engine::Color32& under = pixels_[static_cast<size_t>(y) * pixelWidth_ + x];
  // An opaque colour hides what is below, and a clear pixel has no colour worth mixing, so both
  // cases simply store the new one.
  if (colour.a == 255 || under.a == 0) {
    under = colour;
    return;
  }
  // Source over, in whole numbers so that every machine gives the same bytes.
  const int sa = colour.a;
  // The share of the lower pixel that still shows: alpha 128 over an opaque pixel leaves 127, and
  // the total is 255 again.
  const int da = under.a * (255 - sa) / 255;
  const int a = sa + da;
  // Adding a / 2 rounds to the nearest value. The divisor cannot be 0 because a clear source has
  // already returned. White at alpha 128 over opaque black gives (255 * 128 + 127) / 255 = 128.
  auto mix = [&](uint8_t s, uint8_t d) { return static_cast<uint8_t>((s * sa + d * da + a / 2) / a); };
  under = engine::Color32(mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b),
                          static_cast<uint8_t>(a));
}

template <class Distance>
void PictureCanvas::Paint(float left, float top, float right, float bottom, engine::Color32 colour,
                          const Distance& distance) {
  // One pixel of margin: the edge's soft pixels lie half a pixel either side of it.
  const int x0 = std::max(0, static_cast<int>(std::floor(left)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(top)) - 1);
  // The upper bounds are exclusive. A shape wholly off the canvas ends up with an empty range and
  // paints nothing.
  const int x1 = std::min(pixelWidth_, static_cast<int>(std::ceil(right)) + 1);
  const int y1 = std::min(pixelHeight_, static_cast<int>(std::ceil(bottom)) + 1);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // A pixel is a unit square: at distance d from the edge its centre has about 0.5 - d of it
      // inside the shape.
      const float coverage = std::clamp(0.5f - distance(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
      // A centre half a pixel or more inside gets the full colour, one 0.2 outside gets 0.3 of it,
      // and one half a pixel or more outside is skipped.
      if (coverage > 0) Blend(x, y, colour, coverage);
    }
}

void PictureCanvas::Rect(float left, float top, float right, float bottom, engine::Color32 colour) {
  RoundedRect(left, top, right, bottom, 0, colour);
}

void PictureCanvas::RoundedRect(float left, float top, float right, float bottom, float radius,
                                engine::Color32 colour) {
  // Empty or reversed rectangles draw nothing; the sides are not swapped.
  if (right <= left || bottom <= top) return;
  const float s = scale_;
  left *= s, top *= s, right *= s, bottom *= s;
  // Capped at half the shorter side, since a larger radius would make the half sizes below
  // negative.
  radius = std::clamp(radius * s, 0.0f, std::min(right - left, bottom - top) / 2);
  const float cx = (left + right) / 2, cy = (top + bottom) / 2;
  // Half the size of the inner box whose corners are the centres of the rounded corners.
  const float hx = (right - left) / 2 - radius, hy = (bottom - top) / 2 - radius;
  Paint(left, top, right, bottom, colour, [&](float x, float y) {
    const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // For a box from 0 to 10 with radius 2, the point (10, 5) gives 2 + 0 - 2 = 0, on the edge,
    // and the centre gives 0 - 3 - 2 = -5.
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
  });
}

void PictureCanvas::Ellipse(float centreX, float centreY, float radiusX, float radiusY,
                            engine::Color32 colour) {
  // Also keeps the divisions by the squared radii below away from zero.
  if (radiusX <= 0 || radiusY <= 0) return;
  const float s = scale_;
  centreX *= s, centreY *= s, radiusX *= s, radiusY *= s;
  Paint(centreX - radiusX, centreY - radiusY, centreX + radiusX, centreY + radiusY, colour,
        [&](float x, float y) {
          // The implicit f = (dx/rx)^2 + (dy/ry)^2 - 1 over the length of its gradient: the distance
          // to the rim near it, in pixels.
          const float dx = x - centreX, dy = y - centreY;
          // With both radii 10 and a point 11 from the centre, f is 0.21 and g is 0.22, giving
          // about 0.95 for a true distance of 1.
          const float f = dx * dx / (radiusX * radiusX) + dy * dy / (radiusY * radiusY) - 1;
          const float gx = 2 * dx / (radiusX * radiusX), gy = 2 * dy / (radiusY * radiusY);
          const float g = std::hypot(gx, gy);
          // The gradient vanishes at the exact centre, so a plainly inside distance is returned
          // there instead of dividing by zero.
          return g > 0 ? f / g : -std::min(radiusX, radiusY);
        });
}

void PictureCanvas::Triangle(float x0, float y0, float x1, float y1, float x2, float y2,
                             engine::Color32 colour) {
  const float s = scale_;
  x0 *= s, y0 *= s, x1 *= s, y1 *= s, x2 *= s, y2 *= s;
  // Twice the signed area; its sign tells which way the corners turn, and zero means they lie on
  // one line.
  const float area = (x1 - x0) * (y2 - y0) - (y1 - y0) * (x2 - x0);
  if (area == 0) return;
  // Each edge's outward distance, whichever way the corners turn; the triangle is where all three
  // are negative.
  const float turn = area > 0 ? 1.0f : -1.0f;
  auto edge = [turn](float ax, float ay, float bx, float by, float px, float py) {
    const float length = std::hypot(bx - ax, by - ay);
    // The cross product over the edge's length is the distance from its line. For corners (0,0),
    // (4,0), (0,4) the first edge puts (1, 1) at -1, one pixel inside.
    return length > 0 ? -turn * ((bx - ax) * (py - ay) - (by - ay) * (px - ax)) / length : 0.0f;
  };
  Paint(std::min({x0, x1, x2}), std::min({y0, y1, y2}), std::max({x0, x1, x2}), std::max({y0, y1, y2}),
        colour, [&](float x, float y) {
          return std::max({edge(x0, y0, x1, y1, x, y), edge(x1, y1, x2, y2, x, y), edge(x2, y2, x0, y0, x, y)});
        });
}

void PictureCanvas::Bar(float x0, float y0, float x1, float y1, float thickness, engine::Color32 colour) {
  const float s = scale_;
  x0 *= s, y0 *= s, x1 *= s, y1 *= s, thickness *= s;
  const float length = std::hypot(x1 - x0, y1 - y0);
  // A bar without length has no direction to divide out, so equal end points draw nothing, not
  // even a dot.
  if (length == 0 || thickness <= 0) return;
  const float ux = (x1 - x0) / length, uy = (y1 - y0) / length;
  const float mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
  const float reach = thickness / 2;
  // Half the thickness is added on every side, which is enough for a bar at any slant.
  Paint(std::min(x0, x1) - reach, std::min(y0, y1) - reach, std::max(x0, x1) + reach, std::max(y0, y1) + reach,
        colour, [&](float x, float y) {
          // Measures along and across the bar from its middle. For a bar from (0,0) to (10,0) of
          // thickness 4, the point (5, 3) gives -5 along and 1 across, so it lies 1 outside.
          const float along = std::abs((x - mx) * ux + (y - my) * uy) - length / 2;
          const float across = std::abs((x - mx) * uy - (y - my) * ux) - reach;
          return std::max(along, across);
        });
}

std::string PictureCanvas::ToPng() const {
  // The codec takes rows bottom-up; the canvas keeps them top-down.
  std::vector<engine::Color32> rows(pixels_.size());
  for (int y = 0; y < pixelHeight_; ++y)
    std::copy_n(pixels_.begin() + static_cast<ptrdiff_t>(y) * pixelWidth_, pixelWidth_,
                rows.begin() + static_cast<ptrdiff_t>(pixelHeight_ - 1 - y) * pixelWidth_);
  return engine::PngCodec::Encode(rows, pixelWidth_, pixelHeight_, true);
}
