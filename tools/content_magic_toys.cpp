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
constexpr int kPixelsPerUnit = 300;
constexpr const char* kTextures = "Contents/P102Snow/Textures/P007Magic/";
constexpr const char* kPages = "Contents/P007Magic/Texture/Object/";
constexpr const char* kLetterAnimator = "Contents/P102Snow/Animations/P007_Letter_Animator.asset";
constexpr const char* kMusicBoxAnimator = "Contents/P102Snow/Animations/P007_MusicBox_Animator.asset";
constexpr const char* kStarEffect = "Particles/Prefabs/P008Coloring/P008_SenceStar.prefab";
constexpr const char* kTuneEffects[] = {"Particles/Prefabs/P007Magic/P007_MusicBox001.prefab",
                                        "Particles/Prefabs/P007Magic/P007_MusicBox002.prefab"};
constexpr int kPageCount = 10;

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

std::string Texture(const std::string& name) { return std::string(kTextures) + name + ".png"; }
std::string PageName(int page) { return fmt::format("Obj_P007_LetterOpen{:03d}", page); }
std::string PagePicture(int page) { return std::string(kPages) + PageName(page) + ".png"; }
std::string Text(const json& j) { return j.dump(2) + "\n"; }
json Draggable() { return {{"drag", {{"isGiver", true}}}}; }
json Box(float w, float h, float x, float y) {
  return {{"type", "BoxCollider2D"}, {"fields", {{"size", Vec(w, h)}, {"offset", Vec(x, y)}}}};
}
json Comp(const char* type, json fields = json::object()) { return {{"type", type}, {"fields", std::move(fields)}}; }
json Hidden(json node) {
  node["active"] = false;
  return node;
}
// A slot things can be put on, such as a doll on the carpet.
json SeatSlot() {
  return SlotOf({{"_slotTag", 65}, {"_slotType", 2}, {"_maxObjectCount", 2}, {"_configs", {{"place", {{"isLimitWidth", false}}}}}});
}

// ---- pictures, in layout pixels

// The telescope, 90 x 120: a brass tube on a wooden tripod, pointing up to the right.
void Telescope(PictureCanvas& c) {
  c.Fill(kNone);
  c.Bar(45, 70, 18, 118, 6, kBrass);
  c.Bar(45, 70, 72, 118, 6, kBrass);
  c.Bar(45, 70, 45, 118, 5, kGoldDark);
  c.Bar(22, 82, 78, 30, 18, kBlueDark);
  c.Bar(24, 80, 76, 32, 13, kBlue);
  c.Ellipse(80, 28, 9, 12, kGold);
  c.Ellipse(45, 70, 6, 6, kGoldDark);
}

// The hat, 70 x 70: a tall purple witch's hat with a gold band and stars.
void Hat(PictureCanvas& c) {
  c.Fill(kNone);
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
  c.Bar(3, 6, 30, 24, 2, Color32(210, 196, 170, 255));
  c.Bar(57, 6, 30, 24, 2, Color32(210, 196, 170, 255));
  c.Ellipse(30, 24, 6, 6, kRed);
}

// An open letter page, 70 x 90, with `page` lines of writing and its number of stars at the top.
void LetterPage(PictureCanvas& c, int page) {
  c.Fill(kNone);
  c.RoundedRect(2, 2, 68, 88, 4, kPaper);
  c.Rect(2, 2, 68, 8, kGold);
  for (int i = 0; i < page && i < 5; ++i) c.Triangle(12.0f + i * 11, 12, 8.0f + i * 11, 20, 16.0f + i * 11, 20, kGoldDark);
  const Color32 ink = page % 2 ? kInk : kPurpleDark;
  for (int line = 0; line < 5; ++line) c.Bar(10, 30.0f + line * 11, 60.0f - (line + page) % 3 * 8, 30.0f + line * 11, 2.5f, ink);
  c.Ellipse(56, 78, 7, 7, page % 3 == 0 ? kTeal : kPink);
}

// The music box, 70 x 60: a teal box with a gold lid and a crank.
void MusicBox(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(6, 22, 64, 58, 4, kTeal);
  c.RoundedRect(4, 14, 66, 24, 3, kGold);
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
  for (int i = 0; i < 4; ++i) c.Triangle(40.0f + i * 24, 15, 46.0f + i * 24, 11, 46.0f + i * 24, 19, kGold);
  for (int i = 0; i < 3; ++i) {
    c.Bar(2, 9.0f + i * 6, 8, 9.0f + i * 6, 2, kGold);
    c.Bar(142, 9.0f + i * 6, 148, 9.0f + i * 6, 2, kGold);
  }
}

struct Look {
  const char* name;
  int width, height;
  std::function<void(PictureCanvas&)> draw;
};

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
          {"Obj_P007_Carpet003", 150, 30, [](PictureCanvas& c) { Carpet(c, kPurple, kPink); }}};
}

// A page's packed picture: the one picture named after the page.
std::string PageAtlas(int page) {
  const int w = static_cast<int>(70 * kWorld), h = static_cast<int>(90 * kWorld);
  return Text({{"width", w}, {"height", h}, {"originWidth", w}, {"originHeight", h}, {"pixelsPerUnit", kPixelsPerUnit},
               {"texture", PagePicture(page)},
               {"spriteInfos", json::array({{{"name", PageName(page)},
                                             {"pixelsPerUnit", kPixelsPerUnit},
                                             {"rect", {{"x", 0}, {"y", 0}, {"width", w}, {"height", h}}}}})}});
}

// ---- effects

json Effect(const char* name, Color32 colour, int count, float size, float speed, float gravity, bool loop, int order) {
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

json HatTemplate() {
  return Placed("Obj_P007_Hat", At(0, 0),
                json::array({SandboxObjectOf(ContentMagicToys::kHatPath, "Toy", Draggable()),
                             Comp("MagicHatCustomAction", {{"particleGO", "Sparkle"}, {"main", "Body"}})}),
                json::array({Placed("Body", At(0, 0.35f), json::array({Box(0.7f, 0.7f, 0, 0), SlotOf({{"_isMain", true}}),
                                                                         SpriteOf(Texture("Obj_P007_Hat"), 12)})),
                             Hidden(Effect("Sparkle", kGold, 25, 0.05f, 0.6f, -0.2f, true, 40))}));
}

json LetterTemplate() {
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

json KeyTemplate() {
  return Placed("Obj_P007_BeautyBoxKey", At(0, 0),
                json::array({SandboxObjectOf(ContentMagicToys::kKeyPath, "BeautyBoxKey", {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}, {"contactCollider", "Body"}}}}),
                             Comp("CustumActionAfterDragBeautyBoxKey")}),
                json::array({Placed("Body", At(0, 0.1f), json::array({Box(0.5f, 0.25f, 0, 0), SlotOf({{"_isMain", true}}),
                                                                        SpriteOf(Texture("Obj_P007_BeautyBoxKey"), 13)}))}));
}

json CarpetTemplate() {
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

}  // namespace

std::vector<std::pair<std::string, std::string>> ContentMagicToys::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const Look& l : Looks()) {
    const ContentPictures::Picture p{Texture(l.name), l.width, l.height, l.draw, kWorld};
    files.push_back({p.contentPath, ContentPictures::Draw(p)});
    files.push_back({p.contentPath + ".meta", ContentPictures::SpriteList(p)});
  }
  for (int page = 1; page <= kPageCount; ++page) {
    const ContentPictures::Picture p{PagePicture(page), 70, 90, [page](PictureCanvas& c) { LetterPage(c, page); }, kWorld};
    files.push_back({p.contentPath, ContentPictures::Draw(p)});
    files.push_back({p.contentPath + ".meta", ContentPictures::SpriteList(p)});
    files.push_back({std::string(kPages) + PageName(page) + ".dyn", PageAtlas(page)});
  }
  files.push_back({kLetterAnimator, Text(Machine({{"Close", json::array({Event("ChangeLetterSprite", 0)})},
                                                  {"Open", json::array({Event("ChangeLetterSprite", 1)})}}))});
  files.push_back({kMusicBoxAnimator, Text(Machine({{"Off", json::array({Event("StopParticleOfBgm")})},
                                                    {"Bgm01", json::array({Event("StopParticleOfBgm"), Event("PlayParticleOfBgm01")})},
                                                    {"Bgm02", json::array({Event("StopParticleOfBgm"), Event("PlayParticleOfBgm02")})}}))});
  files.push_back({kStarEffect, Text(Effect("P008_SenceStar", kGold, 60, 0.07f, 0.9f, 0.0f, true, 5))});
  files.push_back({kTuneEffects[0], Text(Effect("P007_MusicBox001", kPink, 12, 0.07f, 0.5f, -0.3f, true, 40))});
  files.push_back({kTuneEffects[1], Text(Effect("P007_MusicBox002", kBlue, 12, 0.07f, 0.5f, -0.3f, true, 40))});
  files.push_back({kTelescopePath, Text(TelescopeTemplate())});
  files.push_back({kHatPath, Text(HatTemplate())});
  files.push_back({kLetterPath, Text(LetterTemplate())});
  files.push_back({kMusicBoxPath, Text(MusicBoxTemplate())});
  files.push_back({kBoxPath, Text(BoxTemplate())});
  files.push_back({kKeyPath, Text(KeyTemplate())});
  files.push_back({kCarpetPath, Text(CarpetTemplate())});
  return files;
}

bool ContentMagicToys::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
