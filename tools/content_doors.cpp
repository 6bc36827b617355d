/*
 * Turns two bubble doors, painted in code, into files: for each a picture, its sprite list, a
 * dynamic texture document and a template. The table kDoors drives it. Files() walks the rows,
 * passes each row's painter to ContentPictures and fills the JSON from the same row, so a path
 * quoted inside one file matches the path another is stored under. DrawAll() then hands the
 * finished bytes to ToolOutput.
 */
#include "tools/content_doors.h"

#include <nlohmann/json.hpp>

#include "tools/content_pictures.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;

constexpr std::string_view kTag = "ContentDoors";
// The bubble, 50 x 50 drawing units, shows 0.5 units wide.
constexpr int kSize = 50;
constexpr float kDiameter = 0.5f;

// A soap bubble holding the doodling page's sign: a palette with its paints and a brush.
void DoodlingBubble(PictureCanvas& c) {
  c.Fill(Color32(0, 0, 0, 0));
  // The white disc has radius 24 and the blue one over it 22, which leaves a white rim 2 units
  // wide.
  c.Ellipse(25, 25, 24, 24, Color32(255, 255, 255, 255));
  c.Ellipse(25, 25, 22, 22, Color32(190, 225, 250, 255));
  c.Ellipse(25, 27, 14, 11, Color32(200, 150, 95, 255));
  // The palette's thumb hole is a spot in the bubble's own blue, so it has to come after the
  // palette and change along with the bubble's colour.
  c.Ellipse(31, 31, 3, 3, Color32(190, 225, 250, 255));
  const struct {
    float x, y;
    Color32 paint;
  } dots[] = {{17, 24, Color32(230, 70, 70, 255)}, {23, 20, Color32(250, 200, 60, 255)},
              {30, 21, Color32(80, 170, 90, 255)}, {20, 31, Color32(70, 120, 220, 255)}};
  for (const auto& d : dots) c.Ellipse(d.x, d.y, 2.6f, 2.6f, d.paint);
  c.Bar(36, 10, 27, 26, 2.2f, Color32(120, 80, 50, 255));
  c.Ellipse(37, 9, 2.6f, 2.6f, Color32(230, 70, 70, 255));
  c.Ellipse(16, 13, 4, 3, Color32(255, 255, 255, 220));
}

// A soap bubble holding the map's sign: a folded green map with a road and a red pin.
void MapBubble(PictureCanvas& c) {
  c.Fill(Color32(0, 0, 0, 0));
  c.Ellipse(25, 25, 24, 24, Color32(255, 255, 255, 255));
  c.Ellipse(25, 25, 22, 22, Color32(190, 225, 250, 255));
  c.RoundedRect(11, 16, 39, 36, 2, Color32(110, 185, 105, 255));
  // Both roads start and end exactly on the map's edges, x 11 to 39 and y 16 to 36; moving the map
  // means moving them too.
  c.Bar(11, 27, 39, 25, 3, Color32(235, 215, 150, 255));
  c.Bar(22, 16, 24, 36, 3, Color32(235, 215, 150, 255));
  c.Ellipse(31, 17, 4.5f, 4.5f, Color32(225, 70, 65, 255));
  c.Triangle(27, 18, 35, 18, 31, 26, Color32(225, 70, 65, 255));
  c.Ellipse(31, 17, 1.8f, 1.8f, Color32(255, 255, 255, 255));
  c.Ellipse(16, 13, 4, 3, Color32(255, 255, 255, 220));
}

struct Door {
  const char* name;
  int page;
  const char* picture;
  const char* dynamic;
  const char* prefab;
  void (*draw)(PictureCanvas&);
};

// One row makes one door. The page number must agree with the P number in the row's name and
// paths, since nothing here derives one from the other.
const Door kDoors[] = {
    {"NextBubble_P008", 8, ContentDoors::kDoodlingPicture, ContentDoors::kDoodlingDynamic, ContentDoors::kDoodlingDoor,
     DoodlingBubble},
    {"NextBubble_P101", 101, ContentDoors::kMapPicture, ContentDoors::kMapDynamic, ContentDoors::kMapDoor, MapBubble},
};

// The 3 is repeated in Files(): 50 units times 3 give 150 pixels, and 150 / 0.5 = 300 pixels per
// unit. Change both together or the bubble shows at another size.
ContentPictures::Picture PictureOf(const Door& door) { return {door.picture, kSize, kSize, door.draw, 3.0f}; }

json Vec(float x, float y) { return {{"x", x}, {"y", y}, {"z", 0}}; }

json Box(float side) {
  return {{"type", "BoxCollider2D"}, {"fields", {{"size", {{"x", side}, {"y", side}}}, {"offset", {{"x", 0}, {"y", 0}}}}}};
}

// Every node stands at its parent's origin, so the slot, the tap area and the picture share one
// centre.
json Node(const std::string& name, json components, json children = json::array()) {
  return {{"name", name}, {"transform", {{"localPosition", Vec(0, 0)}}}, {"components", components}, {"children", children}};
}

// The door: its main slot "ClickSlot" leads to its page; the tap area "Bubble" holds the picture.
std::string DoorTemplate(const Door& d) {
  // The main slot's box is 0.4 wide, inside the 0.5 of the tap area.
  json click = Node("ClickSlot", json::array({Box(kDiameter * 0.8f),
                                              {{"type", "SandboxSlot"}, {"fields", {{"_isMain", true}}}},
                                              {{"type", "ClickSlotToSwitchScene"}, {"fields", {{"pageNumber", d.page}}}}}));
  json sprite = Node("Sprite", json::array({{{"type", "SpriteRenderer"},
                                             {"fields", {{"sprite", d.picture}, {"sortingOrder", 20}}}}}));
  json bubble = Node("Bubble", json::array({Box(kDiameter), {{"type", "SandboxSlot"}, {"fields", json::object()}}}),
                     json::array({sprite}));
  const json door = {{"name", d.name},
                     {"transform", {{"localPosition", Vec(0, 0)}}},
                     {"components", json::array({{{"type", "SandboxObject"},
                                                  {"fields", {{"_variety", "Building"}, {"_path", d.prefab}}}},
                                                 {{"type", "CustomActionSceneSwitcher"}}})},
                     {"children", json::array({click, bubble})}};
  return door.dump(1) + "\n";
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ContentDoors::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const Door& door : kDoors) {
    const json dynamic = {{"texture", door.picture}, {"pixelsPerUnit", kSize * 3 / kDiameter}};
    files.push_back({door.picture, ContentPictures::Draw(PictureOf(door))});
    files.push_back({std::string(door.picture) + ".meta", ContentPictures::SpriteList(PictureOf(door))});
    files.push_back({door.dynamic, dynamic.dump() + "\n"});
    files.push_back({door.prefab, DoorTemplate(door)});
  }
  return files;
}

bool ContentDoors::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // Write stands before "&& ok", so one failed file does not keep the later ones from being
  // written; the result is still false.
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
