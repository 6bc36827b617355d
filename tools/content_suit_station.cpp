#include "tools/content_suit_station.h"

#include "tools/content_magic_mat.h"
#include "tools/content_pictures.h"
#include "tools/doodling_page_pictures.h"
#include "tools/template_nodes.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using engine::Json;
using namespace TemplateNodes;

constexpr std::string_view kTag = "ContentSuitStation";
constexpr const char* kTextures = "Contents/P102Snow/Textures/SuitStation/";
// The station finds its button pictures in the snow park's folder, whatever page it stands on.
constexpr const char* kButtons = "Contents/P105SnowPark/Texture/Build/";

constexpr Color32 kClear(0, 0, 0, 0);
constexpr Color32 kWood(176, 122, 74, 255);
constexpr Color32 kDarkWood(128, 84, 50, 255);
constexpr Color32 kCork(236, 214, 176, 255);
constexpr Color32 kWhite(255, 255, 255, 255);
constexpr Color32 kPink(236, 108, 146, 255);
constexpr Color32 kBlue(90, 150, 225, 255);
constexpr Color32 kGold(250, 205, 70, 255);
constexpr Color32 kGreen(110, 190, 100, 255);

std::string Texture(const std::string& name) { return std::string(kTextures) + name + ".png"; }
std::string Button(const char* number, const char* look) {
  return std::string(kButtons) + "Bu_P105_ClothShelfButton" + number + "_" + look;
}

// The easel the painting panel hangs on: two legs behind a cork board in a wooden frame.
void Easel(PictureCanvas& c) {
  c.Fill(kClear);
  c.Bar(36, 40, 20, 262, 9, kDarkWood);
  c.Bar(144, 40, 160, 262, 9, kDarkWood);
  c.Bar(90, 10, 90, 250, 8, kDarkWood);
  c.RoundedRect(6, 14, 174, 236, 8, kWood);
  c.RoundedRect(13, 21, 167, 229, 5, kCork);
  c.Rect(3, 226, 177, 236, kDarkWood);
}

// A round button in its colour: released plain, pressed darker and a little lower.
void ButtonBadge(PictureCanvas& c, Color32 colour, bool pressed, const std::function<void(PictureCanvas&, float)>& mark) {
  c.Fill(kClear);
  const Color32 rim = pressed ? Color32(colour.r * 3 / 5, colour.g * 3 / 5, colour.b * 3 / 5, 255)
                              : Color32(colour.r * 4 / 5, colour.g * 4 / 5, colour.b * 4 / 5, 255);
  const float dy = pressed ? 1.5f : 0.0f;
  c.Ellipse(18, 19.5f, 17, 16.5f, rim);
  c.Ellipse(18, 17 + dy, 15.5f, 15, pressed ? rim : colour);
  mark(c, dy);
}

void Arrow(PictureCanvas& c, bool right, float dy) {
  if (right)
    c.Triangle(26, 17 + dy, 13, 8 + dy, 13, 26 + dy, kWhite);
  else
    c.Triangle(10, 17 + dy, 23, 8 + dy, 23, 26 + dy, kWhite);
}

// The finish button's star.
void Star(PictureCanvas& c, float dy) {
  c.Triangle(18, 6 + dy, 11, 22 + dy, 25, 22 + dy, kWhite);
  c.Triangle(18, 27 + dy, 10, 12 + dy, 26, 12 + dy, kWhite);
}

// A pen cup of blue tin with a white band.
void Cup(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(2, 4, 42, 50, 5, Color32(70, 110, 190, 255));
  c.Rect(2, 18, 42, 26, kWhite);
  c.Ellipse(22, 5, 20, 4, Color32(50, 80, 150, 255));
}

// A pen, tip up: a body in its colour, a white grip, a pointed tip with a dot of paint.
void Pen(PictureCanvas& c, Color32 colour, bool glitter) {
  c.Fill(kClear);
  c.RoundedRect(3, 18, 15, 62, 3, colour);
  c.Rect(3, 44, 15, 52, kWhite);
  c.Triangle(9, 2, 3, 19, 15, 19, Color32(245, 225, 190, 255));
  c.Triangle(9, 2, 7, 8, 11, 8, colour);
  if (glitter)
    for (const auto& [x, y] : {std::pair{7.0f, 26.0f}, {11.0f, 33.0f}, {7.0f, 39.0f}}) c.Ellipse(x, y, 1.4f, 1.4f, kGold);
}

struct ButtonLook {
  const char* number;
  Color32 colour;
  std::function<void(PictureCanvas&, float)> mark;
};

const std::vector<ButtonLook>& Buttons() {
  static const std::vector<ButtonLook> buttons = {
      {"001", kBlue, [](PictureCanvas& c, float dy) { Arrow(c, true, dy); }},
      {"002", kBlue, [](PictureCanvas& c, float dy) { Arrow(c, false, dy); }},
      {"003", kGreen, Star},
  };
  return buttons;
}

// The station's own pictures, drawn at 3 pixels a drawing unit (100 units a world unit).
std::vector<ContentPictures::Picture> StationPictures() {
  std::vector<ContentPictures::Picture> p;
  p.push_back({Texture("Easel"), 180, 270, Easel, 3.0f});
  p.push_back({Texture("PenCup"), 44, 52, Cup, 3.0f});
  p.push_back({Texture("PenScribble"), 18, 64, [](PictureCanvas& c) { Pen(c, kBlue, false); }, 3.0f});
  p.push_back({Texture("PenGlitter"), 18, 64, [](PictureCanvas& c) { Pen(c, kPink, true); }, 3.0f});
  for (const ButtonLook& b : Buttons())
    for (const char* look : {"001", "002"}) {
      const bool pressed = std::string(look) == "002";
      p.push_back({Button(b.number, look) + ".png", 36, 38,
                   [b, pressed](PictureCanvas& c) { ButtonBadge(c, b.colour, pressed, b.mark); }, 3.0f});
    }
  return p;
}

// A picture document for each button look: the station swaps them as a finger goes down and up.
std::vector<std::pair<std::string, std::string>> ButtonDocuments() {
  std::vector<std::pair<std::string, std::string>> documents;
  for (const ButtonLook& b : Buttons())
    for (const char* look : {"001", "002"}) {
      const std::string stem = Button(b.number, look);
      documents.emplace_back(stem + ".dyn", Json{{"texture", stem + ".png"}, {"pixelsPerUnit", 300}}.dump() + "\n");
    }
  return documents;
}

std::string Text(const Json& j) { return j.dump(1) + "\n"; }

// The panel's part: its board, the painter between board and line art, and the line art.
Json Part(const std::string& name, const std::string& painter, float y) {
  const std::string path = "Panel/" + name + "/";
  return Placed(name, At(0, y),
                Json::array({{{"type", "CustomPaintingCanvas"},
                              {"fields", {{"board", path + "Board"}, {"line", path + "Line"}, {"paintingManager", path + painter}}}}}),
                Json::array({Placed("Board", At(0, 0), Json::array({{{"type", "SpriteRenderer"}, {"fields", {{"sortingOrder", 30}}}}})),
                             Placed(painter, At(0, 0),
                                    Json::array({{{"type", "CustomTexturePaintingManager"}, {"fields", {{"sortingOrder", 31}}}}})),
                             Placed("Line", At(0, 0), Json::array({{{"type", "SpriteRenderer"}, {"fields", {{"sortingOrder", 32}}}}}))}));
}

Json StationButton(const char* name, const char* number, float x, float y) {
  return Placed(name, At(x, y, -0.02f), Json::array({BoxCollider(0.36f, 0.36f), SlotOf()}),
                Json::array({Placed("Picture", At(0, 0), Json::array({SpriteOf(Button(number, "001") + ".png", 34)}))}));
}

// The station on its easel: the painting panel of the style's parts (a template kept out of sight,
// copied onto the easel for each style), the arrows and the finish button under it.
std::string StationTemplate() {
  Json panel = Placed("Panel", At(999, 999), Json::array(),
                      Json::array({Part("body", "Body", 1.6f), Part("skirt", "Skirt", -1.7f)}));
  panel["transform"]["localScale"] = At(0.3f, 0.3f, 1);
  const Json manager = {{"type", "CustomP105PaintingManager"},
                        {"fields",
                         {{"sandboxObject", ""},
                          {"last", "Last"},
                          {"next", "Next"},
                          {"complete", "Complete"},
                          {"paintingPanel", "Panel"},
                          {"suitKey", {ContentSuitStation::kStyle}},
                          {"heights", {0.2f}},
                          {"cabinetListId", std::string(ContentSuitStation::kCabinet) + "_P102_-1"},
                          // The cabinet stands on the village's thirteenth screen, one screen short of
                          // its right end: the view centred at x 76.8 of the 0 to 83.2 it can reach.
                          {"cabinetView", Vec(76.8f / 83.2f, 1)}}}};
  const Json station = {
      {"name", "SuitStation_P102"},
      {"transform", {{"localPosition", At(0, 0)}}},
      {"components", Json::array({SandboxObjectOf(ContentSuitStation::kStation, "Building", {{"drag", {{"canDrag", false}}}}), manager})},
      {"children",
       Json::array({Placed("Easel", At(0, 0.05f, 0.02f), Json::array({SpriteOf(Texture("Easel"), 20)})),
                    // The easel's feet hold it: the board and the buttons stay free for pens and taps.
                    Placed("Body", At(0, -1.2f), Json::array({BoxCollider(1.6f, 0.2f), SlotOf({{"_isMain", true}})})),
                    panel, StationButton("Last", "002", -0.7f, -1.02f), StationButton("Next", "001", 0.7f, -1.02f),
                    StationButton("Complete", "003", 0, -1.02f), Placed("Sounds", At(0, 0), Json::array())})}};
  return Text(station);
}

// A pen of the station's pen rows: dragged by its body, painting at its tip, sparkling there.
std::string PenTemplate(const char* name, const char* path, const char* key, int kind, const std::string& picture,
                        Color32 sparkle) {
  const Json particle = {
      {"type", "ParticleSystem"},
      {"fields",
       {{"main", {{"duration", 0.5}, {"loop", true}, {"startLifetime", {{"mode", 3}, {"constantMin", 0.3}, {"constantMax", 0.5}}},
                  {"startSpeed", {{"mode", 3}, {"constantMin", 0.05}, {"constantMax", 0.2}}},
                  {"startSize", {{"mode", 3}, {"constantMin", 0.02}, {"constantMax", 0.05}}},
                  {"startColor", {{"r", sparkle.r / 255.0}, {"g", sparkle.g / 255.0}, {"b", sparkle.b / 255.0}, {"a", 1}}},
                  {"maxParticles", 20}, {"simulationSpace", 1}, {"playOnAwake", false}}},
        {"emission", {{"enabled", true}, {"rateOverTime", 30}}},
        {"shape", {{"enabled", true}, {"shapeType", 1}, {"radius", 0.04}}}}}};
  const Json tool = {{"type", "PaintingTool"},
                     {"fields", {{"sandboxObject", ""}, {"main", "Body"}, {"type", kind}, {"point", "Tip"}, {"particle", "Particle"}, {"key", key}}}};
  const Json pen = {
      {"name", name},
      {"transform", {{"localPosition", At(0, 0)}}},
      {"components", Json::array({SandboxObjectOf(path, "Pen", {{"drag", {{"isGiver", true}}}}), tool})},
      {"children",
       Json::array({Placed("Body", At(0, 0), Json::array({BoxCollider(0.18f, 0.64f), SlotOf({{"_isMain", true}}), SpriteOf(picture, 8)})),
                    Placed("Tip", At(0, 0.3f), Json::array()),
                    Placed("Particle", At(0, 0.3f), Json::array(),
                           Json::array({Placed("Sparkle", At(0, 0),
                                               Json::array({particle, {{"type", "ParticleSystemRenderer"}, {"fields", {{"sortingOrder", 40}}}}}))})),
                    Placed("Sounds", At(0, 0), Json::array())})}};
  return Text(pen);
}

// The cup the pens stand in: a place for each of two pens.
std::string CupTemplate() {
  const Json cup = {
      {"name", "PenCup_P102"},
      {"transform", {{"localPosition", At(0, 0)}}},
      {"components", Json::array({SandboxObjectOf(ContentSuitStation::kPenCup, "Building", {{"drag", {{"canDrag", false}}}})})},
      {"children",
       Json::array({Placed("Body", At(0, 0), Json::array({BoxCollider(0.44f, 0.52f), SlotOf({{"_isMain", true}}), SpriteOf(Texture("PenCup"), 9)})),
                    // Each pen stands in a place of its own, its tip out of the cup.
                    Placed("Left", At(-0.1f, 0.25f), Json::array({BoxCollider(0.2f, 0.6f), SlotOf({{"_slotTag", 65}, {"_maxObjectCount", 1}})})),
                    Placed("Right", At(0.1f, 0.25f), Json::array({BoxCollider(0.2f, 0.6f), SlotOf({{"_slotTag", 65}, {"_maxObjectCount", 1}})}))})}};
  return Text(cup);
}

std::vector<ContentPictures::Picture> Pictures() {
  std::vector<ContentPictures::Picture> p = DoodlingPagePictures::Style(std::string(ContentSuitStation::kStyleFolder) + "/",
                                                                        ContentSuitStation::kStyle, {"skirt", "body"},
                                                                        Color32(252, 236, 240, 255));
  for (ContentPictures::Picture& picture : StationPictures()) p.push_back(std::move(picture));
  return p;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ContentSuitStation::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const ContentPictures::Picture& picture : Pictures()) {
    files.emplace_back(picture.contentPath, ContentPictures::Draw(picture));
    if (std::string sprites = ContentPictures::SpriteList(picture); !sprites.empty())
      files.emplace_back(picture.contentPath + ".meta", std::move(sprites));
  }
  for (auto& document :
       DoodlingPagePictures::StyleDocuments(std::string(kStyleFolder) + "/", kStyle, {"skirt", "body"}))
    files.push_back(std::move(document));
  for (auto& document : ButtonDocuments()) files.push_back(std::move(document));
  files.emplace_back(kStation, StationTemplate());
  files.emplace_back(kCabinet, ContentMagicMat::WardrobeTemplate("SandboxScrollList_P102_003", kCabinet));
  files.emplace_back(kPenCup, CupTemplate());
  files.emplace_back(kScribblePen, PenTemplate("Pen_P102_Scribble", kScribblePen, "2241", 3, Texture("PenScribble"), kBlue));
  files.emplace_back(kGlitterPen, PenTemplate("Pen_P102_Glitter", kGlitterPen, "2251", 2, Texture("PenGlitter"), kGold));
  files.emplace_back(kPanelParticle, ContentMagicMat::Burst("P105_Colorblocking", kPink, 0.6f, 40));
  return files;
}

bool ContentSuitStation::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
