#include "tools/content_scarf_toy.h"

#include <nlohmann/json.hpp>

#include "tools/content_pictures.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;

constexpr std::string_view kTag = "ContentScarfToy";
// The stand's picture: 120 x 340 pixels at the page's left; the post stands at its x 40 and the
// hook's tip is at (100, 40) from its top-left corner.
constexpr int kStandW = 120, kStandH = 340;
// One scarf piece: kPiece long (along its bone) and 36 wide, one a cell right of the stand.
constexpr int kPieceW = 36;
constexpr int kCellW = ContentScarfToy::kPiece + 4;
constexpr int kPageW = kStandW + 6 * kCellW, kPageH = kStandH;
constexpr int kPieces = 6;

void Stand(PictureCanvas& c) {
  const Color32 wood(170, 112, 70, 255), dark(120, 75, 45, 255), metal(120, 130, 150, 255);
  c.Ellipse(40, 326, 38, 11, dark);
  c.Ellipse(40, 322, 34, 9, wood);
  c.RoundedRect(32, 30, 48, 324, 6, dark);
  c.RoundedRect(34, 32, 46, 322, 5, wood);
  c.Bar(40, 30, 100, 30, 8, dark);
  c.Bar(100, 28, 100, 44, 5, metal);
  c.Ellipse(100, 45, 5, 5, metal);
}

// A scarf piece lying along x: cream with a red stripe, the last one with fringes.
void Piece(PictureCanvas& c, float left, int index) {
  const Color32 red(220, 60, 70, 255), cream(250, 240, 225, 255), shade(200, 45, 55, 255);
  const float right = left + ContentScarfToy::kPiece;
  c.RoundedRect(left, 1, right, kPieceW - 1, 5, index % 2 == 0 ? red : cream);
  c.Rect(left + 14, 1, left + 28, kPieceW - 1, index % 2 == 0 ? cream : red);
  if (index == kPieces - 1)
    for (float y = 5; y < kPieceW - 4; y += 6) c.Bar(right - 12, y, right - 1, y, 3, shade);
}

void Page(PictureCanvas& c) {
  c.Fill(Color32(0, 0, 0, 0));
  Stand(c);
  for (int i = 0; i < kPieces; ++i) Piece(c, kStandW + i * kCellW, i);
}

ContentPictures::Picture PagePicture() { return {ContentScarfToy::kPagePath, kPageW, kPageH, Page}; }

std::string PieceName(int i) { return "piece" + std::to_string(i + 1); }
std::string BoneName(int i) { return "scarf" + std::to_string(i + 1); }

json Atlas() {
  json regions = json::array({{{"name", "stand"}, {"page", "ScarfToy.png"}, {"x", 0}, {"y", 0}, {"width", kStandW},
                               {"height", kStandH}}});
  for (int i = 0; i < kPieces; ++i)
    regions.push_back({{"name", PieceName(i)}, {"page", "ScarfToy.png"}, {"x", kStandW + i * kCellW}, {"y", 0},
                       {"width", ContentScarfToy::kPiece}, {"height", kPieceW}});
  return {{"pages", json::array({{{"name", "ScarfToy.png"}, {"texture", ContentScarfToy::kPagePath}, {"width", kPageW},
                                  {"height", kPageH}}})},
          {"regions", regions}};
}

// The stand's foot at the object's origin; the hook's tip 60 right and 300 up; the scarf hangs
// straight down from it, piece by piece.
json Skeleton() {
  json bones = json::array({{{"name", "root"}}, {{"name", "hook"}, {"parent", "root"}, {"x", 60}, {"y", 300}}});
  json slots = json::array({{{"name", "stand"}, {"bone", "root"}, {"attachment", "stand"}}});
  json attachments = {{"stand", {{"stand", {{"x", 20}, {"y", kStandH / 2}, {"width", kStandW}, {"height", kStandH}}}}}};
  for (int i = 0; i < kPieces; ++i) {
    json bone = {{"name", BoneName(i)}, {"parent", i == 0 ? "hook" : BoneName(i - 1)}, {"length", ContentScarfToy::kPiece}};
    if (i == 0) bone["rotation"] = -90;
    else bone["x"] = ContentScarfToy::kPiece;
    bones.push_back(bone);
    slots.push_back({{"name", PieceName(i)}, {"bone", BoneName(i)}, {"attachment", PieceName(i)}});
    attachments[PieceName(i)] = {
        {PieceName(i), {{"x", ContentScarfToy::kPiece / 2}, {"width", ContentScarfToy::kPiece}, {"height", kPieceW}}}};
  }
  return {{"bones", bones},
          {"slots", slots},
          {"skins", json::array({{{"name", "default"}, {"attachments", attachments}}})},
          {"animations", {{"aniIdle", json::object()}}}};
}

std::string SkeletonAsset() {
  const json asset = {{"skeletonJson", Skeleton()},
                      {"atlases", json::array({Atlas()})},
                      {"scale", 1.0f / ContentScarfToy::kPixelsPerUnit}};
  return asset.dump(2) + "\n";
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ContentScarfToy::Files() {
  return {{kPagePath, ContentPictures::Draw(PagePicture())}, {kSkeletonPath, SkeletonAsset()}};
}

bool ContentScarfToy::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
