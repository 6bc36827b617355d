#include "tools/content_snow_park.h"

#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "tools/content_park_machines.h"
#include "tools/content_pictures.h"
#include "tools/snow_park_nodes.h"
#include "tools/template_nodes.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;
using namespace SnowParkNodes;

constexpr std::string_view kTag = "ContentSnowPark";
constexpr const char* kTextures = "Contents/P105SnowPark/Textures/";
constexpr const char* kScenePrefix = "Contents/P105SnowPark/Scenes/P105SnowPark.scene/";
// The pages' pictures: 3 pixels a drawing unit, 100 drawing units a world unit; the sky at half
// that, as it is plain.
constexpr float kScale = 3.0f;
constexpr float kSkyScale = 1.5f;

const Color32 kClear(0, 0, 0, 0);
const Color32 kSky(168, 214, 242, 255);
const Color32 kFarSnow(226, 238, 250, 255);
const Color32 kSnow(250, 252, 255, 255);
const Color32 kSnowShade(214, 228, 244, 255);
const Color32 kPine(58, 128, 96, 255);
const Color32 kPineDark(40, 100, 76, 255);
const Color32 kSteel(92, 104, 130, 255);
const Color32 kSteelLight(140, 154, 182, 255);
const Color32 kRed(222, 72, 78, 255);
const Color32 kRedDark(170, 46, 58, 255);
const Color32 kYellow(255, 210, 80, 255);
const Color32 kBlue(76, 140, 220, 255);
const Color32 kBlueDark(50, 100, 170, 255);
const Color32 kPink(240, 130, 170, 255);
const Color32 kGreen(88, 196, 110, 255);
const Color32 kGrey(170, 176, 190, 255);
const Color32 kWhite(255, 255, 255, 255);
const Color32 kInk(60, 64, 90, 255);
const Color32 kWood(175, 115, 65, 255);
const Color32 kShadow(60, 80, 110, 60);

// ---- the layout -----------------------------------------------------------------------------------

// The wheel: four bars of a unit's length (placed by their middles), carriages at their tips.
constexpr float kRadiusBar = 0.5f;
constexpr float kRadiusCarriages = 1.05f;
constexpr int kLampCount = 8;
constexpr float kRimRadius = 1.0f;
// The rides' buttons stand on boxes on the snow: the wheel's right of its stand, the line's right
// of its first tower.
constexpr float kButtonsY = -1.05f;
// The cable line's prefab stands at this world x; its points are given in the world.
constexpr float kLineX = 6.4f;
struct Point {
  float x, y;
};
// A closed loop: out along the upper track from the left station (point 0), back along the lower.
// Point 1 and point 8 are the stations where the cars swing, point 3 where they pass behind the
// towers' cable, point 9 where they come in front again.
const std::vector<Point>& LinePoints() {
  static const std::vector<Point> points = {{3.7f, 1.05f}, {4.0f, 1.05f}, {4.9f, 1.3f}, {5.8f, 1.45f}, {6.9f, 1.45f},
                                            {7.9f, 1.3f},  {8.8f, 1.05f}, {9.1f, 1.05f}, {8.8f, 0.9f},  {7.9f, 1.1f},
                                            {6.9f, 1.2f},  {5.8f, 1.2f},  {4.9f, 1.1f},  {4.0f, 0.9f},  {3.7f, 0.9f}};
  return points;
}
constexpr Point kCar1{5.0f, 1.32f}, kCar2{7.4f, 1.15f};
// The cable picture spans the line's box with a margin.
constexpr float kCableLeft = 3.6f, kCableRight = 9.2f, kCableTop = 1.52f, kCableBottom = 0.83f;

std::string Texture(const std::string& name) { return std::string(kTextures) + name + ".png"; }

// ---- the pictures ---------------------------------------------------------------------------------

void Pine(PictureCanvas& c, float x, float foot, float height) {
  c.Rect(x - 4, foot - 12, x + 4, foot, kWood);
  for (int i = 0; i < 3; ++i) {
    const float top = foot - height + i * height * 0.25f;
    const float half = height * (0.22f + 0.08f * i);
    c.Triangle(x, top, x - half, top + height * 0.42f, x + half, top + height * 0.42f, i % 2 ? kPineDark : kPine);
    c.Triangle(x, top + 4, x - half * 0.5f, top + height * 0.3f, x, top + height * 0.3f, kSnow);
  }
}

// The page's width in drawing units.
constexpr int kPageUnits = static_cast<int>(ContentSnowPark::kWidth * 100 + 0.5f);

// The sky over the park's screens: far snowy hills with pines and a few flakes.
void Sky(PictureCanvas& c) {
  c.Fill(kSky);
  for (int i = 0; i < kPageUnits / 150 + 1; ++i) c.Ellipse(80.0f + i * 150, 250.0f + (i % 3) * 12, 130, 70, kFarSnow);
  c.Rect(0, 250, kPageUnits, 360, kFarSnow);
  for (int i = 0; i < kPageUnits / 80; ++i) Pine(c, 40.0f + i * 80 + (i % 3) * 17, 262.0f + (i % 2) * 10, 60.0f + (i % 4) * 8);
  for (int i = 0; i < kPageUnits * 90 / 1920; ++i) {
    const float x = static_cast<float>((i * 197) % kPageUnits), y = static_cast<float>((i * 83) % 200);
    c.Ellipse(x, y, 2.5f, 2.5f, Color32(255, 255, 255, 200));
  }
}

// The snow the page stands on, the page's width x 1.2 units; drawn behind whatever stands on it.
void Ground(PictureCanvas& c) {
  c.RoundedRect(0, 0, kPageUnits, 120, 24, kSnowShade);
  c.RoundedRect(0, 8, kPageUnits, 120, 24, kSnow);
  for (int i = 0; i < kPageUnits / 108; ++i) c.Ellipse(50.0f + i * 108, 60.0f + (i % 2) * 28, 34, 8, kSnowShade);
}

// The wheel's stand: two legs from the hub down to the snow, a cross bar and a hub cap.
void WheelStand(PictureCanvas& c) {
  c.Bar(80, 10, 20, 148, 10, kSteel);
  c.Bar(80, 10, 140, 148, 10, kSteel);
  c.Bar(40, 100, 120, 100, 6, kSteelLight);
  c.Ellipse(80, 158, 75, 6, kShadow);
}

// One picture cleared to transparency: the rim's inside is cut out after the ring is drawn.
void RimPicture(PictureCanvas& c) {
  c.Fill(kClear);
  const float r = kRimRadius * 100;
  const float m = 110;
  for (int i = 0; i < 48; ++i) {
    const float a0 = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / 48;
    const float a1 = static_cast<float>(i + 1) * 2 * std::numbers::pi_v<float> / 48;
    c.Bar(m + r * std::cos(a0), m + r * std::sin(a0), m + r * std::cos(a1), m + r * std::sin(a1), 7, kRed);
    c.Bar(m + r * 0.62f * std::cos(a0), m + r * 0.62f * std::sin(a0), m + r * 0.62f * std::cos(a1),
          m + r * 0.62f * std::sin(a1), 4, kRedDark);
  }
  c.Ellipse(m, m, 14, 14, kSteel);
  c.Ellipse(m, m, 7, 7, kYellow);
}

// A spoke, a unit long.
void Bar(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(2, 0, 8, 100, 3, kSteelLight);
}

// A carriage hanging from its pivot at the top: the hanger, a round cabin with a window.
void Carriage(PictureCanvas& c, Color32 body, Color32 dark) {
  c.Fill(kClear);
  c.Rect(17, 0, 21, 10, kSteel);
  c.RoundedRect(2, 8, 36, 14, 3, dark);
  c.RoundedRect(4, 12, 34, 36, 8, body);
  c.RoundedRect(8, 15, 30, 25, 4, Color32(200, 230, 250, 255));
  c.Rect(4, 30, 34, 33, dark);
}
void CarriageBlue(PictureCanvas& c) { Carriage(c, kBlue, kBlueDark); }
void CarriagePink(PictureCanvas& c) { Carriage(c, kPink, kRedDark); }

void LampLit(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(8, 8, 8, 8, Color32(255, 240, 150, 150));
  c.Ellipse(8, 8, 5, 5, kYellow);
  c.Ellipse(7, 6, 2, 2, kWhite);
}
void LampDark(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(8, 8, 5, 5, Color32(150, 120, 70, 255));
}

// The round buttons: a play sign on green (running) or grey (standing), arrows up and down, and
// the ring a button shows while it is pressed.
// A round button centred at (m, m): its shadow, its white rim and its face of radius `faceRadius`.
void Badge(PictureCanvas& c, Color32 face, float m = 18, float faceRadius = 13) {
  c.Fill(kClear);
  c.Ellipse(m, m + 1, m - 1, m - 1, Color32(40, 50, 80, 90));
  c.Ellipse(m, m, m - 2, m - 2, kWhite);
  c.Ellipse(m, m, faceRadius, faceRadius, face);
}
void PlayOn(PictureCanvas& c) {
  Badge(c, kGreen);
  c.Triangle(14, 10, 14, 26, 26, 18, kWhite);
}
void PlayOff(PictureCanvas& c) {
  Badge(c, kGrey);
  c.Triangle(14, 10, 14, 26, 26, 18, kWhite);
}
void SpeedUp(PictureCanvas& c) {
  Badge(c, kBlue);
  c.Triangle(18, 9, 9, 22, 27, 22, kWhite);
  c.Rect(15, 21, 21, 27, kWhite);
}
void SpeedDown(PictureCanvas& c) {
  Badge(c, kBlue);
  c.Triangle(18, 27, 9, 14, 27, 14, kWhite);
  c.Rect(15, 9, 21, 15, kWhite);
}
void Pressed(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(18, 18, 18, 18, Color32(255, 240, 120, 160));
  c.Ellipse(18, 18, 14, 14, kClear);
}

// The box the buttons stand on.
// The signal beside a ride's buttons: a lamp on a post, and its green light.
void RideSignal(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(10, 18, 14, 60, kGrey);
  c.RoundedRect(0, 0, 24, 24, 8, kInk);
  c.Ellipse(12, 12, 7, 7, Color32(40, 80, 60, 255));
}
void RideSignalLit(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(12, 12, 12, 12, Color32(150, 255, 170, 150));
  c.Ellipse(12, 12, 7, 7, Color32(90, 230, 120, 255));
  c.Ellipse(10, 10, 2.5f, 2.5f, kWhite);
}

void ButtonBox(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(70, 44, 68, 5, kShadow);
  c.RoundedRect(2, 6, 138, 42, 8, kWood);
  c.RoundedRect(2, 2, 138, 12, 5, kSnow);
}

// A tower of the line: a lattice mast with its wheel on top.
void Tower(PictureCanvas& c) {
  c.Fill(kClear);
  c.Bar(14, 20, 4, 230, 5, kSteel);
  c.Bar(26, 20, 36, 230, 5, kSteel);
  for (int i = 0; i < 7; ++i) c.Bar(8.0f - i * 0.4f, 40.0f + i * 28, 32.0f + i * 0.4f, 54.0f + i * 28, 3, kSteelLight);
  c.RoundedRect(0, 8, 40, 22, 5, kRedDark);
  c.Ellipse(20, 15, 6, 6, kYellow);
  c.Ellipse(20, 234, 22, 5, kShadow);
}

// The cable between the points of the loop, in the picture's own box.
void Cable(PictureCanvas& c) {
  c.Fill(kClear);
  const std::vector<Point>& points = LinePoints();
  auto px = [](const Point& p) { return (p.x - kCableLeft) * 100; };
  auto py = [](const Point& p) { return (kCableTop - p.y) * 100; };
  for (size_t i = 0; i < points.size(); ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % points.size()];
    c.Bar(px(a), py(a), px(b), py(b), 2.5f, kInk);
  }
}

// A cable car hanging below its grip: the grip's arm, a cabin with two windows and a roof.
void CableCar(PictureCanvas& c, Color32 body) {
  c.Fill(kClear);
  c.Rect(22, 0, 26, 16, kSteel);
  c.RoundedRect(6, 14, 42, 20, 3, kSteel);
  c.RoundedRect(4, 18, 44, 50, 6, body);
  c.RoundedRect(8, 23, 22, 36, 3, Color32(200, 230, 250, 255));
  c.RoundedRect(26, 23, 40, 36, 3, Color32(200, 230, 250, 255));
  c.Rect(4, 42, 44, 45, kWhite);
}
void CableCarRed(PictureCanvas& c) { CableCar(c, kRed); }
void CableCarYellow(PictureCanvas& c) { CableCar(c, Color32(245, 180, 60, 255)); }

// The claw machine: a cabinet with its glass, a pile of little figures behind it and a chute.
void ClawCabinet(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(65, 186, 60, 5, kShadow);
  c.RoundedRect(2, 0, 128, 186, 10, kRedDark);
  c.RoundedRect(8, 6, 122, 118, 6, Color32(200, 230, 250, 255));
  for (int i = 0; i < 9; ++i)
    c.Ellipse(18.0f + i * 10.0f, 108.0f - (i % 3) * 5.0f, 7, 8, i % 2 ? kPink : kBlue);
  c.Rect(92, 80, 122, 118, Color32(120, 140, 170, 255));
  c.RoundedRect(8, 124, 122, 180, 6, kRed);
  c.RoundedRect(14, 6, 116, 14, 3, kYellow);
}
// The glass's shape, for the mask that keeps the claw's cable inside the glass.
void ClawGlassMask(PictureCanvas& c) { c.Fill(kWhite); }
void ClawTrolley(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 24, 10, 3, kSteel);
}
void ClawCable(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(1, 0, 3, 4, kInk);
}
void ClawHead(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 20, 10, 4, kSteelLight);
}
void ClawFinger(PictureCanvas& c) {
  c.Fill(kClear);
  c.Bar(3, 1, 5, 14, 3, kSteel);
  c.Bar(5, 14, 9, 18, 3, kSteel);
}
void ClawButton(PictureCanvas& c, Color32 face) { Badge(c, face, 12, 8); }
void ClawLeft(PictureCanvas& c) {
  ClawButton(c, kBlue);
  c.Triangle(7, 12, 15, 7, 15, 17, kWhite);
}
void ClawRight(PictureCanvas& c) {
  ClawButton(c, kBlue);
  c.Triangle(17, 12, 9, 7, 9, 17, kWhite);
}
void ClawGo(PictureCanvas& c) { ClawButton(c, kGreen); }
void GreenLamp(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(8, 8, 8, 8, Color32(120, 255, 140, 150));
  c.Ellipse(8, 8, 5, 5, kGreen);
}
// The little figures in the machine, ten colours of one round doll.
const Color32 kFigureColours[] = {kPink, kBlue, kYellow, kGreen, kRed, Color32(160, 110, 220, 255), Color32(245, 150, 60, 255),
                                  Color32(90, 200, 210, 255), Color32(240, 240, 250, 255), Color32(150, 100, 70, 255)};
void Figure(PictureCanvas& c, Color32 body) {
  c.Fill(kClear);
  c.Ellipse(10, 19, 8, 7, body);
  c.Ellipse(10, 8, 7, 7, Color32(255, 224, 196, 255));
  c.Ellipse(7.5f, 8, 1.2f, 1.4f, kInk);
  c.Ellipse(12.5f, 8, 1.2f, 1.4f, kInk);
  c.Ellipse(10, 3, 6, 3, body);
}

// The ski slope: a snowy hill from its top on the left down to the ground on the right, 6 x 2.4.
void SkiSlope(PictureCanvas& c) {
  c.Fill(kClear);
  c.Triangle(0, 20, 0, 240, 600, 240, kSnowShade);
  c.Triangle(0, 30, 0, 240, 590, 240, kSnow);
  c.Rect(0, 20, 40, 240, kSnowShade);
  for (int i = 0; i < 5; ++i) Pine(c, 30.0f + i * 22, 60.0f + i * 18, 40);
  c.Rect(0, 200, 600, 240, kSnow);
}

// A pair of red skis with their bindings.
void Skis(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 6, 60, 11, 2, kRed);
  c.RoundedRect(52, 2, 60, 8, 2, kRed);
  c.RoundedRect(20, 1, 34, 7, 2, kSteel);
}

// The map's house: a snowy hill with a small Ferris wheel and a flag.
void MapHouse(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(65, 112, 60, 8, kShadow);
  c.Ellipse(65, 110, 62, 28, kSnowShade);
  c.Ellipse(65, 108, 58, 24, kSnow);
  c.Bar(65, 50, 40, 104, 5, kSteel);
  c.Bar(65, 50, 90, 104, 5, kSteel);
  for (int i = 0; i < 36; ++i) {
    const float a0 = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / 36;
    const float a1 = static_cast<float>(i + 1) * 2 * std::numbers::pi_v<float> / 36;
    c.Bar(65 + 38 * std::cos(a0), 50 + 38 * std::sin(a0), 65 + 38 * std::cos(a1), 50 + 38 * std::sin(a1), 4, kRed);
  }
  for (int i = 0; i < 6; ++i) {
    const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 3;
    c.Bar(65, 50, 65 + 36 * std::cos(a), 50 + 36 * std::sin(a), 2, kSteelLight);
    c.RoundedRect(58 + 38 * std::cos(a), 50 + 38 * std::sin(a), 72 + 38 * std::cos(a), 62 + 38 * std::sin(a), 3,
                  i % 2 ? kBlue : kPink);
  }
  c.Ellipse(65, 50, 5, 5, kYellow);
}

// ---- the flying chairs ---------------------------------------------------------------------------

// The ride stands at (kChairsX, kChairsY) on the right screen, under the cable line: a striped
// mast on a round platform, the roof the chairs hang from at kRingY above the foot, balloons tied
// to the platform's left and the ride's buttons on their box to the right.
constexpr float kChairsX = 6.8f, kChairsY = -1.15f;
constexpr float kRingY = 1.35f;
constexpr int kChairCount = 4;
// The chairs' skeleton page: its own pixels, 300 a unit; a chair is a cell of the page.
constexpr float kChairPixels = 300.0f;
constexpr int kChairCellW = 90, kChairCellH = 210;
// The arms' circle (its radius and how high its far side shows), in units; the chains' lean
// outward and the pace of a turn in each gear clip.
constexpr float kArmRadius = 0.62f, kArmRise = 0.07f;
struct GearClip {
  const char* name;
  float seconds;  // one turn
  float lean;     // degrees
};
constexpr GearClip kGearClips[] = {{"aniStand", 1000.0f, 0.0f}, {"aniSlow", 6.0f, 14.0f}, {"aniFast", 2.4f, 48.0f}};
constexpr float kGearThresholds[] = {0.0f, 0.5f, 1.0f};
const Color32 kChairColours[] = {kRed, kBlue, kYellow, kGreen};

void ChairsMast(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(60, 143, 58, 6, kShadow);
  for (int i = 0; i < 7; ++i) c.Rect(54, 6.0f + i * 18, 66, 24.0f + i * 18, i % 2 ? kWhite : kRed);
  c.RoundedRect(8, 122, 112, 143, 8, kRedDark);
  c.RoundedRect(8, 118, 112, 130, 6, kRed);
  for (int i = 0; i < 6; ++i) c.Ellipse(18.0f + i * 17, 136, 4, 4, kYellow);
}

// The roof: a striped cone with a flag, its rim the ring the chains hang from.
void ChairsRoof(PictureCanvas& c) {
  c.Fill(kClear);
  c.Bar(75, 2, 75, 14, 2, kSteel);
  c.Triangle(75, 2, 75, 8, 86, 5, kYellow);
  for (int i = 0; i < 6; ++i) {
    const float l = 5.0f + i * 23.3f, r = l + 23.3f;
    c.Triangle(75, 12, l, 40, r, 40, i % 2 ? kWhite : kRed);
  }
  c.RoundedRect(2, 36, 148, 46, 4, kRedDark);
  for (int i = 0; i < 8; ++i) c.Ellipse(10.0f + i * 18.5f, 41, 3, 3, kYellow);
}

// The chairs' page: in each cell the chain from its top down to a seat with a back.
void ChairsPage(PictureCanvas& c) {
  c.Fill(kClear);
  for (int i = 0; i < kChairCount; ++i) {
    const float x = static_cast<float>(i * kChairCellW), m = x + kChairCellW / 2.0f;
    const Color32 colour = kChairColours[i];
    c.Bar(m - 18, 2, m - 22, 150, 4, kSteel);
    c.Bar(m + 18, 2, m + 22, 150, 4, kSteel);
    c.Bar(m - 18, 2, m + 18, 2, 4, kSteel);
    c.RoundedRect(m - 30, 100, m - 18, 168, 5, colour);
    c.RoundedRect(m - 32, 150, m + 32, 172, 8, colour);
    c.RoundedRect(m - 28, 172, m + 28, 180, 3, kSteelLight);
    c.Bar(m + 10, 172, m + 22, 200, 5, kSteel);
  }
}

void PauseOn(PictureCanvas& c) {
  Badge(c, kGreen);
  c.Rect(12, 10, 16, 26, kWhite);
  c.Rect(20, 10, 24, 26, kWhite);
}

// A balloon on its string, tied at the bottom of the picture.
void Balloon(PictureCanvas& c, Color32 body) {
  c.Fill(kClear);
  c.Bar(15, 34, 13, 58, 1.2f, kInk);
  c.Bar(13, 58, 16, 80, 1.2f, kInk);
  c.Triangle(15, 32, 12, 37, 18, 37, body);
  c.Ellipse(15, 17, 14, 17, body);
  c.Ellipse(10, 10, 3, 5, Color32(255, 255, 255, 150));
}
void BalloonRed(PictureCanvas& c) { Balloon(c, kRed); }
void BalloonBlue(PictureCanvas& c) { Balloon(c, kBlue); }

// A wrapped gift with a ribbon and a bow.
void Gift(PictureCanvas& c, Color32 paper, Color32 ribbon) {
  c.Fill(kClear);
  c.RoundedRect(2, 10, 30, 32, 3, paper);
  c.RoundedRect(0, 8, 32, 14, 2, paper);
  c.Rect(14, 8, 18, 32, ribbon);
  c.Ellipse(11, 6, 5, 4, ribbon);
  c.Ellipse(21, 6, 5, 4, ribbon);
}
void GiftPink(PictureCanvas& c) { Gift(c, kPink, kYellow); }
void GiftGreen(PictureCanvas& c) { Gift(c, kGreen, kRed); }

std::string FigureTexture(int n) {
  return Texture("Object/LittleDoll/Obj_P105_LittleDoll_" + std::string(n < 10 ? "00" : "0") + std::to_string(n));
}

std::vector<ContentPictures::Picture> Pictures() {
  std::vector<ContentPictures::Picture> pictures = {
      {Texture("Bg_P105_001"), kPageUnits, 360, Sky, kSkyScale},
      {Texture("Buildings/Ground_P105_001"), kPageUnits, 120, Ground, kScale},
      {Texture("Buildings/SkiSlope"), 600, 240, SkiSlope, kScale},
      {Texture("Object/Skis_P105"), 60, 14, Skis, kScale},
      {Texture("Buildings/FerrisWheel_Stand"), 160, 166, WheelStand, kScale},
      {Texture("Buildings/FerrisWheel_Rim"), 220, 220, RimPicture, kScale},
      {Texture("Buildings/FerrisWheel_Bar"), 10, 100, Bar, kScale},
      {Texture("Buildings/FerrisWheel_Carriage1"), 38, 36, CarriageBlue, kScale},
      {Texture("Buildings/FerrisWheel_Carriage2"), 38, 36, CarriagePink, kScale},
      {Texture("Buildings/Lamp_Lit"), 16, 16, LampLit, kScale},
      {Texture("Buildings/Lamp_Dark"), 16, 16, LampDark, kScale},
      {Texture("Buildings/Button_PlayOn"), 36, 36, PlayOn, kScale},
      {Texture("Buildings/Button_PlayOff"), 36, 36, PlayOff, kScale},
      {Texture("Buildings/Button_SpeedUp"), 36, 36, SpeedUp, kScale},
      {Texture("Buildings/Button_SpeedDown"), 36, 36, SpeedDown, kScale},
      {Texture("Buildings/Button_Pressed"), 36, 36, Pressed, kScale},
      {Texture("Buildings/ButtonBox"), 140, 50, ButtonBox, kScale},
      {Texture("Buildings/RideSignal"), 24, 60, RideSignal, kScale},
      {Texture("Buildings/RideSignal_Lit"), 24, 24, RideSignalLit, kScale},
      {Texture("Buildings/CableTower"), 40, 240, Tower, kScale},
      {Texture("Buildings/Cable"), static_cast<int>(std::lround((kCableRight - kCableLeft) * 100)),
       static_cast<int>(std::lround((kCableTop - kCableBottom) * 100)), Cable, kScale},
      {Texture("Buildings/CableCar1"), 48, 52, CableCarRed, kScale},
      {Texture("Buildings/CableCar2"), 48, 52, CableCarYellow, kScale},
      {ContentSnowPark::kMapHouse, 130, 122, MapHouse, kScale},
      {Texture("Buildings/ClawCabinet"), 130, 192, ClawCabinet, kScale},
      {Texture("Buildings/ClawTrolley"), 24, 10, ClawTrolley, kScale},
      {Texture("Buildings/ClawGlassMask"), 114, 112, ClawGlassMask, kScale},
      {Texture("Buildings/ClawCable"), 4, 4, ClawCable, kScale},
      {Texture("Buildings/ClawHead"), 20, 10, ClawHead, kScale},
      {Texture("Buildings/ClawFinger"), 10, 20, ClawFinger, kScale},
      {Texture("Buildings/ClawLeft"), 24, 24, ClawLeft, kScale},
      {Texture("Buildings/ClawRight"), 24, 24, ClawRight, kScale},
      {Texture("Buildings/ClawGo"), 24, 24, ClawGo, kScale},
      {Texture("Buildings/GreenLamp"), 16, 16, GreenLamp, kScale},
      {Texture("Buildings/FlyingChairs_Mast"), 120, 150, ChairsMast, kScale},
      {Texture("Buildings/FlyingChairs_Roof"), 150, 48, ChairsRoof, kScale},
      {Texture("Buildings/Button_Pause"), 36, 36, PauseOn, kScale},
      {Texture("Object/Balloon_P105_001"), 30, 80, BalloonRed, kScale},
      {Texture("Object/Balloon_P105_002"), 30, 80, BalloonBlue, kScale},
      {Texture("Object/Gift_P105_001"), 32, 32, GiftPink, kScale},
      {Texture("Object/Gift_P105_002"), 32, 32, GiftGreen, kScale},
      {ContentSnowPark::kChairsPage, kChairCount * kChairCellW, kChairCellH, ChairsPage},
  };
  for (size_t i = 0; i < std::size(kFigureColours); ++i) {
    const Color32 colour = kFigureColours[i];
    pictures.push_back({FigureTexture(static_cast<int>(i) + 1), 20, 26, [colour](PictureCanvas& c) { Figure(c, colour); }, kScale});
  }
  return pictures;
}

// ---- the templates --------------------------------------------------------------------------------

json Switch(int index, bool autoStart) {
  return {{"type", "SwitchActiveChild"}, {"fields", {{"currentIndex", index}, {"autoStart", autoStart}}}};
}

// A round button slot: its pressed ring first, its face on the slot itself.
json SpeedButton(const std::string& name, float x, float y, const char* face) {
  return Node(name, x, y, json::array({Sprite(Texture(std::string("Buildings/") + face), 21), Box(0.36f, 0.36f), Slot(0, 0)}),
              json::array({Node("Pressed", 0, 0, json::array({Sprite(Texture("Buildings/Button_Pressed"), 22)}),
                                json::array(), false)}));
}

// The play button: its running look first (shown exactly while the ride runs), then its standing
// look; the switch keeps the looks as the scene shows them until it is switched or restored. The
// running look lights the ride's signal ("RunLight", a child of the ride's root) while it shows.
json PlayButton(float x, float y) {
  const json display = {{"type", "AssociatedDisplay"}, {"fields", {{"associatedGO", json::array({"RunLight"})}}}};
  return Node("Play", x, y, json::array({Box(0.36f, 0.36f), Slot(0, 0), Switch(1, false)}),
              json::array({Node("On", 0, 0, json::array({Sprite(Texture("Buildings/Button_PlayOn"), 21), display}), json::array(), false),
                           Node("Off", 0, 0, json::array({Sprite(Texture("Buildings/Button_PlayOff"), 21)}))}));
}

// The box with the play and speed buttons, and the signal right of it, dark while the ride stands.
json ButtonRow(float x, float y) {
  return json::array({Node("ButtonBox", x, y - 0.02f, json::array({Sprite(Texture("Buildings/ButtonBox"), 19)})),
                      PlayButton(x - 0.45f, y + 0.1f), SpeedButton("SpeedDown", x, y + 0.1f, "Button_SpeedDown"),
                      SpeedButton("SpeedUp", x + 0.45f, y + 0.1f, "Button_SpeedUp"),
                      Node("RideSignal", x + 0.85f, y + 0.03f, json::array({Sprite(Texture("Buildings/RideSignal"), 19)})),
                      Node("RunLight", x + 0.85f, y + 0.21f, json::array({Sprite(Texture("Buildings/RideSignal_Lit"), 20)}), json::array(),
                           false)});
}

std::string WheelTemplate() {
  json centerChildren = json::array({Node("Rim", 0, 0, json::array({Sprite(Texture("Buildings/FerrisWheel_Rim"), 6)}))});
  json bars = json::array(), carriages = json::array(), carriageSlots = json::array(), lamps = json::array();
  for (int i = 0; i < 4; ++i) {
    const std::string bar = "Bar" + std::to_string(i + 1);
    centerChildren.push_back(
        Node(bar, 0, 0, json::array({Sprite(Texture("Buildings/FerrisWheel_Bar"), 5)}), json::array(), true, 0, 90.0f * i));
    bars.push_back("Center/" + bar);
  }
  for (int i = 0; i < kLampCount; ++i) {
    const float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / kLampCount + std::numbers::pi_v<float> / 8;
    const std::string name = "Lamp" + std::to_string(i + 1);
    centerChildren.push_back(Node(name, kRimRadius * std::cos(a), kRimRadius * std::sin(a), json::array({Switch(i % 2, true)}),
                                  json::array({Node("Lit", 0, 0, json::array({Sprite(Texture("Buildings/Lamp_Lit"), 7)})),
                                               Node("Dark", 0, 0, json::array({Sprite(Texture("Buildings/Lamp_Dark"), 7)}))})));
    lamps.push_back("Center/" + name);
  }
  for (int i = 0; i < 4; ++i) {
    const std::string name = "Carriage" + std::to_string(i + 1);
    const char* picture = i % 2 ? "Buildings/FerrisWheel_Carriage2" : "Buildings/FerrisWheel_Carriage1";
    // Placed by the wheel at its start; a doll sits in the cabin below the pivot.
    centerChildren.push_back(Node(name, 0, 0,
                                  json::array({Box(0.34f, 0.3f, 0, -0.22f), Slot(20, 1),
                                               {{"type", "CustomActionAfterPlaceCarriage"}}}),
                                  json::array({Node("Sprite", 0, -0.18f, json::array({Sprite(Texture(picture), 8)}))}), true,
                                  -0.09f));
    carriages.push_back("Center/" + name);
    carriageSlots.push_back("Center/" + name);
  }
  json children = json::array({Node("Body", 0, -0.8f, json::array({Box(1.2f, 0.9f), Slot(0, 0, true)})),
                               Node("Stand", 0, -0.53f, json::array({Sprite(Texture("Buildings/FerrisWheel_Stand"), 4)})),
                               Node("Center", 0, 0, json::array(), centerChildren, true, -0.01f),
                               Node("Sounds", 0, 0, json::array())});
  for (json& button : ButtonRow(1.9f, kButtonsY - ContentSnowPark::kWheelY)) children.push_back(button);
  const json wheel = {
      {"type", "FerrissheelRotate"},
      {"fields",
       {{"sandobj", ""},
        {"Center", "Center"},
        {"Bars", bars},
        {"FerriswheelCarriages", carriages},
        {"CarriagesDG", carriageSlots},
        {"RotateTime", 5.0},
        {"RadiusBar", kRadiusBar},
        {"RadiusCarriages", kRadiusCarriages},
        {"sw", "Play"},
        {"Play", "Play"},
        {"lamps", lamps},
        {"flashtime", 0.4},
        {"SpeedUp", "SpeedUp"},
        {"SpeedDown", "SpeedDown"},
        {"Speeds", json::array({0.4, 0.7, 1.1})},
        {"Sounds", json::array({"P105SnowPark_WheelSpeed1", "P105SnowPark_WheelSpeed2", "P105SnowPark_WheelSpeed3"})},
        {"SoundTF", "Sounds"},
        {"humanContainers", carriageSlots},
        {"npcVOCD", 3.0}}}};
  return Dump(Node("FerrisWheel_P105", 0, 0, json::array({Object("Building", ContentSnowPark::kWheel), wheel}), children));
}

// The swing: out to the full angle, back through a smaller swing the other way, and to rest.
json SwingCurve() {
  return {{"curve",
           {{"keys", json::array({{{"time", 0}, {"value", 0}, {"inTangent", 0}, {"outTangent", 0}},
                                  {{"time", 0.25}, {"value", 1}, {"inTangent", 0}, {"outTangent", 0}},
                                  {{"time", 0.6}, {"value", -0.5}, {"inTangent", 0}, {"outTangent", 0}},
                                  {{"time", 1}, {"value", 0}, {"inTangent", 0}, {"outTangent", 0}}})}}}};
}
constexpr const char* kSwingCurve = "Contents/P105SnowPark/Animations/CableCarSwing.asset";

json CableCar(const std::string& name, Point at, const char* picture, int number) {
  json car = Object("CableCar", std::string(ContentSnowPark::kCableLine) + "/" + name);
  // The line brings its cars back to its own line at every visit.
  car["fields"]["_serializable"] = false;
  (void)number;
  return Node(name, at.x - kLineX, at.y, json::array({car}),
              json::array({Node("Body", 0, -0.3f, json::array({Box(0.4f, 0.3f), Slot(0, 0, true)})),
                           Node("Seat", 0, -0.33f, json::array({Box(0.36f, 0.26f), Slot(20, 1)})),
                           Node("Sprite", 0, -0.26f, json::array({Sprite(Texture(picture), 10)}))}),
              true, -0.05f);
}

std::string CableLineTemplate() {
  json points = json::array();
  for (const Point& p : LinePoints()) points.push_back({{"x", p.x - kLineX}, {"y", p.y}});
  json children = json::array(
      {Node("Body", -2.7f + 0.0f, -0.5f, json::array({Box(0.4f, 1.2f), Slot(0, 0, true)})),
       Node("TowerL", 3.7f - kLineX, -0.05f, json::array({Sprite(Texture("Buildings/CableTower"), 4)})),
       Node("TowerR", 9.1f - kLineX, -0.05f, json::array({Sprite(Texture("Buildings/CableTower"), 4)})),
       Node("Cable", (kCableLeft + kCableRight) / 2 - kLineX, (kCableTop + kCableBottom) / 2,
            json::array({Sprite(Texture("Buildings/Cable"), 6)})),
       Node("Line", 0, 0, json::array({{{"type", "EdgeCollider2D"}, {"fields", {{"points", points}, {"isTrigger", true}}}}})),
       CableCar("Car1", kCar1, "Buildings/CableCar1", 1), CableCar("Car2", kCar2, "Buildings/CableCar2", 2),
       Node("Sounds", 0, 0, json::array())});
  for (json& button : ButtonRow(4.65f - kLineX, kButtonsY)) children.push_back(button);
  const json post = {{"type", "CustomActionAfterPlaceCablepost"},
                     {"fields",
                      {{"PlaceCollider", "Line"},
                       {"Spines", json::array()},
                       {"speed", 0.8},
                       {"CableCars", json::array({"Car1", "Car2"})},
                       {"Speeds", json::array({1.0, 1.6, 2.4})},
                       {"Sounds", json::array({"P105SnowPark_CableSpeed1", "P105SnowPark_CableSpeed2", "P105SnowPark_CableSpeed3"})},
                       {"ShakeTime", 1.0},
                       {"_curve", kSwingCurve},
                       {"Play", "Play"},
                       {"SpeedUp", "SpeedUp"},
                       {"SpeedDown", "SpeedDown"},
                       {"SoundTF", "Sounds"},
                       {"sw", "Play"},
                       {"sandobj", ""}}}};
  return Dump(Node("CableLine_P105", 0, 0, json::array({Object("Building", ContentSnowPark::kCableLine), post}), children));
}

// The claw machine: the claw's trolley runs along the top of the glass; the cable, drawn twice its
// height about the trolley and shown only inside the glass, reaches down to the claw's head, which
// the figure hangs from.
constexpr float kClawHeadY = -0.1f;
std::string ClawMachineTemplate() {
  json cable = Node("Cable", 0, 0,
                    json::array({{{"type", "SpriteRenderer"},
                                  {"fields",
                                   {{"sprite", Texture("Buildings/ClawCable")},
                                    {"sortingOrder", 6},
                                    {"drawMode", 1},
                                    {"maskInteraction", 1},
                                    {"size", {{"x", 0.03}, {"y", -kClawHeadY}}}}}}}));
  cable["transform"]["localScale"] = Vec(1, 2, 1);
  json fingerR = Node("FingerR", 0.06f, -0.06f, json::array({Sprite(Texture("Buildings/ClawFinger"), 7)}));
  fingerR["components"][0]["fields"]["flipX"] = true;
  const json head = Node("Head", 0, kClawHeadY, json::array({Sprite(Texture("Buildings/ClawHead"), 7)}),
                         json::array({Node("DollPos", 0, -0.16f, json::array()),
                                      Node("FingerL", -0.06f, -0.06f, json::array({Sprite(Texture("Buildings/ClawFinger"), 7)})),
                                      fingerR}));
  const json claw = Node("Claw", 0, 0.62f, json::array({Sprite(Texture("Buildings/ClawTrolley"), 7)}), json::array({cable, head}));
  auto button = [](const std::string& name, float x, const char* face) {
    // In front of the machine's own body, so that a tap on a button is the button's.
    return Node(name, x, -0.72f, json::array({Sprite(Texture(std::string("Buildings/") + face), 9), Box(0.24f, 0.24f), Slot(0, 0)}),
                json::array(), true, -0.05f);
  };
  const json children = json::array(
      {Node("Body", 0, 0, json::array({Box(1.3f, 1.9f), Slot(0, 0, true)})),
       // Behind everything in the machine, the figure the claw holds included.
       Node("Cabinet", 0, 0, json::array({Sprite(Texture("Buildings/ClawCabinet"), -5)})),
       Node("GlassMask", 0, 0.34f, json::array({{{"type", "SpriteMask"}, {"fields", {{"sprite", Texture("Buildings/ClawGlassMask")}}}}})),
       claw,
       Node("Chute", 0.42f, -0.02f, json::array()),
       Node("GreenLight", 0.5f, 0.86f, json::array({Sprite(Texture("Buildings/GreenLamp"), 9)}), json::array(), false),
       button("Left", -0.38f, "ClawLeft"), button("Right", -0.08f, "ClawRight"), button("Start", 0.3f, "ClawGo")});
  const json machine = {{"type", "CustomActionDollMachine"},
                        {"fields",
                         {{"LeftButton", "Left"},
                          {"RightButton", "Right"},
                          {"StartButton", "Start"},
                          {"GreenLight", "GreenLight"},
                          {"Claw", "Claw"},
                          {"ClawPart01", "Claw/Cable"},
                          {"ClawPart02", "Claw/Head"},
                          {"DollPos", "Claw/Head/DollPos"},
                          {"_curve", kSwingCurve},
                          {"LeftClawPart", "Claw/Head/FingerL"},
                          {"RightClawPart", "Claw/Head/FingerR"},
                          {"DropPos", "Chute"},
                          {"MinX", -0.4},
                          {"MaxX", 0.42},
                          {"MoveDis", 0.2},
                          {"MaxY", 0.62},
                          {"MoveSpeedX", 0.5},
                          {"MoveTimeY", 1.2},
                          {"ShakeTime", 0.6},
                          {"RotateTime", 0.3},
                          {"DropTime", 0.5},
                          {"DropRate", 30}}}};
  return Dump(Node("ClawMachine_P105", 0, 0, json::array({Object("Building", ContentSnowPark::kClawMachine), machine}), children));
}

// A little figure: a toy to keep, lying in the chute once won.
std::string FigureTemplate(int n) {
  const std::string path = "Contents/P105SnowPark/Prefabs/Object/LittleDoll/Obj_P105_LittleDoll_" +
                           std::string(n < 10 ? "00" : "0") + std::to_string(n) + ".prefab";
  json object = Object("Toy", path);
  object["fields"]["_configs"] = {{"drag", {{"isGiver", true}}}};
  return Dump(Node("Obj_P105_LittleDoll_" + std::string(n < 10 ? "00" : "0") + std::to_string(n), 0, 0, json::array({object}),
                   json::array({Node("Main", 0, -0.12f, json::array({Box(0.2f, 0.26f), Slot(0, 0, true)}),
                                     json::array({Node("Sprite", 0, 0, json::array({Sprite(FigureTexture(n), 12)}))}))})));
}

// The ski slope: two tracks down its face (five control points each, two curve pieces), the
// layers its skiers ski in, and a fast zone half way down. Its contact slot takes any toy dropped
// on it.
constexpr float kSlopeX = -6.4f, kSlopeY = 0.0f;
std::string SkiSlopeTemplate() {
  json tracks = json::array(), sortings = json::array(), children = json::array();
  children.push_back(Node("Body", 0, 0,
                          json::array({Box(5.0f, 2.2f),
                                       {{"type", "SandboxSlot"},
                                        {"fields",
                                         {{"_slotTag", 110},
                                          {"_isMain", true},
                                          {"_configs", {{"contact", {{"allowAllDragableObject", true}}}}}}}}})));
  children.push_back(Node("Slope", 0, 0, json::array({Sprite(Texture("Buildings/SkiSlope"), 2)})));
  for (int t = 0; t < 2; ++t) {
    const std::string name = "Track" + std::to_string(t + 1);
    json points = json::array();
    const float lift = 0.3f * static_cast<float>(t);
    // From the top (-2.7, 0.85) down the face to the foot (2.7, -1.05), the lower track 0.3 below.
    for (int i = 0; i < 5; ++i) {
      const float x = -2.6f + 1.3f * static_cast<float>(i);
      const float y = 0.8f - 0.47f * static_cast<float>(i) - lift + (i % 2 ? -0.08f : 0.0f);
      points.push_back(Node("P" + std::to_string(i), x, y, json::array()));
    }
    children.push_back(Node(name, 0, 0, json::array(), points));
    tracks.push_back(name);
    children.push_back(Node("Sorting" + std::to_string(t + 1), 0, 0, json::array(), json::array(), true, -0.2f - 0.1f * t));
    sortings.push_back("Sorting" + std::to_string(t + 1));
  }
  for (const auto& [name, x] : {std::pair{"Left1", -0.8f}, std::pair{"Right1", 0.6f}})
    children.push_back(Node(name, x, 0, json::array()));
  const json slope = {{"type", "CustomActionAlpineSkiing"},
                      {"fields",
                       {{"tracks", tracks},
                        {"fallSpeed", 1.5},
                        {"skiingSpeed", 0.9},
                        {"MaxDis", 0.6},
                        {"Sortings", sortings},
                        {"LeftPos1", "Left1"},
                        {"RightPos1", "Right1"},
                        {"LeftPos2", "Left1"},
                        {"RightPos2", "Left1"}}}};
  return Dump(Node("SkiSlope_P105", 0, 0, json::array({Object("SkiSlope", ContentSnowPark::kSkiSlope), slope}), children));
}

// The skis: a toy to drag onto the slope.
std::string SkisTemplate() {
  json object = Object("Skis", ContentSnowPark::kSkis);
  object["fields"]["_configs"] = {{"drag", {{"isGiver", true}}}};
  return Dump(Node("Skis_P105", 0, 0, json::array({object, {{"type", "SkiProps"}}}),
                   json::array({Node("Body", 0, 0.03f, json::array({Box(0.6f, 0.2f), Slot(0, 0, true)}),
                                     json::array({Node("Sprite", 0, 0, json::array({Sprite(Texture("Object/Skis_P105"), 12)}))}))})));
}

// The chairs' skeleton: an arm bone a chair, turning round the mast on the arms' circle (seen from
// the side, the far half a little higher and smaller), and the chain below it leaning outward.
// Every gear clip is one turn with the same phases, so that blending them blends only the lean and
// the pace; standing is the same turn spread over so long a clip that it does not move.
json ChairsSkeleton() {
  constexpr int kKeys = 24;
  json bones = json::array({{{"name", "root"}}}), slots = json::array(), skin = json::object();
  for (int i = 0; i < kChairCount; ++i) {
    const std::string n = std::to_string(i + 1);
    bones.push_back({{"name", "arm" + n}, {"parent", "root"}});
    bones.push_back({{"name", "chain" + n}, {"parent", "arm" + n}});
    slots.push_back({{"name", "chair" + n}, {"bone", "chain" + n}, {"attachment", "chair" + n}});
    skin["chair" + n] = {{"chair" + n, {{"width", kChairCellW}, {"height", kChairCellH}, {"y", -kChairCellH / 2}}}};
  }
  json animations = json::object();
  for (const GearClip& clip : kGearClips) {
    json boneKeys = json::object();
    for (int i = 0; i < kChairCount; ++i) {
      const std::string n = std::to_string(i + 1);
      json translate = json::array(), scale = json::array(), rotate = json::array();
      for (int k = 0; k <= kKeys; ++k) {
        const float t = clip.seconds * static_cast<float>(k) / kKeys;
        const float a = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) / kChairCount + static_cast<float>(k) / kKeys);
        translate.push_back({{"time", t}, {"x", kArmRadius * std::cos(a) * kChairPixels}, {"y", kArmRise * std::sin(a) * kChairPixels}});
        scale.push_back({{"time", t}, {"x", 1 - 0.12f * std::sin(a)}, {"y", 1 - 0.12f * std::sin(a)}});
        rotate.push_back({{"time", t}, {"angle", clip.lean * std::cos(a)}});
      }
      boneKeys["arm" + n] = {{"translate", translate}, {"scale", scale}};
      boneKeys["chain" + n] = {{"rotate", rotate}};
    }
    animations[clip.name] = {{"bones", boneKeys}};
  }
  return {{"bones", bones}, {"slots", slots}, {"skins", json::array({{{"name", "default"}, {"attachments", skin}}})},
          {"animations", animations}};
}

std::string ChairsSkeletonAsset() {
  const json atlas = {{"pages", json::array({{{"name", "FlyingChairs.png"},
                                              {"texture", ContentSnowPark::kChairsPage},
                                              {"width", kChairCount * kChairCellW},
                                              {"height", kChairCellH}}})},
                      {"regions", json::array()}};
  json document = atlas;
  for (int i = 0; i < kChairCount; ++i)
    document["regions"].push_back({{"name", "chair" + std::to_string(i + 1)}, {"page", "FlyingChairs.png"}, {"x", i * kChairCellW},
                                   {"y", 0}, {"width", kChairCellW}, {"height", kChairCellH}});
  return Dump({{"skeletonJson", ChairsSkeleton()}, {"atlases", json::array({document})}, {"scale", 1.0f / kChairPixels}});
}

// The ride's state machine: one blend state over "Blend", the gear clips at 0, 0.5 and 1.
std::string ChairsAnimator() {
  json motions = json::array(), clips = json::array();
  for (size_t i = 0; i < std::size(kGearClips); ++i) {
    motions.push_back({{"clip", kGearClips[i].name}, {"threshold", kGearThresholds[i]}});
    clips.push_back({{"name", kGearClips[i].name}, {"length", kGearClips[i].seconds}, {"loop", true}});
  }
  const json ride = {{"name", "Ride"}, {"blendParameter", "Blend"}, {"blendMotions", motions}};
  return Dump({{"parameters", json::array({{{"name", "Blend"}, {"type", 1}}})},
               {"layers", json::array({{{"name", "Base Layer"}, {"states", json::array({ride})}}})},
               {"animationClips", clips}});
}

// The chairs' play button: its play look (shown while the ride stands), its pause look, then the
// ring its press shows.
json ChairsPlayButton(float x, float y) {
  return Node("Play", x, y, json::array({Box(0.36f, 0.36f), Slot(0, 0)}),
              json::array({Node("PlayLook", 0, 0, json::array({Sprite(Texture("Buildings/Button_PlayOff"), 21)})),
                           Node("PauseLook", 0, 0, json::array({Sprite(Texture("Buildings/Button_Pause"), 21)}), json::array(), false),
                           Node("Pressed", 0, 0, json::array({Sprite(Texture("Buildings/Button_Pressed"), 22)}), json::array(), false)}));
}

// A balloon tied at a place on the platform: the place is the slot a gift drops into when the
// balloon bursts.
json BalloonPlace(int n, float x, float height) {
  const std::string id = "00" + std::to_string(n);
  json balloon = Node("Balloon" + std::to_string(n), 0, height / 2,
                      json::array({{{"type", "SandboxObject"},
                                    {"fields", {{"_variety", "Balloon"}, {"_path", ""}, {"_isSortByLocalY", false}, {"_serializable", false}}}}}),
                      json::array({Node("Main", 0, 0.22f, json::array({Box(0.3f, 0.36f), Slot(0, 0, true)}),
                                        json::array({Node("Sprite", 0, -0.22f, json::array({Sprite(Texture("Object/Balloon_P105_" + id), 5)}))}))}),
                      true, -0.1f);
  return Node("GiftPlace" + std::to_string(n), x, 0.04f,
              json::array({Box(0.34f, 0.2f, 0, 0.06f), {{"type", "SandboxSlot"}, {"fields", {{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 9}}}}}),
              json::array({balloon}));
}

std::string FlyingChairsTemplate() {
  TemplateNodes::Dots sparkle{kYellow};
  sparkle.count = 24;
  sparkle.size = 0.07f;
  sparkle.speed = 0.9f;
  sparkle.gravity = -0.05f;
  sparkle.playOnShow = false;
  json children = json::array(
      {Node("Body", 0, 0.8f, json::array({Box(0.6f, 1.6f), Slot(0, 0, true)})),
       Node("Mast", 0, 0.72f, json::array({Sprite(Texture("Buildings/FlyingChairs_Mast"), 4)})),
       Node("Chairs", 0, kRingY,
            json::array({{{"type", "Animator"}, {"fields", {{"runtimeAnimatorController", ContentSnowPark::kChairsAnimator}}}},
                         {{"type", "MeshFilter"}, {"fields", json::object()}},
                         {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", 6}}}},
                         {{"type", "SkeletonAnimator"}, {"fields", {{"skeletonDataAsset", ContentSnowPark::kChairsSkeleton}}}}}),
            json::array(), true, -0.02f),
       Node("Roof", 0, kRingY + 0.17f, json::array({Sprite(Texture("Buildings/FlyingChairs_Roof"), 7)}), json::array(), true, -0.03f),
       Node("Sparkles", 0, kRingY + 0.1f, TemplateNodes::ParticleDots(sparkle)),
       BalloonPlace(1, -1.3f, 0.8f), BalloonPlace(2, -1.0f, 0.8f)});
  const float buttons = 8.1f - kChairsX, buttonsY = kButtonsY - kChairsY;
  children.push_back(Node("ButtonBox", buttons, buttonsY - 0.02f, json::array({Sprite(Texture("Buildings/ButtonBox"), 19)})));
  children.push_back(ChairsPlayButton(buttons - 0.45f, buttonsY + 0.1f));
  children.push_back(SpeedButton("SpeedDown", buttons, buttonsY + 0.1f, "Button_SpeedDown"));
  children.push_back(SpeedButton("SpeedUp", buttons + 0.45f, buttonsY + 0.1f, "Button_SpeedUp"));
  const json ride = {{"type", "CustomActionSunFlying"},
                     {"fields",
                      {{"playButtonSlot", "Play"},
                       {"playPressGO", "Play/Pressed"},
                       {"pausePressGO", "Play/Pressed"},
                       {"slowDownButtonSlot", "SpeedDown"},
                       {"speedDownPressGO", "SpeedDown/Pressed"},
                       {"speedUpButtonSlot", "SpeedUp"},
                       {"speedUpPressGO", "SpeedUp/Pressed"},
                       {"humanContainers", json::array()},
                       {"balloonObjList", json::array({"GiftPlace1/Balloon1", "GiftPlace2/Balloon2"})},
                       {"psArray", json::array({"Sparkles"})},
                       {"animator", "Chairs"},
                       {"time", 10.0},
                       {"gear1", 0.3},
                       {"gear2", 0.7},
                       {"autoStart", false},
                       {"giftPrefabs", json::array({ContentSnowPark::kGifts[0], ContentSnowPark::kGifts[1]})},
                       {"clickSound", "Common_Drag_01"},
                       {"resetTime", 15.0},
                       {"weight", 100}}}};
  return Dump(Node("FlyingChairs_P105", 0, 0, json::array({Object("Building", ContentSnowPark::kFlyingChairs), ride}), children));
}

// A gift from a burst balloon: a toy to keep.
std::string GiftTemplate(int n) {
  const std::string name = "Gift_P105_00" + std::to_string(n);
  json object = Object("Toy", ContentSnowPark::kGifts[n - 1]);
  object["fields"]["_configs"] = {{"drag", {{"isGiver", true}}}};
  return Dump(Node(name, 0, 0, json::array({object}),
                   json::array({Node("Main", 0, 0.16f, json::array({Box(0.32f, 0.32f), Slot(0, 0, true)}),
                                     json::array({Node("Sprite", 0, 0, json::array({Sprite(Texture("Object/" + name), 12)}))}))})));
}

// The park's particle effects: the snow the skis throw up, the sparkle of a sticker stuck on them
// and the burst of a balloon.
std::vector<std::pair<std::string, std::string>> Effects() {
  TemplateNodes::Dots spray{Color32(170, 200, 236, 255)};
  spray.count = 40;
  spray.size = 0.07f;
  spray.speed = 0.7f;
  spray.gravity = 0.4f;
  spray.loop = true;
  TemplateNodes::Dots sticker{kYellow};
  sticker.count = 16;
  sticker.size = 0.06f;
  sticker.speed = 0.6f;
  sticker.gravity = -0.05f;
  TemplateNodes::Dots burst{kPink};
  burst.count = 30;
  burst.size = 0.08f;
  burst.speed = 1.4f;
  burst.gravity = 0.5f;
  return {{"Particles/Prefabs/p105/P105_SkisS.prefab", Effect("P105_SkisS", spray)},
          {"Particles/Prefabs/p105/P105_Sticker.prefab", Effect("P105_Sticker", sticker)},
          {"Particles/Prefabs/p105/P105_The balloonBurst.prefab", Effect("P105_The balloonBurst", burst)}};
}

// ---- the scene, the designer save and the files ---------------------------------------------------

// The ground lies deep enough that everything standing on the page, whose drawing order comes
// from its height (-1000 per unit), is drawn in front of it.
constexpr float kGroundZ = 5.0f;
// The ground takes what is let go over it from the ski slope's foot on; over the slope, the slope
// takes it.
constexpr float kGroundLeft = -4.4f, kGroundRight = ContentSnowPark::kLeft + ContentSnowPark::kWidth;

// The page: the camera (its view slides over the two screens), the event system, the page script,
// the sky, and the world at the bottom edge holding the snow ground, the view rectangle and the
// catcher that hands drags on empty world to it.
std::string Scene() {
  const float centreX = ContentSnowPark::kLeft + ContentSnowPark::kWidth / 2;
  const json camera = {{"name", "Main Camera"},
                       {"tag", "MainCamera"},
                       {"transform", {{"localPosition", Vec(0, 0, -10)}}},
                       {"components", json::array({{{"type", "Camera"},
                                                    {"fields",
                                                     {{"orthographic", true},
                                                      {"orthographicSize", 1.8},
                                                      {"backgroundColor", {{"r", 0.66}, {"g", 0.84}, {"b", 0.95}, {"a", 1}}}}}},
                                                   {{"type", "SandboxCamera"}}})}};
  const json events = {{"name", "EventSystem"},
                       {"components", json::array({{{"type", "EventSystem"}}, {{"type", "StandaloneInputModule"}}})}};
  const json script = {{"name", "SandboxScene"}, {"components", json::array({{{"type", "SandboxScene"}, {"fields", {{"_currentScene", 105}}}}})}};

  const json ground =
      Node("Ground_P105_001", centreX, 0.6f,
           json::array({Sprite(Texture("Buildings/Ground_P105_001"), -100), Object("SnowGround", std::string(kScenePrefix) + "Ground_P105_001")}),
           json::array({Node("Body", 0, 0,
                             json::array({Box(kGroundRight - kGroundLeft, 1.2f, (kGroundLeft + kGroundRight) / 2 - centreX, 0),
                                          {{"type", "SandboxSlot"},
                                           {"fields", {{"_slotTag", 90}, {"_slotType", 2}, {"_maxObjectCount", 99}, {"_isMain", true}}}}})),
                        Node("SnowGroundContact", 0, 0, json::array({Box(ContentSnowPark::kWidth, 1.2f)}), json::array(), true, 0.5f)}),
           true, kGroundZ);
  json view = Node("ViewRect", centreX, 1.8f,
                   json::array({{{"type", "RectTransform"},
                                 {"fields", {{"sizeDelta", {{"x", ContentSnowPark::kWidth}, {"y", 3.6}}}}}},
                                Object("View", std::string(kScenePrefix) + "ViewRect"),
                                {{"type", "SandboxCameraController"}, {"fields", {{"customViewSizeAndPosition", true}}}}}));
  view["components"][1]["fields"]["_serializable"] = true;
  const json catcher = Node("DragCatcher", centreX, 1.8f,
                            json::array({Box(ContentSnowPark::kWidth, 3.6f), {{"type", "ForwardEvent"}, {"fields", {{"target", "AnchorWorld"}}}}}),
                            json::array(), true, 50.0f);
  const json world = Node("AnchorWorld", 0, -1.8f, json::array({{{"type", "SandboxWorld"}}}), json::array({ground, view, catcher}));
  const json sky = Node("Bg_P105_001", centreX, 0, json::array({Sprite(Texture("Bg_P105_001"), -10000)}));
  const json game = Node("Game", 0, 0, json::array(), json::array({sky, world}));
  return Dump({{"roots", json::array({camera, events, script, game})}});
}

// What the page holds on a first visit: the ground and the view of the scene, the two rides.
std::string DesignerSave() {
  const float centreX = ContentSnowPark::kLeft + ContentSnowPark::kWidth / 2;
  json objects = json::array(
      {Record(std::string(kScenePrefix) + "Ground_P105_001", "SnowGround", centreX, 0.6f, false),
       Record(ContentSnowPark::kWheel, "Building", ContentSnowPark::kWheelX, ContentSnowPark::kWheelY + 1.8f, true),
       Record(ContentSnowPark::kCableLine, "Building", kLineX, 1.8f, true),
       Record(ContentSnowPark::kClawMachine, "Building", ContentSnowPark::kClawX, ContentSnowPark::kClawY + 1.8f, true),
       Record(ContentSnowPark::kSkiSlope, "SkiSlope", kSlopeX, kSlopeY + 1.8f, true),
       Record(ContentSnowPark::kSkis, "Skis", -3.55f, 0.55f, true),
       Record(ContentSnowPark::kFlyingChairs, "Building", kChairsX, kChairsY + 1.8f, true)});
  for (json& r : ContentParkMachines::Records()) objects.push_back(std::move(r));
  return Dump({{"objects", objects}});
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ContentSnowPark::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const ContentPictures::Picture& p : Pictures()) {
    files.push_back({p.contentPath, ContentPictures::Draw(p)});
    const std::string sprites = ContentPictures::SpriteList(p);
    if (!sprites.empty()) files.push_back({p.contentPath + ".meta", sprites});
  }
  files.push_back({kWheel, WheelTemplate()});
  files.push_back({kCableLine, CableLineTemplate()});
  files.push_back({kSwingCurve, Dump(SwingCurve())});
  files.push_back({kClawMachine, ClawMachineTemplate()});
  files.push_back({kSkiSlope, SkiSlopeTemplate()});
  files.push_back({kSkis, SkisTemplate()});
  files.push_back({kFlyingChairs, FlyingChairsTemplate()});
  files.push_back({kChairsSkeleton, ChairsSkeletonAsset()});
  files.push_back({kChairsAnimator, ChairsAnimator()});
  for (int n = 1; n <= 2; ++n) files.push_back({kGifts[n - 1], GiftTemplate(n)});
  for (auto& effect : Effects()) files.push_back(std::move(effect));
  for (int n = 1; n <= 10; ++n)
    files.push_back({"Contents/P105SnowPark/Prefabs/Object/LittleDoll/Obj_P105_LittleDoll_" + std::string(n < 10 ? "00" : "0") +
                         std::to_string(n) + ".prefab",
                     FigureTemplate(n)});
  files.push_back({kScene, Scene()});
  files.push_back({kDesignerSave, DesignerSave()});
  return files;
}

bool ContentSnowPark::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
