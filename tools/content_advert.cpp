#include "tools/content_advert.h"

#include <cmath>

#include "engine/core/json_fields.h"
#include "tools/template_nodes.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using engine::Json;

constexpr const char* kTag = "ContentAdvert";
constexpr const char* kFolder = "Contents/Common/Textures/UI/Advert/";
// Laid out on a 1280 x 720 canvas: a unit shows as 1.5 pixels on 1920 x 1080.
constexpr float kInterface = 1.5f;

constexpr Color32 kWhite(255, 255, 255, 255);
constexpr Color32 kShadow(30, 40, 60, 70);
constexpr Color32 kSky(126, 196, 240, 255);
constexpr Color32 kSkyPale(186, 226, 250, 255);
constexpr Color32 kGrass(120, 196, 96, 255);
constexpr Color32 kSun(252, 208, 70, 255);
constexpr Color32 kRed(222, 82, 70, 255);
constexpr Color32 kBlue(80, 140, 220, 255);
constexpr Color32 kYellow(250, 206, 80, 255);
constexpr Color32 kPurple(160, 110, 210, 255);
constexpr Color32 kWood(190, 128, 76, 255);
constexpr Color32 kWoodDark(150, 96, 56, 255);
constexpr Color32 kBadge(60, 60, 70, 255);

std::string Path(const char* file) { return std::string(kFolder) + file; }

void Shade(PictureCanvas& c) { c.Fill(Color32(20, 28, 44, 215)); }

// A sunny card with a toy box full of toys: no words a child has to read.
void Card(PictureCanvas& c) {
  c.RoundedRect(0, 10, 880, 520, 48, kShadow);
  c.RoundedRect(0, 0, 880, 510, 48, kWhite);
  c.RoundedRect(16, 16, 864, 494, 36, kSky);
  c.RoundedRect(16, 16, 864, 250, 36, kSkyPale);
  // The grass keeps the card's rounded lower corners and meets the sky square.
  c.RoundedRect(16, 380, 864, 494, 36, kGrass);
  c.Rect(16, 380, 864, 420, kGrass);
  // The sun and its rays.
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 0.785398f;
    c.Bar(150 + 52 * std::cos(a), 120 + 52 * std::sin(a), 150 + 82 * std::cos(a), 120 + 82 * std::sin(a), 10, kSun);
  }
  c.Ellipse(150, 120, 44, 44, kSun);
  // The toy box and what peeks out of it: a ball, a block and a star.
  c.Ellipse(360, 290, 62, 62, kRed);
  c.Ellipse(340, 270, 16, 12, Color32(255, 255, 255, 120));
  c.RoundedRect(440, 230, 540, 330, 10, kBlue);
  c.Triangle(600, 230, 640, 330, 560, 330, kYellow);
  c.Triangle(560, 262, 640, 262, 600, 350, kYellow);
  c.RoundedRect(280, 320, 700, 450, 16, kWood);
  c.Rect(280, 360, 700, 376, kWoodDark);
  c.Ellipse(490, 410, 26, 20, kPurple);
  // The "AD" badge in the corner: two letters drawn from bars.
  c.RoundedRect(730, 40, 840, 104, 16, kBadge);
  c.Bar(752, 92, 768, 52, 7, kWhite);
  c.Bar(768, 52, 784, 92, 7, kWhite);
  c.Bar(758, 78, 778, 78, 6, kWhite);
  c.Bar(798, 52, 798, 92, 7, kWhite);
  c.Bar(798, 52, 812, 56, 6, kWhite);
  c.Bar(812, 56, 820, 72, 6, kWhite);
  c.Bar(820, 72, 812, 88, 6, kWhite);
  c.Bar(812, 88, 798, 92, 6, kWhite);
}

void CloseButton(PictureCanvas& c) {
  c.Ellipse(40, 43, 38, 38, kShadow);
  c.Ellipse(40, 40, 38, 38, kWhite);
  c.Ellipse(40, 40, 32, 32, kRed);
  c.Bar(27, 27, 53, 53, 9, kWhite);
  c.Bar(53, 27, 27, 53, 9, kWhite);
}

using namespace TemplateNodes;

}  // namespace

const std::vector<ContentPictures::Picture>& ContentAdvert::Pictures() {
  static const std::vector<ContentPictures::Picture> pictures = {
      {Path("UI_AdvertShade.png"), 16, 16, Shade, 1.0f},
      {Path("UI_AdvertCard.png"), 880, 520, Card, kInterface},
      {Path("UI_AdvertClose.png"), 80, 84, CloseButton, kInterface},
  };
  return pictures;
}

std::string ContentAdvert::CardTemplate() {
  // Above every page and popup, below the fade of the page changes.
  Json canvas = {{"type", "Canvas"}, {"fields", {{"renderMode", 0}, {"sortingOrder", 32000}}}};
  Json scaler = {{"type", "CanvasScaler"},
                 {"fields", {{"uiScaleMode", 1}, {"referenceResolution", Vec(1280, 720)}, {"matchWidthOrHeight", 1}}}};
  Json shade = Node("shade", {Stretched(), ImageOf(Path("UI_AdvertShade.png"))});
  Json card = Node("card", {RectOf({0, -10, 880, 520}), ImageOf(Path("UI_AdvertCard.png"))});
  Json close = Node("closeBtn", {RectOf({420, 240, 80, 84}), ImageOf(Path("UI_AdvertClose.png"))});
  Json root = Node("AdvertCard", {RectOf({0, 0, 1280, 720}), canvas, scaler, {{"type", "GraphicRaycaster"}}},
                   {shade, card, close});
  return root.dump(2) + "\n";
}

std::vector<std::pair<std::string, std::string>> ContentAdvert::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const ContentPictures::Picture& picture : Pictures()) {
    files.emplace_back(picture.contentPath, ContentPictures::Draw(picture));
    const std::string sprites = ContentPictures::SpriteList(picture);
    if (!sprites.empty()) files.emplace_back(picture.contentPath + ".meta", sprites);
  }
  files.emplace_back("Resources/AdvertCard.prefab", CardTemplate());
  return files;
}

bool ContentAdvert::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
