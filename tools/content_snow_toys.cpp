/*
 * Builds the snow toys' pictures, templates, state machine and particle puffs in memory as pairs
 * of path and bytes, then writes them below a folder. Small functions paint plain shapes on a
 * canvas, and Pictures ties each of them to a content path and a size. The json builders describe
 * the objects and refer to pictures and prefabs by path text alone, so a name built in one place
 * must come out the same in the others. Files gathers it all into one list, and DrawAll writes
 * that list. No changing state is shared, so each call of Files builds everything afresh.
 */
#include "tools/content_snow_toys.h"

#include <nlohmann/json.hpp>

#include "tools/content_pictures.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;

constexpr std::string_view kTag = "ContentSnowToys";
// The last value of each Picture here, in the same field as kScale in the snowballs' content: 3
// pixels a drawing unit. At 100 drawing units a world unit, the 120 x 70 carriage is 1.2 x 0.7 in
// the world.
constexpr float kWorld = 3.0f;
constexpr const char* kTextures = "Contents/P102Snow/Textures/Objects/";
// This folder is "Object", while the texture folder is "Objects". The prefix goes into both the
// file names and the templates' "_path" fields, so it has to change for both together.
constexpr const char* kPrefabs = "Contents/P102Snow/Prefabs/Object/";

constexpr Color32 kNone(0, 0, 0, 0);
constexpr Color32 kIron(88, 100, 124, 255);
constexpr Color32 kIronLight(128, 142, 168, 255);
constexpr Color32 kWood(176, 116, 70, 255);
constexpr Color32 kWoodDark(128, 80, 46, 255);
constexpr Color32 kSnow(250, 252, 255, 255);
constexpr Color32 kSnowShade(214, 228, 240, 255);
constexpr Color32 kString(120, 120, 130, 255);
constexpr Color32 kWhite(255, 255, 255, 255);

// The carriage: two wheels on a wooden block, 120 x 70.
void Carriage(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(10, 22, 110, 52, 10, kWood);
  c.Rect(14, 26, 106, 32, kWoodDark);
  // The wheels come after the block so that they cover its lower edge. At y 52 with radius 17 they
  // reach 69, just inside the canvas height of 70.
  for (float x : {32.0f, 88.0f}) {
    c.Ellipse(x, 52, 17, 17, kWoodDark);
    c.Ellipse(x, 52, 11, 11, kWood);
    c.Ellipse(x, 52, 4, 4, kWoodDark);
  }
}

// The barrel, 80 x 30, drawn from its pivot at the left end along +x.
void Barrel(PictureCanvas& c) {
  c.Fill(kNone);
  c.RoundedRect(0, 4, 74, 26, 10, kIron);
  c.Rect(6, 7, 70, 11, kIronLight);
  // The ring at the mouth spans 66 to 80 and hides the tube's end at 74 and the highlight's end at
  // 70, so it is drawn after both.
  c.RoundedRect(66, 0, 80, 30, 5, kIron);
  c.Ellipse(10, 15, 10, 10, kIronLight);
}

// The bright disc is smaller and shifted up and left, which leaves the shade showing mostly at the
// lower right: 4 units below, but none at the top.
void Ball(PictureCanvas& c) {
  c.Fill(kNone);
  c.Ellipse(15, 15, 14, 14, kSnowShade);
  c.Ellipse(14, 13, 12, 12, kSnow);
}

// The number is text because its leading zeros are part of the picture and prefab names. The
// colour serves the balloon and, on a gift balloon, the ribbon and bow too.
struct Look {
  const char* number;
  Color32 colour;
  bool gift;
};
constexpr Look kLooks[] = {{"001", Color32(230, 80, 80, 255), false}, {"002", Color32(250, 200, 70, 255), false},
                           {"003", Color32(100, 190, 110, 255), false}, {"004", Color32(80, 140, 225, 255), true},
                           {"005", Color32(240, 130, 190, 255), true},  {"006", Color32(245, 150, 60, 255), true}};

// A balloon on its string, 60 x 90; a gift balloon carries a box with a bow under it.
void Balloon(PictureCanvas& c, const Look& look) {
  c.Fill(kNone);
  // The string stops at 66 on a gift balloon, where the box's top edge begins, and runs on to 88
  // on a plain one.
  c.Bar(30, 52, 30, look.gift ? 66 : 88, 2, kString);
  c.Ellipse(30, 27, 24, 27, look.colour);
  c.Ellipse(22, 17, 6, 9, Color32(255, 255, 255, 110));
  c.Triangle(26, 56, 34, 56, 30, 50, look.colour);
  if (!look.gift) return;
  c.RoundedRect(16, 66, 44, 90, 3, kWhite);
  c.Rect(27, 66, 33, 90, look.colour);
  c.Ellipse(24, 65, 6, 4, look.colour);
  c.Ellipse(36, 65, 6, 4, look.colour);
}

std::vector<ContentPictures::Picture> Pictures() {
  std::vector<ContentPictures::Picture> pictures = {
      {std::string(kTextures) + "Obj_P102_SnowCannon.png", 120, 70, Carriage, kWorld},
      {std::string(kTextures) + "Obj_P102_SnowCannon_Barrel.png", 80, 30, Barrel, kWorld},
      {std::string(kTextures) + "CannonBall_P102.png", 30, 30, Ball, kWorld},
  };
  // The lambda keeps its own copy of the look, because Draw calls it only later, from Files.
  for (const Look& look : kLooks)
    pictures.push_back({std::string(kTextures) + "CannonBalloon_P102_" + look.number + ".png", 60, 90,
                        [look](PictureCanvas& c) { Balloon(c, look); }, kWorld});
  return pictures;
}

// A json brace list made up of name and value pairs becomes an object. Lists that must stay
// arrays, even with one element, are therefore wrapped in json::array in the builders below.
json Position(float x, float y, float z = 0.0f) { return {{"localPosition", {{"x", x}, {"y", y}, {"z", z}}}}; }
json Sprite(const std::string& picture, int order) {
  return {{"type", "SpriteRenderer"}, {"fields", {{"sprite", std::string(kTextures) + picture}, {"sortingOrder", order}}}};
}
// The collider is the one part that differs between the ball's and the balloons' main slot, so the
// caller passes it in.
json MainSlot(json collider) {
  return {{"name", "Main"},
          {"transform", Position(0, 0)},
          {"components", json::array({std::move(collider), {{"type", "SandboxSlot"}, {"fields", {{"_isMain", true}}}}})}};
}

// The snowball: shown, never saved.
json BallTemplate() {
  // The same path is put together again in Files as the name of the written file. The collider
  // radius of 0.12 lies just inside the drawn disc, whose 14 units make 0.14.
  const std::string path = std::string(kPrefabs) + "CannonBall_P102.prefab";
  return {{"name", "CannonBall_P102"},
          {"transform", Position(0, 0)},
          {"components", json::array({Sprite("CannonBall_P102.png", 0),
                                      {{"type", "SandboxObject"},
                                       {"fields", {{"_variety", "CannonBall"}, {"_path", path}, {"_serializable", false}}}}})},
          {"children", json::array({MainSlot({{"type", "CircleCollider2D"}, {"fields", {{"radius", 0.12}}}})})}};
}

// A balloon: it bobs 0.12 up and down in 1.6 s and pops at a tap; never saved.
json BalloonTemplate(const Look& look) {
  // One name serves the node, the picture and the prefab path, so it must match the names that
  // Pictures and Files build from the same number. The box reaches from 0.15 - 0.3 = -0.15 to 0.45
  // in height.
  const std::string name = std::string("CannonBalloon_P102_") + look.number;
  return {{"name", name},
          {"transform", Position(0, 0)},
          {"components",
           json::array({Sprite(name + ".png", 0),
                        {{"type", "SandboxObject"},
                         {"fields", {{"_variety", "Balloon"}, {"_path", std::string(kPrefabs) + name + ".prefab"}, {"_serializable", false}}}},
                        {{"type", "CannonBalloonCustomAction"}, {"fields", {{"dur", 1.6}, {"offsetY", 0.12}}}}})},
          {"children", json::array({MainSlot({{"type", "BoxCollider2D"},
                                              {"fields", {{"size", {{"x", 0.5}, {"y", 0.6}}}, {"offset", {{"x", 0}, {"y", 0.15}}}}}})})}};
}

// The firing state: leaving it re-arms the cannon; a state without a clip lasts 1 s.
json CannonAnimator() {
  // States and the parameter are linked by name only, so a renamed state or trigger must be
  // changed in its transitions too. The way back to aniIdle has no condition: the exit time alone
  // ends aniClick.
  return {{"parameters", json::array({{{"name", "ClickTrigger"}, {"type", 9}}})},
          {"layers",
           json::array({{{"name", "Base Layer"},
                         {"defaultState", "aniIdle"},
                         {"states",
                          json::array({{{"name", "aniIdle"},
                                        {"transitions", json::array({{{"destinationState", "aniClick"},
                                                                      {"conditions", json::array({{{"mode", 1}, {"parameter", "ClickTrigger"}}})}}})}},
                                       {{"name", "aniClick"},
                                        {"behaviours", json::array({{{"type", "CannonClickAnimationBehaviour"}}})},
                                        {"transitions", json::array({{{"destinationState", "aniIdle"},
                                                                      {"hasExitTime", true},
                                                                      {"exitTime", 1.0}}})}}})}}})}};
}

// A puff of flakes where a balloon bursts or a ball falls apart: `count` small bits flying out.
json Puff(const std::string& name, float r, float g, float b, int count, float speed) {
  const json colour = {{"r", r}, {"g", g}, {"b", b}, {"a", 1}};
  json faded = colour;
  faded["a"] = 0;
  auto range = [](float lo, float hi) { return json{{"mode", 3}, {"constantMin", lo}, {"constantMax", hi}}; };
  // Emission runs at count * 5 a second for 0.2 s, which gives about `count` bits: 24 * 5 * 0.2 =
  // 24, also the cap in maxParticles. A changed duration needs a new factor. The last bits are
  // gone after at most 0.2 + 0.7 = 0.9 s.
  const json main = {{"duration", 0.2},           {"loop", false},         {"startLifetime", range(0.4f, 0.7f)},
                     {"startSpeed", range(speed, speed * 2)}, {"startSize", range(0.04f, 0.09f)}, {"startColor", colour},
                     {"gravityModifier", 0.2},    {"maxParticles", count}, {"simulationSpace", 1},
                     {"playOnAwake", true}};
  return {{"name", name},
          {"transform", Position(0, 0)},
          {"components",
           json::array({{{"type", "ParticleSystem"},
                         {"fields",
                          {{"main", main},
                           {"emission", {{"enabled", true}, {"rateOverTime", count * 5}}},
                           {"shape", {{"enabled", true}, {"shapeType", 1}, {"radius", 0.1}}},
                           {"colorOverLifetime", {{"enabled", true}, {"startColor", colour}, {"endColor", faded}}}}}},
                        {{"type", "ParticleSystemRenderer"}, {"fields", {{"sortingOrder", 30}}}}})}};
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ContentSnowToys::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  // Each picture gives two entries, its image and its ".meta" sprite list. Nine pictures make 18
  // files, and the seven prefabs, the animator and two puffs bring the list to 28.
  for (const ContentPictures::Picture& p : Pictures()) {
    files.push_back({p.contentPath, ContentPictures::Draw(p)});
    files.push_back({p.contentPath + ".meta", ContentPictures::SpriteList(p)});
  }
  files.push_back({std::string(kPrefabs) + "CannonBall_P102.prefab", BallTemplate().dump(2) + "\n"});
  for (const Look& look : kLooks)
    files.push_back({std::string(kPrefabs) + "CannonBalloon_P102_" + look.number + ".prefab", BalloonTemplate(look).dump(2) + "\n"});
  files.push_back({kCannonAnimatorPath, CannonAnimator().dump(2) + "\n"});
  files.push_back({"Particles/Prefabs/p102/P102_Balloon.prefab", Puff("P102_Balloon", 1.0f, 0.8f, 0.4f, 24, 0.8f).dump(2) + "\n"});
  files.push_back({"Particles/Prefabs/p102/P102_FaciaMask.prefab", Puff("P102_FaciaMask", 0.95f, 0.97f, 1.0f, 20, 0.5f).dump(2) + "\n"});
  return files;
}

bool ContentSnowToys::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // Write stands before `&& ok` so that it still runs after an earlier failure. One file that
  // fails makes the result false but does not stop the rest.
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
