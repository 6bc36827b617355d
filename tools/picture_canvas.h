#pragma once
// A small RGBA canvas for drawing the content's pictures from plain shapes: filled rectangles,
// rounded rectangles, ellipses and triangles in solid colours, painted over what is there (alpha
// blended). Coordinates are pixels from the top-left corner; a shape covers the pixels whose
// centres lie inside it, so the same calls always give the same pixels.

#include <string>
#include <vector>

#include "engine/math/color.h"

class PictureCanvas {
 public:
  // A canvas of that size, every pixel transparent.
  PictureCanvas(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  engine::Color32 Pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  void Fill(engine::Color32 colour);
  void Rect(float left, float top, float right, float bottom, engine::Color32 colour);
  void RoundedRect(float left, float top, float right, float bottom, float radius, engine::Color32 colour);
  void Ellipse(float centreX, float centreY, float radiusX, float radiusY, engine::Color32 colour);
  void Triangle(float x0, float y0, float x1, float y1, float x2, float y2, engine::Color32 colour);

  // The picture as a PNG with its alpha channel; empty (logged) when encoding fails.
  std::string ToPng() const;

 private:
  template <class Inside>
  void Paint(float left, float top, float right, float bottom, engine::Color32 colour, const Inside& inside);
  void Blend(int x, int y, engine::Color32 colour);

  int width_;
  int height_;
  std::vector<engine::Color32> pixels_;
};
