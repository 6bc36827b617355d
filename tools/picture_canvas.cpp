#include "tools/picture_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/png_codec.h"

PictureCanvas::PictureCanvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * height_, engine::Color32(0, 0, 0, 0)) {}

void PictureCanvas::Fill(engine::Color32 colour) { std::fill(pixels_.begin(), pixels_.end(), colour); }

void PictureCanvas::Blend(int x, int y, engine::Color32 colour) {
  engine::Color32& under = pixels_[static_cast<size_t>(y) * width_ + x];
  if (colour.a == 255 || under.a == 0) {
    under = colour;
    return;
  }
  // Source over, in whole numbers so that every machine gives the same bytes.
  const int sa = colour.a;
  const int da = under.a * (255 - sa) / 255;
  const int a = sa + da;
  auto mix = [&](uint8_t s, uint8_t d) { return static_cast<uint8_t>((s * sa + d * da) / a); };
  under = engine::Color32(mix(colour.r, under.r), mix(colour.g, under.g), mix(colour.b, under.b),
                          static_cast<uint8_t>(a));
}

template <class Inside>
void PictureCanvas::Paint(float left, float top, float right, float bottom, engine::Color32 colour,
                          const Inside& inside) {
  const int x0 = std::max(0, static_cast<int>(std::floor(left)));
  const int y0 = std::max(0, static_cast<int>(std::floor(top)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(right)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(bottom)));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (inside(x + 0.5f, y + 0.5f)) Blend(x, y, colour);
}

void PictureCanvas::Rect(float left, float top, float right, float bottom, engine::Color32 colour) {
  Paint(left, top, right, bottom, colour,
        [&](float x, float y) { return x >= left && x < right && y >= top && y < bottom; });
}

void PictureCanvas::RoundedRect(float left, float top, float right, float bottom, float radius,
                                engine::Color32 colour) {
  radius = std::min({radius, (right - left) / 2, (bottom - top) / 2});
  Paint(left, top, right, bottom, colour, [&](float x, float y) {
    if (x < left || x >= right || y < top || y >= bottom) return false;
    const float cx = std::clamp(x, left + radius, right - radius);
    const float cy = std::clamp(y, top + radius, bottom - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
  });
}

void PictureCanvas::Ellipse(float centreX, float centreY, float radiusX, float radiusY,
                            engine::Color32 colour) {
  if (radiusX <= 0 || radiusY <= 0) return;
  Paint(centreX - radiusX, centreY - radiusY, centreX + radiusX, centreY + radiusY, colour,
        [&](float x, float y) {
          const float dx = (x - centreX) / radiusX;
          const float dy = (y - centreY) / radiusY;
          return dx * dx + dy * dy <= 1;
        });
}

void PictureCanvas::Triangle(float x0, float y0, float x1, float y1, float x2, float y2,
                             engine::Color32 colour) {
  auto edge = [](float ax, float ay, float bx, float by, float px, float py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  };
  Paint(std::min({x0, x1, x2}), std::min({y0, y1, y2}), std::max({x0, x1, x2}), std::max({y0, y1, y2}),
        colour, [&](float x, float y) {
          const float a = edge(x0, y0, x1, y1, x, y);
          const float b = edge(x1, y1, x2, y2, x, y);
          const float c = edge(x2, y2, x0, y0, x, y);
          return (a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0);
        });
}

std::string PictureCanvas::ToPng() const {
  // The codec takes rows bottom-up; the canvas keeps them top-down.
  std::vector<engine::Color32> rows(pixels_.size());
  for (int y = 0; y < height_; ++y)
    std::copy_n(pixels_.begin() + static_cast<ptrdiff_t>(y) * width_, width_,
                rows.begin() + static_cast<ptrdiff_t>(height_ - 1 - y) * width_);
  return engine::PngCodec::Encode(rows, width_, height_, true);
}
