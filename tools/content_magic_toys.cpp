/*
 * Draws the magic room's toy pictures and builds the prefabs, state machines, particle effects and
 * paper skeleton that use them, all as bytes in memory. Files brings it together: it walks the
 * picture table and the ten letter pages, turns each template's JSON into text and pairs every
 * result with its content path, and DrawAll hands those pairs to ToolOutput::Write. The pieces
 * know each other by strings alone: a template spells out picture paths, controller paths, state
 * names and the slash-separated paths of its own child nodes. Renaming a node, state or picture
 * therefore means changing each place that spells it, as no compiler check ties them together.
 */
#include "tools/content_magic_toys.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "tools/content_pictures.h"
#include "tools/template_nodes.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;
using namespace TemplateNodes;

constexpr std::string_view kTag = "ContentMagicToys";
// The pages' pictures: 3 pixels for each pixel of the layout (100 a unit).
constexpr float kWorld = 3.0f;
// Has to stay 100 times kWorld. A letter page is 70 layout pixels wide, so 210 picture pixels, and
// 210 / 300 gives 0.7 units, which is the width of the collider on the letter's Open node.
// Changing one constant alone would make the page atlases and the paper's texts disagree with
// their colliders.
constexpr int kPixelsPerUnit = 300;
constexpr const char* kTextures = "Contents/P102Snow/Textures/P007Magic/";
// The open letter pages live apart from the other toy pictures. Both the page's picture and its
// ".dyn" atlas are built on this folder, so they end up side by side.
constexpr const char* kPages = "Contents/P007Magic/Texture/Object/";
// Each controller path serves twice: Files writes the state machine there, and a template names it
// as its runtimeAnimatorController. Sharing the constant keeps the two equal.
constexpr const char* kLetterAnimator = "Contents/P102Snow/Animations/P007_Letter_Animator.asset";
constexpr const char* kMusicBoxAnimator = "Contents/P102Snow/Animations/P007_MusicBox_Animator.asset";
// Unlike the controllers, the effect paths appear in no template below, so nothing here ties a
// rename to whatever loads them.
constexpr const char* kStarEffect = "Particles/Prefabs/P008Coloring/P008_SenceStar.prefab";
constexpr const char* kTuneEffects[] = {"Particles/Prefabs/P007Magic/P007_MusicBox001.prefab",
                                        "Particles/Prefabs/P007Magic/P007_MusicBox002.prefab"};
// Pages count from 1 to this number. A larger count also needs a look at LetterPage, whose pages
// are told apart by a pattern that repeats after six.
constexpr int kPageCount = 10;

// Fully transparent. Every toy picture begins by filling itself with it, so whatever is not drawn
// on stays see-through.
constexpr Color32 kNone(0, 0, 0, 0);
constexpr Color32 kInk(60, 50, 90, 255);
constexpr Color32 kWhite(255, 255, 255, 255);
constexpr Color32 kPaper(250, 244, 226, 255);
constexpr Color32 kPurple(140, 90, 200, 255);
constexpr Color32 kPurpleDark(95, 60, 150, 255);
constexpr Color32 kPink(240, 130, 180, 255);
constexpr Color32 kGold(250, 205, 80, 255);
constexpr Color32 kGoldDark(200, 150, 40, 255);
constexpr Color32 kBlue(80, 150, 230, 255);
constexpr Color32 kBlueDark(50, 90, 170, 255);
constexpr Color32 kTeal(70, 190, 180, 255);
constexpr Color32 kRed(220, 70, 90, 255);
constexpr Color32 kBrass(190, 150, 80, 255);

// Takes a bare name without folder or extension. Files uses the result as the path to write and
// the templates use it as the sprite to show, so both must start from the same name.
std::string Texture(const std::string& name) { return std::string(kTextures) + name + ".png"; }
// The number is padded to three digits: page 1 gives "Obj_P007_LetterOpen001" and page 10 gives
// "Obj_P007_LetterOpen010". The same name is the file's stem and the sprite's name inside the
// page's atlas.
std::string PageName(int page) { return fmt::format("Obj_P007_LetterOpen{:03d}", page); }
std::string PagePicture(int page) { return std::string(kPages) + PageName(page) + ".png"; }
// The json type keeps object keys sorted, so the text comes out the same on each run, whatever
// order the fields were added in.
std::string Text(const json& j) { return j.dump(2) + "\n"; }
json Draggable() { return {{"drag", {{"isGiver", true}}}}; }
// The size is the full width and height, and the offset moves the box's centre away from its node.
// The letter's Box(0.7, 0.6, 0, 0.1) thus reaches from 0.2 below the node to 0.4 above it.
json Box(float w, float h, float x, float y) {
  return {{"type", "BoxCollider2D"}, {"fields", {{"size", Vec(w, h)}, {"offset", Vec(x, y)}}}};
}
// With no fields given, "fields" is still written, as an empty object and not as null.
json Comp(const char* type, json fields = json::object()) { return {{"type", type}, {"fields", std::move(fields)}}; }
// Works on its own copy, so a node built once can be used both shown and hidden.
json Hidden(json node) {
  node["active"] = false;
  return node;
}
// A slot things can be put on, such as a doll on the carpet.
json SeatSlot(json more = json::object()) {
  // Two objects fit by default, and their width is not limited, so a wide toy is not refused for
  // its size.
  json fields = {{"_slotTag", 65}, {"_slotType", 2}, {"_maxObjectCount", 2}, {"_configs", {{"place", {{"isLimitWidth", false}}}}}};
  // Replaces whole top-level entries. SeatSlot({{"_maxObjectCount", 1}}) keeps the tag and the
  // type and changes just the count, while passing "_configs" would drop the width setting above
  // instead of adding to it.
  fields.update(more);
  return SlotOf(fields);
}

// ---- pictures, in layout pixels

// The telescope, 90 x 120: a brass tube on a wooden tripod, pointing up to the right.
void Telescope(PictureCanvas& c) {
  // Layout coordinates start at the top left with y running down, so the tripod's feet at y 118
  // are at the bottom and the tube's raised end is at (78, 30).
  c.Fill(kNone);
  c.Bar(45, 70, 18, 118, 6, kBrass);
  c.Bar(45, 70, 72, 118, 6, kBrass);
  c.Bar(45, 70, 45, 118, 5, kGoldDark);
  // The dark bar is the thicker one and comes first; the lighter bar over it leaves a dark edge
  // all round the tube.
  c.Bar(22, 82, 78, 30, 18, kBlueDark);
  c.Bar(24, 80, 76, 32, 13, kBlue);
  c.Ellipse(80, 28, 9, 12, kGold);
  c.Ellipse(45, 70, 6, 6, kGoldDark);
}

// The hat, 70 x 70: a tall purple witch's hat with a gold band and stars.
void Hat(PictureCanvas& c) {
  c.Fill(kNone);
  // Later shapes cover earlier ones, so the brim goes first and the cone stands in front of its
  // far side. The gold band, from x 14 to 56, is a little wider than the cone at that height,
  // about 16 to 54, and so looks wrapped round it.
  c.Ellipse(35, 62, 34, 8, kPurpleDark);
  c.Triangle(35, 2, 12, 60, 58, 60, kPurple);
  c.Rect(14, 50, 56, 57, kGold);
  c.Triangle(30, 26, 27, 33, 33, 33, kGold);
  c.Triangle(42, 38, 39, 45, 45, 45, kGold);
}

// The closed letter, 60 x 40: an envelope with a red seal.
void LetterClosed(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(2, 4, 58, 38, 3, kPaper);
  // Two slanting bars that meet at (30, 24) make the flap; the seal is drawn last, to cover the
  // point where they join.
  c.Bar(3, 6, 30, 24, 2, Color32(210, 196, 170, 255));
  c.Bar(57, 6, 30, 24, 2, Color32(210, 196, 170, 255));
  c.Ellipse(30, 24, 6, 6, kRed);
}

// An open letter page, 70 x 90, with `page` lines of writing and its number of stars at the top.
void LetterPage(PictureCanvas& c, int page) {
  c.Fill(kNone);
  c.RoundedRect(2, 2, 68, 88, 4, kPaper);
  c.Rect(2, 2, 68, 8, kGold);
  // Stops at five stars. The fifth ends at x 60, while a sixth would end at 71, past the paper's
  // edge at 68. Pages 5 to 10 therefore show the same stars and differ by ink, line lengths and
  // seal.
  for (int i = 0; i < page && i < 5; ++i) c.Triangle(12.0f + i * 11, 12, 8.0f + i * 11, 20, 16.0f + i * 11, 20, kGoldDark);
  const Color32 ink = page % 2 ? kInk : kPurpleDark;
  // The shortening steps round in threes with the page: page 1 has lines ending at 52, 44 and 60,
  // then 52 and 44 again. Together with the ink, which alternates between odd and even pages, this
  // gives six different looks before a pattern returns, enough to tell pages 5 to 10 apart.
  for (int line = 0; line < 5; ++line) c.Bar(10, 30.0f + line * 11, 60.0f - (line + page) % 3 * 8, 30.0f + line * 11, 2.5f, ink);
  // Teal on pages 3, 6 and 9, pink on the others.
  c.Ellipse(56, 78, 7, 7, page % 3 == 0 ? kTeal : kPink);
}

// The music box, 70 x 60: a teal box with a gold lid and a crank.
void MusicBox(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(6, 22, 64, 58, 4, kTeal);
  c.RoundedRect(4, 14, 66, 24, 3, kGold);
  // A short arm and an upright handle, both close to the right edge of the 70-pixel picture; a
  // thicker bar here would be cut off.
  c.Bar(64, 40, 69, 40, 3, kGoldDark);
  c.Bar(69, 36, 69, 46, 3, kGoldDark);
  c.Triangle(35, 32, 30, 44, 40, 44, kWhite);
}

// The beauty box's looks, 80 x 60: closed with a lock; open with its mirror and make-up, in pink
// or in blue.
void BoxClosed(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(4, 14, 76, 58, 5, kPink);
  c.RoundedRect(2, 8, 78, 20, 4, kPurple);
  c.RoundedRect(32, 26, 48, 42, 3, kGold);
  c.Ellipse(40, 32, 3, 3, kInk);
}
// The body's colour is the one thing that varies. Lid, mirror and make-up stay in the same places,
// so nothing seems to jump when one open look replaces the other.
void BoxOpen(PictureCanvas& c, Color32 body) {
  c.Fill(kNone);
  c.RoundedRect(10, 0, 70, 26, 4, kPurple);
  c.Ellipse(40, 13, 22, 10, Color32(200, 230, 250, 255));
  c.RoundedRect(4, 28, 76, 58, 5, body);
  c.Ellipse(22, 30, 6, 4, kRed);
  c.Ellipse(40, 30, 6, 4, kGold);
  c.Ellipse(58, 30, 6, 4, kTeal);
}

// The key, 50 x 20: a gold key with a round bow.
void Key(PictureCanvas& c) {
  c.Fill(kNone);
  c.Ellipse(10, 10, 8, 8, kGold);
  // Meant as the hole in the bow. It shows as a hole only if a shape replaces the pixels below it,
  // since blending a colour of zero alpha would change nothing.
  c.Ellipse(10, 10, 3, 3, kNone);
  c.Bar(16, 10, 46, 10, 4, kGold);
  c.Rect(38, 10, 42, 17, kGold);
  c.Rect(44, 10, 48, 15, kGold);
}

// A carpet look, 150 x 30: a flat rug with a border and tassels.
void Carpet(PictureCanvas& c, Color32 body, Color32 border) {
  c.Fill(kNone);
  c.RoundedRect(8, 6, 142, 24, 4, border);
  c.RoundedRect(14, 9, 136, 21, 3, body);
  // Four gold arrowheads pointing left, with their tips at x 40, 64, 88 and 112.
  for (int i = 0; i < 4; ++i) c.Triangle(40.0f + i * 24, 15, 46.0f + i * 24, 11, 46.0f + i * 24, 19, kGold);
  // Three tassels at each end, at y 9, 15 and 21, which is the span of the inner rug.
  for (int i = 0; i < 3; ++i) {
    c.Bar(2, 9.0f + i * 6, 8, 9.0f + i * 6, 2, kGold);
    c.Bar(142, 9.0f + i * 6, 148, 9.0f + i * 6, 2, kGold);
  }
}

// The magic paper, 120 x 90: a parchment with rolled ends.
void Paper(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(8, 6, 112, 84, 4, kPaper);
  // The rolls are centred on the sheet's side edges with a half width of 7, so they reach x 1 and
  // 119 and just fit the 120-pixel picture.
  c.Ellipse(8, 45, 7, 40, Color32(225, 210, 180, 255));
  c.Ellipse(112, 45, 7, 40, Color32(225, 210, 180, 255));
}

// A text of the paper, 90 x 40: `lines` rows of writing and a little mark.
void PaperText(PictureCanvas& c, int lines, Color32 ink) {
  c.Fill(kNone);
  // Each row lies 12 below the one before and ends 14 sooner: the first three end at x 84, 70 and
  // 56.
  for (int i = 0; i < lines; ++i) c.Bar(6, 8.0f + i * 12, 84.0f - i * 14, 8.0f + i * 12, 3, ink);
  c.Ellipse(80, 32, 5, 5, ink);
}

// A pen, 80 x 14: its body, a cap and a nib.
void Pen(PictureCanvas& c, Color32 body, Color32 cap) {
  c.Fill(kNone);
  c.RoundedRect(10, 3, 70, 11, 3, body);
  // The cap goes on after the body and reaches 2 pixels past its right end, so the body's rounded
  // corners do not show.
  c.RoundedRect(56, 2, 72, 12, 3, cap);
  c.Triangle(10, 3, 10, 11, 1, 7, kInk);
}

// The broom, 140 x 30: a long handle and a bristly head.
void Broom(PictureCanvas& c) {
  c.Fill(kNone);
  c.Bar(4, 15, 100, 15, 6, kBrass);
  // The dark triangle is the larger one; the lighter one inside it leaves a shaded rim of
  // bristles. The purple band comes last because it hides the join, where the handle ends at x 100
  // and the head begins at 96.
  c.Triangle(96, 15, 138, 2, 138, 28, kGoldDark);
  c.Triangle(100, 15, 134, 6, 134, 24, kGold);
  c.Rect(94, 10, 100, 20, kPurple);
}

// The broom's stand, 60 x 30: a little wall rack with two hooks.
void Stand(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(2, 16, 58, 28, 3, kPurpleDark);
  c.Bar(12, 18, 12, 4, 4, kBrass);
  c.Bar(48, 18, 48, 4, 4, kBrass);
}

// The elf, 40 x 60: a green hat and coat and a round face.
void Elf(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(10, 30, 30, 58, 5, kTeal);
  c.Ellipse(20, 24, 9, 9, Color32(250, 215, 190, 255));
  // Drawn after the face, whose top is at y 15, so the hat's lower edge at 18 sits on the
  // forehead.
  c.Triangle(20, 0, 10, 18, 30, 18, Color32(60, 150, 90, 255));
  c.Ellipse(17, 24, 1.5f, 1.5f, kInk);
  c.Ellipse(23, 24, 1.5f, 1.5f, kInk);
}

// One entry of the picture table. The name has no folder or extension, since Texture adds them.
// The size is in layout pixels, before kWorld enlarges it, and the draw step may be a plain
// function or a lambda that supplies the colours.
struct Look {
  const char* name;
  int width, height;
  std::function<void(PictureCanvas&)> draw;
};

// The names must be spelt as the templates pass them to Texture, or a toy would point at a picture
// that is never written. The sizes also set how large a toy looks: 150 x 30 is 1.5 by 0.3 units,
// the box the carpet is tapped on.
std::vector<Look> Looks() {
  return {{"Obj_P007_Telescope", 90, 120, Telescope},
          {"Obj_P007_Hat", 70, 70, Hat},
          {"Obj_P007_LetterClosed", 60, 40, LetterClosed},
          {"Obj_P007_MusicBox", 70, 60, MusicBox},
          {"Obj_P007_BeautyBoxClose", 80, 60, BoxClosed},
          {"Obj_P007_BeautyBoxOpen", 80, 60, [](PictureCanvas& c) { BoxOpen(c, kPink); }},
          {"Obj_P007_BeautyBoxOpen2", 80, 60, [](PictureCanvas& c) { BoxOpen(c, kBlue); }},
          {"Obj_P007_BeautyBoxKey", 50, 20, Key},
          {"Obj_P007_Carpet001", 150, 30, [](PictureCanvas& c) { Carpet(c, kRed, kGold); }},
          {"Obj_P007_Carpet002", 150, 30, [](PictureCanvas& c) { Carpet(c, kBlue, kWhite); }},
          {"Obj_P007_Carpet003", 150, 30, [](PictureCanvas& c) { Carpet(c, kPurple, kPink); }},
          {"Obj_P007_Paper", 120, 90, Paper},
          {"Obj_P007_SpecMagicPen", 80, 14, [](PictureCanvas& c) { Pen(c, kGold, kPurple); }},
          {"Obj_P007_Pen", 80, 14, [](PictureCanvas& c) { Pen(c, kBlue, kBlueDark); }},
          {"Obj_P007_Broom", 140, 30, Broom},
          {"Obj_P007_BroomStand", 60, 30, Stand},
          {"Obj_P007_Elf", 40, 60, Elf}};
}

// A page's packed picture: the one picture named after the page.
std::string PageAtlas(int page) {
  // 210 by 270 pixels. The single sprite covers the whole texture, so the rectangle, the size and
  // the origin size must all follow from these two values.
  const int w = static_cast<int>(70 * kWorld), h = static_cast<int>(90 * kWorld);
  return Text({{"width", w}, {"height", h}, {"originWidth", w}, {"originHeight", h}, {"pixelsPerUnit", kPixelsPerUnit},
               {"texture", PagePicture(page)},
               {"spriteInfos", json::array({{{"name", PageName(page)},
                                             {"pixelsPerUnit", kPixelsPerUnit},
                                             {"rect", {{"x", 0}, {"y", 0}, {"width", w}, {"height", h}}}}})}});
}

// ---- the paper's texts: one skeleton whose skins "01" to "03" show the three texts

constexpr const char* kPaperSkeleton = "Spines/P007Paper/Paper_SkeletonData.asset";
constexpr const char* kPaperAnimator = "Contents/P102Snow/Animations/P007_Paper_Animator.asset";
// In the order of the texts; Files reads it with n - 1, so it needs one ink for each text.
const Color32 kTextInks[] = {kInk, kPurpleDark, kBlueDark};
// The number goes behind a fixed zero, which suits one digit only: 3 gives "Text03.png", while 10
// would give "Text010.png".
std::string TextPage(int n) { return fmt::format("Spines/P007Paper/Text0{}.png", n); }

// The skeleton has one bone and one slot. Each numbered skin fills that slot under the same
// attachment key, "text", but points it at its own region, so switching skins swaps the writing
// while the position stays.
std::string PaperSkeleton() {
  constexpr int w = 270, h = 120;  // the 90 x 40 text at 3 pixels a layout pixel
  // The list begins with an empty "default" skin. The slot's attachment exists only in the
  // numbered skins, so one of those must be chosen for a text to appear; "01" is chosen at the
  // start.
  json pages = json::array(), regions = json::array(), skins = json::array({{{"name", "default"}, {"attachments", json::object()}}});
  for (int n = 1; n <= 3; ++n) {
    const std::string page = fmt::format("Text0{}.png", n), region = fmt::format("text0{}", n);
    pages.push_back({{"name", page}, {"texture", TextPage(n)}, {"width", w}, {"height", h}});
    regions.push_back({{"name", region}, {"page", page}, {"x", 0}, {"y", 0}, {"width", w}, {"height", h}});
    skins.push_back({{"name", fmt::format("0{}", n)},
                     {"attachments", {{"text", {{"text", {{"name", region}, {"width", w}, {"height", h}}}}}}}});
  }
  const json skeleton = {{"bones", json::array({{{"name", "root"}}})},
                         {"slots", json::array({{{"name", "text"}, {"bone", "root"}, {"attachment", "text"}}})},
                         {"skins", skins}};
  json atlases = json::array();
  // Each page gets an atlas of its own. Pages and regions were added in the same loop turn, so
  // index i always pairs a page with the region that lies on it.
  for (size_t i = 0; i < pages.size(); ++i) atlases.push_back({{"pages", json::array({pages[i]})}, {"regions", json::array({regions[i]})}});
  // The scale turns pixels into units: 270 pixels become 0.9, the width of the paper's book area.
  return Text({{"skeletonJson", skeleton}, {"atlases", atlases}, {"scale", 1.0f / kPixelsPerUnit}, {"initialSkinName", "01"}});
}

// In while "isIn" is set; each entry into "In" shows the next text.
json PaperMachine() {
  // Both conditions watch the same parameter. Mode 1 guards the way into "In" and mode 2 the way
  // back, and the behaviour sits on "In" alone, so a text changes on entering it and not on
  // leaving.
  const json in = {{"mode", 1}, {"parameter", "isIn"}}, out = {{"mode", 2}, {"parameter", "isIn"}};
  return {{"parameters", json::array({{{"name", "isIn"}, {"type", 4}}})},
          {"layers", json::array({{{"name", "Base Layer"},
                                   {"defaultState", "Out"},
                                   {"states", json::array({{{"name", "Out"}, {"transitions", json::array({{{"destinationState", "In"}, {"conditions", json::array({in})}}})}},
                                                           {{"name", "In"},
                                                            {"behaviours", json::array({{{"type", "PaperTxtAnimatorBehaviour"}}})},
                                                            {"transitions", json::array({{{"destinationState", "Out"}, {"conditions", json::array({out})}}})}}})}}})}};
}

// ---- effects

json Effect(const char* name, Color32 colour, int count, float size, float speed, float gravity, bool loop, int order) {
  // What is not set here keeps the default of Dots. The result is a complete node at the origin,
  // so it can be written as a prefab of its own, as for the tunes, or hung under a toy, as for the
  // hat's sparkle.
  Dots dots;
  dots.colour = colour;
  dots.count = count;
  dots.size = size;
  dots.speed = speed;
  dots.gravity = gravity;
  dots.loop = loop;
  dots.order = order;
  return Placed(name, At(0, 0), ParticleDots(dots));
}

// ---- state machines: each state's clip tells the toy what to do as it starts

json Event(const char* function, int value = 0) { return {{"functionName", function}, {"time", 0}, {"intParameter", value}}; }

// Makes one clip and one state of the same name for each entry. The first entry becomes the
// default state, so the list must not be empty. There are no transitions: the states are reached
// by name, and the animatorNames lists in the templates must repeat those names exactly.
json Machine(const std::vector<std::pair<std::string, json>>& states) {
  json clips = json::array(), layerStates = json::array();
  for (const auto& [name, events] : states) {
    clips.push_back({{"name", name}, {"length", 0.5}, {"events", events}});
    layerStates.push_back({{"name", name}, {"clip", name}});
  }
  return {{"parameters", json::array()},
          {"animationClips", clips},
          {"layers", json::array({{{"name", "Base Layer"}, {"defaultState", states.front().first}, {"states", layerStates}}})}};
}

// ---- templates

json TelescopeTemplate() {
  // The stars go where the camera looks on the sky: the village's top at three quarters of its
  // width, seen from the telescope's place at x 67.75 on the ground.
  return Placed("Obj_P007_Telescope", At(0, 0),
                json::array({SandboxObjectOf(ContentMagicToys::kTelescopePath, "Building"),
                             Comp("TelescopeActionAfterClickSlot",
                                  {{"parTF", "StarPoint"}, {"slot", "Body"}, {"soundsTF", "Sounds"}, {"skySize", 1.0}, {"sceneSize", 1.8}})}),
                json::array({Placed("Body", At(0, 0.6f), json::array({Box(0.9f, 1.2f, 0, 0), SlotOf({{"_isMain", true}}),
                                                                        SpriteOf(Texture("Obj_P007_Telescope"), 6)})),
                             Placed("StarPoint", At(-10.25f, 2.4f), json::array()), Placed("Sounds", At(0, 1), json::array())}));
}

// The body is centred at 0.35 with a box 0.7 high, so the brim rests on the toy's origin. The
// sparkle starts hidden and is handed to the hat's action by its node name.
json HatTemplate() {
  return Placed("Obj_P007_Hat", At(0, 0),
                json::array({SandboxObjectOf(ContentMagicToys::kHatPath, "Toy", Draggable()),
                             Comp("MagicHatCustomAction", {{"particleGO", "Sparkle"}, {"main", "Body"}})}),
                json::array({Placed("Body", At(0, 0.35f), json::array({Box(0.7f, 0.7f, 0, 0), SlotOf({{"_isMain", true}}),
                                                                         SpriteOf(Texture("Obj_P007_Hat"), 12)})),
                             Hidden(Effect("Sparkle", kGold, 25, 0.05f, 0.6f, -0.2f, true, 40))}));
}

// A tap on Body drives two things at once: the shown child of "Ani/Looks" and the animator's
// state. Both lists run from closed to open, and they must keep that order or the picture and the
// state would drift apart. The paths in the fields are counted from the toy's root, so moving a
// node means changing them too.
json LetterTemplate() {
  // The open look starts with page 1. The picture is on a child node of its own because the action
  // is given that node as "OpenSR", apart from the collider it gets as "openCol".
  const json open = Placed("Open", At(0, 0.2f), json::array({Box(0.7f, 0.9f, 0, 0)}),
                           json::array({Placed("Page", At(0, 0), json::array({SpriteOf(PagePicture(1), 13)}))}));
  const json looks = Placed("Looks", At(0, 0), json::array({SlotOf(), Comp("SwitchActiveChild")}),
                            json::array({Placed("Closed", At(0, 0), json::array({SpriteOf(Texture("Obj_P007_LetterClosed"), 12)})),
                                         Hidden(open)}));
  return Placed("Obj_P007_Letter", At(0, 0),
                json::array({SandboxObjectOf(ContentMagicToys::kLetterPath, "Building"),
                             Comp("Animator", {{"runtimeAnimatorController", kLetterAnimator}}),
                             Comp("MagicLetterCustomAction",
                                  {{"light", "Ani/Glow"}, {"mainCol", "Body"}, {"closeCol", "Body"}, {"openCol", "Ani/Looks/Open"},
                                   {"OpenSR", "Ani/Looks/Open/Page"}, {"endPosY", 0.35}, {"dur", 1.2}, {"aniTrans", "Ani"}})}),
                json::array({Placed("Body", At(0, 0), json::array({Box(0.7f, 0.6f, 0, 0.1f), SlotOf({{"_isMain", true}}),
                                                                     Comp("ClickSlotToSwitchActiveChild", {{"switchActiveChild", "Ani/Looks"}}),
                                                                     Comp("ClickSlotToSwitchAnimatorChild",
                                                                          {{"animator", ""}, {"animatorNames", {"Close", "Open"}}})})),
                             Placed("Ani", At(0, 0), json::array(),
                                    json::array({looks, Placed("Glow", At(0, 0.2f), json::array({Comp("Light2D", {{"color", {{"r", 1}, {"g", 0.9}, {"b", 0.6}, {"a", 0}}}})}))}))}));
}

// The names "Off", "Bgm01" and "Bgm02" are the states that Files gives to Machine, so a new tune
// has to be added in both places. The empty Notes node marks the top of the 0.6-unit box and is
// handed over as the place for the particles.
json MusicBoxTemplate() {
  return Placed("Obj_P007_MusicBox", At(0, 0),
                json::array({SandboxObjectOf(ContentMagicToys::kMusicBoxPath, "Toy", Draggable()),
                             Comp("Animator", {{"runtimeAnimatorController", kMusicBoxAnimator}}),
                             Comp("P007MusicBox", {{"particleTF", "Notes"}})}),
                json::array({Placed("Body", At(0, 0.3f), json::array({Box(0.7f, 0.6f, 0, 0), SlotOf({{"_isMain", true}}),
                                                                        SpriteOf(Texture("Obj_P007_MusicBox"), 12),
                                                                        Comp("ClickSlotToSwitchAnimatorChild",
                                                                             {{"animator", ""}, {"animatorNames", {"Off", "Bgm01", "Bgm02"}}})})),
                             Placed("Notes", At(0, 0.7f), json::array())}));
}

// SwitchActiveChild sits on Body itself, so Body's children are exactly the looks it chooses from.
// Another child added there would become one more look. Just the closed look starts shown.
json BoxTemplate() {
  auto look = [](const char* name, const char* picture) { return Placed(name, At(0, 0), json::array({SpriteOf(Texture(picture), 12)})); };
  return Placed("Obj_P007_BeautyBox", At(0, 0), json::array({SandboxObjectOf(ContentMagicToys::kBoxPath, "P007Box")}),
                json::array({Placed("Body", At(0, 0.3f),
                                    json::array({Box(0.8f, 0.6f, 0, 0),
                                                 // Touched by the key's own outline anywhere on it.
                                                 SlotOf({{"_isMain", true}, {"_slotTag", 110}}),
                                                 Comp("SwitchActiveChild"),
                                                 Comp("BeautyBoxActionAfterClickSlot", {{"slot", "Body"}, {"shakeAngle", 3}})}),
                                    json::array({look("Close", "Obj_P007_BeautyBoxClose"), Hidden(look("Open", "Obj_P007_BeautyBoxOpen")),
                                                 Hidden(look("Open2", "Obj_P007_BeautyBoxOpen2"))}))}));
}

// The key can be dragged and also reports contact, using the collider of its Body. That box is
// 0.25 high, a little more than the 0.2 of the picture, which makes the thin key easier to hit.
json KeyTemplate() {
  return Placed("Obj_P007_BeautyBoxKey", At(0, 0),
                json::array({SandboxObjectOf(ContentMagicToys::kKeyPath, "BeautyBoxKey", {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}, {"contactCollider", "Body"}}}}),
                             Comp("CustumActionAfterDragBeautyBoxKey")}),
                json::array({Placed("Body", At(0, 0.1f), json::array({Box(0.5f, 0.25f, 0, 0), SlotOf({{"_isMain", true}}),
                                                                        SpriteOf(Texture("Obj_P007_BeautyBoxKey"), 13)}))}));
}

// Looks, the seat and the sparkles all hang under Ani, the node given to the action as aniTrans,
// so that whoever sits on the carpet moves along with it. Body, the part that is tapped, stays
// outside and keeps its place.
json CarpetTemplate() {
  // The name serves both as the node's name and as the picture's, so a look must carry the name it
  // has in the picture table.
  auto look = [](const char* name) { return Placed(name, At(0, 0), json::array({SpriteOf(Texture(name), 10)})); };
  const json looks = Placed("Looks", At(0, 0), json::array({SlotOf(), Comp("SwitchActiveChild")}),
                            json::array({look("Obj_P007_Carpet001"), Hidden(look("Obj_P007_Carpet002")), Hidden(look("Obj_P007_Carpet003"))}));
  const json ani = Placed("Ani", At(0, 0.5f), json::array(),
                          json::array({looks, Placed("Container", At(0, 0.08f), json::array({Box(1.3f, 0.6f, 0, 0.3f), SeatSlot()})),
                                       Hidden(Effect("Sparkles", kGold, 30, 0.05f, 0.5f, 0.3f, true, 30))}));
  return Placed("Obj_P007_MagicCarpet", At(0, 0),
                json::array({SandboxObjectOf(ContentMagicToys::kCarpetPath, "MagicCarpet"),
                             Comp("CustomActionAfterPlaceMagicCarpet", {{"magicCarpetActionAfterClickSlot", "Body"}})}),
                json::array({Placed("Body", At(0, 0.5f),
                                    json::array({Box(1.5f, 0.3f, 0, 0), SlotOf({{"_isMain", true}}),
                                                 Comp("MagicCarpetActionAfterClickSlot",
                                                      {{"switchActiveChild", "Ani/Looks"}, {"container", "Ani/Container"}, {"endPosY", 0.9},
                                                       {"dur", 1.0}, {"aniTrans", "Ani"}, {"parGO", "Ani/Sparkles"}})})),
                             ani}));
}

// The writing is a child of Body, so its path is "Body/SpinePart", and it has order 8 against the
// paper's 7 to lie on top. The skin "01" repeats the skeleton's own first skin.
json PaperTemplate() {
  const json spine = Placed("SpinePart", At(0, 0.05f),
                            json::array({Comp("MeshFilter"), Comp("MeshRenderer", {{"sortingOrder", 8}}),
                                         Comp("SkeletonAnimation", {{"skeletonDataAsset", kPaperSkeleton}, {"initialSkinName", "01"}}),
                                         Comp("Animator", {{"runtimeAnimatorController", kPaperAnimator}})}));
  return Placed("Obj_P007_Paper", At(0, 0),
                json::array({SandboxObjectOf(ContentMagicToys::kPaperPath, "PaperTxt"),
                             Comp("CustomActionPaperTxt", {{"slot", "Body"}, {"animator", "Body/SpinePart"}}),
                             Comp("CustumActionAfterDragSpecMagicPen", {{"soundsTF", "Sounds"}})}),
                json::array({Placed("Body", At(0, 0), json::array({Box(1.2f, 0.9f, 0, 0), SlotOf({{"_isMain", true}}), SpriteOf(Texture("Obj_P007_Paper"), 7)}),
                                    json::array({spine})),
                             // The pens are touched to the book area; they rest on the tray below it.
                             Placed("bookArea", At(0, 0.05f), json::array({Box(0.9f, 0.5f, 0, 0), SlotOf({{"_slotTag", 110}})})),
                             Placed("Tray", At(0, -0.5f), json::array({Box(1.0f, 0.15f, 0, 0.05f), SeatSlot()})),
                             Placed("Sounds", At(0, 0), json::array())}));
}

// The name is used for the node and for the picture, so it must be in the picture table. Both pens
// share size, collider and contact settings and differ only in name, path and variety, by which
// they can be told apart.
json PenTemplate(const char* name, const char* path, const char* variety) {
  return Placed(name, At(0, 0),
                // The paper's own component answers whatever touches its book area.
                json::array({SandboxObjectOf(path, variety, {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}, {"contactCollider", "Body"}}}})}),
                json::array({Placed("Body", At(0, 0.07f), json::array({Box(0.8f, 0.14f, 0, 0), SlotOf({{"_isMain", true}}), SpriteOf(Texture(name), 14)}))}));
}

// The seat is moved to the left to stay on the handle: it spans x -0.6 to 0.2, while the bristly
// head begins at about 0.24. The picture, seat and trail are under Ani, so they move together, and
// Body keeps the tap area without a picture.
json BroomTemplate() {
  return Placed("Obj_P007_Broom", At(0, 0),
                json::array({SandboxObjectOf(ContentMagicToys::kBroomPath, "Broom", Draggable()),
                             Comp("BroomCustomAction", {{"dragParticleRoot", "Ani/Trail"}, {"endPosY", 0.3}, {"dur", 1.0}, {"aniTrans", "Ani"},
                                                        {"containers", json::array({"Ani/Seat"})}, {"slot", "Body"}})}),
                json::array({Placed("Body", At(0, 0.15f), json::array({Box(1.4f, 0.3f, 0, 0), SlotOf({{"_isMain", true}})})),
                             Placed("Ani", At(0, 0), json::array(),
                                    json::array({Placed("Picture", At(0, 0.15f), json::array({SpriteOf(Texture("Obj_P007_Broom"), 12)})),
                                                 Placed("Seat", At(-0.2f, 0.3f), json::array({Box(0.8f, 0.4f, 0, 0.1f), SeatSlot()})),
                                                 Hidden(Effect("Trail", kGold, 25, 0.05f, 0.3f, 0.2f, true, 30))}))}));
}

// The rack overrides the usual two places with one. Its box spans y 0.2 to 0.5, so it catches a
// broom held at the top of the hooks and not only on the board.
json StandTemplate() {
  return Placed("Obj_P007_BroomStand", At(0, 0),
                json::array({SandboxObjectOf(ContentMagicToys::kStandPath, "Building"), Comp("CustomActionAfterPlaceBroomContainer")}),
                json::array({Placed("Body", At(0, 0.15f), json::array({Box(0.6f, 0.3f, 0, 0), SlotOf({{"_isMain", true}}), SpriteOf(Texture("Obj_P007_BroomStand"), 6)})),
                             Placed("Rack", At(0, 0.25f), json::array({Box(0.6f, 0.3f, 0, 0.1f), SeatSlot({{"_maxObjectCount", 1}})}))}));
}

// Body's box is 0.4 by 0.6 units, the size of the 40 x 60 picture, and is centred at 0.3 so that
// the elf's feet are at its origin.
json ElfTemplate() {
  return Placed("Obj_P007_Elf", At(0, 0),
                json::array({SandboxObjectOf(ContentMagicToys::kElfPath, "Animal", Draggable()),
                             Comp("ElfCustomAction", {{"flySoundEventName", "P007Magic_ElfFly"}, {"endPosY", 2.8}, {"dur", 2.0}})}),
                json::array({Placed("Body", At(0, 0.3f), json::array({Box(0.4f, 0.6f, 0, 0), SlotOf({{"_isMain", true}}), SpriteOf(Texture("Obj_P007_Elf"), 13)})),
                             Placed("Sounds", At(0, 0.3f), json::array())}));
}

}  // namespace

// Draws and serialises everything afresh on each call and holds all of it in memory, so a caller
// who needs the list more than once should keep it.
std::vector<std::pair<std::string, std::string>> ContentMagicToys::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const Look& l : Looks()) {
    const ContentPictures::Picture p{Texture(l.name), l.width, l.height, l.draw, kWorld};
    files.push_back({p.contentPath, ContentPictures::Draw(p)});
    // Made from the same Picture as the bytes above, so the sprite list cannot disagree with the
    // picture about path, size or scale.
    files.push_back({p.contentPath + ".meta", ContentPictures::SpriteList(p)});
  }
  for (int page = 1; page <= kPageCount; ++page) {
    // The lambda carries the page number into a draw step that otherwise takes a canvas alone, so
    // one function serves all ten pages.
    const ContentPictures::Picture p{PagePicture(page), 70, 90, [page](PictureCanvas& c) { LetterPage(c, page); }, kWorld};
    files.push_back({p.contentPath, ContentPictures::Draw(p)});
    files.push_back({p.contentPath + ".meta", ContentPictures::SpriteList(p)});
    // Letter pages get a third file, an atlas with the same stem as the picture.
    files.push_back({std::string(kPages) + PageName(page) + ".dyn", PageAtlas(page)});
  }
  // The value matches the order of the children under the letter's Looks: 0 for the closed
  // envelope, 1 for the open page.
  files.push_back({kLetterAnimator, Text(Machine({{"Close", json::array({Event("ChangeLetterSprite", 0)})},
                                                  {"Open", json::array({Event("ChangeLetterSprite", 1)})}}))});
  // Each tune first stops the effect and then starts its own. Without the stop, going straight
  // from "Bgm01" to "Bgm02" would leave the first tune's effect running. "Off" just stops.
  files.push_back({kMusicBoxAnimator, Text(Machine({{"Off", json::array({Event("StopParticleOfBgm")})},
                                                    {"Bgm01", json::array({Event("StopParticleOfBgm"), Event("PlayParticleOfBgm01")})},
                                                    {"Bgm02", json::array({Event("StopParticleOfBgm"), Event("PlayParticleOfBgm02")})}}))});
  files.push_back({kStarEffect, Text(Effect("P008_SenceStar", kGold, 60, 0.07f, 0.9f, 0.0f, true, 5))});
  // The two tunes' effects move alike and differ in colour alone.
  files.push_back({kTuneEffects[0], Text(Effect("P007_MusicBox001", kPink, 12, 0.07f, 0.5f, -0.3f, true, 40))});
  files.push_back({kTuneEffects[1], Text(Effect("P007_MusicBox002", kBlue, 12, 0.07f, 0.5f, -0.3f, true, 40))});
  files.push_back({kTelescopePath, Text(TelescopeTemplate())});
  files.push_back({kHatPath, Text(HatTemplate())});
  files.push_back({kLetterPath, Text(LetterTemplate())});
  files.push_back({kMusicBoxPath, Text(MusicBoxTemplate())});
  files.push_back({kBoxPath, Text(BoxTemplate())});
  files.push_back({kKeyPath, Text(KeyTemplate())});
  files.push_back({kCarpetPath, Text(CarpetTemplate())});
  // Starts at 1 because the skins and pictures are numbered from 01; the inks are an array, hence
  // n - 1.
  for (int n = 1; n <= 3; ++n) {
    const Color32 ink = kTextInks[n - 1];
    // These pictures get no ".meta" file: the skeleton's regions already say which part of each
    // page is shown.
    files.push_back({TextPage(n), ContentPictures::Draw({TextPage(n), 90, 40, [n, ink](PictureCanvas& c) { PaperText(c, n + 1, ink); }, kWorld})});
  }
  // Already text, so it is not passed through Text. Doing so would turn it into one long quoted
  // JSON string.
  files.push_back({kPaperSkeleton, PaperSkeleton()});
  files.push_back({kPaperAnimator, Text(PaperMachine())});
  files.push_back({kPaperPath, Text(PaperTemplate())});
  files.push_back({kSpecPenPath, Text(PenTemplate("Obj_P007_SpecMagicPen", kSpecPenPath, "SpecMagicPen"))});
  files.push_back({kPenPath, Text(PenTemplate("Obj_P007_Pen", kPenPath, "Pen"))});
  files.push_back({kBroomPath, Text(BroomTemplate())});
  files.push_back({kStandPath, Text(StandTemplate())});
  files.push_back({kElfPath, Text(ElfTemplate())});
  return files;
}

// Write stands in front of "&& ok", so it runs for every file even after one has failed. The
// result is true only if all of them succeeded.
bool ContentMagicToys::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
