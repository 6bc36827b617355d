/*
 * Paints the salon's pictures and builds the nodes and saved records for two hair machines with
 * their chairs, a trolley and a hair cart. Files returns what stands alone as paths with their
 * contents: images, sprite sheets, the card skeleton, the machine's animator and two particle
 * prefabs. The toys are not among them: SceneToys hands them back as nodes for the scene at the
 * given path, and DesignerObjects returns records for the same toys at the same places. The two
 * share names and positions, so they have to change together. Within the nodes, parts refer to one
 * another by name paths that start at AnchorWorld and hold only while the node names stay as they
 * are.
 */
#include "tools/content_hair_machines.h"

#include <cstdio>
#include <string_view>

#include "tools/content_pictures.h"
#include "tools/content_salon.h"
#include "tools/template_nodes.h"

namespace {

using engine::Color32;
using nlohmann::json;
using TemplateNodes::At;
using TemplateNodes::BoxCollider;
using TemplateNodes::Placed;
using TemplateNodes::SlotOf;
using TemplateNodes::SpriteOf;

// Pixels for each drawing unit. A hundred drawing units make one world unit, so the hood's 160 by
// 120 matches the 1.6 by 1.2 collider in MachineObject. The sheets are painted at 1.0 instead.
constexpr float kScale = 3.0f;
// The machines hang above the seated doll's head and come down over it.
constexpr float kMachineY = 3.0f;

constexpr Color32 kClear(0, 0, 0, 0);
constexpr Color32 kHood(196, 170, 236, 255);
constexpr Color32 kHoodDark(160, 130, 210, 255);
constexpr Color32 kHoodShine(226, 212, 250, 255);
constexpr Color32 kMetal(178, 190, 204, 255);
constexpr Color32 kMetalDark(118, 132, 148, 255);
constexpr Color32 kWhite(252, 252, 250, 255);
constexpr Color32 kArrow(250, 160, 190, 255);
constexpr Color32 kGo(110, 200, 130, 255);
constexpr Color32 kCushion(240, 120, 160, 255);
constexpr Color32 kCushionDark(206, 92, 132, 255);
constexpr Color32 kSkin(250, 214, 188, 255);
constexpr Color32 kCartBody(120, 196, 210, 255);
constexpr Color32 kCartDark(84, 156, 172, 255);
constexpr Color32 kCurtain(250, 200, 90, 255);
constexpr Color32 kCurtainDark(226, 168, 60, 255);
constexpr Color32 kWheel(70, 70, 80, 255);
constexpr Color32 kTrolley(250, 170, 120, 255);
constexpr Color32 kBottles[] = {Color32(110, 170, 240, 255), Color32(240, 130, 190, 255), Color32(140, 210, 120, 255)};
// The six cards: a colour each, with a lighter ring.
constexpr Color32 kCards[] = {Color32(250, 200, 80, 255),  Color32(120, 200, 240, 255), Color32(240, 140, 180, 255),
                              Color32(150, 220, 150, 255), Color32(200, 160, 240, 255), Color32(250, 160, 110, 255)};

// ---- pictures -----------------------------------------------------------------------------------

// The hood of the machine, open at the bottom, where the doll's head goes.
void Hood(PictureCanvas& c) {
  c.Fill(kClear);
  // The ellipse is widest at 66, with its edges at 2 and 158. The rectangle takes over there with
  // the same edges, so the dome runs into straight walls, and the darker rim is painted over their
  // lower end.
  c.Ellipse(80, 66, 78, 54, kHood);
  c.Rect(2, 66, 158, 104, kHood);
  c.RoundedRect(0, 96, 160, 118, 10, kHoodDark);
  c.Ellipse(46, 34, 18, 10, kHoodShine);
  // The face of the machine where the preview shows.
  c.RoundedRect(40, 22, 120, 92, 14, kWhite);
}
void Arm(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(6, 0, 14, 140, kMetal);
  c.Rect(12, 0, 14, 140, kMetalDark);
}
// The right arrow mirrors the left one about 15, the middle of the 30-unit picture: 8 becomes 22
// and 19 becomes 11. The two wrappers below exist because Drawn stores a function that takes the
// canvas and nothing else.
void ArrowIn(PictureCanvas& c, bool left) {
  c.Fill(kClear);
  c.Ellipse(15, 15, 14, 14, kArrow);
  if (left)
    c.Triangle(8, 15, 19, 8, 19, 22, kWhite);
  else
    c.Triangle(22, 15, 11, 8, 11, 22, kWhite);
}
void ArrowLeft(PictureCanvas& c) { ArrowIn(c, true); }
void ArrowRight(PictureCanvas& c) { ArrowIn(c, false); }
void GoButton(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(17, 17, 16, 16, kGo);
  c.Ellipse(17, 17, 7, 7, kWhite);
}
// The salon chair: a round cushion on a stem and a foot.
void Chair(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(14, 0, 96, 50, 16, kCushionDark);
  c.RoundedRect(4, 40, 106, 62, 10, kCushion);
  c.Rect(48, 62, 62, 96, kMetal);
  c.RoundedRect(20, 94, 90, 104, 5, kMetalDark);
}
// The hair cart: a trolley with two shelves of bottles and wheels.
void CartBody(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(6, 0, 114, 112, 8, kCartBody);
  c.Rect(12, 50, 108, 56, kCartDark);
  c.Rect(12, 96, 108, 102, kCartDark);
  // Six bottles, 10 wide and 15 apart, run from 18 to 103 and stand on the lower board, whose top
  // is at 96. The remainder by three repeats the three bottle colours.
  for (int i = 0; i < 6; ++i) c.RoundedRect(18.0f + i * 15, 70, 28.0f + i * 15, 96, 3, kBottles[i % 3]);
  for (float x : {24.0f, 96.0f}) {
    c.Ellipse(x, 118, 10, 10, kWheel);
    c.Ellipse(x, 118, 4, 4, kMetal);
  }
}
// Five folds of 22 fill the width of 110 exactly. The open curtain has the same size and rail and
// keeps just the outer folds, at 0 and 88, so swapping the two pictures leaves the rail where it
// was.
void CurtainClosed(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(0, 0, 110, 6, kMetalDark);
  for (int i = 0; i < 5; ++i) c.RoundedRect(i * 22.0f, 4, i * 22.0f + 22, 56, 6, i % 2 ? kCurtainDark : kCurtain);
}
void CurtainOpen(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(0, 0, 110, 6, kMetalDark);
  for (float x : {0.0f, 88.0f}) c.RoundedRect(x, 4, x + 22, 56, 6, kCurtain);
}
// The trolley of the salon: a tray of bottles; its wheels turn on their own.
void Trolley(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(2, 20, 88, 52, 6, kTrolley);
  for (int i = 0; i < 4; ++i) c.RoundedRect(10.0f + i * 20, 0, 22.0f + i * 20, 24, 3, kBottles[i % 3]);
}
void TrolleyWheel(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(12, 12, 11, 11, kWheel);
  // The crossed bars make the turning visible; a plain disc would look the same at any angle.
  c.Rect(11, 2, 13, 22, kMetal);
  c.Rect(2, 11, 22, 13, kMetal);
}
// The preview's head model: a plain face with closed eyes.
void HeadModel(PictureCanvas& c) {
  c.Fill(kClear);
  c.Ellipse(75, 80, 56, 64, kSkin);
  for (float x : {55.0f, 95.0f}) c.Rect(x - 8, 82, x + 8, 85, kMetalDark);
  c.Ellipse(75, 110, 10, 4, kCushion);
}
// The card's number is a template argument because Sheet holds a bare function pointer, which
// cannot carry a captured index. N counts from 0 and must stay below the number of colours in
// kCards.
template <int N>
void Card(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 160, 160, 24, kCards[N]);
  // The alpha of 90 lets the card's colour through, so the middle is lightened and a border of 14
  // units keeps the full colour.
  c.RoundedRect(14, 14, 146, 146, 18, Color32(255, 255, 255, 90));
}

std::string Tex(const char* name) { return std::string(ContentSalon::kTextures) + "Object/" + name + ".png"; }

// The scale comes last and has a default, so the entries in Pictures leave it out and get kScale.
struct Drawn {
  std::string path;
  int width, height;
  void (*draw)(PictureCanvas&);
  float scale = kScale;
};

// Picture sheets (".dyn") of one sprite named as the file, in pixels.
struct Sheet {
  std::string path;  // without ".dyn"
  int width, height;
  void (*draw)(PictureCanvas&);
};

constexpr const char* kFaceSheet = "Contents/P003BedRoom/Textures/Build/Bu_P003_HairModel";

const std::vector<Sheet>& Sheets() {
  static const std::vector<Sheet> all = [] {
    std::vector<Sheet> out = {{kFaceSheet, 150, 150, HeadModel}};
    void (*cards[])(PictureCanvas&) = {Card<0>, Card<1>, Card<2>, Card<3>, Card<4>, Card<5>};
    // The same six drawings are written under two sets of names, hp01 to hp06 and Obj_P102_Hair001
    // to Obj_P102_Hair006. The names count from 1 while the array counts from 0, hence i + 1. With
    // the head model this makes 13 sheets.
    for (int i = 0; i < 6; ++i) {
      // The finished paths are 36 and 48 characters long. Check these sizes when a folder name
      // grows, since snprintf cuts off what does not fit.
      char salon[64], village[80];
      std::snprintf(salon, sizeof salon, "Spines/Hairdressing/images/P154/hp%02d", i + 1);
      std::snprintf(village, sizeof village, "Spines/Hairdressing/images/P102/Obj_P102_Hair%03d", i + 1);
      out.push_back({salon, 160, 160, cards[i]});
      out.push_back({village, 160, 160, cards[i]});
    }
    return out;
  }();
  return all;
}

const std::vector<Drawn>& Pictures() {
  static const std::vector<Drawn> all = {
      {Tex("Obj_P154_HairMachine"), 160, 120, Hood},    {Tex("Obj_P154_HairMachineArm"), 20, 140, Arm},
      {Tex("Obj_P154_HairArrowLeft"), 30, 30, ArrowLeft}, {Tex("Obj_P154_HairArrowRight"), 30, 30, ArrowRight},
      {Tex("Obj_P154_HairGo"), 34, 34, GoButton},       {Tex("Obj_P154_HairChair"), 110, 106, Chair},
      {Tex("Obj_P154_HairCart"), 120, 130, CartBody},   {Tex("Obj_P154_HairCartClose"), 110, 58, CurtainClosed},
      {Tex("Obj_P154_HairCartOpen"), 110, 58, CurtainOpen}, {Tex("Obj_P154_Trolley"), 90, 54, Trolley},
      {Tex("Obj_P154_TrolleyWheel"), 24, 24, TrolleyWheel},
  };
  return all;
}

// A sprite renderer the machine fills with its preview.
json EmptySprite(int order) { return {{"type", "SpriteRenderer"}, {"fields", {{"sortingOrder", order}}}}; }

std::string Dump(const json& j) { return j.dump(1) + "\n"; }

// Describes the sheet as one sprite that covers all of it. The sizes are true pixels because Files
// paints sheets at scale 1; another scale would make the rectangle disagree with the image.
json DynDocument(const Sheet& s) {
  // Takes the last part of the path, so one ending in P154/hp03 gives hp03. A path without a slash
  // is used whole, because rfind then returns npos and adding 1 wraps round to 0.
  const std::string name = s.path.substr(s.path.rfind('/') + 1);
  return {{"width", s.width},
          {"height", s.height},
          {"originWidth", s.width},
          {"originHeight", s.height},
          {"spriteInfos", json::array({{{"name", name}, {"rect", {{"x", 0}, {"y", 0}, {"width", s.width}, {"height", s.height}}}}})},
          {"texture", s.path + ".png"}};
}

// The card's skeleton: one slot "hp00" showing a card, 0.8 units square.
std::string CardSkeleton() {
  // This name ties the region to its page inside the atlas. The image itself is the first salon
  // card, so Sheets has to keep producing hp01.
  const std::string page = "P154HairCard.png";
  const json atlas = {{"pages", json::array({{{"name", page}, {"texture", "Spines/Hairdressing/images/P154/hp01.png"}, {"width", 160}, {"height", 160}}})},
                      {"regions", json::array({{{"name", "hp00"}, {"page", page}, {"x", 0}, {"y", 0}, {"width", 160}, {"height", 160}}})}};
  json skeleton;
  skeleton["bones"] = json::array({{{"name", "root"}}});
  skeleton["slots"] = json::array({{{"name", "hp00"}, {"bone", "root"}, {"attachment", "hp00"}}});
  // Attachments are keyed first by slot and then by attachment name. Both are hp00 here, and the
  // inner one is also the name of the atlas region.
  json attachments = json::object();
  attachments["hp00"]["hp00"] = {{"width", 160}, {"height", 160}};
  skeleton["skins"] = json::array({{{"name", "default"}, {"attachments", attachments}}});
  // 160 pixels times 1/200 gives the 0.8 units.
  return Dump({{"skeletonJson", skeleton}, {"atlases", json::array({atlas})}, {"scale", 1.0f / 200.0f}});
}

// The machine's steps: it rests, answers an arrow, comes down, works (the village's machine in
// "aniIdle", the salon's in "aniWorking") and goes back up. Each step's length is how long the
// machine waits in it before its next step.
std::string MachineAnimator() {
  const std::vector<std::pair<const char*, float>> steps = {{"aniRest", 1.0f}, {"aniLeft", 0.2f}, {"aniRight", 0.2f}, {"aniStart", 0.25f},
                                                            {"aniIdle", 1.2f}, {"aniWorking", 1.2f}, {"aniEnd", 0.25f}};
  // A state and its clip share one name. No transitions or parameters are written, so nothing in
  // this asset leads from one step to the next; whatever drives the animator has to choose the
  // state.
  json states = json::array(), clips = json::array();
  for (const auto& [name, seconds] : steps) {
    states.push_back({{"name", name}, {"clip", name}});
    // The name is a const char*, and comparing it directly with a literal would compare addresses,
    // so it is wrapped in a string_view first. Of all the steps, aniRest alone loops.
    clips.push_back({{"name", name}, {"length", seconds}, {"loop", std::string_view(name) == "aniRest"}});
  }
  return Dump({{"parameters", json::array()},
               {"layers", json::array({{{"name", "Base Layer"}, {"defaultState", "aniRest"}, {"states", states}}})},
               {"animationClips", clips}});
}

// Turns off the general dragging for a toy. The trolley carries this setting too; its sliding is
// described separately, by the RestrictedDrag component on its Rail.
json Fixed(const std::string& variety, const std::string& subvariety, const std::string& path) {
  return {{"type", "SandboxObject"},
          {"fields", {{"_variety", variety}, {"_subvariety", subvariety}, {"_path", path}, {"_isSortByLocalY", false},
                      {"_configs", {{"drag", {{"canDrag", false}}}}}}}};
}
// The nodes and the designer records both form their paths here, which keeps the two sides naming
// the same object.
std::string ScenePath(const std::string& scenePath, const std::string& name) { return scenePath + "/" + name; }
json Picture(const char* name, float x, float y, const char* picture, int order) {
  return Placed(name, At(x, y), json::array({SpriteOf(Tex(picture), order)}));
}

// A salon chair whose seat takes one doll.
json ChairObject(const std::string& scenePath, const char* name, float x) {
  // The picture is 1.06 high with its middle at 0.53, so its lower edge lies at the chair's root.
  // Seat spans 0.6 to 1.1 above the root and overlaps Body there; its z of -0.01 sets it apart.
  // The machine and the doll's record both refer to this node by the name Seat.
  return Placed(name, At(x, 0.35f, 0.55f), json::array({Fixed("HairChair", "", ScenePath(scenePath, name))}),
                json::array({Picture("Picture", 0, 0.53f, "Obj_P154_HairChair", 3),
                             Placed("Body", At(0, 0.53f), json::array({BoxCollider(1.0f, 1.0f), SlotOf({{"_isMain", true}})})),
                             Placed("Seat", At(0, 0.85f, -0.01f),
                                    json::array({BoxCollider(0.9f, 0.5f), SlotOf({{"_slotTag", 20}, {"_maxObjectCount", 1}})}))}));
}

// A machine over its chair: the hood and its arm move down over the seated doll and back.
json MachineObject(const std::string& scenePath, const char* name, const char* subvariety, const char* chair, float x) {
  // This path repeats the node name Obj_HairMachine used for the generator further down and is
  // stored in the machine's component. Rename the node and the string together.
  const std::string root = std::string("AnchorWorld/") + name + "/Obj_HairMachine";
  // The preview is a stack of 21 empty renderers: four behind the face at order 7, the face at 8
  // and sixteen in front of it at 9. Their z values step forward in the same order.
  json hair = json::array();
  for (const char* slot : {"faH", "faHM", "faHZ", "fasH"}) hair.push_back(Placed(slot, At(0, 0), json::array({EmptySprite(7)})));
  hair.push_back(Placed("Face", At(0, 0, -0.001f), json::array({EmptySprite(8)})));
  for (const char* slot : {"faD", "faDQL", "faDQR", "faDZ", "faL", "faMWL", "faMWR", "faR", "fasD", "fasDQL", "fasDQR", "fasDZ", "fasL",
                           "fasMWL", "fasMWR", "fasR"})
    hair.push_back(Placed(slot, At(0, 0, -0.002f), json::array({EmptySprite(9)})));
  // The size is the side of the square touch area. At 0.34 it equals the go button's picture and
  // is slightly larger than the arrows, which are drawn 0.30 wide.
  auto button = [](const char* buttonName, float bx, float by, const char* picture, float size) {
    return Placed(buttonName, At(bx, by, -0.003f), json::array({BoxCollider(size, size), SlotOf(), SpriteOf(Tex(picture), 10)}));
  };
  // The preview shows the dolls' own hair pictures, a third of their size.
  json preview = Placed("Hair", At(0, 0.1f, -0.002f), json::array(), hair);
  // The plain 0.3 is a double and is written as 0.3. A float 0.3f would be widened when stored and
  // come out as 0.30000001192092896.
  preview["transform"]["localScale"] = {{"x", 0.3}, {"y", 0.3}, {"z", 1}};
  // The controller's path is the one under which Files stores the result of MachineAnimator, so it
  // has to stay a shared constant.
  json parts = Placed("Parts", At(0, 0),
                      json::array({{{"type", "Animator"}, {"fields", {{"runtimeAnimatorController", ContentHairMachines::kMachineAnimatorPath}}}}}),
                      json::array({preview,
                                   button("Left", -0.62f, -0.05f, "Obj_P154_HairArrowLeft", 0.34f),
                                   button("Right", 0.62f, -0.05f, "Obj_P154_HairArrowRight", 0.34f),
                                   button("Execute", 0.0f, -0.32f, "Obj_P154_HairGo", 0.34f)}));
  json card = Placed("Card", At(0, 0.12f, -0.001f),
                     json::array({{{"type", "MeshFilter"}},
                                  {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", 6}}}},
                                  {{"type", "SkeletonAnimation"}, {"fields", {{"skeletonDataAsset", ContentHairMachines::kCardSkeletonPath}}}},
                                  {{"type", "SpineAttachmentSwitchEx"}}}));
  // Halves the 0.8-unit card to 0.4, which fits inside the hood's white face of 0.8 by 0.7.
  card["transform"]["localScale"] = {{"x", 0.5}, {"y", 0.5}, {"z", 1}};
  // humanContainer leads to the seat of the chair the caller names. The machine is tied to its
  // chair by this path, not by the x they share.
  json generator = Placed("Obj_HairMachine", At(0, 0),
                          json::array({BoxCollider(1.6f, 1.2f), SlotOf({{"_isMain", true}}), {{"type", "DeployersGenerator"}},
                                       {{"type", "HairMachineSerialization"},
                                        {"fields", {{"humanContainer", std::string("AnchorWorld/") + chair + "/Seat"}, {"generator", root}}}},
                                       {{"type", "HairMachineRequiredAssets"}}}),
                          json::array({card, parts, Placed("DragCol", At(0, -0.5f, -0.004f), json::array({BoxCollider(1.5f, 0.3f)}))}));
  // The drawing orders build the machine from the back: arm 4, hood 5, card 6, preview 7 to 9,
  // buttons 10. A new part needs an order that fits this sequence. The two markers give a travel
  // of 0.7, from 3.0 down to 2.3.
  return Placed(name, At(x, kMachineY, 0.5f), json::array({Fixed("HairMachine", subvariety, ScenePath(scenePath, name))}),
                json::array({generator, Picture("Hood", 0, 0, "Obj_P154_HairMachine", 5), Picture("Arm", 0, 1.2f, "Obj_P154_HairMachineArm", 4),
                             // The markers' heights are the machine's own rest and lowered heights in the room.
                             Placed("StartPos", At(0, kMachineY), json::array()), Placed("EndPos", At(0, kMachineY - 0.7f), json::array()),
                             Placed("particleTF", At(0, -0.45f, -0.01f), json::array())}));
}

// The hair cart: dragged along its rail by its body, its curtain opened and closed by a tap.
json CartObject(const std::string& scenePath, float x) {
  const char* name = ContentHairMachines::kCartName;
  // The curtain pictures sit 0.35 above Main's middle at 0.65, which is 1.0 above the root. The
  // separate Curtain collider is placed at that same height, so the touch area and the pictures
  // move together only if both numbers change.
  json main = Placed("Main", At(0, 0.65f),
                     json::array({BoxCollider(1.2f, 1.3f), SlotOf({{"_isMain", true}}), {{"type", "DeployersGenerator"}}, {{"type", "HairCartSerialization"}}}),
                     json::array({Picture("Close", 0, 0.35f, "Obj_P154_HairCartClose", 8), Picture("Open", 0, 0.35f, "Obj_P154_HairCartOpen", 8)}));
  // Index 1 is the Open picture, second in the list above. It starts hidden so that the cart shows
  // a closed curtain; reordering the children would hide the wrong picture.
  main["children"][1]["active"] = false;
  json under = Placed("under", At(0, 0.3f, -0.01f),
                      json::array({{{"type", "BoxCollider2D"}, {"fields", {{"size", {{"x", 1.0}, {"y", 0.3}}}}}},
                                   SlotOf({{"_slotTag", 65}, {"_slotType", 0}, {"_maxObjectCount", 3}})}));
  // The space inside, a slot for up to three objects, starts inactive to agree with the closed
  // curtain.
  under["active"] = false;
  // An offset of 0.75 with a height of 1.5 makes this collider reach from the cart's root up to
  // 1.5.
  json obstacle = {{"type", "BoxCollider2D"}, {"fields", {{"size", {{"x", 1.2}, {"y", 1.5}}}, {"offset", {{"x", 0}, {"y", 0.75}}}}}};
  // Curtain covers heights 0.75 to 1.25 and DragCollider covers 0.05 to 0.65. The gap between them
  // keeps a tap on the curtain apart from a drag of the cart.
  return Placed(name, At(x, 0.1f, 0.45f), json::array({Fixed("HairCart", "", ScenePath(scenePath, name)), obstacle}),
                json::array({Picture("Picture", 0, 0.65f, "Obj_P154_HairCart", 6), main,
                             Placed("Curtain", At(0, 1.0f, -0.02f), json::array({BoxCollider(1.1f, 0.5f)})),
                             Placed("Containers", At(0, 0), json::array(), json::array({under})),
                             Placed("DragCollider", At(0, 0.35f, -0.02f), json::array({BoxCollider(1.2f, 0.6f)}))}));
}

// The trolley: rolls a little way to each side on its two wheels.
json TrolleyObject(const std::string& scenePath, float x) {
  const char* name = ContentHairMachines::kTrolleyName;
  const std::string root = std::string("AnchorWorld/") + name;
  // The radius is half of the wheel picture's 0.24 and equals the height of the wheels' centres,
  // so the wheels rest on the level of the trolley's root. The paths repeat the node names WheelL
  // and WheelR given below.
  json wheels = json::array({{{"wheelTf", root + "/WheelL"}, {"radius", 0.12}}, {{"wheelTf", root + "/WheelR"}, {"radius", 0.12}}});
  // Counted from the trolley's place at x 1.55, the two limits let it roll between 0.55 and 2.15.
  json rail = Placed("Rail", At(0, 0),
                     json::array({SlotOf(),
                                  {{"type", "RestrictedDrag"},
                                   {"fields", {{"dragSoundEventName", "P003BedRoom_move_cart"}, {"dragSoundStopEventName", "P003BedRoom_move_cart_Stop"},
                                               {"minOffsetX", -1.0}, {"maxOffsetX", 0.6}, {"wheels", wheels},
                                               {"atLimittedPosSound", "P154Hair_Trolley_Limit"}}}},
                                  {{"type", "RestrictedDragSerialization"}}}));
  auto wheel = [](const char* wheelName, float wx) {
    return Placed(wheelName, At(wx, 0.12f, -0.01f), json::array({SpriteOf(Tex("Obj_P154_TrolleyWheel"), 8)}));
  };
  return Placed(name, At(x, 0.12f, 0.4f), json::array({Fixed("Trolley", "", ScenePath(scenePath, name))}),
                json::array({Picture("Picture", 0, 0.45f, "Obj_P154_Trolley", 7), wheel("WheelL", -0.3f), wheel("WheelR", 0.3f),
                             Placed("Main", At(0, 0.4f), json::array({BoxCollider(0.9f, 0.6f), SlotOf({{"_isMain", true}})})),
                             Placed("DragCollider", At(0, 0.4f, -0.02f), json::array({BoxCollider(0.9f, 0.6f)})), rail}));
}

// Order 60 is far above the toys' orders in this file, which end at 10, so the dots show in front
// of them.
json Particle(const char* name, Color32 colour, int count) {
  TemplateNodes::Dots dots;
  dots.colour = colour;
  dots.count = count;
  dots.speed = 1.2f;
  dots.order = 60;
  return Placed(name, At(0, 0), TemplateNodes::ParticleDots(dots));
}

constexpr float kMachineX = -1.5f;
constexpr float kSpMachineX = 0.4f;
constexpr float kTrolleyX = 1.55f;
constexpr float kCartX = 2.6f;

}  // namespace

std::vector<json> ContentHairMachines::SceneToys(const std::string& scenePath) {
  return {ChairObject(scenePath, kChairName, kMachineX), ChairObject(scenePath, kSpChairName, kSpMachineX),
          MachineObject(scenePath, kMachineName, "P154", kChairName, kMachineX),
          MachineObject(scenePath, kSpMachineName, "P154Sp", kSpChairName, kSpMachineX), TrolleyObject(scenePath, kTrolleyX),
          CartObject(scenePath, kCartX)};
}

std::vector<json> ContentHairMachines::DesignerObjects(const std::string& scenePath, const std::string&) {
  // The heights passed below are written out again in the functions that build the nodes: 0.35 for
  // the chairs, 0.12 for the trolley and 0.1 for the cart. Change each in both places. Only the
  // machines' height is a shared constant.
  auto placed = [&](const char* name, const char* variety, const char* subvariety, float x, float y) {
    return json{{"Path", ScenePath(scenePath, name)}, {"Number", -1}, {"Variety", variety}, {"Subvariety", subvariety},
                {"LocalPosition", {{"X", x}, {"Y", y}}}};
  };
  // The doll's record, last in the list, has no position of its own. It names the chair's id and
  // the slot Seat instead, so it depends on both names staying as ChairObject and SceneToys use
  // them.
  return {placed(kChairName, "HairChair", "", kMachineX, 0.35f),
          placed(kSpChairName, "HairChair", "", kSpMachineX, 0.35f),
          placed(kMachineName, "HairMachine", "P154", kMachineX, kMachineY),
          placed(kSpMachineName, "HairMachine", "P154Sp", kSpMachineX, kMachineY),
          placed(kTrolleyName, "Trolley", "", kTrolleyX, 0.12f),
          placed(kCartName, "HairCart", "", kCartX, 0.1f),
          // The demo's doll, seated under the ordinary machine.
          {{"Path", "Contents/P102Snow/Prefabs/Npc/Npc012.prefab"}, {"Number", -1}, {"Variety", "Adult"}, {"CreatedType", "Preset"},
           {"BelongSlot", {{"ObjId", ContentSalon::SceneId(kChairName)}, {"SlotId", "Seat"}, {"BehaviourType", "Sandbox.SandboxBehaviourSit"}}}}};
}

std::vector<std::pair<std::string, std::string>> ContentHairMachines::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const Drawn& d : Pictures()) {
    // The image and its sprite list are made from this one description, so they agree on size and
    // scale. The .meta entry is added only when the list is not empty.
    const ContentPictures::Picture p{d.path, d.width, d.height, d.draw, d.scale};
    files.push_back({d.path, ContentPictures::Draw(p)});
    if (std::string sprites = ContentPictures::SpriteList(p); !sprites.empty()) files.push_back({d.path + ".meta", sprites});
  }
  for (const Sheet& s : Sheets()) {
    // At scale 1.0 a drawing unit is one pixel, as the sizes in DynDocument require. The image
    // path must equal the texture path stored in that document.
    files.push_back({s.path + ".png", ContentPictures::Draw({s.path + ".png", s.width, s.height, s.draw, 1.0f})});
    files.push_back({s.path + ".dyn", DynDocument(s).dump(2) + "\n"});
  }
  files.push_back({kCardSkeletonPath, CardSkeleton()});
  files.push_back({kMachineAnimatorPath, MachineAnimator()});
  // Each particle prefab's root node has the same name as its file, without the extension.
  files.push_back({"Particles/Prefabs/p102/P102_UseHairdresser.prefab", Dump(Particle("P102_UseHairdresser", Color32(200, 230, 255, 255), 30))});
  files.push_back({"Particles/Prefabs/Common/Dress/NpcHair.prefab", Dump(Particle("NpcHair", Color32(255, 220, 120, 255), 24))});
  return files;
}
