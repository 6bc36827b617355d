/*
 * Draws a doll's body parts from plain shapes, packs them on one atlas page and builds the
 * skeleton, atlas and animator documents that use them. Parts gives names, sizes and drawing
 * functions; Packed adds places on the page, both for the drawing in Files and for AtlasDocument,
 * so packing has to give the same result on each call. The documents are joined by plain strings:
 * a slot's attachment names a region, an animation names bones, and a state names a clip. Files
 * keeps the results in memory, with one skeleton for the girl and one for the mermaid, and DrawAll
 * writes them.
 */
#include "tools/content_dolls.h"

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "tools/picture_canvas.h"

namespace {

using engine::Color32;
using Json = nlohmann::ordered_json;

constexpr const char* kTag = "ContentDolls";
// Serves both as the path of the written page and as the texture named in the atlas, so the two
// can't drift apart.
constexpr const char* kPagePath = "Spines/Npc/Npc.png";
// Packed starts a new row when this width is used up. With the present parts the last row ends at
// y 360, so there is room below for more.
constexpr int kPageSize = 512;
// Shapes are drawn this many times larger and averaged down, so that every edge is smooth.
constexpr int kSupersample = 4;

constexpr Color32 kSkin(255, 218, 188, 255);
constexpr Color32 kSkinShade(240, 190, 160, 255);
constexpr Color32 kBlush(255, 150, 160, 110);
constexpr Color32 kHair(122, 74, 44, 255);
constexpr Color32 kHairLight(150, 96, 58, 255);
constexpr Color32 kDress(236, 108, 146, 255);
constexpr Color32 kDressLight(250, 170, 196, 255);
constexpr Color32 kCollar(255, 255, 255, 255);
constexpr Color32 kShoe(80, 140, 220, 255);
constexpr Color32 kShoeLight(150, 196, 250, 255);
constexpr Color32 kSock(255, 255, 255, 255);
constexpr Color32 kEye(50, 40, 50, 255);
constexpr Color32 kWhite(255, 255, 255, 255);
constexpr Color32 kMouth(214, 70, 80, 255);
constexpr Color32 kTongue(255, 140, 150, 255);
constexpr Color32 kRibbon(250, 206, 80, 255);
constexpr Color32 kTail(70, 190, 180, 255);
constexpr Color32 kTailLight(140, 226, 214, 255);

// Draws in picture pixels on a canvas kSupersample times larger.
class Pen {
 public:
  // The pen holds a reference, so the canvas has to outlive it.
  explicit Pen(PictureCanvas& c) : c_(c) {}
  void Rect(float l, float t, float r, float b, Color32 col) { c_.Rect(l * k, t * k, r * k, b * k, col); }
  void RoundedRect(float l, float t, float r, float b, float radius, Color32 col) {
    c_.RoundedRect(l * k, t * k, r * k, b * k, radius * k, col);
  }
  void Ellipse(float x, float y, float rx, float ry, Color32 col) { c_.Ellipse(x * k, y * k, rx * k, ry * k, col); }
  void Triangle(float x0, float y0, float x1, float y1, float x2, float y2, Color32 col) {
    c_.Triangle(x0 * k, y0 * k, x1 * k, y1 * k, x2 * k, y2 * k, col);
  }

 private:
  // A float copy of the factor, so that fractional positions keep their fraction when scaled:
  // 69.44 becomes 277.76 on the large canvas.
  static constexpr float k = kSupersample;
  PictureCanvas& c_;
};

// Sizes are in picture pixels, before supersampling. A part straight from Parts has its place at
// 0, 0; Packed fills it in.
struct Part {
  std::string name;
  int width = 0;
  int height = 0;
  // Gets the part's own size as floats, so that shapes can be placed by fractions of it and one
  // function can serve several parts.
  std::function<void(Pen&, float w, float h)> draw;
  // Placed on the page by the packer.
  int x = 0;
  int y = 0;
};

// ---- the parts -------------------------------------------------------------------------------

void Leg(Pen& p, float w, float h) {
  // The radius is half the drawn width, 13 for a leg 30 wide, which makes both ends round. The
  // sock is painted over the lower 38 percent of the same shape.
  p.RoundedRect(2, 0, w - 2, h - 2, (w - 4) / 2, kSkin);
  p.RoundedRect(2, h * 0.62f, w - 2, h - 2, (w - 4) / 2, kSock);
}

void Shoe(Pen& p, float w, float h) {
  p.RoundedRect(2, 4, w - 2, h - 2, (h - 6) / 2, kShoe);
  p.RoundedRect(w * 0.3f, 6, w * 0.45f, h - 4, 3, kShoeLight);
}

// Two triangles that share a diagonal make the skirt's trapezoid, from 60 percent of the width at
// the waist to nearly the full width below. The rounded hem then covers its straight lower edge.
void Skirt(Pen& p, float w, float h) {
  p.Triangle(w * 0.2f, 0, w * 0.8f, 0, w - 2, h - 6, kDress);
  p.Triangle(w * 0.2f, 0, w - 2, h - 6, 2, h - 6, kDress);
  p.RoundedRect(2, h - 16, w - 2, h - 2, 7, kDress);
  p.RoundedRect(6, h - 14, w - 6, h - 6, 4, kDressLight);
}

// The neck is painted over the collar, which leaves the collar as a ring around it. The three
// buttons sit at y 34, 56 and 78 of the 108-pixel picture.
void Torso(Pen& p, float w, float h) {
  p.RoundedRect(4, 6, w - 4, h - 2, 22, kDress);
  p.Ellipse(w / 2, 10, w * 0.3f, 12, kCollar);
  p.Ellipse(w / 2, 8, w * 0.14f, 8, kSkin);
  for (int i = 0; i < 3; ++i) p.Ellipse(w / 2, 34.0f + i * 22.0f, 4, 4, kDressLight);
}

void Sleeve(Pen& p, float w, float h) { p.RoundedRect(2, 2, w - 2, h - 2, (h - 4) / 2, kDress); }

// The arm is drawn lying down with the hand at its right end, because an arm's bone runs along its
// own x axis; the bone's rotation then lets it hang.
void Forearm(Pen& p, float w, float h) {
  p.RoundedRect(2, h * 0.2f, w - 10, h * 0.8f, h * 0.3f, kSkin);
  p.Ellipse(w - h * 0.5f, h / 2, h * 0.46f, h * 0.46f, kSkin);
}

// The ears come first, so that the face covers their inner sides.
void Face(Pen& p, float w, float h) {
  p.Ellipse(10, h * 0.52f, 10, 14, kSkinShade);
  p.Ellipse(w - 10, h * 0.52f, 10, 14, kSkinShade);
  p.Ellipse(w / 2, h / 2, w / 2 - 8, h / 2 - 2, kSkin);
  p.Ellipse(w * 0.24f, h * 0.64f, 13, 8, kBlush);
  p.Ellipse(w * 0.76f, h * 0.64f, 13, 8, kBlush);
}

void BackHair(Pen& p, float w, float h) {
  p.Ellipse(w / 2, h * 0.45f, w / 2 - 2, h * 0.45f - 2, kHair);
  p.RoundedRect(10, h * 0.4f, w - 10, h - 2, 30, kHair);
}

// The parting is painted in skin colour rather than cut out, so it blends in only over a face of
// the same kSkin.
void Bangs(Pen& p, float w, float h) {
  p.Ellipse(w / 2, h * 0.55f, w / 2 - 2, h * 0.45f - 2, kHair);
  // A parting a little off the middle, and a shine.
  p.Triangle(w * 0.58f, h - 2, w * 0.66f, h * 0.45f, w * 0.74f, h - 2, kSkin);
  p.Ellipse(w * 0.32f, h * 0.35f, 16, 5, kHairLight);
}

void Pigtail(Pen& p, float w, float h) {
  p.Ellipse(w / 2, h * 0.58f, w / 2 - 2, h * 0.42f - 2, kHair);
  p.RoundedRect(w * 0.3f, 2, w * 0.7f, h * 0.22f, 5, kRibbon);
}

// Both eyes use this function, so their shine is on the same side instead of mirrored.
void Eyeball(Pen& p, float w, float h) {
  p.Ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, kEye);
  p.Ellipse(w * 0.62f, h * 0.34f, w * 0.17f, h * 0.15f, kWhite);
}

// Both brows are in one picture with a gap between 40 and 60 percent of its width, so they move
// together with the head.
void Brows(Pen& p, float w, float h) {
  p.RoundedRect(w * 0.14f, 2, w * 0.40f, h - 4, (h - 6) / 2, kHair);
  p.RoundedRect(w * 0.60f, 2, w * 0.86f, h - 4, (h - 6) / 2, kHair);
}

void Nose(Pen& p, float w, float h) { p.Ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, kSkinShade); }

void Smile(Pen& p, float w, float h) {
  // A half-moon: the upper half of the ellipse lies above the picture.
  p.Ellipse(w / 2, 2, w / 2 - 2, h - 4, kMouth);
  p.Ellipse(w / 2, h - 5, w * 0.22f, 4, kTongue);
}

void Tail(Pen& p, float w, float h) {
  // As with the skirt, two triangles make a trapezoid, here narrowing downwards. The light fins
  // start above its lower end at 0.72 of the height, so that they join it without a gap.
  p.Triangle(4, 0, w - 4, 0, w * 0.58f, h * 0.8f, kTail);
  p.Triangle(4, 0, w * 0.58f, h * 0.8f, w * 0.42f, h * 0.8f, kTail);
  p.RoundedRect(4, 0, w - 4, h * 0.2f, 10, kTail);
  p.Triangle(w * 0.5f, h * 0.72f, 2, h - 2, w * 0.45f, h - 10, kTailLight);
  p.Triangle(w * 0.5f, h * 0.72f, w - 2, h - 2, w * 0.55f, h - 10, kTailLight);
  // The rows of scales narrow with the tail: 0.22, 0.17 and 0.12 of the width.
  for (int i = 0; i < 3; ++i) p.Ellipse(w * 0.5f, h * (0.15f + i * 0.17f), w * (0.22f - i * 0.05f), 5, kTailLight);
}

// Leaves the canvas untouched. "alpha0" needs a region on the page all the same, because undressed
// slots point to it.
void Nothing(Pen&, float, float) {}

// The sizes are repeated in SkeletonDocument, one skeleton unit to a pixel: "faH" is 176 x 170 in
// both. Change them together, or the part shows stretched.
std::vector<Part> Parts() {
  return {
      {"faH", 176, 170, BackHair},  {"face", 150, 146, Face},     {"skirt", 164, 74, Skirt},
      {"body", 100, 108, Torso},    {"tail", 120, 130, Tail},      {"faD", 150, 60, Bangs},
      {"legL", 30, 112, Leg},       {"legR", 30, 112, Leg},        {"armLS", 62, 30, Sleeve},
      {"armRS", 62, 30, Sleeve},    {"armLX", 52, 26, Forearm},    {"armRX", 52, 26, Forearm},
      {"shoeL", 52, 28, Shoe},      {"shoeR", 52, 28, Shoe},       {"faDQL", 46, 56, Pigtail},
      {"faDQR", 46, 56, Pigtail},   {"eyebrow", 100, 14, Brows},   {"mouthS", 40, 20, Smile},
      {"eyeballL", 20, 24, Eyeball}, {"eyeballR", 20, 24, Eyeball}, {"nose", 12, 9, Nose},
      {"alpha0", 4, 4, Nothing},
  };
}

// Rows of parts, tallest first, two pixels apart.
std::vector<Part> Packed() {
  std::vector<Part> parts = Parts();
  // Sorting pointers leaves the parts themselves in the order of Parts. The vector mustn't grow
  // from here on, since that would leave the pointers dangling.
  std::vector<Part*> order;
  for (Part& part : parts) order.push_back(&part);
  // A stable sort keeps parts of equal height, such as the two legs, in their listed order, so
  // repeated calls place them alike.
  std::stable_sort(order.begin(), order.end(), [](const Part* a, const Part* b) { return a->height > b->height; });
  int x = 2, y = 2, row = 0;
  for (Part* part : order) {
    // The first row holds "faH", "face", "tail" and "legL", and x is then 486. "legR" would need
    // 486 + 30 + 2 = 518, more than 512, so it starts the next row at y 2 + 170 + 2 = 174.
    if (x + part->width + 2 > kPageSize) {
      x = 2;
      y += row + 2;
      row = 0;
    }
    part->x = x;
    part->y = y;
    x += part->width + 2;
    row = std::max(row, part->height);
  }
  return parts;
}

// Averages the supersampled canvas down to picture pixels, with alpha-weighted colours.
void DrawInto(PictureCanvas& page, const Part& part) {
  // The part is drawn alone on a canvas of its own, so that averaging at its edges can't pick up
  // colour from its neighbours on the page.
  PictureCanvas big(part.width * kSupersample, part.height * kSupersample);
  Pen pen(big);
  part.draw(pen, static_cast<float>(part.width), static_cast<float>(part.height));
  constexpr int n = kSupersample * kSupersample;
  for (int py = 0; py < part.height; ++py) {
    for (int px = 0; px < part.width; ++px) {
      // An int is wide enough: the largest sum is 16 * 255 * 255 = 1040400.
      int r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSupersample; ++sy) {
        for (int sx = 0; sx < kSupersample; ++sx) {
          Color32 c = big.Pixel(px * kSupersample + sx, py * kSupersample + sy);
          // Weighting by alpha keeps empty samples from darkening an edge. With 8 of 16 samples
          // opaque and red 255, red is 8 * 255 * 255 / (8 * 255) = 255, and the alpha becomes 8 *
          // 255 / 16 = 127.
          r += c.r * c.a;
          g += c.g * c.a;
          b += c.b * c.a;
          a += c.a;
        }
      }
      // An empty pixel has no colour to work out, and going on would divide by zero.
      if (a == 0) continue;
      Color32 out(static_cast<uint8_t>(r / a), static_cast<uint8_t>(g / a), static_cast<uint8_t>(b / a),
                  static_cast<uint8_t>(a / n));
      // A sum of alphas below 16 rounds down to 0, and such a pixel is skipped as well.
      if (out.a > 0) page.Rect(part.x + px, part.y + py, part.x + px + 1.0f, part.y + py + 1.0f, out);
    }
  }
}

// ---- the skeleton ----------------------------------------------------------------------------

// The slots the dressing names, beside the ones drawn: dress, hair, special hair, hat, shoe and
// face slots. Each shows the transparent region until dressed.
const std::vector<std::string>& NamedSlots() {
  // The list also holds the names of the drawn slots, which SkeletonDocument passes over when it
  // has drawn them. This gives both skeletons the same slot names: the girl gets a transparent
  // "tail", the mermaid transparent legs, shoes and skirt.
  static const std::vector<std::string> slots = {
      "TSarmL", "TSarmR", "TSbody", "armLS", "armLSQ", "armLSQQ", "armLX", "armRS", "armRSQ", "armRSQQ",
      "armRX", "body", "bodyPH", "bodyPQ", "cloak", "collar", "collarH", "collarHK", "collarHKX", "skirt",
      "skirtH", "skirtZC", "skirtQC", "bodySit", "skirtZK", "tail", "armSSLX", "armSSRX", "bodyH", "bodyPQQ",
      "legL", "legR", "legLQ", "legRQ", "legtun", "skirtZ", "skirtZH", "skirtQ", "skirtD", "skirtDH",
      "skirtT", "TSskirt", "legRH", "legLH", "skirtDK", "skirtTH",
      "faD", "faDQL", "faDQR", "faDZ", "faHM", "faHZ", "faH", "faL", "faMWL", "faMWR", "faR",
      "fasD", "fasDQL", "fasDQR", "fasDZ", "fasH", "fasL", "fasMWL", "fasMWR", "fasR",
      "hat", "hatH", "shoeL", "shoeR", "shoeLH", "shoeRH", "shoeLC", "shoeRC",
      "eyeballL", "eyeballR", "eyesocket", "eyebrow", "eyewhite", "mouthS", "mouthX", "tearsL", "tearsR", "nose",
      "face"};
  return slots;
}

// The order of the tests matters. The eyeballs are taken out before the "eye" prefix would send
// them to the head, and a name that matches no test falls to the body, as "cloak" does.
std::string BoneOf(const std::string& slot) {
  auto has = [&](const char* part) { return slot.find(part) != std::string::npos; };
  auto starts = [&](const char* p) { return slot.rfind(p, 0) == 0; };
  if (slot == "eyeballL") return "eyeL";
  if (slot == "eyeballR") return "eyeR";
  if (starts("fa") || starts("hat") || starts("eye") || starts("mouth") || starts("tears") || slot == "nose" ||
      slot == "face")
    return "head";
  if (has("arm")) {
    const bool left = has("armL") || has("SSL");
    // A final X marks the lower arm: "armLX" goes to "handL", "armLSQ" to "armL". "armSSLX" has no
    // "armL" in it and is known as left by its "SSL".
    return std::string(slot.back() == 'X' ? "hand" : "arm") + (left ? "L" : "R");
  }
  if (has("legL") || has("shoeL")) return "legL";
  if (has("legR") || has("shoeR")) return "legR";
  if (starts("skirt") || starts("TSskirt") || slot == "tail" || slot == "legtun") return "hip";
  return "body";
}

// A null parent makes the root. Length and rotation are left out when zero, which a reader of the
// format takes as their default. A bone's place is relative to its parent.
Json Bone(const char* name, const char* parent, float x, float y, float rotation = 0, float length = 0) {
  Json b = {{"name", name}};
  if (parent) b["parent"] = parent;
  if (length != 0) b["length"] = length;
  b["x"] = x;
  b["y"] = y;
  if (rotation != 0) b["rotation"] = rotation;
  return b;
}

// The path names the atlas region and can differ from the attachment's name, which is how many
// slots share "alpha0".
Json Region(const char* path, float x, float y, float w, float h) {
  return {{"type", "region"}, {"path", path}, {"x", x}, {"y", y}, {"width", w}, {"height", h}};
}

// A mesh over a rectangle of the picture's size centred at (cx, cy) in bone space, in three rows
// of two vertices so that it bends at its middle.
Json Mesh(const char* path, float cx, float cy, float w, float h) {
  // In bone space y points up, while the texture's second coordinate runs down, so the top row
  // pairs t with 0. The lower edge comes last in the vertices: the hair's swing in Animations
  // skips 8 numbers, four vertices of two, to reach it. For "faH", t is 75 + 85 = 160 and b is
  // -10.
  const float l = cx - w / 2, r = cx + w / 2, t = cy + h / 2, m = cy, b = cy - h / 2;
  return {{"type", "mesh"},
          {"path", path},
          {"width", w},
          {"height", h},
          {"uvs", {0, 0, 1, 0, 1, 0.5, 0, 0.5, 0, 1, 1, 1}},
          {"triangles", {0, 1, 2, 0, 2, 3, 3, 2, 5, 3, 5, 4}},
          {"hull", 6},
          {"vertices", {l, t, r, t, r, m, l, m, l, b, r, b}}};
}

Json Key(float time, std::initializer_list<std::pair<const char*, float>> values) {
  Json k = {{"time", time}};
  for (auto [name, value] : values) k[name] = value;
  return k;
}

Json Animations() {
  // The idle lasts 2 seconds, and its tracks end on the values they start with, so that it repeats
  // without a jump.
  Json idle;
  idle["bones"]["hip"]["translate"] = {Key(0, {{"x", 0}, {"y", 0}}), Key(1, {{"x", 0}, {"y", 3}}),
                                       Key(2, {{"x", 0}, {"y", 0}})};
  idle["bones"]["body"]["scale"] = {Key(0, {{"x", 1}, {"y", 1}}), Key(1, {{"x", 1}, {"y", 1.025f}}),
                                    Key(2, {{"x", 1}, {"y", 1}})};
  idle["bones"]["head"]["rotate"] = {Key(0, {{"angle", 0}}), Key(0.5f, {{"angle", 3}}), Key(1, {{"angle", 0}}),
                                     Key(1.5f, {{"angle", -3}}), Key(2, {{"angle", 0}})};
  // The hand targets hang on the root and don't follow the hip, so they get small moves of their
  // own, mirrored in x for the two sides.
  idle["bones"]["ikL"]["translate"] = {Key(0, {{"x", 0}, {"y", 0}}), Key(1, {{"x", -4}, {"y", 6}}),
                                       Key(2, {{"x", 0}, {"y", 0}})};
  idle["bones"]["ikR"]["translate"] = {Key(0, {{"x", 0}, {"y", 0}}), Key(1, {{"x", 4}, {"y", 6}}),
                                       Key(2, {{"x", 0}, {"y", 0}})};
  // The hair's ends (its last two vertices) swing a little.
  idle["deform"]["default"]["faH"]["faH"] = {{{"time", 0}, {"offset", 8}, {"vertices", {0, 0, 0, 0}}},
                                             {{"time", 1}, {"offset", 8}, {"vertices", {4, 0, 4, 0}}},
                                             {{"time", 2}, {"offset", 8}, {"vertices", {0, 0, 0, 0}}}};

  // The three idle shows: a wave of the right hand, of the left, and both hands up.
  auto waveOf = [](float side) {
    // The offsets add to the target's resting place, and side mirrors them in x. For the right
    // hand, the key at 0.4 puts the target at (70 + 30, 111 + 150) = (100, 261), above the
    // shoulder at height 202 and within the arm's reach of 52 + 44 units.
    return Json::array({Key(0, {{"x", 0}, {"y", 0}}), Key(0.4f, {{"x", 30 * side}, {"y", 150}}),
                        Key(0.8f, {{"x", 50 * side}, {"y", 140}}), Key(1.2f, {{"x", 30 * side}, {"y", 150}}),
                        Key(1.6f, {{"x", 0}, {"y", 0}})});
  };
  // The shows key just the IK targets; the arm and hand bones follow through the constraints in
  // SkeletonDocument.
  Json wave;
  wave["bones"]["ikR"]["translate"] = waveOf(1);
  Json waveLeft;
  waveLeft["bones"]["ikL"]["translate"] = waveOf(-1);
  Json cheer;
  cheer["bones"]["ikR"]["translate"] = waveOf(1);
  cheer["bones"]["ikL"]["translate"] = waveOf(-1);

  // The blink: open until 2.6 seconds, squeezed to a tenth of the height at 2.7 and open again at
  // 2.8. The last key holds the eyes open up to the clip's length of 3.
  Json face;
  for (const char* eye : {"eyeL", "eyeR"})
    face["bones"][eye]["scale"] = {Key(0, {{"x", 1}, {"y", 1}}), Key(2.6f, {{"x", 1}, {"y", 1}}),
                                   Key(2.7f, {{"x", 1}, {"y", 0.1f}}), Key(2.8f, {{"x", 1}, {"y", 1}}),
                                   Key(3, {{"x", 1}, {"y", 1}})};
  // Dangling from the finger: the legs swing a little.
  Json drag;
  // The angles have opposite signs, so the legs move as mirror images. The arms have no keys here,
  // as their ragdolls move them.
  drag["bones"]["legL"]["rotate"] = {Key(0, {{"angle", 0}}), Key(0.4f, {{"angle", 8}}), Key(0.8f, {{"angle", 0}})};
  drag["bones"]["legR"]["rotate"] = {Key(0, {{"angle", 0}}), Key(0.4f, {{"angle", -8}}), Key(0.8f, {{"angle", 0}})};
  // AnimatorController refers to these names as clips, so a renamed animation has to be renamed
  // there too.
  return {{"aniIdle", idle},
          {"aniDrag", drag},
          {"aniShow001", wave},
          {"aniShow002", waveLeft},
          {"aniShow003", cheer},
          {"faceIdle", face}};
}

// The two dolls differ just in which slots are drawn; they share the bones, the constraints and
// the animations.
Json SkeletonDocument(bool mermaid) {
  // The hand targets rest at the hands' ends, so the constraints leave the resting pose as it is.
  // The left shoulder is at (-44, 110 + 92 = 202); 52 units at -115 degrees and then 44 at -95
  // lead to about (-70, 111), where "ikL" stands. A change to an arm's length or angle means
  // moving its targets as well.
  Json bones = Json::array({
      Bone("root", nullptr, 0, 0),
      Bone("hip", "root", 0, 110),
      Bone("body", "hip", 0, 0),
      Bone("head", "body", 0, 100),
      Bone("eyeL", "head", -28, 62),
      Bone("eyeR", "head", 28, 62),
      Bone("armL", "body", -44, 92, -115, 52),
      Bone("handL", "armL", 52, 0, 20, 44),
      Bone("armR", "body", 44, 92, -65, 52),
      Bone("handR", "armR", 52, 0, -20, 44),
      Bone("legL", "hip", -20, 0),
      Bone("legR", "hip", 20, 0),
      Bone("ikL", "root", -70, 111),
      Bone("ikR", "root", 70, 111),
      // The arms' ragdolls: each start bone swings its IK target while the doll dangles.
      Bone("ragdollR", "root", 53, 202, -90),
      Bone("armIK", "root", 70, 111),
      Bone("ragdollL", "root", -53, 202, -90),
      Bone("armIKL", "root", -70, 111),
  });

  // The drawn slots back to front, then every other named slot, transparent.
  struct Drawn {
    // Names the slot, its attachment and, through BoneOf, its bone; it also has to be a name the
    // atlas knows.
    const char* slot;
    Json attachment;
  };
  std::vector<Drawn> drawn = {
      {"faH", Mesh("faH", 0, 75, 176, 170)},
      {"faDQL", Region("faDQL", -84, 70, 46, 56)},
      {"faDQR", Region("faDQR", 84, 70, 46, 56)},
  };
  // The tail takes the place of legs, shoes and skirt. The slots left out here are added further
  // down with the transparent region.
  if (mermaid) {
    drawn.push_back({"tail", Mesh("tail", 0, -50, 120, 130)});
  } else {
    drawn.push_back({"legL", Region("legL", 0, -52, 30, 112)});
    drawn.push_back({"legR", Region("legR", 0, -52, 30, 112)});
    // The shoes go to the leg bones through BoneOf and so swing with the legs. Their soles are at
    // 110 - 100 - 14 = -4, about the level of the root.
    drawn.push_back({"shoeL", Region("shoeL", -4, -100, 52, 28)});
    drawn.push_back({"shoeR", Region("shoeR", 4, -100, 52, 28)});
    drawn.push_back({"skirt", Mesh("skirt", 0, -23, 164, 74)});
  }
  // The body comes after the skirt and covers its waist: the skirt reaches up to 14 and the body
  // down to -4.
  drawn.push_back({"body", Mesh("body", 0, 50, 100, 108)});
  // The sleeve runs from -7 to 55 along a bone 52 long, so it covers the elbow, where the
  // forearm's picture starts 6 units before its own bone.
  drawn.push_back({"armLS", Region("armLS", 24, 0, 62, 30)});
  drawn.push_back({"armLX", Region("armLX", 20, 0, 52, 26)});
  drawn.push_back({"armRS", Region("armRS", 24, 0, 62, 30)});
  drawn.push_back({"armRX", Region("armRX", 20, 0, 52, 26)});
  drawn.push_back({"face", Region("face", 0, 68, 150, 146)});
  drawn.push_back({"eyebrow", Region("eyebrow", 0, 84, 100, 14)});
  // The eyes sit at 0, 0 because they have bones of their own, which the blink squeezes about the
  // eye's centre.
  drawn.push_back({"eyeballL", Region("eyeballL", 0, 0, 20, 24)});
  drawn.push_back({"eyeballR", Region("eyeballR", 0, 0, 20, 24)});
  drawn.push_back({"nose", Region("nose", 0, 46, 12, 9)});
  drawn.push_back({"mouthS", Region("mouthS", 0, 26, 40, 20)});
  // The bangs come last of the drawn slots, so that they lie over the forehead.
  drawn.push_back({"faD", Region("faD", 0, 122, 150, 60)});

  Json slots = Json::array();
  Json attachments = Json::object();
  // Keeps a drawn slot from being added a second time by the loop over NamedSlots.
  std::set<std::string> seen;
  for (const Drawn& d : drawn) {
    slots.push_back({{"name", d.slot}, {"bone", BoneOf(d.slot)}, {"attachment", d.slot}});
    // The first key is the slot and the second the attachment within it; here both have the same
    // name.
    attachments[d.slot][d.slot] = d.attachment;
    seen.insert(d.slot);
  }
  for (const std::string& slot : NamedSlots()) {
    if (seen.count(slot)) continue;
    slots.push_back({{"name", slot}, {"bone", BoneOf(slot)}, {"attachment", slot}});
    // The attachment still goes by the slot's own name; its path alone points to the transparent
    // region.
    attachments[slot][slot] = Region("alpha0", 0, 0, 4, 4);
  }

  // The bend direction follows the resting pose, where the left hand is turned by +20 degrees and
  // the right by -20; swapping the flags would turn the elbows the other way.
  Json ik = Json::array({
      {{"name", "ikL"}, {"bones", {"armL", "handL"}}, {"target", "ikL"}, {"mix", 1}, {"bendPositive", true}},
      {{"name", "ikR"}, {"bones", {"armR", "handR"}}, {"target", "ikR"}, {"mix", 1}, {"bendPositive", false}},
      // Faded in by the arms' ragdolls over the idle IK above.
      {{"name", "armIK"}, {"bones", {"armR", "handR"}}, {"target", "armIK"}, {"mix", 0}, {"bendPositive", false}},
      {{"name", "armIKL"}, {"bones", {"armL", "handL"}}, {"target", "armIKL"}, {"mix", 0}, {"bendPositive", true}},
  });
  return {{"bones", bones},
          {"slots", slots},
          {"ik", ik},
          {"skins", Json::array({{{"name", "default"}, {"attachments", attachments}}})},
          {"animations", Animations()}};
}

// Packs the parts again instead of sharing the page's list. The places agree because Packed
// depends on nothing but Parts.
Json AtlasDocument() {
  Json regions = Json::array();
  for (const Part& part : Packed())
    regions.push_back({{"name", part.name},
                       {"page", "Npc.png"},
                       {"x", part.x},
                       {"y", part.y},
                       {"width", part.width},
                       {"height", part.height}});
  return {{"pages", Json::array({{{"name", "Npc.png"}, {"texture", kPagePath}, {"width", kPageSize},
                                  {"height", kPageSize}}})},
          {"regions", regions}};
}

// The doll's animator: the body layer idles and plays idle show 1, 2 or 3 on "aniBodyNum" 31, 32
// or 33 (the numbers the idle rule picks), then idles again; the face layer blinks.
Json AnimatorController() {
  Json parameters = Json::array({{{"name", "isSitting"}, {"type", 4}},
                                 {{"name", "isEyesMini"}, {"type", 4}},
                                 {{"name", "mouthEnumInt"}, {"type", 3}},
                                 {{"name", "aniBodyNum"}, {"type", 3}}});
  Json toShows = Json::array();
  Json states = Json::array();
  for (int show = 1; show <= 3; ++show) {
    // The state, its clip and the animation share this name. Show 2, for instance, gives
    // "aniShow002" with the threshold 32.
    const std::string name = "aniShow00" + std::to_string(show);
    toShows.push_back({{"destinationState", name},
                       {"conditions", Json::array({{{"mode", 6}, {"parameter", "aniBodyNum"}, {"threshold", 30 + show}}})},
                       {"duration", 0.2}});
    states.push_back({{"name", name},
                      {"clip", name},
                      {"transitions", Json::array({{{"destinationState", "aniIdle"},
                                                    {"hasExitTime", true},
                                                    {"exitTime", 1},
                                                    {"duration", 0.2}}})}});
  }
  // The idle state is put in front after the loop, because its list of transitions isn't complete
  // before that.
  states.insert(states.begin(), Json{{"name", "aniIdle"}, {"clip", "aniIdle"}, {"transitions", toShows}});
  // Dragged ("aniBodyNum" 3) the doll dangles, and its arms' ragdolls swing.
  states.push_back({{"name", "aniDrag"},
                    {"clip", "aniDrag"},
                    {"behaviours", Json::array({{{"type", "RagdollBehaviour"}}})},
                    {"transitions", Json::array({{{"destinationState", "aniIdle"},
                                                  {"conditions", Json::array({{{"mode", 7}, {"parameter", "aniBodyNum"}, {"threshold", 3}}})},
                                                  {"duration", 0.2}}})}});
  // Starting from any state lets a drag break into a show as well as the idle. Without the ban on
  // going to itself, the state could start over again while the number stays 3.
  const Json toDrag = Json::array({{{"destinationState", "aniDrag"},
                                    {"conditions", Json::array({{{"mode", 6}, {"parameter", "aniBodyNum"}, {"threshold", 3}}})},
                                    {"canTransitionToSelf", false},
                                    {"duration", 0.1}}});
  Json body = {{"name", "Base Layer"}, {"defaultState", "aniIdle"}, {"states", states}, {"anyStateTransitions", toDrag}};
  // The blink has its own layer, so it carries on whichever state the body is in.
  Json face = {{"name", "Face"},
               {"defaultState", "faceIdle"},
               {"states", Json::array({{{"name", "faceIdle"}, {"clip", "faceIdle"}}})}};
  // The lengths repeat the times of the last keys in Animations and have to change with them. The
  // shows don't loop, since they lead back to the idle at their end.
  Json clips = Json::array({{{"name", "aniIdle"}, {"length", 2}, {"loop", true}},
                            {{"name", "aniDrag"}, {"length", 0.8}, {"loop", true}},
                            {{"name", "aniShow001"}, {"length", 1.6}, {"loop", false}},
                            {{"name", "aniShow002"}, {"length", 1.6}, {"loop", false}},
                            {{"name", "aniShow003"}, {"length", 1.6}, {"loop", false}},
                            {{"name", "faceIdle"}, {"length", 3}, {"loop", true}}});
  return {{"parameters", parameters}, {"layers", Json::array({body, face})}, {"animationClips", clips}};
}

bool Write(const std::filesystem::path& path, const std::string& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // Empty bytes count as a failure, so no empty file is put in place of a good one. The error code
  // is tested rather than the result of create_directories, which is also false when the folder
  // already exists.
  if (bytes.empty() || ec || !engine::WriteFileAtomic(path, bytes)) {
    engine::Log::Error(engine::Tagged(kTag, "cannot write " + path.string()));
    return false;
  }
  engine::Log::Message(engine::Tagged(kTag, "wrote " + path.generic_string()));
  return true;
}

std::string Transparent(int size) { return PictureCanvas(size, size).ToPng(); }

}  // namespace

// The scale turns skeleton units into scene units: the hip's height of 110 becomes 1.1. The
// ordered JSON type keeps the keys in the order they were added, so the text comes out the same on
// each run.
std::string ContentDolls::SkeletonAsset(bool mermaid) {
  Json asset = {{"skeletonJson", SkeletonDocument(mermaid)},
                {"atlases", Json::array({AtlasDocument()})},
                {"scale", 0.01},
                {"defaultMix", 0.2}};
  return asset.dump(1) + "\n";
}

std::string ContentDolls::PartPng(const std::string& name) {
  // Takes a copy of the part, drawn at the origin of a canvas of its own size, so the page's
  // packing plays no role here.
  for (Part part : Parts()) {
    if (part.name != name) continue;
    part.x = part.y = 0;
    PictureCanvas picture(part.width, part.height);
    DrawInto(picture, part);
    return picture.ToPng();
  }
  // An unknown name gives an empty string, which callers can tell from a picture.
  return {};
}

std::vector<std::pair<std::string, std::string>> ContentDolls::Files() {
  PictureCanvas page(kPageSize, kPageSize);
  // The parts are spaced two pixels apart on the page, so drawing one leaves the others untouched
  // whatever the order.
  for (const Part& part : Packed()) DrawInto(page, part);
  // Describes the 4 x 4 picture as a single sprite that fills it; the texture path has to match
  // the one the picture is listed under below.
  const Json alpha0 = {
      {"width", 4},
      {"height", 4},
      {"originWidth", 4},
      {"originHeight", 4},
      {"spriteInfos", Json::array({{{"name", "alpha0"}, {"rect", {{"x", 0}, {"y", 0}, {"width", 4}, {"height", 4}}}}})},
      {"texture", "Spines/Npc/images/common/alpha0.png"}};
  return {{kPagePath, page.ToPng()},
          {"Spines/Npc/Npc_SkeletonData.asset", SkeletonAsset(false)},
          {"Spines/Npc/Mermaid_SkeletonData.asset", SkeletonAsset(true)},
          {"Spines/Npc/Npc_Animator.asset", AnimatorController().dump(1) + "\n"},
          {"Spines/Npc/images/common/alpha0.png", Transparent(4)},
          {"Spines/Npc/images/common/alpha0.dyn", alpha0.dump(2) + "\n"},
          {"Resources/UI/Cloth/none.png", Transparent(4)}};
}

bool ContentDolls::DrawAll(const std::filesystem::path& content) {
  bool ok = true;
  // Write runs before the earlier result is looked at, so one failure doesn't keep the later files
  // from being written.
  for (const auto& [path, bytes] : Files()) ok = Write(content / path, bytes) && ok;
  return ok;
}
