/*
 * Holds a fixed table of pictures, pairing a content path and pixel size with a function that
 * draws it. Building the table draws nothing; a picture is painted when its function is called
 * with a canvas. Apart from Side, the draw functions go through PaintingBoardPictures::Smooth,
 * which passes an enlarged canvas and a scale s, so coordinates are written in final pixels and
 * multiplied by s. Later shapes cover earlier ones, so the order of calls inside a drawing is its
 * stacking order.
 */
#include "tools/doodling_pictures.h"

#include "tools/painting_board_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>

namespace {

using engine::Color32;

constexpr Color32 kPanel(255, 248, 236, 235);
constexpr Color32 kPanelEdge(214, 170, 120, 255);
constexpr Color32 kWhite(255, 255, 255, 255);
constexpr Color32 kInk(50, 54, 70, 255);
constexpr Color32 kWood(240, 220, 190, 255);
constexpr Color32 kSelect(255, 196, 60, 255);
constexpr Color32 kGold(246, 196, 60, 255);
constexpr Color32 kPink(240, 110, 170, 255);
constexpr Color32 kYes(88, 190, 96, 255);
constexpr Color32 kClose(226, 84, 72, 255);

// Ends in a slash because At joins the file name straight onto it.
constexpr const char* kFolder = "Contents/P008Doodling/Textures/";


// A five-pointed star centred on (x, y).
void Star(PictureCanvas& c, float x, float y, float outer, float inner, Color32 colour) {
  constexpr float kPi = 3.14159265f;
  for (int i = 0; i < 5; ++i) {
    // Angles start at -90 degrees, which points up because y grows downward. The step is 72
    // degrees, so i = 1 gives -18 degrees, the upper right point.
    const float a0 = -kPi / 2 + i * 2 * kPi / 5;
    // The notches on either side of a point lie 36 degrees away from it, at the inner radius.
    const float a1 = a0 + kPi / 5, am = a0 - kPi / 5;
    const float ox = x + outer * std::cos(a0), oy = y + outer * std::sin(a0);
    // The two triangles share the line from centre to tip and together form a kite; five kites
    // make the star.
    c.Triangle(x, y, ox, oy, x + inner * std::cos(a1), y + inner * std::sin(a1), colour);
    c.Triangle(x, y, ox, oy, x + inner * std::cos(am), y + inner * std::sin(am), colour);
  }
}

void Panel(PictureCanvas& out) {
  PaintingBoardPictures::Smooth(out, [&out](PictureCanvas& c, float s) {
    // The size comes from `out`, not `c`: `c` is already enlarged, so its own width times s would
    // count the scale twice. For the 120 pixel wide bar, w * s is 480, the full width of `c`.
    const float w = static_cast<float>(out.Width()), h = static_cast<float>(out.Height());
    c.RoundedRect(0, 0, w * s, h * s, 18 * s, kPanelEdge);
    // Insetting by 4 leaves a 4 pixel border. The fill's alpha of 235 lies over an opaque colour,
    // so the inside stays opaque (235 + 20 = 255) with a slight tint of the edge colour.
    c.RoundedRect(4 * s, 4 * s, (w - 4) * s, (h - 4) * s, 15 * s, kPanel);
  });
}

// A pencil lying across the button, body in `colour`; glitter pencils carry sparkles.
std::function<void(PictureCanvas&)> Pencil(Color32 colour, bool glitter) {
  // The captures are by value because the returned function runs after Pencil has returned, when
  // references to its parameters would dangle.
  return [colour, glitter](PictureCanvas& out) {
    PaintingBoardPictures::Smooth(out, [colour, glitter](PictureCanvas& c, float s) {
      c.RoundedRect(10 * s, 30 * s, 66 * s, 50 * s, 6 * s, colour);
      c.Triangle(66 * s, 30 * s, 66 * s, 50 * s, 88 * s, 40 * s, kWood);
      // At x = 80 the wooden cone is about 3.6 pixels high on either side of the middle, so this
      // triangle's 4 covers it completely and the lead shows no wooden rim.
      c.Triangle(80 * s, 36 * s, 80 * s, 44 * s, 88 * s, 40 * s, colour);
      if (glitter)
        for (auto [x, y, r] : {std::array{24.0f, 40.0f, 6.0f}, std::array{44.0f, 38.0f, 5.0f}, std::array{58.0f, 42.0f, 4.0f}})
          PaintingBoardPictures::Sparkle(c, x * s, y * s, r * s, kWhite);
    });
  };
}

void EraserIcon(PictureCanvas& out) {
  PaintingBoardPictures::Smooth(out, [](PictureCanvas& c, float s) {
    c.RoundedRect(16 * s, 26 * s, 80 * s, 54 * s, 8 * s, Color32(250, 160, 180, 255));
    // Painted over the left 24 pixels of the pink block. Its right corners are rounded too, so
    // pink shows in them at the join.
    c.RoundedRect(16 * s, 26 * s, 40 * s, 54 * s, 8 * s, Color32(120, 170, 230, 255));
  });
}

// A round paint drop of one colour (or gold with sparkles) for a pen button.
std::function<void(PictureCanvas&)> Drop(Color32 colour, bool glitter) {
  return [colour, glitter](PictureCanvas& out) {
    PaintingBoardPictures::Smooth(out, [colour, glitter](PictureCanvas& c, float s) {
      // The white disc is 4 pixels larger in radius than the colour above it, which leaves a white
      // rim.
      c.Ellipse(30 * s, 30 * s, 26 * s, 26 * s, kWhite);
      c.Ellipse(30 * s, 30 * s, 22 * s, 22 * s, colour);
      if (glitter) {
        PaintingBoardPictures::Sparkle(c, 22 * s, 24 * s, 8 * s, kWhite);
        PaintingBoardPictures::Sparkle(c, 38 * s, 36 * s, 6 * s, kWhite);
      }
    });
  };
}

// The mark of the chosen button: a frame round it.
void SelectRing(PictureCanvas& out) {
  PaintingBoardPictures::Smooth(out, [&out](PictureCanvas& c, float s) {
    // Reading the size from `out` lets one function serve both the 100 x 84 and the 64 x 64 entry;
    // the frame stays 5 pixels thick in each. The middle is left unpainted and so stays
    // transparent.
    const float w = static_cast<float>(out.Width()), h = static_cast<float>(out.Height()), t = 5;
    c.Rect(0, 0, w * s, t * s, kSelect);
    c.Rect(0, (h - t) * s, w * s, h * s, kSelect);
    c.Rect(0, 0, t * s, h * s, kSelect);
    c.Rect((w - t) * s, 0, w * s, h * s, kSelect);
  });
}

// A tile of glitter in one colour: the glitter pens paint it across the canvas.
std::function<void(PictureCanvas&)> Glitter(Color32 base, Color32 light) {
  return [base, light](PictureCanvas& out) {
    PaintingBoardPictures::Smooth(out, [base, light](PictureCanvas& c, float s) {
      // The 64 is fixed here and has to match the size in the table, or the base colour would not
      // fill the tile exactly.
      c.Rect(0, 0, 64 * s, 64 * s, base);
      // Each triple is x, y and reach in final pixels. The stars stay inside the tile, for example
      // 54 + 5 = 59 of 64, so none is cut at an edge when tiles lie side by side.
      for (auto [x, y, r] : {std::array{10.0f, 12.0f, 6.0f}, std::array{40.0f, 8.0f, 4.0f}, std::array{28.0f, 30.0f, 7.0f},
                             std::array{54.0f, 40.0f, 5.0f}, std::array{12.0f, 50.0f, 4.0f}, std::array{44.0f, 56.0f, 3.0f}})
        PaintingBoardPictures::Sparkle(c, x * s, y * s, r * s, light);
    });
  };
}

void Sticker(PictureCanvas& out) {
  PaintingBoardPictures::Smooth(out, [](PictureCanvas& c, float s) {
    Star(c, 45 * s, 48 * s, 44 * s, 20 * s, Color32(214, 150, 40, 255));
    // The smaller star over the darker one leaves an outline, 6 pixels deep at the points and 3 at
    // the notches.
    Star(c, 45 * s, 48 * s, 38 * s, 17 * s, kGold);
    c.Ellipse(36 * s, 44 * s, 4 * s, 5 * s, kInk);
    c.Ellipse(54 * s, 44 * s, 4 * s, 5 * s, kInk);
    c.Bar(38 * s, 58 * s, 52 * s, 58 * s, 3 * s, kInk);
  });
}

void StickerButton(PictureCanvas& out) {
  PaintingBoardPictures::Smooth(out, [](PictureCanvas& c, float s) {
    c.Ellipse(60 * s, 60 * s, 58 * s, 58 * s, Color32(196, 84, 140, 255));
    // Raised by 2 and smaller by 4, this disc leaves a rim of 2 pixels at the top and 6 at the
    // bottom, which makes the button look raised.
    c.Ellipse(60 * s, 58 * s, 54 * s, 54 * s, kPink);
    Star(c, 60 * s, 60 * s, 34 * s, 15 * s, kGold);
  });
}

// A flat fill has no edges to soften, so it skips Smooth.
void Side(PictureCanvas& c) { c.Fill(kPink); }

std::function<void(PictureCanvas&)> RoundButton(Color32 colour, bool tick) {
  return [colour, tick](PictureCanvas& out) {
    PaintingBoardPictures::Smooth(out, [colour, tick](PictureCanvas& c, float s) {
      c.Ellipse(24 * s, 24 * s, 23 * s, 23 * s, kWhite);
      c.Ellipse(24 * s, 24 * s, 19 * s, 19 * s, colour);
      if (tick) {
        // The two strokes of the tick meet at (21, 32); a changed corner has to be changed in both
        // calls.
        c.Bar(14 * s, 25 * s, 21 * s, 32 * s, 5 * s, kWhite);
        c.Bar(21 * s, 32 * s, 34 * s, 16 * s, 5 * s, kWhite);
      } else {
        c.Bar(16 * s, 16 * s, 32 * s, 32 * s, 5 * s, kWhite);
        c.Bar(32 * s, 16 * s, 16 * s, 32 * s, 5 * s, kWhite);
      }
    });
  };
}

// The folder is made a std::string first because two char pointers cannot be added.
std::string At(const char* name) { return std::string(kFolder) + name; }

}  // namespace

const std::vector<ContentPictures::Picture>& DoodlingPictures::All() {
  // Built once, on the first call, and kept until the program ends, so the returned reference
  // stays valid for callers.
  static const std::vector<ContentPictures::Picture> pictures = {
      {At("PenBar_Bg.png"), 120, 360, Panel},
      {At("PenType_Line.png"), 96, 80, Pencil(Color32(80, 140, 220, 255), false)},
      {At("PenType_Glitter.png"), 96, 80, Pencil(kGold, true)},
      {At("PenType_Eraser.png"), 96, 80, EraserIcon},
      {At("PenType_Selected.png"), 100, 84, SelectRing},
      {At("Pen_Red.png"), 60, 60, Drop(Color32(226, 84, 72, 255), false)},
      {At("Pen_Blue.png"), 60, 60, Drop(Color32(80, 140, 220, 255), false)},
      {At("Pen_Green.png"), 60, 60, Drop(Color32(88, 190, 96, 255), false)},
      {At("Pen_Gold.png"), 60, 60, Drop(kGold, true)},
      {At("Pen_Pink.png"), 60, 60, Drop(kPink, true)},
      {At("Pen_Selected.png"), 64, 64, SelectRing},
      {At("Glitter_Gold.png"), 64, 64, Glitter(kGold, kWhite)},
      {At("Glitter_Pink.png"), 64, 64, Glitter(kPink, Color32(255, 230, 245, 255))},
      {At("Sticker_Star.png"), 90, 96, Sticker},
      {At("StickerButton.png"), 120, 120, StickerButton},
      {At("Paster_Side.png"), 4, 4, Side},
      {At("Paster_Yes.png"), 48, 48, RoundButton(kYes, true)},
      {At("Paster_Close.png"), 48, 48, RoundButton(kClose, false)},
  };
  return pictures;
}
