/*
 * Draws the pictures of two popups and one magazine page, and builds the templates that show them
 * as JSON text. The table in Pictures ties a path to a size, a drawing function, a scale and,
 * where the picture is sliced, its borders. The templates name the same paths again through Path,
 * so a renamed picture has to change in both places. Files gathers pictures and templates in
 * memory as pairs of path and bytes, and DrawAll is the step that puts them on disk.
 */
#include "tools/content_common_popups.h"

#include "engine/core/json_fields.h"
#include "tools/template_nodes.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using engine::Json;
using namespace TemplateNodes;

constexpr const char* kTag = "ContentCommonPopups";
constexpr const char* kFolder = "Contents/Common/Textures/UI/Popups/";
// The popups are laid out on a 1280 x 720 canvas: a unit shows as 1.5 pixels on 1920 x 1080.
constexpr float kInterface = 1.5f;

constexpr Color32 kWhite(255, 255, 255, 255);
constexpr Color32 kShadow(40, 60, 90, 60);
constexpr Color32 kRed(222, 82, 70, 255);
constexpr Color32 kRedDark(170, 52, 44, 255);
constexpr Color32 kYellow(250, 206, 80, 255);
constexpr Color32 kGreen(96, 186, 110, 255);
constexpr Color32 kGreenDark(64, 150, 84, 255);
constexpr Color32 kIce(150, 200, 230, 255);
constexpr Color32 kIcePale(214, 234, 246, 255);
constexpr Color32 kSky(170, 215, 245, 255);
constexpr Color32 kGrass(120, 196, 110, 255);
constexpr Color32 kHill(150, 210, 130, 255);
constexpr Color32 kWood(176, 116, 70, 255);
constexpr Color32 kHorse(170, 110, 60, 255);
constexpr Color32 kMane(90, 56, 36, 255);
constexpr Color32 kDark(60, 60, 70, 255);

// The page picture's size on the magazine's cover.
constexpr float kPageWidth = 780, kPageHeight = 440;
// The photo's size in its popup: the park camera's 16:9 pictures.
constexpr float kPhotoWidth = 768, kPhotoHeight = 432;

// The folder ends in a slash, so the bare file name can be appended as it is; the result is
// relative to the content folder.
std::string Path(const char* file) { return std::string(kFolder) + file; }

// ---- the pictures --------------------------------------------------------------------------------

void Shade(PictureCanvas& c) { c.Fill(Color32(30, 40, 60, 150)); }

// The magazine's cover: a white page under a red title band, sliced so that the band keeps its
// height at any size.
void Cover(PictureCanvas& c) {
  // Shapes are painted back to front. The shadow starts 6 units lower than the page and the page
  // ends at 114, which leaves a 6-unit strip of shadow along the bottom.
  c.RoundedRect(0, 6, 120, 120, 28, kShadow);
  c.RoundedRect(0, 0, 120, 114, 28, kWhite);
  c.RoundedRect(0, 0, 120, 40, 28, kRed);
  // Squares off the band's lower corners, so that it meets the yellow line straight across while
  // the upper corners stay round.
  c.Rect(0, 20, 120, 40, kRed);
  // The line ends at 44, inside the 48-unit border given in Pictures, so the whole title band lies
  // outside the part that stretches.
  c.Rect(0, 40, 120, 44, kYellow);
}

// The rim around the page picture and around a photo.
void PictureRim(PictureCanvas& c) {
  // The inner shape is 5 units smaller on each side, which leaves a rim of that width. Both corner
  // radii stay below the 20-unit slice border, so the corners aren't stretched.
  c.RoundedRect(0, 0, 60, 60, 14, kIce);
  c.RoundedRect(5, 5, 55, 55, 10, kIcePale);
}

// The inner field starts 14 units in and its corners take 8 more, so the upper ones end at 22,
// well within the 40-unit slice border.
void PhotoFrame(PictureCanvas& c) {
  c.RoundedRect(0, 6, 120, 120, 20, kShadow);
  c.RoundedRect(0, 0, 120, 114, 20, kWhite);
  c.RoundedRect(14, 14, 106, 100, 8, Color32(226, 232, 240, 255));
}

// What the photo popup shows while it has no photo: a camera on the sky.
void NoPhoto(PictureCanvas& c) {
  // The canvas is 256 x 144, a third of the photo's 768 x 432, so the picture fills the photo's
  // place without being distorted.
  c.Fill(kSky);
  c.RoundedRect(96, 50, 160, 96, 8, kDark);
  c.Rect(108, 42, 124, 52, kDark);
  c.Ellipse(128, 73, 16, 16, kIcePale);
  c.Ellipse(128, 73, 10, 10, Color32(40, 60, 100, 255));
}

// The shadow's centre of 43 and radius of 37 reach exactly 80, the canvas's lower edge; a lower or
// larger shadow would be cut off.
void CloseButton(PictureCanvas& c) {
  c.Ellipse(40, 43, 37, 37, kShadow);
  c.Ellipse(40, 40, 37, 37, kRed);
  c.Bar(26, 26, 54, 54, 10, kWhite);
  c.Bar(54, 26, 26, 54, 10, kWhite);
}

// The magazine's way into its page: a white arrow on a green button.
void EnterButton(PictureCanvas& c) {
  c.Ellipse(70, 75, 66, 66, kShadow);
  c.Ellipse(70, 70, 66, 66, kGreenDark);
  // Both discs touch at the top (66 - 62 and 70 - 66 are 4), but the dark one reaches 136 below
  // and this one 128, which leaves an 8-unit rim at the bottom.
  c.Ellipse(70, 66, 62, 62, kGreen);
  // The shaft runs on to 86 while the arrow's head starts at 78; the overlap keeps a gap from
  // showing between them.
  c.Bar(36, 66, 86, 66, 20, kWhite);
  c.Triangle(78, 34, 78, 98, 110, 66, kWhite);
}

// The horse stable's page: a red barn, a fence and a horse on the meadow.
void StablePage(PictureCanvas& c) {
  c.Fill(kSky);
  c.Ellipse(680, 70, 40, 40, kYellow);
  for (float x : {150.0f, 470.0f}) {
    c.Ellipse(x, 70, 44, 20, kWhite);
    c.Ellipse(x + 36, 60, 30, 22, kWhite);
  }
  c.Ellipse(200, 400, 360, 150, kHill);
  c.Ellipse(620, 420, 320, 140, kHill);
  // The meadow covers the lower parts of the two hills, whose ellipses have their centres below
  // its edge at 330.
  c.Rect(0, 330, 780, 440, kGrass);
  // The barn.
  c.Rect(90, 180, 330, 350, Color32(200, 60, 50, 255));
  // The roof reaches 20 units past the walls on both sides and 12 units down over them, so no sky
  // shows at the joint.
  c.Triangle(70, 192, 210, 90, 350, 192, kRedDark);
  c.Rect(188, 128, 232, 166, kDark);
  c.Rect(192, 146, 228, 166, kYellow);
  c.Rect(166, 246, 254, 350, kWhite);
  c.Rect(174, 254, 246, 350, kRedDark);
  c.Bar(174, 254, 246, 346, 7, kWhite);
  c.Bar(246, 254, 174, 346, 7, kWhite);
  // The fence behind the horse.
  for (float x = 385; x < 780; x += 52) c.Rect(x, 292, x + 12, 352, kWood);
  c.Rect(370, 304, 780, 314, kWood);
  c.Rect(370, 328, 780, 338, kWood);
  // The horse.
  c.Bar(482, 276, 462, 330, 12, kMane);
  // The legs start at 300, inside the body's ellipse, which is painted after them and hides their
  // upper ends. The hooves reach 2 units below the legs.
  for (float x : {500.0f, 528.0f, 586.0f, 612.0f}) {
    c.Rect(x, 300, x + 14, 370, kHorse);
    c.Rect(x, 362, x + 14, 372, kDark);
  }
  c.Ellipse(558, 290, 80, 40, kHorse);
  c.Bar(612, 276, 652, 214, 36, kHorse);
  c.Ellipse(672, 214, 32, 20, kHorse);
  c.Triangle(646, 196, 652, 172, 664, 196, kHorse);
  c.Bar(606, 262, 642, 200, 9, kMane);
  c.Ellipse(676, 207, 3.5f, 3.5f, kDark);
  c.Ellipse(698, 220, 3, 2.5f, kDark);
}

// ---- the templates -------------------------------------------------------------------------------

Json ShadeNode() { return Node("Shade", {Stretched(), ImageOf(Path("UI_PopupShade.png"))}); }

// The size in the placement is written by hand and matches the picture's size in Pictures, such as
// 80 x 80 for the close picture; change both together.
Json Button(const std::string& name, const Placement& at, const char* picture) {
  return Node(name, {RectOf(at), ImageOf(Path(picture)), {{"type", "Clickable"}}});
}

// The shade comes before the view in the list of children, so that it lies behind the view and
// covers the page below.
Json Popup(const std::string& name, Json view) {
  return Node(name, ScreenCanvas(ContentCommonPopups::kSortingOrder), {ShadeNode(), std::move(view)});
}

std::string Dump(const Json& root) { return root.dump(2) + "\n"; }

}  // namespace

// The list is built on the first call and kept, so the returned reference stays valid for later
// callers. An entry without borders isn't meant to be sliced.
const std::vector<ContentPictures::Picture>& ContentCommonPopups::Pictures() {
  static const std::vector<ContentPictures::Picture> pictures = {
      {Path("UI_PopupShade.png"), 16, 16, Shade, 1.0f},
      {Path("UI_MagazineCover.png"), 120, 120, Cover, kInterface, {48, 48, 48, 48}},
      {Path("UI_PictureRim.png"), 60, 60, PictureRim, kInterface, {20, 20, 20, 20}},
      {Path("UI_PhotoFrame.png"), 120, 120, PhotoFrame, kInterface, {40, 40, 40, 40}},
      {Path("UI_NoPhoto.png"), 256, 144, NoPhoto, 1.0f},
      {Path("UI_PopupClose.png"), 80, 80, CloseButton, kInterface},
      {Path("UI_MagazineEnter.png"), 140, 140, EnterButton, kInterface},
      {Path("UI_MagazinePage_P106.png"), static_cast<int>(kPageWidth), static_cast<int>(kPageHeight), StablePage, kInterface},
  };
  return pictures;
}

// Placements are measured from the middle of the parent, with y upwards. The view is 640 high, so
// its top is at 320 and the band ends at 276; the page picture, 440 high around -16, has its top
// at 204 and its rim 12 units higher, clear of the band. "Scene" has no image of its own, only the
// size of a page picture.
std::string ContentCommonPopups::MagazineTemplate() {
  // The cover's band takes its top 44 units; the page picture sits below it, the way in at the
  // cover's lower right corner.
  Json view = Node("View", {RectOf({0, 0, 900, 640}), ImageOf(Path("UI_MagazineCover.png"), true, true)},
                   {Node("Rim", {RectOf({0, -16, kPageWidth + 24, kPageHeight + 24}), ImageOf(Path("UI_PictureRim.png"), false, true)}),
                    Node("Scene", {RectOf({0, -16, kPageWidth, kPageHeight})}),
                    Button("EnterButton", {350, -262, 140, 140}, "UI_MagazineEnter.png"),
                    Button("CloseBtn", {440, 310, 80, 80}, "UI_PopupClose.png")});
  return Dump(Popup("UIPopupMagazinePop", std::move(view)));
}

// The frame is 92 units larger than the photo, 860 x 524. Raising the photo by 4 leaves 42 units
// above it and 50 below, where the frame's shadow takes its share. The close button's centre is 10
// units in from the corner, at (420, 252).
std::string ContentCommonPopups::PhotoTemplate() {
  Json view = Node("View", {RectOf({0, 0, kPhotoWidth + 92, kPhotoHeight + 92}), ImageOf(Path("UI_PhotoFrame.png"), true, true)},
                   {Node("Photo", {RectOf({0, 4, kPhotoWidth, kPhotoHeight}), ImageOf(Path("UI_NoPhoto.png"), false)}),
                    Button("Close", {(kPhotoWidth + 92) / 2 - 10, (kPhotoHeight + 92) / 2 - 10, 80, 80}, "UI_PopupClose.png")});
  return Dump(Popup("UIPopupPhoto", std::move(view)));
}

// The root has no canvas, since it is meant to stand under the magazine's "Scene" node, whose size
// it shares.
std::string ContentCommonPopups::StablePageTemplate() {
  return Dump(Node("P106", {RectOf({0, 0, kPageWidth, kPageHeight}), ImageOf(Path("UI_MagazinePage_P106.png"), false)}));
}

std::vector<std::pair<std::string, std::string>> ContentCommonPopups::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const ContentPictures::Picture& picture : Pictures()) {
    files.emplace_back(picture.contentPath, ContentPictures::Draw(picture));
    // A picture with a sprite list gets a second file beside it, named after the whole picture
    // path plus ".meta"; an empty list adds none.
    const std::string sprites = ContentPictures::SpriteList(picture);
    if (!sprites.empty()) files.emplace_back(picture.contentPath + ".meta", sprites);
  }
  files.emplace_back(kMagazine, MagazineTemplate());
  files.emplace_back(kPhoto, PhotoTemplate());
  files.emplace_back(kStablePage, StablePageTemplate());
  return files;
}

bool ContentCommonPopups::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // Write stands before "&& ok", so the remaining files are still written after one fails, and the
  // result is false if one did.
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
