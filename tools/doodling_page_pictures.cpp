/*
 * Draws the parts of a suit style and the page's own pictures, and writes the JSON documents that
 * describe the part pictures. Parts holds each part's size and outline; from that one outline
 * Style draws the board, the mask and the line art, so the three fit over one another. Style and
 * StyleDocuments both take their paths from FilesOf and their sizes from Parts, which keeps
 * documents and pictures in step. Shapes are laid out in drawing units and multiplied by the scale
 * that Smooth passes in.
 */
#include "tools/doodling_page_pictures.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/core/json_fields.h"
#include "tools/painting_board_pictures.h"

namespace {

using engine::Color32;

constexpr Color32 kInk(60, 64, 84, 255);
constexpr Color32 kBoard(252, 250, 246, 255);
constexpr Color32 kMask(255, 0, 0, 255);
constexpr Color32 kBackground(196, 226, 240, 255);
constexpr Color32 kWhite(255, 255, 255, 255);
constexpr float kLine = 6;

// A part's outline, inset by `d` drawing units, drawn at scale `s`.
using Shape = std::function<void(PictureCanvas&, float d, float s, Color32 colour)>;

struct Part {
  const char* name;
  int width;
  int height;
  Shape shape;
};

// A rounded rectangle filling the part but for a margin.
Shape Rounded(float margin, float radius) {
  return [margin, radius](PictureCanvas& c, float d, float s, Color32 colour) {
    // Dividing by the scale gives the size in drawing units: a 640 pixel canvas at scale 2 is a
    // body of 320, whose sides then lie at 14 and 306. The radius shrinks with the inset, from 60
    // to 54 for an inset of 6, so the rim keeps its width around the corners.
    const float w = static_cast<float>(c.Width()) / s, h = static_cast<float>(c.Height()) / s;
    c.RoundedRect((margin + d) * s, (margin + d) * s, (w - margin - d) * s, (h - margin - d) * s, (radius - d) * s,
                  colour);
  };
}

// The skirt: narrow at the waist, wide at the hem, its hem rounded.
void Skirt(PictureCanvas& c, float d, float s, Color32 colour) {
  const float w = static_cast<float>(c.Width()) / s, h = static_cast<float>(c.Height()) / s;
  // For the 520 by 320 skirt without inset, the waist runs from 140 to 380 at height 12 and the
  // hem from 14 to 506 at 280. The hem's height takes no inset, as the rounded band sets the
  // bottom edge.
  const float top = 12 + d, hem = h - 40, waistL = 140 + d, waistR = w - 140 - d, hemL = 14 + d, hemR = w - 14 - d;
  c.Triangle(waistL * s, top * s, waistR * s, top * s, hemL * s, hem * s, colour);
  c.Triangle(waistR * s, top * s, hemR * s, hem * s, hemL * s, hem * s, colour);
  // Starts 30 units above the hem line, so it overlaps the triangles and rounds the lower corners
  // without a gap.
  c.RoundedRect(hemL * s, (hem - 30) * s, hemR * s, (h - 12 - d) * s, (28 - d) * s, colour);
}

const std::vector<Part>& Parts() {
  static const std::vector<Part> parts = {
      {"body", 320, 300, Rounded(14, 60)},
      {"skirt", 520, 320, Skirt},
      {"armL", 130, 320, Rounded(12, 50)},
      {"armR", 130, 320, Rounded(12, 50)},
  };
  return parts;
}

std::function<void(PictureCanvas&)> Filled(const Shape& shape, Color32 colour) {
  return [shape, colour](PictureCanvas& out) {
    PaintingBoardPictures::Smooth(out, [&](PictureCanvas& c, float s) { shape(c, 0, s, colour); });
  };
}

// The line art: the shape's rim, `kLine` wide, clear inside.
std::function<void(PictureCanvas&)> Rim(const Shape& shape) {
  return [shape](PictureCanvas& out) {
    PaintingBoardPictures::Smooth(out, [&](PictureCanvas& c, float s) {
      PictureCanvas outer(c.Width(), c.Height()), inner(c.Width(), c.Height());
      shape(outer, 0, s, kInk);
      shape(inner, kLine, s, kInk);
      for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
          Color32 p = outer.Pixel(x, y);
          // Keeps the share of the outer alpha that the inner shape does not cover: an inner alpha
          // of 255 gives 0, 0 leaves the pixel as it is, and 100 under a full outer 255 gives 155,
          // which keeps the inner edge soft. The product is worked out in int, so it cannot
          // overflow.
          p.a = static_cast<uint8_t>(p.a * (255 - inner.Pixel(x, y).a) / 255);
          if (p.a == 0) continue;
          c.Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(x + 1), static_cast<float>(y + 1), p);
        }
    });
  };
}

void Background(PictureCanvas& c) { c.Fill(kBackground); }

// A round button of a colour with a white sign drawn by `sign` (given the scale).
std::function<void(PictureCanvas&)> Button(Color32 colour, std::function<void(PictureCanvas&, float)> sign) {
  return [colour, sign](PictureCanvas& out) {
    PaintingBoardPictures::Smooth(out, [&](PictureCanvas& c, float s) {
      // The white disc shows as a ring 6 units wide around the colour. The coordinates here and in
      // the signs assume a 120 by 120 picture.
      c.Ellipse(60 * s, 60 * s, 58 * s, 58 * s, kWhite);
      c.Ellipse(60 * s, 60 * s, 52 * s, 52 * s, colour);
      sign(c, s);
    });
  };
}

void HomeSign(PictureCanvas& c, float s) {
  c.Triangle(30 * s, 60 * s, 90 * s, 60 * s, 60 * s, 30 * s, kWhite);
  c.Rect(40 * s, 58 * s, 80 * s, 88 * s, kWhite);
}
void TickSign(PictureCanvas& c, float s) {
  c.Bar(34 * s, 62 * s, 52 * s, 80 * s, 11 * s, kWhite);
  c.Bar(52 * s, 80 * s, 88 * s, 42 * s, 11 * s, kWhite);
}
void BinSign(PictureCanvas& c, float s) {
  c.Rect(36 * s, 36 * s, 84 * s, 44 * s, kWhite);
  c.RoundedRect(42 * s, 48 * s, 78 * s, 88 * s, 5 * s, kWhite);
}
void UndoSign(PictureCanvas& c, float s) {
  c.Bar(44 * s, 56 * s, 80 * s, 56 * s, 10 * s, kWhite);
  c.Bar(80 * s, 51 * s, 80 * s, 84 * s, 10 * s, kWhite);
  c.Triangle(28 * s, 56 * s, 48 * s, 40 * s, 48 * s, 72 * s, kWhite);
}
void PhotoSign(PictureCanvas& c, float s) {
  c.RoundedRect(32 * s, 38 * s, 88 * s, 82 * s, 6 * s, kWhite);
  c.Triangle(38 * s, 76 * s, 56 * s, 52 * s, 72 * s, 76 * s, Color32(88, 190, 96, 255));
  c.Ellipse(74 * s, 50 * s, 6 * s, 6 * s, Color32(246, 196, 60, 255));
}

// The album's photo: a sky, a sun and a green hill.
void Photo(PictureCanvas& out) {
  PaintingBoardPictures::Smooth(out, [](PictureCanvas& c, float s) {
    c.Rect(0, 0, 240 * s, 160 * s, Color32(120, 190, 240, 255));
    c.Ellipse(180 * s, 46 * s, 26 * s, 26 * s, Color32(250, 210, 70, 255));
    // The centre lies below the picture's edge at 160, so just the hill's top, from 100 down, is
    // seen.
    c.Ellipse(90 * s, 170 * s, 140 * s, 70 * s, Color32(90, 180, 90, 255));
  });
}

// The part's three pictures of a style below a folder ending in "/": board, mask and line art.
struct Files {
  std::string board, mask, line;
};
Files FilesOf(const std::string& folder, const std::string& style, const Part& p) {
  const std::string n = p.name;
  // Part "body" of style "002" gives body/002_body.png, body/002_TSbody.png and
  // body/002_bodyxx.png below the folder.
  auto at = [&](const std::string& suffix) { return folder + n + "/" + style + "_" + suffix + ".png"; };
  return {at(n), at("TS" + n), at(n + "xx")};
}

// The named parts, in the order of the list of all parts.
std::vector<Part> PartsNamed(const std::vector<std::string>& names) {
  // Walking the full list, not the names asked for, fixes the order and drops duplicates: "skirt",
  // "body" gives body, then skirt. A name that matches no part is passed over without a message.
  std::vector<Part> chosen;
  for (const Part& p : Parts())
    if (std::find(names.begin(), names.end(), p.name) != names.end()) chosen.push_back(p);
  return chosen;
}

// These have to match the names in Parts, or the part is left out of both the pictures and the
// documents.
const std::vector<std::string> kAllParts = {"body", "skirt", "armL", "armR"};

std::string At(const char* name) { return std::string("Contents/P008Doodling/Textures/") + name; }

}  // namespace

const std::vector<ContentPictures::Picture>& DoodlingPagePictures::All() {
  static const std::vector<ContentPictures::Picture> pictures = [] {
    std::vector<ContentPictures::Picture> all = Style(kSuitFolder, "002", kAllParts, kBoard);
    all.push_back({At("Page_Bg.png"), 64, 64, Background});
    all.push_back({At("Btn_Home.png"), 120, 120, Button(Color32(80, 140, 220, 255), HomeSign)});
    all.push_back({At("Btn_Complete.png"), 120, 120, Button(Color32(88, 190, 96, 255), TickSign)});
    all.push_back({At("Btn_Clear.png"), 120, 120, Button(Color32(226, 84, 72, 255), BinSign)});
    all.push_back({At("Btn_Undo.png"), 120, 120, Button(Color32(246, 176, 60, 255), UndoSign)});
    all.push_back({At("Btn_UndoOff.png"), 120, 120, Button(Color32(190, 190, 196, 255), UndoSign)});
    all.push_back({At("Btn_Import.png"), 120, 120, Button(Color32(240, 110, 170, 255), PhotoSign)});
    all.push_back({kPhoto, 240, 160, Photo});
    return all;
  }();
  return pictures;
}

std::vector<ContentPictures::Picture> DoodlingPagePictures::Style(const std::string& folder, const std::string& style,
                                                                  const std::vector<std::string>& parts,
                                                                  engine::Color32 board) {
  std::vector<ContentPictures::Picture> pictures;
  for (const Part& p : PartsNamed(parts)) {
    const Files f = FilesOf(folder, style, p);
    pictures.push_back({f.board, p.width, p.height, Filled(p.shape, board)});
    // The mask fills the same outline as the board, without inset, so the paintable region reaches
    // under the line art.
    pictures.push_back({f.mask, p.width, p.height, Filled(p.shape, kMask)});
    pictures.push_back({f.line, p.width, p.height, Rim(p.shape)});
  }
  return pictures;
}

std::vector<std::pair<std::string, std::string>> DoodlingPagePictures::Documents() {
  // Takes the same folder, style and parts as All does, so that each suit picture listed there has
  // its document.
  return StyleDocuments(kSuitFolder, "002", kAllParts);
}

std::vector<std::pair<std::string, std::string>> DoodlingPagePictures::StyleDocuments(
    const std::string& folder, const std::string& style, const std::vector<std::string>& parts) {
  std::vector<std::pair<std::string, std::string>> documents;
  for (const Part& p : PartsNamed(parts)) {
    const Files f = FilesOf(folder, style, p);
    for (const std::string& png : {f.board, f.mask, f.line}) {
      engine::Json doc = {{"texture", png},
                          {"pixelsPerUnit", 100},
                          {"width", p.width},
                          {"height", p.height},
                          {"originWidth", p.width},
                          {"originHeight", p.height}};
      // Cuts the four characters of ".png", so body/002_body.png gets body/002_body.dyn; this
      // relies on FilesOf ending each path that way.
      documents.emplace_back(png.substr(0, png.size() - 4) + ".dyn", doc.dump() + "\n");
    }
  }
  return documents;
}
