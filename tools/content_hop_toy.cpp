/*
 * Draws a two-cell picture of a bunny and builds the skeleton data that animates it, both in
 * memory as path and byte pairs. Page paints the cells, Atlas names them as regions and Skeleton
 * refers to those names, so the three must agree on cell positions and spelling. Layout stays in
 * pixels until SkeletonAsset adds the scale to units. Files gathers the results, and DrawAll is
 * the step that writes to disk.
 */
#include "tools/content_hop_toy.h"

#include <nlohmann/json.hpp>

#include "tools/content_pictures.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;

constexpr std::string_view kTag = "ContentHopToy";
// One bunny a cell of the page, 150 pixels square: half a unit at the pages' 300 pixels a unit.
constexpr int kCell = 150;
constexpr float kPixelsPerUnit = 300.0f;
// How high the hop lifts the bunny, in document pixels (0.6 units).
constexpr float kHop = 180.0f;

// A round snow bunny sitting in the cell at (x, 0): long ears, a body and a head, pink cheeks.
void Bunny(PictureCanvas& c, float x, bool smiling) {
  const Color32 snow(250, 252, 255, 255), shade(205, 220, 240, 255), pink(245, 160, 185, 255), ink(60, 60, 80, 255);
  // Later shapes cover earlier ones and y grows downwards: the ears reach y 60, and the head,
  // starting at y 38, hides their lower ends.
  for (float ear : {x + 52, x + 98}) {
    c.Ellipse(ear, 30, 13, 30, shade);
    c.Ellipse(ear, 30, 9, 25, snow);
    c.Ellipse(ear, 32, 4, 16, pink);
  }
  // Each snow ellipse is smaller and slightly higher than its shade, leaving a rim that is thicker
  // below: here 2 pixels at the top (72 to 74) and 6 at the bottom (142 to 148).
  c.Ellipse(x + 75, 110, 46, 38, shade);
  c.Ellipse(x + 75, 108, 42, 34, snow);
  c.Ellipse(x + 75, 70, 36, 32, shade);
  c.Ellipse(x + 75, 69, 33, 29, snow);
  c.Ellipse(x + 55, 80, 7, 5, pink);
  c.Ellipse(x + 95, 80, 7, 5, pink);
  c.Ellipse(x + 75, 76, 4, 3, pink);
  // A shut eye is two strokes meeting at the top, y 66 to 62 and back to 66.
  if (smiling) {
    c.Bar(x + 58, 66, x + 66, 62, 3, ink);
    c.Bar(x + 66, 62, x + 72, 66, 3, ink);
    c.Bar(x + 78, 66, x + 84, 62, 3, ink);
    c.Bar(x + 84, 62, x + 92, 66, 3, ink);
  } else {
    c.Ellipse(x + 63, 64, 4.5f, 5.5f, ink);
    c.Ellipse(x + 87, 64, 4.5f, 5.5f, ink);
  }
  c.Ellipse(x + 52, 140, 14, 7, shade);
  c.Ellipse(x + 98, 140, 14, 7, shade);
}

void Page(PictureCanvas& c) {
  c.Fill(Color32(0, 0, 0, 0));
  Bunny(c, 0, false);
  Bunny(c, kCell, true);
}

ContentPictures::Picture PagePicture() { return {ContentHopToy::kPagePath, 2 * kCell, kCell, Page}; }

json Atlas() {
  return {{"pages", json::array({{{"name", "HopToy.png"}, {"texture", ContentHopToy::kPagePath}, {"width", 2 * kCell},
                                  {"height", kCell}}})},
          {"regions", json::array({{{"name", "bunny"}, {"page", "HopToy.png"}, {"x", 0}, {"y", 0}, {"width", kCell},
                                    {"height", kCell}},
                                   {{"name", "bunnyHappy"}, {"page", "HopToy.png"}, {"x", kCell}, {"y", 0},
                                    {"width", kCell}, {"height", kCell}}})}};
}

// The bunny sits on its bone with its feet at the object's origin.
json Skeleton() {
  // The region is centred on its y, so 75 puts the cell's lower edge at the bone.
  const json region = {{"width", kCell}, {"height", kCell}, {"y", kCell / 2}};
  json happy = region;
  happy["path"] = "bunnyHappy";
  json bunny = region;
  bunny["path"] = "bunny";
  // The attachment keys at 0 and 1 repeat one name to give the idle clips a length of one second.
  // aniJump keys no attachment, only the bone's movement.
  return {
      {"bones", json::array({{{"name", "root"}}, {{"name", "body"}, {"parent", "root"}}})},
      {"slots", json::array({{{"name", "body"}, {"bone", "body"}, {"attachment", "bunny"}}})},
      {"skins", json::array({{{"name", "default"}, {"attachments", {{"body", {{"bunny", bunny}, {"bunnyHappy", happy}}}}}}})},
      {"animations",
       {{"aniJump",
         {{"bones",
           {{"body",
             {{"translate", json::array({{{"time", 0}, {"x", 0}, {"y", 0}},
                                         {{"time", 0.3}, {"x", 0}, {"y", kHop}},
                                         {{"time", 0.6}, {"x", 0}, {"y", 0}}})}}}}}}},
        {"aniIdle", {{"slots", {{"body", {{"attachment", json::array({{{"time", 0}, {"name", "bunny"}},
                                                                      {{"time", 1}, {"name", "bunny"}}})}}}}}}},
        {"aniIdle2", {{"slots", {{"body", {{"attachment", json::array({{{"time", 0}, {"name", "bunnyHappy"}},
                                                                       {{"time", 1}, {"name", "bunnyHappy"}}})}}}}}}}}},
  };
}

std::string SkeletonAsset() {
  const json asset = {{"skeletonJson", Skeleton()}, {"atlases", json::array({Atlas()})}, {"scale", 1.0f / kPixelsPerUnit}};
  return asset.dump(2) + "\n";
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ContentHopToy::Files() {
  return {{kPagePath, ContentPictures::Draw(PagePicture())}, {kSkeletonPath, SkeletonAsset()}};
}

bool ContentHopToy::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // Write stands before "&& ok" so that a failed file doesn't stop the remaining ones from being
  // written, while the result stays false.
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
