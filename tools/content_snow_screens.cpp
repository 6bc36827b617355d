#include "tools/content_snow_screens.h"

#include "tools/content_pictures.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;

constexpr std::string_view kTag = "ContentSnowScreens";
constexpr float kWorld = 3.0f;

// The first screen's palette.
constexpr Color32 kSky(168, 214, 242, 255);
constexpr Color32 kSnow(250, 252, 255, 255);
constexpr Color32 kSnowShade(214, 228, 240, 255);
constexpr Color32 kWhite(255, 255, 255, 255);
constexpr Color32 kWood(176, 116, 70, 255);
constexpr Color32 kBlue(80, 140, 220, 255);
constexpr Color32 kGreen(96, 186, 110, 255);

// A background picture is one screen, 640 x 360 drawing units; screen n (0 is the first) starts
// 640 n units right of the first one's left edge.
constexpr float kScreen = 640.0f;
// The village is fourteen screens wide; the first one's pictures are drawn with the rest of the page.
constexpr int kScreens = 14;
constexpr float kHeight = 360.0f;
// The far snow's flat part starts this far down, as on the first screen.
constexpr float kFarSnowTop = 286.0f;

struct Hill {
  float centreX;  // page units from the first screen's left edge
  float centreY;
  float radiusX;
  float radiusY;
};
// The first screen's right hill (centred at 512) runs on into the second screen; the others roll
// on towards the page's end.
constexpr Hill kHills[] = {{512, 293.2f, 320, 100.8f}, {1010, 290, 300, 120}, {1420, 295, 340, 136},
                           {1820, 288, 260, 112},      {2230, 292, 320, 124}, {2660, 290, 300, 116},
                           {3080, 294, 340, 132},      {3520, 289, 280, 120}, {3940, 293, 320, 126},
                           {4330, 290, 300, 110},      {4760, 292, 320, 122}, {5190, 289, 300, 118},
                           {5600, 293, 320, 112},      {6020, 290, 300, 120}, {6450, 294, 330, 128},
                           {6870, 289, 290, 116},      {7300, 292, 320, 124}, {7720, 290, 300, 114},
                           {8150, 293, 330, 122}, {8660, 291, 320, 118}};

struct FarHouse {
  float left;  // page units
  float top;
  float width;
  float height;
  Color32 wall;
};
constexpr FarHouse kHouses[] = {{900, 140, 64, 62, kWood},   {1190, 128, 80, 78, kBlue},
                                {1640, 146, 58, 56, kGreen}, {2410, 136, 70, 66, kBlue},
                                {2950, 144, 60, 58, kWood},  {3370, 130, 78, 74, kGreen},
                                {4060, 142, 64, 60, kWood},  {4620, 134, 72, 70, kBlue},
                                {5330, 140, 62, 60, kGreen}, {5920, 138, 66, 64, kWood},
                                {6650, 130, 76, 72, kBlue},  {7480, 144, 60, 58, kGreen},
                                {8700, 138, 68, 64, kWood}};

// Screen `n` of the sky: the flakes, the far hills and houses, drawn at their page places.
void Background(PictureCanvas& c, int n) {
  const float shift = kScreen * static_cast<float>(n);
  c.Fill(kSky);
  for (int i = 0; i < 24; ++i) {
    const float x = static_cast<float>((i * 89 + 47 * n + 13) % c.Width());
    const float y = static_cast<float>((i * 59 + 29 * n + 11) % 260);
    c.Ellipse(x, y, 3, 3, kWhite);
  }
  for (const Hill& h : kHills) c.Ellipse(h.centreX - shift, h.centreY, h.radiusX, h.radiusY, kSnowShade);
  c.Rect(0, kFarSnowTop, kScreen, kHeight, kSnow);
  for (const FarHouse& h : kHouses)
    ContentPictures::DrawHouse(c, h.left - shift, h.top, h.width, h.height, h.wall);
}

// A stretch of the near snow, 660 units wide: its left 20 units lie over the end of the stretch
// before it, so its square ends meet that one without a gap; its trodden patches keep clear of
// that end and of the next stretch's.
void Ground(PictureCanvas& c, int n) {
  c.RoundedRect(-40, 0, 700, 160, 30, kSnowShade);
  c.RoundedRect(-40, 10, 700, 160, 30, kSnow);
  for (int i = 0; i < 6; ++i)
    c.Ellipse(70.0f + i * 100 + 10 * n, 85.0f + ((i + n) % 2) * 30, 30, 8, kSnowShade);
}

// The far layer that drifts with the view: a row of soft clouds, repeated along the village.
void FarClouds(PictureCanvas& c) {
  c.Fill(Color32(0, 0, 0, 0));
  const Color32 cloud(255, 255, 255, 215), shade(232, 242, 250, 215);
  struct Puff {
    float x, y, size;
  };
  for (const Puff& p : {Puff{90, 70, 1.0f}, Puff{330, 45, 0.8f}, Puff{560, 80, 1.1f}, Puff{740, 50, 0.7f}}) {
    c.Ellipse(p.x, p.y + 8 * p.size, 70 * p.size, 22 * p.size, shade);
    c.Ellipse(p.x - 30 * p.size, p.y, 34 * p.size, 24 * p.size, cloud);
    c.Ellipse(p.x + 8 * p.size, p.y - 10 * p.size, 40 * p.size, 32 * p.size, cloud);
    c.Ellipse(p.x + 42 * p.size, p.y + 2 * p.size, 30 * p.size, 20 * p.size, cloud);
  }
}

std::vector<ContentPictures::Picture> Pictures() {
  std::vector<ContentPictures::Picture> pictures;
  for (int n = 1; n < kScreens; ++n) {
    const std::string number = (n + 1 < 10 ? "00" : "0") + std::to_string(n + 1);
    pictures.push_back({"Contents/P102Snow/Textures/Bg_P102_" + number + ".png", 640, 360,
                        [n](PictureCanvas& c) { Background(c, n); }, kWorld});
    pictures.push_back({"Contents/P102Snow/Textures/Buildings/Ground_P102_" + number + ".png", 660, 160,
                        [n](PictureCanvas& c) { Ground(c, n); }, kWorld});
  }
  pictures.push_back({"Contents/P102Snow/Textures/Bg_P102_Far.png", 800, 120, FarClouds, kWorld});
  return pictures;
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ContentSnowScreens::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const ContentPictures::Picture& p : Pictures()) {
    files.push_back({p.contentPath, ContentPictures::Draw(p)});
    files.push_back({p.contentPath + ".meta", ContentPictures::SpriteList(p)});
  }
  return files;
}

bool ContentSnowScreens::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
