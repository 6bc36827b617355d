/*
 * Makes the doll's wardrobe as files: clothes, shoes, hair, faces, expressions and hair dyes.
 * Pictures() builds a list of entries, each with a path, a size and either a painter or the name
 * of an atlas part. Files() runs the painters or asks ContentDolls for the part, and pairs each
 * resulting PNG with a ".dyn" document describing it. It then adds the folded coat and the dye
 * materials, which have no such document. DrawAll() writes the whole list and reports whether
 * every file succeeded.
 */
#include "tools/content_dressing.h"

#include <functional>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "tools/content_dolls.h"
#include "tools/picture_canvas.h"

namespace {

using engine::Color32;
using Json = nlohmann::ordered_json;

constexpr const char* kTag = "ContentDressing";

// The neck, the legs and the gap in the fringe are painted in this colour rather than left open,
// so a change here reaches all three.
constexpr Color32 kSkin(255, 218, 188, 255);
constexpr Color32 kLip(214, 70, 80, 255);
constexpr Color32 kTongue(255, 140, 150, 255);

// A suit's colours: the cloth, its trim and the socks.
struct SuitColours {
  // Goes into the file names through Nnn(), and 2 also selects the coat front in Body().
  int number;
  Color32 cloth, trim, sock;
};
// Suit 2 is fetched elsewhere as kSuits[1], for the item pictures and the folded coat, so new rows
// belong at the end.
constexpr SuitColours kSuits[] = {
    {1, Color32(120, 196, 110, 255), Color32(236, 250, 220, 255), Color32(255, 255, 255, 255)},
    {2, Color32(70, 130, 220, 255), Color32(250, 250, 255, 255), Color32(200, 60, 70, 255)},
    {12, Color32(236, 108, 146, 255), Color32(250, 170, 196, 255), Color32(255, 255, 255, 255)},
};

// A short hair style's colours; the girl's own style 12 is the atlas's.
struct HairStyle {
  int number;
  Color32 hair, shine;
};
// Position matters here as well: the special style's painters read style 85 as kHairs[2], and
// Pictures() takes style 96 for the locks as kHairs[3].
constexpr HairStyle kHairs[] = {
    {1, Color32(60, 44, 40, 255), Color32(96, 74, 66, 255)},
    {7, Color32(236, 180, 70, 255), Color32(252, 216, 130, 255)},
    {85, Color32(196, 84, 52, 255), Color32(232, 136, 96, 255)},
    {96, Color32(40, 40, 56, 255), Color32(92, 96, 128, 255)},
    {46, Color32(236, 180, 70, 255), Color32(255, 236, 160, 255)},
    {47, Color32(200, 90, 170, 255), Color32(246, 170, 220, 255)},
    {61, Color32(70, 130, 220, 255), Color32(160, 200, 250, 255)},
};
// Variant 2 of the special style 85: a bun on top tied with a ribbon, over the style's bob.
constexpr HairStyle kSpecialHair = {85, Color32(196, 84, 52, 255), Color32(250, 232, 90, 255)};

// A picture drawn here, or (without a drawing) the atlas part of that name drawn alone.
struct Picture {
  std::string path;  // without ".dyn"
  int width;
  int height;
  // Gets the picture's own width and height, so painters can place shapes from the right and
  // bottom edges. Left empty, it sends Files() to atlasPart.
  std::function<void(PictureCanvas&, float w, float h)> draw;
  std::string atlasPart = {};
};

// ---- dress -----------------------------------------------------------------------------------

void Body(PictureCanvas& c, float w, float h, const SuitColours& s) {
  c.RoundedRect(4, 6, w - 4, h - 2, 22, s.cloth);
  // The skin ellipse is smaller than the trim ellipse beneath it, and what remains is the collar:
  // at width 100 the radii are 14 x 8 over 30 x 12.
  c.Ellipse(w / 2, 10, w * 0.3f, 12, s.trim);
  c.Ellipse(w / 2, 8, w * 0.14f, 8, kSkin);
  // A winter coat closes down the middle; the others wear a bow.
  if (s.number == 2) {
    c.Rect(w / 2 - 3, 18, w / 2 + 3, h - 4, s.trim);
  } else {
    c.Triangle(w / 2, 30, w / 2 - 14, 22, w / 2 - 14, 38, s.trim);
    c.Triangle(w / 2, 30, w / 2 + 14, 22, w / 2 + 14, 38, s.trim);
  }
}

void Skirt(PictureCanvas& c, float w, float h, const SuitColours& s) {
  // The two triangles share a diagonal and together form a trapezium. At width 164 it runs from
  // 32.8 to 131.2 at the waist and from 2 to 162 at the hem.
  c.Triangle(w * 0.2f, 0, w * 0.8f, 0, w - 2, h - 6, s.cloth);
  c.Triangle(w * 0.2f, 0, w - 2, h - 6, 2, h - 6, s.cloth);
  c.RoundedRect(2, h - 16, w - 2, h - 2, 7, s.cloth);
  c.RoundedRect(6, h - 12, w - 6, h - 6, 3, s.trim);
}

void Sleeve(PictureCanvas& c, float w, float h, const SuitColours& s) {
  // A corner radius of half the sleeve's height rounds the ends fully: at height 30 the sleeve is
  // 26 high and the radius 13.
  c.RoundedRect(2, 2, w - 2, h - 2, (h - 4) / 2, s.cloth);
  c.RoundedRect(w - 12, 3, w - 4, h - 3, 3, s.trim);
}

void Leg(PictureCanvas& c, float w, float h, const SuitColours& s) {
  c.RoundedRect(2, 0, w - 2, h - 2, (w - 4) / 2, kSkin);
  c.RoundedRect(2, h * 0.55f, w - 2, h - 2, (w - 4) / 2, s.sock);
}

// Sitting, the thigh comes forward and the knee shows above the sock.
void SitLeg(PictureCanvas& c, float w, float h, const SuitColours& s) {
  // At height 112 the knee is centred at about 42.6 and ends near 49.6, while the sock begins at
  // 67.2, so skin shows between them.
  c.RoundedRect(2, 0, w - 2, h - 2, (w - 4) / 2, kSkin);
  c.Ellipse(w / 2, h * 0.38f, w / 2 - 4, 7, Color32(240, 196, 166, 255));
  c.RoundedRect(2, h * 0.6f, w - 2, h - 2, (w - 4) / 2, s.sock);
  c.Rect(3, h * 0.6f, w - 3, h * 0.66f, s.trim);
}

// A mermaid wears the suit's cloth as scales down to a fin; sitting, the fin curls to the side.
void FishLeg(PictureCanvas& c, float w, float h, const SuitColours& s, bool sitting) {
  c.RoundedRect(2, 0, w - 2, h * 0.8f, (w - 4) / 2, s.cloth);
  // At 30 x 112 the rows run from y = 10 to 82, below the limit of 84, with scales at x = 9 and
  // 21: seven rows of two.
  for (float y = 10; y < h * 0.75f; y += 12)
    for (float x = w * 0.3f; x < w; x += w * 0.4f) c.Ellipse(x, y, 5, 4, s.trim);
  if (sitting) {
    c.Triangle(w / 2, h * 0.72f, w - 1, h * 0.82f, w - 1, h - 1, s.cloth);
    c.Triangle(w / 2, h * 0.72f, 2, h * 0.9f, w / 2, h - 1, s.trim);
  } else {
    c.Triangle(w / 2, h * 0.7f, 1, h - 1, w - 1, h - 1, s.cloth);
    c.Triangle(w / 2, h * 0.8f, w * 0.25f, h - 3, w * 0.75f, h - 3, s.trim);
  }
}

void ShoePicture(PictureCanvas& c, float w, float h) {
  c.RoundedRect(2, 4, w - 2, h - 2, (h - 6) / 2, Color32(150, 90, 60, 255));
  c.RoundedRect(w * 0.25f, 6, w * 0.5f, h - 4, 3, Color32(240, 220, 200, 255));
}

// ---- head ------------------------------------------------------------------------------------

void BackHair(PictureCanvas& c, float w, float h, const HairStyle& s) {
  // At height 170 the ellipse is centred at 76.5 with radius 74.5, so it begins 2 units below the
  // top edge.
  c.Ellipse(w / 2, h * 0.45f, w / 2 - 2, h * 0.45f - 2, s.hair);
  // A bob stops at the chin.
  c.RoundedRect(10, h * 0.4f, w - 10, h * 0.8f, 30, s.hair);
}

void Bangs(PictureCanvas& c, float w, float h, const HairStyle& s) {
  c.Ellipse(w / 2, h * 0.55f, w / 2 - 2, h * 0.45f - 2, s.hair);
  // The skin-coloured gap points upwards from the fringe's lower edge; style 7 has it on the left,
  // the other styles on the right.
  if (s.number == 7) {
    c.Triangle(w * 0.2f, h - 2, w * 0.3f, h * 0.5f, w * 0.4f, h - 2, kSkin);
  } else {
    c.Triangle(w * 0.58f, h - 2, w * 0.66f, h * 0.45f, w * 0.74f, h - 2, kSkin);
  }
  c.Ellipse(w * 0.32f, h * 0.35f, 16, 5, s.shine);
}

// Special style 85, variant 2: the bun and its ribbon behind, a curled fringe in front.
void SpecialBack(PictureCanvas& c, float w, float h, const HairStyle& s) {
  // The bun takes the colours of style 85's own row, while s supplies just the ribbon's colour. At
  // height 170 the bun ends near 92 and the ribbon's knot sits at 88, on its lower edge.
  c.Ellipse(w / 2, h * 0.3f, w * 0.26f, h * 0.24f, kHairs[2].hair);
  c.Ellipse(w * 0.42f, h * 0.24f, w * 0.08f, h * 0.06f, kHairs[2].shine);
  c.Triangle(w / 2, h * 0.52f, w * 0.3f, h * 0.42f, w * 0.3f, h * 0.62f, s.shine);
  c.Triangle(w / 2, h * 0.52f, w * 0.7f, h * 0.42f, w * 0.7f, h * 0.62f, s.shine);
  c.Ellipse(w / 2, h * 0.52f, 7, 7, s.shine);
}

void SpecialFringe(PictureCanvas& c, float w, float h, const HairStyle&) {
  // At width 150 the curls stand at x = 30, 52.5, 75, 97.5 and 120. Each is 30 wide and the step
  // is 22.5, so neighbours overlap and leave no gap.
  for (float x = w * 0.2f; x < w * 0.85f; x += w * 0.15f) c.Ellipse(x, h * 0.4f, w * 0.1f, h * 0.3f, kHairs[2].hair);
  c.Ellipse(w * 0.35f, h * 0.3f, 10, 4, kHairs[2].shine);
}

// The two locks style 96 wears over its fringe.
void Locks(PictureCanvas& c, float w, float h, const HairStyle& s) {
  // At width 150 the locks cover 2 to 45 and 105 to 148; nothing is painted between them, which
  // leaves the fringe below in view.
  c.RoundedRect(2, 2, w * 0.3f, h - 2, w * 0.12f, s.hair);
  c.RoundedRect(w * 0.7f, 2, w - 2, h - 2, w * 0.12f, s.hair);
  c.Ellipse(w * 0.16f, h * 0.2f, w * 0.06f, h * 0.1f, s.shine);
  c.Ellipse(w * 0.84f, h * 0.2f, w * 0.06f, h * 0.1f, s.shine);
}

// Angry brows slope down towards the nose.
void AngryBrows(PictureCanvas& c, float w, float h, Color32 colour) {
  // y grows downwards: at 100 x 14 the left brow runs from (14, 3) to (42, 11), and the right one
  // mirrors it.
  c.Bar(w * 0.14f, 3, w * 0.42f, h - 3, 4, colour);
  c.Bar(w * 0.58f, h - 3, w * 0.86f, 3, 4, colour);
}

void Frown(PictureCanvas& c, float w, float h) {
  c.Bar(w * 0.22f, h * 0.75f, w * 0.5f, h * 0.3f, 4, kLip);
  c.Bar(w * 0.5f, h * 0.3f, w * 0.78f, h * 0.75f, 4, kLip);
}

void Laugh(PictureCanvas& c, float w, float h) {
  // At height 20 the centre is at 8 and the radius 11, so the ellipse's top lies 3 units above the
  // picture and the mouth looks cut flat there.
  c.Ellipse(w / 2, h * 0.4f, w / 2 - 1, h * 0.6f - 1, kLip);
  c.Ellipse(w / 2, h * 0.7f, w * 0.28f, h * 0.25f, kTongue);
}

// The folded suit 2 as it lies in the toy box: the coat folded over the skirt.
void FoldedCoat(PictureCanvas& c, float w, float h, const SuitColours& s) {
  c.RoundedRect(2, h * 0.45f, w - 2, h - 2, 10, s.cloth);
  c.RoundedRect(6, h * 0.55f, w - 6, h * 0.62f, 3, s.trim);
  // Painted after the skirt so that it covers the skirt's upper part; being narrower and shorter,
  // it leaves the skirt visible at the sides and below.
  c.RoundedRect(w * 0.12f, 2, w * 0.88f, h * 0.6f, 12, s.cloth);
  c.Rect(w / 2 - 3, 6, w / 2 + 3, h * 0.56f, s.trim);
  c.Ellipse(w / 2, 8, w * 0.2f, 7, s.trim);
}

// Pads to three digits, as the file names need: 1 gives "001" and 85 gives "085". snprintf keeps
// the text within the buffer.
std::string Nnn(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%03d", n);
  return text;
}

// The painters run later, in Files(), when this function's locals are gone. Their lambdas
// therefore capture colours by value; a reference to a local such as brow would dangle.
std::vector<Picture> Pictures() {
  std::vector<Picture> all;
  const std::string dress = "Spines/Npc/images/dress/";
  for (const SuitColours& s : kSuits) {
    const std::string n = Nnn(s.number);
    // For suit 1, "body" gives "Spines/Npc/images/dress/body/cloth001_body".
    auto slot = [&](const char* name) { return dress + name + "/cloth" + n + "_" + name; };
    all.push_back({slot("body"), 100, 108, [s](PictureCanvas& c, float w, float h) { Body(c, w, h, s); }});
    all.push_back({slot("skirt"), 164, 74, [s](PictureCanvas& c, float w, float h) { Skirt(c, w, h, s); }});
    for (const char* arm : {"armLS", "armRS"})
      all.push_back({slot(arm), 62, 30, [s](PictureCanvas& c, float w, float h) { Sleeve(c, w, h, s); }});
    // Both hands are drawn from the atlas part "armLX"; only their paths differ.
    for (const char* hand : {"armLX", "armRX"}) all.push_back({slot(hand), 52, 26, {}, "armLX"});
    // The legs are the suit's slots with a sitting form, and its mermaid forms standing and sitting
    // (the mermaid slot table's rows name them).
    auto form = [&](const char* name, const char* f) { return dress + name + "/cloth" + n + "_" + f + name; };
    for (const char* leg : {"legL", "legR"}) {
      all.push_back({slot(leg), 30, 112, [s](PictureCanvas& c, float w, float h) { Leg(c, w, h, s); }});
      all.push_back({form(leg, "sit_"), 30, 112, [s](PictureCanvas& c, float w, float h) { SitLeg(c, w, h, s); }});
      for (bool sitting : {false, true})
        all.push_back({form(leg, sitting ? "fish_sit_" : "fish_"), 30, 112,
                       [s, sitting](PictureCanvas& c, float w, float h) { FishLeg(c, w, h, s, sitting); }});
    }
  }
  // Suit 2 as an item: its coat on the hanger and its skirt below.
  const SuitColours& coat = kSuits[1];
  all.push_back({"Contents/DressUp/Suit/Suit002", 100, 108,
                 [coat](PictureCanvas& c, float w, float h) { Body(c, w, h, coat); }});
  all.push_back({"Contents/DressUp/Suit/Suit002_s", 164, 74,
                 [coat](PictureCanvas& c, float w, float h) { Skirt(c, w, h, coat); }});
  for (const char* shoe : {"shoeL", "shoeR"})
    all.push_back({std::string("Spines/Npc/images/shoes/") + shoe + "/cloth012_" + shoe, 52, 28, ShoePicture});

  all.push_back({"Spines/Npc/images/cloth012_face", 150, 146, {}, "face"});
  for (const HairStyle& s : kHairs) {
    const std::string n = Nnn(s.number);
    auto slot = [&](const char* name) { return std::string("Spines/Npc/images/hair/") + name + "/cloth" + n + "_" + name; };
    all.push_back({slot("faH"), 176, 170, [s](PictureCanvas& c, float w, float h) { BackHair(c, w, h, s); }});
    all.push_back({slot("faD"), 150, 60, [s](PictureCanvas& c, float w, float h) { Bangs(c, w, h, s); }});
  }
  const std::string hair = "Spines/Npc/images/hair/";
  const HairStyle& sp = kSpecialHair;
  all.push_back({hair + "sp/fasH/cloth085_002_fasH", 176, 170,
                 [sp](PictureCanvas& c, float w, float h) { SpecialBack(c, w, h, sp); }});
  all.push_back({hair + "sp/fasD/cloth085_002_fasD", 150, 60,
                 [sp](PictureCanvas& c, float w, float h) { SpecialFringe(c, w, h, sp); }});
  const HairStyle& locks = kHairs[3];
  all.push_back({hair + "cloth096_001_fasDQ", 150, 90,
                 [locks](PictureCanvas& c, float w, float h) { Locks(c, w, h, locks); }});
  // Here the part's name serves three times: as folder, as the end of the file name and as the
  // atlas part to draw.
  const std::tuple<const char*, int, int> girl[] = {{"faH", 176, 170}, {"faD", 150, 60}, {"faDQL", 46, 56}, {"faDQR", 46, 56}};
  for (auto [part, w, h] : girl)
    all.push_back({std::string("Spines/Npc/images/hair/") + part + "/cloth012_" + part, w, h, {}, part});
  const std::string face = "Spines/Npc/images/face/";
  const Color32 brow(122, 74, 44, 255);
  for (const char* eye : {"eyeballL", "eyeballR"}) all.push_back({face + "eyes/" + eye + "/cloth012_a_" + eye, 20, 24, {}, eye});
  all.push_back({face + "eyebrow/cloth012_a_eyebrow", 100, 14, {}, "eyebrow"});
  // The letter in the name tells the expressions apart: a comes from the atlas, b is the angry
  // brow and the frown, c the laugh.
  all.push_back({face + "eyebrow/cloth012_b_eyebrow", 100, 14,
                 [brow](PictureCanvas& c, float w, float h) { AngryBrows(c, w, h, brow); }});
  all.push_back({face + "mouth/mouthS/cloth012_a_mouthS", 40, 20, {}, "mouthS"});
  all.push_back({face + "mouth/mouthS/cloth012_b_mouthS", 40, 20, Frown});
  all.push_back({face + "mouth/mouthS/cloth012_c_mouthS", 40, 20, Laugh});
  return all;
}

// Describes the picture as a single sprite covering it whole, named after the last part of the
// path. A path without a slash would be used entire, since npos + 1 is 0.
Json DynDocument(const Picture& p) {
  const std::string name = p.path.substr(p.path.rfind('/') + 1);
  return {{"width", p.width},
          {"height", p.height},
          {"originWidth", p.width},
          {"originHeight", p.height},
          {"spriteInfos",
           Json::array({{{"name", name}, {"rect", {{"x", 0}, {"y", 0}, {"width", p.width}, {"height", p.height}}}}})},
          {"texture", p.path + ".png"}};
}

// The hair dyes: each runs from its first colour at the bottom of the hair style to its second at
// the top, keeping the hair's shading.
struct HairDye {
  int number;
  int from, to;  // 0xRRGGBB
  double offset, width, slope;
};
constexpr HairDye kDyes[] = {
    {1, 0xFF5FA8, 0x9B59E8, 0.5, 0.8, 0.0},  // pink into violet
    {2, 0x2FA8FF, 0x5FF0C8, 0.45, 0.6, 0.2},  // sky blue into mint
    {3, 0xFFC83C, 0xF04A3C, 0.55, 0.5, -0.2},  // gold into red
};

// The colours are stored as plain integers, so 0xFF5FA8 appears in the file as 16736168.
Json DyeMaterial(const HairDye& d) {
  return {{"shader", "OSTREL/URP/Lit/2D/Sprite-Lit-HairDye"},
          {"floats",
           {{"_HSVRange", 1.0},
            {"_Boost", 1.0},
            {"_Saturation", 1.0},
            {"_Brightness", 1.05},
            {"_Offset", d.offset},
            {"_Width", d.width},
            {"_Slope", d.slope}}},
          {"ints", {{"_Hue", 0}, {"_GradientA", d.from}, {"_GradientB", d.to}}}};
}

bool Write(const std::filesystem::path& path, const std::string& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // Empty bytes count as a failure. PartPng() returns them for a name the atlas lacks, so a
  // misspelt part is logged here with its path instead of leaving an empty picture.
  if (bytes.empty() || ec || !engine::WriteFileAtomic(path, bytes)) {
    engine::Log::Error(engine::Tagged(kTag, "cannot write " + path.string()));
    return false;
  }
  return true;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ContentDressing::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const Picture& p : Pictures()) {
    std::string png;
    if (p.draw) {
      PictureCanvas canvas(p.width, p.height);
      p.draw(canvas, static_cast<float>(p.width), static_cast<float>(p.height));
      png = canvas.ToPng();
    } else {
      // The part comes at its atlas size, and the entry's width and height reach only the ".dyn"
      // document. They must equal the atlas size or the document will describe the wrong area.
      png = ContentDolls::PartPng(p.atlasPart);
    }
    files.emplace_back(p.path + ".png", std::move(png));
    files.emplace_back(p.path + ".dyn", DynDocument(p).dump(2) + "\n");
  }
  PictureCanvas folded(90, 60);
  FoldedCoat(folded, 90, 60, kSuits[1]);
  files.emplace_back("Contents/P102Snow/Textures/Objects/Suit002_fold.png", folded.ToPng());
  for (const HairDye& d : kDyes)
    files.emplace_back("Materials/HairColor/Obj_P003_Hairdye" + Nnn(d.number) + ".mat", DyeMaterial(d).dump(2) + "\n");
  return files;
}

bool ContentDressing::DrawAll(const std::filesystem::path& content) {
  bool ok = true;
  // Write comes first in the expression, so the remaining files are still tried after a failure
  // and each one that fails is logged.
  for (const auto& [path, bytes] : Files()) ok = Write(content / path, bytes) && ok;
  return ok;
}
