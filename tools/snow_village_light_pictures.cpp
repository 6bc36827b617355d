/*
 * Draws a sun, a moon, a lamp post and a glow from flat shapes and lists them with their content
 * paths and sizes. Each function paints in the pixel coordinates of the size beside it in the
 * table, so the two must change together. Later shapes cover earlier ones, so the order of the
 * calls is part of each drawing.
 */
#include "tools/snow_village_light_pictures.h"

#include <cmath>

namespace {

using engine::Color32;

constexpr float kWorld = 3.0f;
constexpr Color32 kSun(252, 196, 64, 255);
constexpr Color32 kSunRay(252, 214, 110, 255);
constexpr Color32 kMoon(246, 240, 200, 255);
constexpr Color32 kSky(168, 214, 242, 255);
constexpr Color32 kPost(62, 66, 84, 255);
constexpr Color32 kLantern(255, 226, 140, 255);

void Sun(PictureCanvas& c) {
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * 3.14159265f / 4.0f;
    // Rays run from 24 to 36 out from the centre, clear of the disc's radius of 22: i = 2 gives
    // (40, 64) to (40, 76).
    c.Bar(40 + std::cos(a) * 24, 40 + std::sin(a) * 24, 40 + std::cos(a) * 36, 40 + std::sin(a) * 36, 6, kSunRay);
  }
  c.Ellipse(40, 40, 22, 22, kSun);
}

void Moon(PictureCanvas& c) {
  c.Ellipse(40, 40, 22, 22, kMoon);
  // The sky's colour bites the crescent out of the full disc.
  c.Ellipse(51, 33, 19, 19, kSky);
}

void LampPost(PictureCanvas& c) {
  c.RoundedRect(10, 18, 22, 94, 3, kPost);
  c.RoundedRect(2, 92, 30, 100, 3, kPost);
  c.Triangle(2, 12, 16, 2, 30, 12, kPost);
  c.RoundedRect(5, 11, 27, 30, 3, kPost);
  // Painted last, inside the housing, which stays visible as a thin frame.
  c.RoundedRect(8, 14, 24, 28, 2, kLantern);
}

// A round glow, white and opaque in the middle, fading out to its edge: rings of faint white
// laid one over the other.
void Glow(PictureCanvas& c) {
  constexpr int kRings = 16;
  // The radii go from 32 down to 2, so the centre is covered 16 times and the rim once.
  for (int i = 0; i < kRings; ++i) {
    const float r = 32.0f * static_cast<float>(kRings - i) / kRings;
    c.Ellipse(32, 32, r, r, Color32(255, 255, 255, 40));
  }
}

}  // namespace

const std::vector<ContentPictures::Picture>& SnowVillageLightPictures::All() {
  static const std::vector<ContentPictures::Picture> pictures = {
      {"Contents/P102Snow/Textures/Objects/Obj_P102_Sun.png", 80, 80, Sun, kWorld},
      {"Contents/P102Snow/Textures/Objects/Obj_P102_Moon.png", 80, 80, Moon, kWorld},
      {"Contents/P102Snow/Textures/Buildings/Bu_P102_LampPost.png", 32, 100, LampPost, kWorld},
      {"Contents/P102Snow/Textures/Lights/Light_P102_Glow.png", 64, 64, Glow, kWorld},
  };
  return pictures;
}
