/*
 * Draws the pictures of the post box, pigeon, shelf, form, figure and dresses, and builds the JSON
 * that puts them in the page. Files() gives the bytes of pictures, sheets, skeletons, particles
 * and dress templates, SceneToys() the world's nodes, and DesignerObjects() the records of the
 * same toys. The three meet through names, paths and positions, so a node, slot or picture renamed
 * or moved in one must change in the others too. Pictures are laid out in layout pixels, 100 to a
 * world unit, while nodes are placed in world units. The page and picture lists are built once, on
 * first use, and then shared.
 */
#include "tools/content_gift_post.h"

#include <cstdio>
#include <functional>
#include <initializer_list>
#include <tuple>

#include "tools/content_pictures.h"
#include "tools/picture_canvas.h"
#include "tools/skeleton_pages.h"
#include "tools/template_nodes.h"

namespace {

using engine::Color32;
using nlohmann::json;
using SkeletonPages::Page;
using TemplateNodes::At;
using TemplateNodes::Numbered;
using TemplateNodes::BoxCollider;
using TemplateNodes::Placed;
using TemplateNodes::SlotOf;
using TemplateNodes::SpriteOf;

constexpr const char* kTextures = "Contents/P153Gift/Textures/Object/";
// This folder says "Texture" where kTextures says "Textures": the pictures go below the one, the
// sheets that point at them below the other.
constexpr const char* kSheets = "Contents/P153Gift/Texture/Object/";
constexpr const char* kPrefabs = "Contents/P153Gift/Prefabs/Object/";
constexpr const char* kSpineFolder = "P153PostBox";
constexpr const char* kTapParticle = "Particles/Prefabs/p153/P153_Postbox1.prefab";
constexpr const char* kPostParticle = "Particles/Prefabs/p153/P153_Postbox2.prefab";
// The id the page gives a scene object: its path, the page and the number -1.
constexpr const char* kSceneIdSuffix = "_P153_-1";
// Sheet pixels to a layout pixel. A dress part 40 wide has a sheet 120 wide at 300 pixels per
// unit, so it still measures 0.4 units in the world.
constexpr float kScale = 3.0f;
// A further suit needs its own row in kSuitColours as well; the loops over suits then draw it and
// write its sheets.
constexpr int kSuits = 5;
// A further part needs its own case in DressPart, whose default branch would otherwise draw the
// skirt's pattern again.
constexpr int kParts = 7;
// A dress as it lies, in layout pixels; on the form and the figure it shows at kWornScale.
constexpr int kDressWidth = 40, kDressHeight = 46;
// Worn, the 40 by 46 dress shrinks to 28 by 32.2 layout pixels, which still overlaps the form's
// torso, 16 wide, at both sides.
constexpr float kWornScale = 0.7f;

constexpr Color32 kClear(0, 0, 0, 0);
constexpr Color32 kInk(70, 56, 52, 255);
constexpr Color32 kWhite(252, 250, 246, 255);
constexpr Color32 kPostRed(214, 58, 58, 255);
constexpr Color32 kPostRedDark(160, 36, 44, 255);
constexpr Color32 kPostInside(74, 26, 36, 255);
constexpr Color32 kGold(246, 196, 70, 255);
constexpr Color32 kPigeon(168, 176, 196, 255);
constexpr Color32 kPigeonDark(120, 128, 152, 255);
constexpr Color32 kWood(196, 146, 96, 255);
constexpr Color32 kWoodDark(150, 104, 64, 255);
constexpr Color32 kLinen(238, 226, 204, 255);
constexpr Color32 kLinenDark(206, 188, 160, 255);
constexpr Color32 kSkin(250, 214, 190, 255);
constexpr Color32 kHair(244, 200, 96, 255);

// The colours of suit n (1 to 5): the cloth, its pattern and the trim.
struct Suit {
  Color32 cloth, pattern, trim;
};
// Suit n is row n - 1; suit 0 means "no suit" elsewhere and has no row here.
constexpr Suit kSuitColours[kSuits] = {{Color32(240, 120, 170, 255), Color32(255, 226, 238, 255), kWhite},
                                       {Color32(90, 160, 236, 255), Color32(220, 238, 255, 255), Color32(250, 220, 90, 255)},
                                       {Color32(250, 160, 60, 255), Color32(255, 236, 150, 255), kWhite},
                                       {Color32(96, 196, 150, 255), Color32(226, 250, 236, 255), Color32(240, 110, 110, 255)},
                                       {Color32(150, 110, 220, 255), Color32(236, 222, 255, 255), Color32(250, 200, 220, 255)}};

std::string Tex(const std::string& name) { return std::string(kTextures) + name + ".png"; }
std::string Prefab(const std::string& name) { return std::string(kPrefabs) + name + ".prefab"; }
std::string Dump(const json& j) { return j.dump(1) + "\n"; }
std::string ScenePath(const std::string& scene, const char* name) { return scene + "/" + name; }
// The toy's path in the running world, used where components point at nodes. ScenePath instead
// gives its path within the scene file, used for "_path" and the designer records; the two are not
// interchangeable.
std::string Root(const char* name) { return std::string("AnchorWorld/") + name; }
json V2(float x, float y) { return {{"x", x}, {"y", y}}; }
json V3(float x, float y, float z) { return {{"x", x}, {"y", y}, {"z", z}}; }
// Without fields the component still gets an empty object under "fields", not null.
json Component(const char* type, json fields = json::object()) { return {{"type", type}, {"fields", std::move(fields)}}; }
// The `path` given here has to equal the "Path" of the toy's record in DesignerObjects; both are
// made with ScenePath, or with DressPrefab for a dress.
json Object(const std::string& variety, const std::string& path, json configs) {
  return Component("SandboxObject", {{"_variety", variety}, {"_path", path}, {"_isSortByLocalY", false}, {"_configs", std::move(configs)}});
}
json Fixed() { return {{"drag", {{"canDrag", false}}}}; }
// A box collider whose area is moved by `offset` from its node.
json OffsetCollider(float w, float h, float ox, float oy) { return Component("BoxCollider2D", {{"size", V2(w, h)}, {"offset", V2(ox, oy)}}); }
// The first number is the suit, not the dress. Dress 2 comes in suit 3, so the template
// Obj_P153_BarbieDress002 shows the pictures Obj_P153_BarbieDress003_001 to _007.
std::string PartName(int suit, int part) { return Numbered("Obj_P153_BarbieDress%03d_%03d", suit, part); }

// ---- the post box's skeleton: one skeleton, its back and front layers are its two skins -------------

// The box's back: its sides and the dark compartment behind the door.
void BoxBack(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(1, 1, 83, 123, 14, kPostRedDark);
  c.RoundedRect(4, 4, 80, 120, 12, kPostRed);
  c.RoundedRect(10, 72, 74, 117, 4, kPostInside);
  // The two screws that hold it to the wall.
  c.Ellipse(12, 14, 2.5f, 2.5f, kGold);
  c.Ellipse(72, 14, 2.5f, 2.5f, kGold);
}
// The box's face above the compartment: its mouth and an envelope.
void BoxFace(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(1, 1, 83, 73, 14, kPostRedDark);
  c.RoundedRect(4, 4, 80, 70, 12, kPostRed);
  c.RoundedRect(18, 16, 66, 24, 3, kPostInside);
  c.RoundedRect(26, 36, 58, 58, 2, kWhite);
  c.Triangle(26, 37, 58, 37, 42, 49, kLinenDark);
  // The bar squares off the rounded lower corners, so that the face ends in a straight edge above
  // the compartment.
  c.Rect(1, 68, 83, 73, kPostRedDark);
}
// The flap over the mouth.
void Lip(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(1, 1, 49, 9, 3, kPostRedDark);
  c.RoundedRect(3, 2, 47, 6, 2, Color32(236, 96, 96, 255));
}
// The closed door of the compartment, with its knob.
void DoorPanel(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(1, 1, 65, 45, 4, kPostRedDark);
  c.RoundedRect(4, 4, 62, 42, 3, kPostRed);
  c.RoundedRect(16, 10, 50, 18, 2, kGold);
  c.Ellipse(54, 30, 4, 4, kGold);
}
// The door swung open, seen from its edge.
void OpenDoor(PictureCanvas& c) {
  c.Fill(kClear);
  // Two triangles make one slanted four-sided panel, taller at the right (2 to 46) than at the
  // left (8 to 42); the next two fill it with the lighter red.
  c.Triangle(2, 8, 20, 2, 20, 46, kPostRedDark);
  c.Triangle(2, 8, 2, 42, 20, 46, kPostRedDark);
  c.Triangle(5, 10, 17, 6, 17, 42, kPostRed);
  c.Triangle(5, 10, 5, 40, 17, 42, kPostRed);
  c.Ellipse(7, 26, 2, 3, kGold);
}

// BoxSkeleton picks these pages by index, so their order counts: back, face, lip, door. The static
// list lets it hold a reference for as long as it likes.
const std::vector<Page>& BoxPages() {
  static const std::vector<Page> pages = {
      {"boxBack", 84, 124, BoxBack}, {"boxFace", 84, 74, BoxFace}, {"boxLip", 50, 10, Lip}, {"boxDoor", 66, 46, DoorPanel}};
  return pages;
}

// Keys of a scale: (time, x, y).
json Scale(std::initializer_list<std::tuple<float, float, float>> keys) {
  json k = json::array();
  for (auto [t, x, y] : keys) k.push_back({{"time", t}, {"x", x}, {"y", y}});
  return k;
}

// The door's share of its width when open: 66 * 0.05 leaves a strip of 3.3 pixels. The bone lies
// at -32 and the picture reaches from -33 to 33, so the door folds towards its left edge and not
// to its middle.
constexpr float kOpenWidth = 0.05f;

// Both layers of the box load this one asset and differ only in their skin. An animation has to be
// played on both to keep them together, since the bone "box" carries the back as well as the face,
// lip and door.
std::string BoxSkeleton() {
  using SkeletonPages::Bone;
  using SkeletonPages::Region;
  using SkeletonPages::Rotate;
  const std::vector<Page>& p = BoxPages();
  // The last key returns to 0, as in the other passing motions here, so the box ends where it
  // began.
  const json wiggle = Rotate({{0, 0}, {0.1f, 4}, {0.2f, -4}, {0.3f, 2}, {0.4f, 0}})["rotate"];
  // Wider and flatter first, then slightly narrow and tall. The bone lies at the box's foot, so
  // the foot stays in place while the top moves, and the lip and door, being its children, stretch
  // along.
  const json gulp = Scale({{0, 1, 1}, {0.15f, 1.04f, 0.95f}, {0.3f, 0.98f, 1.02f}, {0.5f, 1, 1}});
  const json lip = Rotate({{0, 0}, {0.15f, 30}, {0.35f, 30}, {0.5f, 0}})["rotate"];
  // Two equal keys keep the door open through the whole animation. `until` matches the length of
  // the motion it goes with: 0.4 for the wiggle, 0.5 for the gulp.
  auto held = [](float until) { return Scale({{0, kOpenWidth, 1}, {until, kOpenWidth, 1}}); };
  // The names ending in 2 are the same motions with the door held open. aniDoor ends at the width
  // that aniDoorIdle holds and aniClose starts from, so the three follow each other without a
  // jump.
  json animations = {
      {"aniClick", {{"bones", {{"box", {{"rotate", wiggle}}}}}}},
      {"aniClick2", {{"bones", {{"box", {{"rotate", wiggle}}}, {"door", {{"scale", held(0.4f)}}}}}}},
      {"aniTrigger", {{"bones", {{"box", {{"scale", gulp}}}, {"lip", {{"rotate", lip}}}}}}},
      {"aniTrigger2", {{"bones", {{"box", {{"scale", gulp}}}, {"lip", {{"rotate", lip}}}, {"door", {{"scale", held(0.5f)}}}}}}},
      {"aniDoor", {{"bones", {{"door", {{"scale", Scale({{0, 1, 1}, {0.3f, kOpenWidth, 1}})}}}}}}},
      {"aniDoorIdle", {{"bones", {{"door", {{"scale", held(1.0f)}}}}}}},
      {"aniClose", {{"bones", {{"door", {{"scale", Scale({{0, kOpenWidth, 1}, {0.3f, 1, 1}})}}}}}}}};
  // The offsets are the pictures' centres measured from the foot. The back, 124 high, is centred
  // at 62 and covers 0 to 124; the face, 74 high, is centred at 87 and covers 50 to 124, which
  // leaves the compartment below it in view.
  const json back = {{"back", {{"boxBack", Region(p[0], 0, 62)}}}};
  const json front = {{"face", {{"boxFace", Region(p[1], 0, 87)}}},
                      {"lip", {{"boxLip", Region(p[2], 0, 0)}}},
                      {"door", {{"boxDoor", Region(p[3], 32, 0)}}}};
  // Slots are drawn in the order listed, so the lip and the door come out over the face. The
  // "default" skin is empty: a layer shows only what its own skin holds, and one that names
  // neither "back" nor "front" would show nothing.
  const json skeleton = {
      {"bones", json::array({{{"name", "root"}}, Bone("box", "root", 0, 0), Bone("door", "box", -32, 28), Bone("lip", "box", 0, 104)})},
      {"slots", json::array({{{"name", "back"}, {"bone", "box"}, {"attachment", "boxBack"}},
                             {{"name", "face"}, {"bone", "box"}, {"attachment", "boxFace"}},
                             {{"name", "lip"}, {"bone", "lip"}, {"attachment", "boxLip"}},
                             {{"name", "door"}, {"bone", "door"}, {"attachment", "boxDoor"}}})},
      {"skins", json::array({{{"name", "default"}, {"attachments", json::object()}},
                             {{"name", "back"}, {"attachments", back}},
                             {{"name", "front"}, {"attachments", front}}})},
      {"animations", animations}};
  return SkeletonPages::Asset(kSpineFolder, p, skeleton);
}

// ---- the pigeon ---------------------------------------------------------------------------------

void PigeonBody(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(20, 16, 17, 11, kPigeonDark);
  c.Ellipse(20, 16, 15, 9, kPigeon);
  c.Ellipse(24, 19, 8, 5, kWhite);
  c.Triangle(3, 12, 0, 4, 9, 10, kPigeonDark);
  c.Bar(17, 26, 15, 30, 1.5f, Color32(240, 130, 90, 255));
  c.Bar(23, 26, 25, 30, 1.5f, Color32(240, 130, 90, 255));
}
void PigeonWing(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(13, 7, 12, 6, kPigeonDark);
  c.Ellipse(15, 6, 9, 4, Color32(196, 202, 220, 255));
}
void PigeonHead(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(9, 9, 8, 8, kPigeon);
  c.Ellipse(11, 7, 1.8f, 1.8f, kInk);
  c.Triangle(15, 8, 15, 12, 19, 10, kGold);
}

// PigeonSkeleton takes these by index: body, wing, head. The names start with "pigeon" because the
// box's pages go to the same folder.
const std::vector<Page>& PigeonPages() {
  static const std::vector<Page> pages = {{"pigeonBody", 40, 32, PigeonBody}, {"pigeonWing", 26, 14, PigeonWing}, {"pigeonHead", 20, 18, PigeonHead}};
  return pages;
}

// Unlike the box, the pigeon keeps its pictures in the default skin, which is the one PostBoxNode
// asks for.
std::string PigeonSkeleton() {
  using SkeletonPages::Bone;
  using SkeletonPages::Move;
  using SkeletonPages::Region;
  using SkeletonPages::Rotate;
  const std::vector<Page>& p = PigeonPages();
  // The body is up from 0.2 to 0.6 while the wing beats three times to 50 degrees; by 0.8 all
  // three bones are back at rest. Head and wing hang on the body's bone and rise with it.
  const json flap = {{"body", {{"translate", Move({{0, 0, 0}, {0.2f, 0, 8}, {0.6f, 0, 8}, {0.8f, 0, 0}})}}},
                     {"wing", Rotate({{0, 0}, {0.12f, 50}, {0.24f, -10}, {0.36f, 50}, {0.48f, -10}, {0.6f, 50}, {0.8f, 0}})},
                     {"head", Rotate({{0, 0}, {0.2f, 12}, {0.6f, 12}, {0.8f, 0}})}};
  // The wing's picture is shifted by -8, so its 26 pixels reach from -21 to 5 around the bone and
  // it swings from near its front end.
  const json skin = {{"body", {{"pigeonBody", Region(p[0], 0, 0)}}},
                     {"wing", {{"pigeonWing", Region(p[1], -8, 0)}}},
                     {"head", {{"pigeonHead", Region(p[2], 4, 4)}}}};
  // The body's bone is 16 up, half of its picture's 32, so the feet rest at the skeleton's origin.
  // The wing's slot comes last and so lies over the body.
  const json skeleton = {
      {"bones", json::array({{{"name", "root"}}, Bone("body", "root", 0, 16), Bone("head", "body", 14, 10), Bone("wing", "body", 2, 4)})},
      {"slots", json::array({{{"name", "body"}, {"bone", "body"}, {"attachment", "pigeonBody"}},
                             {{"name", "head"}, {"bone", "head"}, {"attachment", "pigeonHead"}},
                             {{"name", "wing"}, {"bone", "wing"}, {"attachment", "pigeonWing"}}})},
      {"skins", json::array({{{"name", "default"}, {"attachments", skin}}})},
      {"animations", {{"aniClick", {{"bones", flap}}}}}};
  return SkeletonPages::Asset(kSpineFolder, p, skeleton);
}

// ---- the dresses: suit n, part m is one picture of the whole dress's size ---------------------------

void DressPart(PictureCanvas& c, int suit, int part) {
  // `suit` must be 1 to 5: 0 would read before the start of the table.
  const Suit& s = kSuitColours[suit - 1];
  // What a part does not draw stays clear. As all seven have the size of the whole dress, they fit
  // together when laid on one another without any offset.
  c.Fill(kClear);
  switch (part) {
    case 1:  // the bodice
      c.RoundedRect(13, 6, 27, 22, 3, s.cloth);
      break;
    case 2:  // the skirt
      // The two triangles share the edge from (14, 20) to (37, 43) and together make a skirt 12
      // wide at the waist and 34 at the hem.
      c.Triangle(14, 20, 3, 43, 37, 43, s.cloth);
      c.Triangle(14, 20, 26, 20, 37, 43, s.cloth);
      break;
    case 3:  // the left sleeve
      c.Ellipse(11, 10, 4.5f, 4.5f, s.cloth);
      break;
    case 4:  // the right sleeve
      c.Ellipse(29, 10, 4.5f, 4.5f, s.cloth);
      break;
    case 5:  // the collar
      c.Ellipse(20, 7, 6, 2.8f, s.trim);
      break;
    case 6:  // the sash and its bow
      c.Rect(13, 20, 27, 23.5f, s.trim);
      c.Triangle(20, 22, 14, 18, 14, 26, s.trim);
      c.Triangle(20, 22, 26, 18, 26, 26, s.trim);
      break;
    default:  // the pattern along the skirt
      // Five dots, at x = 9, 14.5, 20, 25.5 and 31; the row above has three, over the middle ones.
      // At this height the skirt reaches from about 5.4 to 34.6, so the dots stay on the cloth.
      for (int k = 0; k < 5; ++k) c.Ellipse(9.0f + 5.5f * static_cast<float>(k), 38, 1.8f, 1.8f, s.pattern);
      for (int k = 0; k < 3; ++k) c.Ellipse(14.5f + 5.5f * static_cast<float>(k), 31, 1.6f, 1.6f, s.pattern);
      break;
  }
}

// The form: a linen torso on a wooden stand.
void FormPicture(PictureCanvas& c) {
  c.Fill(kClear);
  c.Bar(20, 34, 20, 58, 2.5f, kWoodDark);
  c.Triangle(20, 54, 8, 61, 32, 61, kWoodDark);
  c.RoundedRect(12, 4, 28, 36, 6, kLinenDark);
  c.RoundedRect(13.5f, 5.5f, 26.5f, 34.5f, 5, kLinen);
  c.Ellipse(20, 3, 3, 2, kWoodDark);
}
// The doll figure: a small doll in a white slip, arms out, ready to be dressed.
void FigurePicture(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(18, 10, 8, 8.5f, kHair);
  c.Ellipse(18, 11, 6, 6.5f, kSkin);
  c.Ellipse(16, 11, 0.9f, 0.9f, kInk);
  c.Ellipse(20, 11, 0.9f, 0.9f, kInk);
  c.Bar(16.5f, 14, 19.5f, 14, 0.8f, Color32(220, 90, 110, 255));
  c.Bar(12, 22, 6, 34, 1.8f, kSkin);
  c.Bar(24, 22, 30, 34, 1.8f, kSkin);
  c.RoundedRect(13, 19, 23, 38, 3, kWhite);
  c.Bar(15.5f, 38, 15.5f, 58, 2, kSkin);
  c.Bar(20.5f, 38, 20.5f, 58, 2, kSkin);
  c.RoundedRect(12, 57, 18, 61, 1.5f, Color32(240, 110, 150, 255));
  c.RoundedRect(18, 57, 24, 61, 1.5f, Color32(240, 110, 150, 255));
}
// The shelf the form and figure stand on, with its two brackets.
void ShelfPicture(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 166, 7, 2, kWoodDark);
  c.RoundedRect(1, 1, 165, 5, 2, kWood);
  c.Triangle(16, 7, 28, 7, 16, 18, kWoodDark);
  c.Triangle(150, 7, 138, 7, 150, 18, kWoodDark);
}

// A picture still to be drawn: where it goes, its size in layout pixels and the function that
// paints it.
struct Drawn {
  std::string path;
  int width, height;
  std::function<void(PictureCanvas&)> draw;
};

const std::vector<Drawn>& Pictures() {
  static const std::vector<Drawn> all = [] {
    std::vector<Drawn> list = {{Tex("Obj_P153_PostBoxDoor"), 22, 48, OpenDoor},
                               {Tex("Obj_P153_DressForm"), 40, 62, FormPicture},
                               {Tex("Obj_P153_DollFigure"), 36, 62, FigurePicture},
                               {Tex("Obj_P153_DressShelf"), 166, 18, ShelfPicture}};
    // The painters run long after these loops have ended, so they must hold `suit` and `part` by
    // value. With the four pictures above, the list comes to 4 + 5 * 7 = 39.
    for (int suit = 1; suit <= kSuits; ++suit)
      for (int part = 1; part <= kParts; ++part)
        list.push_back({Tex(PartName(suit, part)), kDressWidth, kDressHeight, [suit, part](PictureCanvas& c) { DressPart(c, suit, part); }});
    return list;
  }();
  return all;
}

ContentPictures::Picture PictureOf(const Drawn& d) { return {d.path, d.width, d.height, d.draw, kScale}; }

// The picture sheet of one suit part, shown at the dress's layout size.
std::string PartSheet(int suit, int part) {
  // Gives 120 by 138 pixels. The one sprite in the sheet covers all of it, so its rect starts at
  // 0, 0 and has the full size.
  const int w = static_cast<int>(kDressWidth * kScale), h = static_cast<int>(kDressHeight * kScale);
  const int perUnit = static_cast<int>(100 * kScale);
  return Dump({{"width", w}, {"height", h}, {"originWidth", w}, {"originHeight", h}, {"pixelsPerUnit", perUnit},
               {"texture", Tex(PartName(suit, part))},
               {"spriteInfos", json::array({{{"name", PartName(suit, part)}, {"pixelsPerUnit", perUnit},
                                             {"rect", {{"x", 0}, {"y", 0}, {"width", w}, {"height", h}}}}})}});
}

// The seven picture parts of a dress, a form or a figure, showing `suit` (none for 0) as the
// template comes; and the fields that name them, their paths starting with `prefix`.
json SuitParts(float scale, int suit) {
  // Callers rely on the shape made here: a node "Suit" with children "Part1" to "Part7", the very
  // names DressFields writes into its paths.
  json parts = json::array();
  for (int part = 1; part <= kParts; ++part) {
    // Orders 13 to 19, with a small step in depth to match: the pattern, part 7, lies in front,
    // and the whole suit in front of the form and the figure, whose pictures have order 3.
    json fields = {{"sortingOrder", 12 + part}};
    // For suit 0 the seven nodes are still made, only without a picture, so the paths in
    // DressFields have nodes to point at.
    if (suit != 0) fields["sprite"] = Tex(PartName(suit, part));
    parts.push_back(Placed(Numbered("Part%d", part), At(0, 0, -0.001f * static_cast<float>(part)), json::array({Component("SpriteRenderer", fields)})));
  }
  json node = Placed("Suit", At(0, 0), json::array(), parts);
  node["transform"]["localScale"] = V3(scale, scale, 1);
  return node;
}
// `prefix` must end in a slash. The dress template passes a path from its own root, "Body/Suit/",
// while the form and the figure pass the full path from AnchorWorld.
json DressFields(const std::string& prefix, const std::string& obj, int suit) {
  json sprites = json::array(), index = json::array();
  for (int part = 1; part <= kParts; ++part) {
    sprites.push_back(prefix + Numbered("Part%d", part));
    index.push_back(part);
  }
  return {{"SuitIndex", suit}, {"Sprites", sprites}, {"PathIndex", index}, {"obj", obj}};
}

// A slot that takes dresses put on by hand only: a dress that drops off does not fall back in.
// `fields` may name its colliders.
json DressSlot(int capacity, json fields = json::object()) {
  // update() overwrites keys that are already there, so the tag, type, capacity and "_configs" set
  // here win over the same keys in `fields`; a caller can only add others.
  fields.update({{"_slotTag", 60}, {"_slotType", 0}, {"_maxObjectCount", capacity},
                 {"_configs", {{"list", {{"whiteList", json::array({ContentGiftPost::kDressVariety})}}}, {"place", {{"isLimitWidth", false}}}}}});
  return SlotOf(std::move(fields));
}

// ---- templates and scene nodes ------------------------------------------------------------------

std::string DressTemplate(int d) {
  // Named by the dress number d; the pictures inside go by the suit that DressSuit(d) gives.
  const std::string name = Numbered("Obj_P153_BarbieDress%03d", d);
  const float w = kDressWidth / 100.0f, h = kDressHeight / 100.0f;
  // The body is raised by half the dress, 0.23, so its area reaches from 0 to 0.46 and the dress's
  // own position is at its hem. That is why the records can put a dress at Y = 0 of a slot.
  json body = Placed("Body", At(0, h / 2), json::array({SlotOf({{"_isMain", true}, {"_eventCollider", "Body/Area"}})}),
                     json::array({SuitParts(1.0f, ContentGiftPost::DressSuit(d)), Placed("Area", At(0, 0, -0.005f), json::array({BoxCollider(w, h)}))}));
  return Dump(Placed(name, At(0, 0),
                     json::array({Object(ContentGiftPost::kDressVariety, ContentGiftPost::DressPrefab(d), {{"drag", {{"isGiver", true}}}}),
                                  Component("BarbieDress", DressFields("Body/Suit/", "", ContentGiftPost::DressSuit(d)))}),
                     json::array({body})));
}

// The post box on the wall: a tap on its top makes the pigeon flap, a tap on its door opens or
// closes it; a toy let go on its top is posted through the mouth into the compartment.
json PostBoxNode(const std::string& scene) {
  // The component below finds the child nodes by these full paths, so a renamed child needs its
  // path in `fields` changed too.
  const std::string root = Root(ContentGiftPost::kPostBoxName);
  // The back has order 4 and the front 6: a picture at order 5 shows before the compartment's back
  // wall and behind the face and the closed door.
  auto layer = [](const char* name, const char* data, const char* skin, int order, json at) {
    return Placed(name, std::move(at),
                  json::array({Component("MeshFilter"), Component("MeshRenderer", {{"sortingOrder", order}}),
                               Component("SkeletonAnimation", {{"skeletonDataAsset", data}, {"initialSkinName", skin}})}));
  };
  // The area reaches from 0.44 to 1.36, past the box's top at 1.24, and so takes in the lower part
  // of the pigeon, which stands at 1.2.
  json top = Placed("Top", At(0, 0.9f, -0.02f),
                    json::array({BoxCollider(0.8f, 0.92f),
                                 SlotOf({{"_isMain", true}, {"_slotTag", 110}, {"_configs", {{"contact", {{"allowAllDragableObject", true}}}}}})}));
  // The door's tap area takes in the open door at its left.
  json bottom = Placed("Bottom", At(-0.11f, 0.25f, -0.02f), json::array({BoxCollider(1.02f, 0.46f), SlotOf()}));
  // The compartment's floor lies below the slot's point: a posted toy dropped from the point
  // lands on it.
  json container = Placed("Container", At(0, 0.22f, -0.01f),
                          json::array({OffsetCollider(0.56f, 0.08f, 0, -0.14f),
                                       SlotOf({{"_slotTag", 65}, {"_slotType", 2}, {"_maxObjectCount", 4},
                                               {"_configs", {{"list", {{"blackList", json::array({"Adult", "GiftBalloon"})}}},
                                                             {"place", {{"isFreePosition", true}, {"canQBounce", false}, {"isLimitWidth", true}}}}}})}));
  // The picture of the open door, hidden at the start because the box begins closed. It is a
  // separate picture, as the skeleton's own door only narrows to a strip.
  json door = Placed("Door", At(-0.5f, 0.28f, -0.03f), json::array({SpriteOf(Tex("Obj_P153_PostBoxDoor"), 7)}));
  door["active"] = false;
  const json fields = {{"sandboxObject", root}, {"main", root + "/Top"}, {"bottom", root + "/Bottom"}, {"door", root + "/Door"},
                       {"container", root + "/Container"}, {"back", root + "/Back"}, {"front", root + "/Front"},
                       {"pigeon", root + "/Pigeon"}, {"entrance", root + "/Entrance"}};
  return Placed(ContentGiftPost::kPostBoxName, At(ContentGiftPost::kPostBoxX, ContentGiftPost::kPostBoxY, 0.6f),
                json::array({Object("PostBox", ScenePath(scene, ContentGiftPost::kPostBoxName), Fixed()),
                             Component("CustomActionAfterPlacePostBox", fields)}),
                json::array({top, bottom, container, layer("Back", ContentGiftPost::kPostBoxSkeleton, "back", 4, At(0, 0)),
                             layer("Front", ContentGiftPost::kPostBoxSkeleton, "front", 6, At(0, 0, -0.02f)),
                             layer("Pigeon", ContentGiftPost::kPigeonSkeleton, "default", 6, At(0.08f, 1.2f, -0.02f)), door,
                             Placed("Entrance", At(0, 1.02f), json::array())}));
}

// A dress let go over the shelf lands on its board where it is: the slot's area is a low band over
// the board, clear of the form's and the figure's, and it places onto a thin strip on the board.
json ShelfNode(const std::string& scene) {
  // Two colliders with two tasks: the band on "Body", from 0 to 0.12 above the board, is the
  // slot's event area, and the strip "Board", whose upper edge is at 0, is where things are
  // placed.
  const std::string root = Root(ContentGiftPost::kShelfName);
  // The x of -2.33 is written again in DesignerObjects and has to stay the same there.
  return Placed(ContentGiftPost::kShelfName, At(-2.33f, ContentGiftPost::kShelfY, 0.7f),
                json::array({Object("Shelf", ScenePath(scene, ContentGiftPost::kShelfName), Fixed())}),
                json::array({Placed("Body", At(0, 0),
                                    json::array({OffsetCollider(1.66f, 0.12f, 0, 0.06f),
                                                 SlotOf({{"_isMain", true}, {"_slotTag", 65}, {"_slotType", 2}, {"_maxObjectCount", 6},
                                                         {"_eventCollider", root + "/Body"}, {"_placeCollider", root + "/Body/Board"},
                                                         {"_configs", {{"place", {{"canQBounce", false}, {"isLimitWidth", false}}}}}})}),
                                    json::array({Placed("Board", At(0, 0), json::array({OffsetCollider(1.66f, 0.02f, 0, -0.01f)}))})),
                             Placed("Picture", At(0, -0.06f), json::array({SpriteOf(Tex("Obj_P153_DressShelf"), 2)}))}));
}

// The form and the figure stand on the shelf; their object sits halfway up, so that a dress they
// let go drops from there onto the shelf.
constexpr float kStandHalf = 0.31f;
// The figure's x in the world, shared by its node and its designer record.
constexpr float kFigureX = -2.3f;

// The form starts bare, with suit 0 in its fields and in its parts alike; dress 1 reaches it
// through a designer record that puts it into the slot "Container".
json FormNode(const std::string& scene) {
  const std::string root = Root(ContentGiftPost::kFormName);
  json fields = DressFields(root + "/Body/Suit/", root, 0);
  fields["Container"] = root + "/Container";
  json body = Placed("Body", At(0, 0), json::array({BoxCollider(0.4f, 0.62f), SlotOf({{"_isMain", true}}),
                                                    SpriteOf(Tex("Obj_P153_DressForm"), 3)}),
                     json::array({SuitParts(kWornScale, 0)}));
  // Reaches the suit as the body's first child, so SuitParts must stay first in that list. The
  // shift lifts the dress onto the torso and a little in front of it.
  body["children"][0]["transform"]["localPosition"] = V3(0, 0.06f, -0.01f);
  return Placed(ContentGiftPost::kFormName, At(-2.85f, ContentGiftPost::kShelfY + kStandHalf, 0.65f),
                json::array({Object("DressForm", ScenePath(scene, ContentGiftPost::kFormName), Fixed()),
                             Component("CustomActionAfterPlaceBarbieDressForm", fields)}),
                json::array({body, Placed("Container", At(0, -0.02f, -0.02f), json::array({BoxCollider(0.36f, 0.42f), DressSlot(2)}))}));
}

// The figure's dress slot holds a dress beside her: a dress given to her slides there, swaps
// suits with her and drops onto the shelf where it stands.
constexpr float kBesideFigure = 0.42f;

// The figure wears suit 2 from the start without holding a dress object: the suit is in her parts
// and fields only. Both must name the same suit, or what she shows and what the component records
// would differ.
json FigureNode(const std::string& scene) {
  const std::string root = Root(ContentGiftPost::kFigureName);
  json body = Placed("Body", At(0, 0), json::array({BoxCollider(0.36f, 0.62f), SlotOf({{"_isMain", true}}),
                                                    SpriteOf(Tex("Obj_P153_DollFigure"), 3)}),
                     json::array({SuitParts(kWornScale, ContentGiftPost::kFigureSuit)}));
  body["children"][0]["transform"]["localPosition"] = V3(0, -0.03f, -0.01f);
  // Lies half a figure down, at the board's height, and 0.42 to her right: -2.3 + 0.42 = -1.88
  // across and 1.43 - 0.31 = 1.12 up, which is kShelfY.
  json beside = Placed("Beside", At(kBesideFigure, -kStandHalf), json::array({BoxCollider(0.04f, 0.04f)}));
  // The slot's event area is the box over the figure herself, but its place area is the tiny box
  // beside her; naming both keeps the two apart.
  json dress = Placed("Dress", At(0, 0, -0.02f),
                      json::array({BoxCollider(0.34f, 0.4f), DressSlot(1, {{"_eventCollider", root + "/Dress"}, {"_placeCollider", root + "/Dress/Beside"}})}),
                      json::array({beside}));
  return Placed(ContentGiftPost::kFigureName, At(kFigureX, ContentGiftPost::kShelfY + kStandHalf, 0.65f),
                json::array({Object("DollFigure", ScenePath(scene, ContentGiftPost::kFigureName), Fixed()),
                             Component("CustomActionAfterPlaceBarbieDressNpc", DressFields(root + "/Body/Suit/", root, ContentGiftPost::kFigureSuit))}),
                json::array({body, dress}));
}

// A burst of round dots for the post box's particles.
std::string Burst(const char* name, Color32 colour, int count) {
  // Order 60 puts the dots over the box, whose highest order is 7, and over the suits, which end
  // at 19.
  TemplateNodes::Dots dots;
  dots.colour = colour;
  dots.count = count;
  dots.speed = 0.7f;
  dots.order = 60;
  return Dump(Placed(name, At(0, 0), TemplateNodes::ParticleDots(dots)));
}

}  // namespace

std::string ContentGiftPost::DressPrefab(int d) { return Prefab(Numbered("Dress/Obj_P153_BarbieDress%03d", d)); }

// With the figure in suit 2, dresses 1 and 2 in suits 1 and 3 make three different suits on the
// shelf at the start. Any d other than 1 gives suit 3.
int ContentGiftPost::DressSuit(int d) { return d == 1 ? 1 : 3; }

std::vector<json> ContentGiftPost::SceneToys(const std::string& scenePath) {
  return {PostBoxNode(scenePath), ShelfNode(scenePath), FormNode(scenePath), FigureNode(scenePath)};
}

// The fixed toys are listed at the positions their nodes have in SceneToys, so a toy moved there
// must be moved here. The dresses have no node in the scene: they exist only as records that name
// a template and the slot to start in.
std::vector<json> ContentGiftPost::DesignerObjects(const std::string& scenePath, const std::string&) {
  auto fixedAt = [&](const char* name, const char* variety, float x, float y) {
    return json{{"Path", ScenePath(scenePath, name)}, {"Number", -1}, {"Variety", variety}, {"LocalPosition", {{"X", x}, {"Y", y}}}};
  };
  // The slot's owner is named by an id made of path and suffix: for the form it is the scene's
  // path, then "/Obj_P153_DressForm_P153_-1". `slot` must be the name of the node that carries the
  // slot, and `x` counts from that slot.
  auto placedIn = [&](int d, const char* holder, const char* slot, float x) {
    return json{{"Path", DressPrefab(d)}, {"Number", -1}, {"Variety", kDressVariety}, {"CreatedType", "Preset"},
                {"LocalPosition", {{"X", x}, {"Y", 0}}},
                {"BelongSlot", {{"ObjId", ScenePath(scenePath, holder) + kSceneIdSuffix}, {"SlotId", slot},
                                {"BehaviourType", "Sandbox.SandboxBehaviourPlace"}}}};
  };
  // Dress 2 lies 0.55 to the right of the shelf's middle, at -1.78 in the world. Half its width,
  // 0.2, takes it to -1.58, still short of the board's end at -1.50.
  return {fixedAt(kPostBoxName, "PostBox", kPostBoxX, kPostBoxY), fixedAt(kShelfName, "Shelf", -2.33f, kShelfY),
          fixedAt(kFormName, "DressForm", -2.85f, kShelfY + kStandHalf), fixedAt(kFigureName, "DollFigure", kFigureX, kShelfY + kStandHalf),
          placedIn(1, kFormName, "Container", 0), placedIn(2, kShelfName, "Body", 0.55f)};
}

std::vector<std::pair<std::string, std::string>> ContentGiftPost::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const Drawn& d : Pictures()) {
    files.push_back({d.path, ContentPictures::Draw(PictureOf(d))});
    // The sprite list goes beside its picture under the same name with ".meta" added, and is left
    // out when there is none.
    if (std::string sprites = ContentPictures::SpriteList(PictureOf(d)); !sprites.empty()) files.push_back({d.path + ".meta", sprites});
  }
  for (int suit = 1; suit <= kSuits; ++suit)
    for (int part = 1; part <= kParts; ++part) files.push_back({std::string(kSheets) + PartName(suit, part) + ".dyn", PartSheet(suit, part)});
  // The pages go in from the same list the skeleton is built from, so the regions in the skeleton
  // and the pictures in the folder keep to the same names and sizes.
  SkeletonPages::AddPages(files, kSpineFolder, BoxPages());
  files.push_back({kPostBoxSkeleton, BoxSkeleton()});
  SkeletonPages::AddPages(files, kSpineFolder, PigeonPages());
  files.push_back({kPigeonSkeleton, PigeonSkeleton()});
  // The name given to Burst repeats the file name in kTapParticle, and likewise for the next one;
  // change them together.
  files.push_back({kTapParticle, Burst("P153_Postbox1", kWhite, 14)});
  files.push_back({kPostParticle, Burst("P153_Postbox2", kGold, 20)});
  for (int d = 1; d <= kDresses; ++d) files.push_back({DressPrefab(d), DressTemplate(d)});
  return files;
}
