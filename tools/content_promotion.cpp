#include "tools/content_promotion.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_fields.h"
#include "tools/template_nodes.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using engine::Json;

constexpr const char* kTag = "ContentPromotion";
constexpr const char* kFolder = "Contents/Common/Textures/UI/Promotion/";
// Laid out on a 1280 x 720 canvas: a unit shows as 1.5 pixels on 1920 x 1080.
constexpr float kInterface = 1.5f;

constexpr Color32 kWhite(255, 255, 255, 255);
constexpr Color32 kShadow(30, 40, 60, 70);
constexpr Color32 kRed(222, 82, 70, 255);
constexpr Color32 kGreen(86, 186, 96, 255);
constexpr Color32 kGreenDark(56, 146, 70, 255);
constexpr Color32 kBlue(80, 140, 220, 255);
constexpr Color32 kYellow(250, 206, 80, 255);
constexpr Color32 kPink(240, 140, 170, 255);
constexpr Color32 kBrown(170, 110, 70, 255);
constexpr Color32 kSky(150, 210, 245, 255);
constexpr Color32 kGrass(120, 196, 96, 255);
constexpr Color32 kPurple(160, 110, 210, 255);

std::string Path(const char* file) { return std::string(kFolder) + file; }

void Shade(PictureCanvas& c) { c.Fill(Color32(20, 28, 44, 200)); }

// The card's white frame around the picture.
void Frame(PictureCanvas& c) {
  c.RoundedRect(0, 10, 900, 560, 40, kShadow);
  c.RoundedRect(0, 0, 900, 550, 40, kWhite);
}

void CloseButton(PictureCanvas& c) {
  c.Ellipse(40, 43, 38, 38, kShadow);
  c.Ellipse(40, 40, 38, 38, kWhite);
  c.Ellipse(40, 40, 32, 32, kRed);
  c.Bar(27, 27, 53, 53, 9, kWhite);
  c.Bar(53, 27, 27, 53, 9, kWhite);
}

// A green button with a downward arrow into a tray.
void DownloadButton(PictureCanvas& c) {
  c.RoundedRect(0, 8, 260, 96, 44, kGreenDark);
  c.RoundedRect(0, 0, 260, 88, 44, kGreen);
  c.Bar(130, 16, 130, 56, 12, kWhite);
  c.Triangle(106, 48, 154, 48, 130, 72, kWhite);
  c.Bar(96, 74, 164, 74, 8, kWhite);
}

// The icon button's picture when no promoted game is known: a box of four coloured tiles.
void DefaultIcon(PictureCanvas& c) {
  c.RoundedRect(0, 0, 160, 160, 36, kWhite);
  c.RoundedRect(16, 16, 76, 76, 14, kRed);
  c.RoundedRect(84, 16, 144, 76, 14, kYellow);
  c.RoundedRect(16, 84, 76, 144, 14, kBlue);
  c.RoundedRect(84, 84, 144, 144, 14, kGreen);
}

// The tester button: a purple tile with a play triangle.
void TesterButton(PictureCanvas& c) {
  c.RoundedRect(0, 0, 96, 96, 20, kPurple);
  c.Triangle(36, 26, 36, 70, 72, 48, kWhite);
}

// The local service's pictures: a bakery game (a cupcake) and a farm game (a barn), and the
// bakery's interstitial picture.
void BakeryIcon(PictureCanvas& c) {
  c.Fill(kPink);
  c.Ellipse(128, 100, 70, 56, kWhite);
  c.Ellipse(128, 60, 16, 16, kRed);
  c.Triangle(70, 140, 186, 140, 160, 220, kBrown);
  c.Triangle(70, 140, 96, 220, 160, 220, kBrown);
}

void FarmIcon(PictureCanvas& c) {
  c.Fill(kSky);
  c.Rect(0, 180, 256, 256, kGrass);
  c.Rect(64, 110, 192, 210, kRed);
  c.Triangle(50, 112, 206, 112, 128, 50, kRed);
  c.Rect(108, 150, 148, 210, kWhite);
}

void BakeryInterstitial(PictureCanvas& c) {
  c.Fill(kPink);
  c.Ellipse(420, 420, 500, 60, Color32(255, 200, 215, 255));
  for (int i = 0; i < 3; ++i) {
    const float x = 210.0f + 210.0f * static_cast<float>(i);
    c.Ellipse(x, 250, 80, 64, kWhite);
    c.Ellipse(x, 200, 18, 18, i == 1 ? kYellow : kRed);
    c.Triangle(x - 70, 300, x + 70, 300, x + 40, 400, kBrown);
    c.Triangle(x - 70, 300, x - 40, 400, x + 40, 400, kBrown);
  }
}

using namespace TemplateNodes;

Json RawImageOf(const std::string& type) { return {{"type", type}, {"fields", {{"raycastTarget", true}}}}; }

Json Canvas(int order) { return {{"type", "Canvas"}, {"fields", {{"renderMode", 0}, {"sortingOrder", order}}}}; }

Json Scaler() {
  return {{"type", "CanvasScaler"},
          {"fields", {{"uiScaleMode", 1}, {"referenceResolution", Vec(1280, 720)}, {"matchWidthOrHeight", 1}}}};
}

engine::Json EntryJson(const std::string& base, const char* icon, const char* link, const char* name) {
  return {{"markType", "ad"}, {"roundAngle", 28}, {"highIconUrl", base + icon}, {"lowIconUrl", base + icon},
          {"appLaunchUrl", link}, {"appName", name}};
}

}  // namespace

const std::vector<ContentPictures::Picture>& ContentPromotion::Pictures() {
  static const std::vector<ContentPictures::Picture> pictures = {
      {Path("UI_PromoteShade.png"), 16, 16, Shade, 1.0f},
      {Path("UI_PromoteFrame.png"), 900, 560, Frame, kInterface},
      {Path("UI_PromoteClose.png"), 80, 84, CloseButton, kInterface},
      {Path("UI_PromoteDownload.png"), 260, 96, DownloadButton, kInterface},
      {Path("UI_PromoteTester.png"), 96, 96, TesterButton, kInterface},
  };
  return pictures;
}

std::string ContentPromotion::PicPanelTemplate() {
  Json mask = Node("mask", {Stretched(), ImageOf(Path("UI_PromoteShade.png"))});
  Json image = Node("image", {RectOf({0, 20, 840, 420}), RawImageOf("WebImage")});
  Json close = Node("close", {RectOf({430, 255, 80, 84}), ImageOf(Path("UI_PromoteClose.png"))});
  Json label = Node("button_en", {Stretched(), ImageOf(Path("UI_PromoteDownload.png"))});
  Json labelZh = Node("button_zh", {Stretched(), ImageOf(Path("UI_PromoteDownload.png"))});
  Json download = Node("download", {RectOf({0, -235, 260, 96}), ImageOf(Path("UI_PromoteDownload.png"), true)},
                       {label, labelZh});
  Json container = Node("container", {RectOf({0, 0, 900, 560}), ImageOf(Path("UI_PromoteFrame.png"))},
                        {image, download, close});
  Json shade = Node("shade", {Stretched(), ImageOf(Path("UI_PromoteShade.png"))});
  Json root = Node("InterstitialPicPanel",
                   {RectOf({0, 0, 1280, 720}), Canvas(31000), Scaler(), {{"type", "GraphicRaycaster"}},
                    {{"type", "InterstitialPicPanel"}}},
                   {shade, container, mask});
  return root.dump(2) + "\n";
}

std::string ContentPromotion::OverlayTemplate() {
  Json icon = Node("MoreGameIcon",
                   {RectOf({-90, -90, 120, 120, 1.0f, 1.0f}), RawImageOf("WebImage"),
                    {{"type", "EmbededMoreGameScript"}, {"fields", {{"IsShowAdCornerMark", false}}}}});
  Json tester = Node("InterstitialTester",
                     {RectOf({-70, 0, 96, 96, 1.0f, 0.5f}), ImageOf(Path("UI_PromoteTester.png"))});
  Json root = Node("PromotionOverlay",
                   {RectOf({0, 0, 1280, 720}), Canvas(30000), Scaler(), {{"type", "GraphicRaycaster"}},
                    {{"type", "PromotionOverlay"}}},
                   {icon, tester});
  return root.dump(2) + "\n";
}

std::vector<std::pair<std::string, std::string>> ContentPromotion::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const ContentPictures::Picture& picture : Pictures()) {
    files.emplace_back(picture.contentPath, ContentPictures::Draw(picture));
    const std::string sprites = ContentPictures::SpriteList(picture);
    if (!sprites.empty()) files.emplace_back(picture.contentPath + ".meta", sprites);
  }
  files.emplace_back("Resources/qvmoregame_button_default.png",
                     ContentPictures::Draw({"", 160, 160, DefaultIcon, 1.0f}));
  files.emplace_back("Resources/InterstitialPicPanel.prefab", PicPanelTemplate());
  files.emplace_back("Resources/PromotionOverlay.prefab", OverlayTemplate());
  return files;
}

bool ContentPromotion::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}

std::vector<std::pair<std::string, std::string>> ContentPromotion::ServiceFiles() {
  return {{"icon1.png", ContentPictures::Draw({"", 256, 256, BakeryIcon, 1.0f})},
          {"icon2.png", ContentPictures::Draw({"", 256, 256, FarmIcon, 1.0f})},
          {"inter.png", ContentPictures::Draw({"", 840, 420, BakeryInterstitial, 1.0f})}};
}

std::string ContentPromotion::IconListReply(const std::string& base) {
  Json reply = {{"act", 1},
                {"data",
                 {{"appInfo", Json::array({EntryJson(base, "icon1.png", "https://store.example/bakery", "Bakery"),
                                           EntryJson(base, "icon2.png", "https://store.example/farm", "Farm")})}}}};
  return reply.dump();
}

std::string ContentPromotion::InterstitialReply(const std::string& base) {
  Json reply = {{"act", 1},
                {"data",
                 {{"appLink", "https://store.example/bakery"}, {"appName", "Bakery"}, {"appId", "com.example.bakery"},
                  {"materialType", "pic"}, {"icon", base + "icon1.png"}, {"linkType", "store"}, {"appLaunchUrl", ""},
                  {"videoJumpDelay", 3}, {"isVideoSkip", true}, {"materials", {{"pic", base + "inter.png"}}}}}};
  return reply.dump();
}
