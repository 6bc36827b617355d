/*
 * Draws the painting board's pictures and supplies the two helpers, Smooth and Sparkle, that other
 * picture tables can share. Mask and Stamp paint straight onto the output; the other drawings go
 * through Smooth, which calls them with an enlarged canvas and then averages it down. Mask and
 * LineArt take the snowman's circles from the same constants, so the outline follows the regions.
 * All returns the table that ties each drawing to its path and size.
 */
#include "tools/painting_board_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using engine::Color32;

constexpr Color32 kFrame(176, 116, 70, 255);
constexpr Color32 kFrameDark(128, 80, 46, 255);
constexpr Color32 kPaper(255, 255, 255, 255);
constexpr Color32 kInk(50, 54, 70, 255);
constexpr Color32 kPenBody(80, 140, 220, 255);
constexpr Color32 kPenTip(245, 150, 60, 255);
constexpr Color32 kButton(250, 206, 80, 255);
constexpr Color32 kButtonDark(214, 150, 40, 255);

// The two regions of the mask: the snowman's head and its body. Their colours differ by more
// than the clip pass's tolerance in every channel that tells them apart.
constexpr Color32 kHeadRegion(255, 0, 0, 255);
constexpr Color32 kBodyRegion(0, 0, 255, 255);

// The board's canvas is 264 pixels square (it shows at that size); the drawing's coordinates are
// on a 384-pixel square, scaled by kUnit.
constexpr int kCanvas = 264;
// 264 / 384 = 0.6875. The float divisor matters: whole-number division would give 0.
constexpr float kUnit = kCanvas / 384.0f;
constexpr float kHeadX = 192, kHeadY = 118, kHeadR = 82;
// The body's top is at 172 and the head's bottom at 200, so the circles overlap by 28 layout
// units.
constexpr float kBodyX = 192, kBodyY = 272, kBodyR = 100;

// Side of the block averaged into one final pixel: 4 means 16 samples, and memory and time grow
// with its square.
constexpr int kSmooth = 4;

// A ring: the outer circle in `colour` with the inner one cut back to clear.
void Ring(PictureCanvas& c, float x, float y, float r, float width, Color32 colour, float s) {
  // The ring is made on a canvas of its own because cutting the hole in `c` would also erase what
  // is already drawn there. The loops take one pixel per drawing unit, as on the canvas Smooth
  // makes.
  PictureCanvas ring(c.Width(), c.Height());
  ring.Ellipse(x * s, y * s, r * s, r * s, colour);
  for (int py = 0; py < c.Height(); ++py)
    for (int px = 0; px < c.Width(); ++px) {
      float dx = (px + 0.5f) - x * s, dy = (py + 0.5f) - y * s;
      float inner = (r - width) * s;
      Color32 p = ring.Pixel(px, py);
      // Skips clear pixels and those whose centre lies in the hole. The inner edge is therefore a
      // hard step, which Smooth's averaging softens.
      if (p.a == 0 || dx * dx + dy * dy < inner * inner) continue;
      // A one-unit rectangle on whole coordinates covers exactly one pixel, so this blends `p`
      // into `c` through the public drawing calls.
      c.Rect(static_cast<float>(px), static_cast<float>(py), static_cast<float>(px + 1), static_cast<float>(py + 1), p);
    }
}

// The mask is data, not a picture shown: hard edges, exact region colours.
void Mask(PictureCanvas& c) {
  const float u = kUnit;
  c.Ellipse(kBodyX * u, kBodyY * u, kBodyR * u, kBodyR * u, kBodyRegion);
  // Drawn after the body so that the overlap of the two circles belongs to the head.
  c.Ellipse(kHeadX * u, kHeadY * u, kHeadR * u, kHeadR * u, kHeadRegion);
}

void LineArt(PictureCanvas& out) {
  PaintingBoardPictures::Smooth(out, [](PictureCanvas& c, float supersample) {
    // Combines both scales: 4 * 0.6875 = 2.75 canvas pixels for each layout unit.
    const float s = supersample * kUnit;
    // The line runs from radius 96 to 103 and so straddles the mask's edge at 100, hiding the
    // border between painted and unpainted areas. The head's line does the same around 82.
    Ring(c, kBodyX, kBodyY, kBodyR + 3, 7, kInk, s);
    Ring(c, kHeadX, kHeadY, kHeadR + 3, 7, kInk, s);
    c.Ellipse(164 * s, 100 * s, 9 * s, 9 * s, kInk);
    c.Ellipse(220 * s, 100 * s, 9 * s, 9 * s, kInk);
    c.Triangle(188 * s, 124 * s, 188 * s, 142 * s, 236 * s, 134 * s, kPenTip);
    for (float y : {236.0f, 276.0f, 316.0f}) c.Ellipse(kBodyX * s, y * s, 8 * s, 8 * s, kInk);
  });
}

// The canvas with a border of 12 pixels round it.
void Frame(PictureCanvas& out) {
  PaintingBoardPictures::Smooth(out, [](PictureCanvas& c, float s) {
    // 264 + 24 = 288, which has to agree with the size in the table. The paper then runs from 12
    // to 276, exactly the canvas's 264 pixels.
    const float w = static_cast<float>(kCanvas + 24);
    c.RoundedRect(0, 0, w * s, w * s, 18 * s, kFrameDark);
    c.RoundedRect(4 * s, 4 * s, (w - 4) * s, (w - 4) * s, 15 * s, kFrame);
    c.Rect(12 * s, 12 * s, (w - 12) * s, (w - 12) * s, kPaper);
  });
}

void Pen(PictureCanvas& out) {
  PaintingBoardPictures::Smooth(out, [](PictureCanvas& c, float s) {
    c.RoundedRect(12 * s, 0, 60 * s, 140 * s, 12 * s, kPenBody);
    // The band also squares off the body's rounded lower corners, so the wooden cone below starts
    // at full width.
    c.Rect(12 * s, 110 * s, 60 * s, 140 * s, Color32(230, 236, 245, 255));
    c.Triangle(12 * s, 140 * s, 60 * s, 140 * s, 36 * s, 190 * s, Color32(240, 220, 190, 255));
    c.Triangle(28 * s, 166 * s, 44 * s, 166 * s, 36 * s, 190 * s, kPenTip);
  });
}

void UndoButton(PictureCanvas& out) {
  PaintingBoardPictures::Smooth(out, [](PictureCanvas& c, float s) {
    c.Ellipse(60 * s, 60 * s, 58 * s, 58 * s, kButtonDark);
    c.Ellipse(60 * s, 58 * s, 54 * s, 54 * s, kButton);
    Ring(c, 62, 64, 30, 10, kPaper, s);
    // Has to come after the ring, which it half covers, and before the arrowhead, which lies in
    // the same area.
    c.Rect(26 * s, 64 * s, 100 * s, 100 * s, kButton);  // the ring's lower half goes: an arc
    c.Triangle(14 * s, 64 * s, 48 * s, 64 * s, 31 * s, 88 * s, kPaper);
  });
}

// The pen's stamp: a round dot, solid inside with a soft rim.
void Stamp(PictureCanvas& c) {
  // The radius comes from the width and is used for both axes, so the canvas has to be square.
  const float r = c.Width() / 2.0f;
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
      // Solid up to three quarters of the radius, then fading to nothing at the rim. On the 24
      // pixel stamp that is 9 solid pixels and 3 of fade; at d = 0.9 the alpha is 0.4 * 255 = 102.
      float a = std::clamp((1.0f - d) * 4.0f, 0.0f, 1.0f);
      if (a <= 0) continue;
      c.Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + 1), static_cast<float>(y + 1),
             Color32(255, 255, 255, static_cast<uint8_t>(std::lround(a * 255))));
    }
}

// Sparkles for the glitter layer: small four-pointed stars scattered over a clear square.
void Sparkles(PictureCanvas& out) {
  PaintingBoardPictures::Smooth(out, [](PictureCanvas& c, float s) {
    const float stars[][3] = {{12, 14, 6}, {44, 10, 4}, {30, 34, 7}, {54, 46, 5}, {14, 52, 4}};
    for (const auto& star : stars) PaintingBoardPictures::Sparkle(c, star[0] * s, star[1] * s, star[2] * s, kPaper);
  });
}

}  // namespace

void PaintingBoardPictures::Smooth(PictureCanvas& out, const std::function<void(PictureCanvas&, float)>& draw) {
  // This canvas has a scale of 1, so `draw` has to multiply its coordinates by the scale it is
  // given; otherwise the picture fills just the top left sixteenth.
  PictureCanvas big(out.Width() * kSmooth, out.Height() * kSmooth);
  draw(big, static_cast<float>(kSmooth));
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int dy = 0; dy < kSmooth; ++dy)
        for (int dx = 0; dx < kSmooth; ++dx) {
          Color32 c = big.Pixel(x * kSmooth + dx, y * kSmooth + dy);
          float alpha = c.a / 255.0f;
          // Colours are weighted by alpha so that clear pixels, which are stored as black, do not
          // darken the edges.
          r += c.r * alpha;
          g += c.g * alpha;
          b += c.b * alpha;
          a += alpha;
        }
      // A block with no alpha leaves `out` untouched, and skipping it avoids the division by zero
      // below.
      if (a <= 0) continue;
      // Dividing by the summed alpha undoes the weighting. With 8 of 16 samples opaque red and the
      // rest clear, red is 2040 / 8 = 255 and the final alpha is 128. The bounds are long because
      // std::clamp needs the type std::lround returns.
      auto channel = [a](float v) { return static_cast<uint8_t>(std::clamp(std::lround(v / a), 0L, 255L)); };
      out.Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + 1), static_cast<float>(y + 1),
               Color32(channel(r), channel(g), channel(b),
                       static_cast<uint8_t>(std::lround(a / (kSmooth * kSmooth) * 255))));
    }
}

void PaintingBoardPictures::Sparkle(PictureCanvas& c, float x, float y, float r, Color32 colour) {
  // Each arm is a thin triangle whose base crosses the centre: with r = 8 the base is 4 wide and
  // the tip 8 away.
  c.Triangle(x - r * 0.25f, y, x + r * 0.25f, y, x, y - r, colour);
  c.Triangle(x - r * 0.25f, y, x + r * 0.25f, y, x, y + r, colour);
  c.Triangle(x, y - r * 0.25f, x, y + r * 0.25f, x - r, y, colour);
  c.Triangle(x, y - r * 0.25f, x, y + r * 0.25f, x + r, y, colour);
}

const std::vector<ContentPictures::Picture>& PaintingBoardPictures::All() {
  // Mask and line art share one size, so they match pixel for pixel when laid over each other.
  static const std::vector<ContentPictures::Picture> pictures = {
      {"Contents/P102Snow/Textures/Painting/PaintingBoard_Mask.png", kCanvas, kCanvas, Mask},
      {"Contents/P102Snow/Textures/Painting/PaintingBoard_Line.png", kCanvas, kCanvas, LineArt},
      {"Contents/P102Snow/Textures/Painting/PaintingBoard_Frame.png", kCanvas + 24, kCanvas + 24, Frame},
      {"Contents/P102Snow/Textures/Painting/PaintingBoard_Pen.png", 72, 192, Pen},
      {"Contents/P102Snow/Textures/Painting/PaintingBoard_Undo.png", 120, 120, UndoButton},
      {"Contents/P102Snow/Textures/Painting/PaintingBoard_Stamp.png", 24, 24, Stamp},
      {"Resources/ParticleTexture/Auto.png", 64, 64, Sparkles},
  };
  return pictures;
}
