#pragma once
// A small RGBA canvas for drawing the content's pictures from plain shapes: filled rectangles,
// rounded rectangles, ellipses, triangles and straight bars in solid colours, painted over what is there (alpha
// blended). Shapes are given in drawing units from the top-left corner; the canvas holds `scale`
// pixels per unit, so one drawing makes the picture at the size it shows. Edges are anti-aliased:
// a pixel takes the part of the colour the shape covers of it, from the shape's distance to the
// pixel's centre, so the same calls always give the same pixels.

#include <string>
#include <vector>

#include "engine/math/color.h"

class PictureCanvas {
 public:
  // A canvas of width x height drawing units at `scale` pixels a unit, every pixel transparent.
  PictureCanvas(int width, int height, float scale = 1.0f);

  // The size in drawing units.
  int Width() const { return width_; }
  int Height() const { return height_; }
  // The size in pixels.
  int PixelWidth() const { return pixelWidth_; }
  int PixelHeight() const { return pixelHeight_; }
  engine::Color32 Pixel(int x, int y) const { return pixels_[static_cast<size_t>(y) * pixelWidth_ + x]; }

  void Fill(engine::Color32 colour);
  void Rect(float left, float top, float right, float bottom, engine::Color32 colour);
  void RoundedRect(float left, float top, float right, float bottom, float radius, engine::Color32 colour);
  void Ellipse(float centreX, float centreY, float radiusX, float radiusY, engine::Color32 colour);
  void Triangle(float x0, float y0, float x1, float y1, float x2, float y2, engine::Color32 colour);
  // A straight band `thickness` wide from (x0, y0) to (x1, y1), its ends cut square.
  void Bar(float x0, float y0, float x1, float y1, float thickness, engine::Color32 colour);

  // The picture as a PNG with its alpha channel; empty (logged) when encoding fails.
  std::string ToPng() const;

 private:
  // Paints the pixels of the box (in pixels) by the shape's signed distance, in pixels, from a
  // pixel's centre: negative inside, positive outside.
  template <class Distance>
  void Paint(float left, float top, float right, float bottom, engine::Color32 colour, const Distance& distance);
  void Blend(int x, int y, engine::Color32 colour, float coverage);

  int width_;
  int height_;
  float scale_;
  int pixelWidth_;
  int pixelHeight_;
  std::vector<engine::Color32> pixels_;
};
