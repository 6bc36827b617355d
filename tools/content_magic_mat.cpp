/*
 * Builds the pictures and JSON object templates of the magic mat, its wardrobe, mannequin, suit,
 * pen and effects in memory, then writes them below a content folder. Small draw functions paint
 * shapes on a canvas and are listed once in Pictures(). Small JSON helpers assemble node trees,
 * which the template functions turn into text. Files() joins both into path and bytes pairs, and
 * DrawAll() writes the pairs out. Templates and pictures meet only through path strings: both
 * sides get a picture's path from Texture(), so a name changed on one side has to change on the
 * other.
 */
#include "tools/content_magic_mat.h"

#include <nlohmann/json.hpp>

#include "tools/content_pictures.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using nlohmann::json;

constexpr std::string_view kTag = "ContentMagicMat";
// The trailing slash is needed, because Texture() appends the bare picture name directly.
constexpr const char* kTextures = "Contents/Common/Textures/MagicMat/";

// Alpha 0: most draw functions fill with it first, so the area around their shapes stays
// see-through.
constexpr Color32 kClear(0, 0, 0, 0);
constexpr Color32 kPurple(120, 80, 170, 255);
constexpr Color32 kLilac(190, 160, 230, 255);
constexpr Color32 kGold(250, 205, 70, 255);
constexpr Color32 kWhite(255, 255, 255, 255);
constexpr Color32 kWood(150, 100, 60, 255);

// The designs' cloth and trim colours, in the order of kDesigns.
constexpr Color32 kCloth[] = {Color32(236, 108, 146, 255), Color32(90, 170, 230, 255), Color32(120, 196, 110, 255)};
// Entry i of kCloth and kTrim belongs to kDesigns[i]. A further design needs an entry in both
// arrays and a higher loop bound in Pictures(), since MatTemplate() walks the whole of kDesigns
// and would otherwise name pictures that are not drawn.
constexpr Color32 kTrim[] = {Color32(255, 220, 235, 255), Color32(225, 245, 255, 255), Color32(235, 250, 220, 255)};

// Texture("Pin") gives "Contents/Common/Textures/MagicMat/Pin.png", which serves both as the file
// to write and as the sprite reference in a template.
std::string Texture(const std::string& name) { return std::string(kTextures) + name + ".png"; }

// A dress: a bodice with sleeves over a flared skirt, centred in a w x h box.
void Dress(PictureCanvas& c, float w, float h, Color32 cloth, Color32 trim) {
  // All measures are fractions of the box, so one routine serves the 28-unit design and the
  // 11-unit icon: the skirt's hem runs from 3.36 to 24.64 in the first and from 1.32 to 9.68 in
  // the second. Y grows downwards, so the skirt's tip is at 0.42 h and its hem at 0.92 h.
  const float cx = w / 2;
  c.Triangle(cx, h * 0.42f, w * 0.12f, h * 0.92f, w * 0.88f, h * 0.92f, cloth);
  c.RoundedRect(w * 0.32f, h * 0.12f, w * 0.68f, h * 0.52f, w * 0.06f, cloth);
  c.Bar(w * 0.33f, h * 0.16f, w * 0.16f, h * 0.42f, w * 0.1f, cloth);
  c.Bar(w * 0.67f, h * 0.16f, w * 0.84f, h * 0.42f, w * 0.1f, cloth);
  // The trim comes after the cloth so that it lies on top: this belt hides the joint where the
  // bodice ends at 0.52 h, and the next strip covers the skirt's lower edge.
  c.Rect(w * 0.3f, h * 0.5f, w * 0.7f, h * 0.56f, trim);
  c.Rect(w * 0.14f, h * 0.88f, w * 0.86f, h * 0.93f, trim);
  c.Ellipse(cx, h * 0.14f, w * 0.08f, h * 0.04f, trim);
}

// The mat's stand: a lilac panel with a purple border, gold stars in its corners.
void Stand(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 42, 62, 5, kPurple);
  c.RoundedRect(2, 2, 40, 60, 4, kLilac);
  // Two opposed triangles make one six-pointed star. At (6, 6) the first spans y 3 to 7.6 and the
  // second y 4.4 to 9. Only the first element spells out std::pair; the others take their type
  // from it.
  for (const auto& [x, y] : {std::pair{6.0f, 6.0f}, {36.0f, 6.0f}, {6.0f, 56.0f}, {36.0f, 56.0f}}) {
    c.Triangle(x, y - 3, x - 2.6f, y + 1.6f, x + 2.6f, y + 1.6f, kGold);
    c.Triangle(x, y + 3, x - 2.6f, y - 1.6f, x + 2.6f, y - 1.6f, kGold);
  }
}

// The board's frame behind the big design.
void Board(PictureCanvas& c) {
  c.Fill(kClear);
  c.RoundedRect(0, 0, 32, 32, 3, kGold);
  // The white panel is inset by 1.5 units on each side, and what remains visible of the gold is
  // the frame.
  c.RoundedRect(1.5f, 1.5f, 30.5f, 30.5f, 2.5f, kWhite);
}

// The left arrow is the right one mirrored about the centre x = 4: the tip moves from 6 to 2 and
// the base from 2.8 to 5.2.
void Arrow(PictureCanvas& c, bool right) {
  c.Fill(kClear);
  c.Ellipse(4, 4, 4, 4, kPurple);
  if (right)
    c.Triangle(6, 4, 2.8f, 1.8f, 2.8f, 6.2f, kWhite);
  else
    c.Triangle(2, 4, 5.2f, 1.8f, 5.2f, 6.2f, kWhite);
}

void Pin(PictureCanvas& c) {
  c.Fill(kClear);
  c.Bar(2, 2, 2, 7, 1, Color32(90, 90, 100, 255));
  // The head is drawn after the needle, so it covers the needle's upper end.
  c.Ellipse(2, 2, 2, 2, Color32(230, 70, 70, 255));
}

// The wardrobe: a wooden rail with two posts, under the table.
void Wardrobe(PictureCanvas& c) {
  c.Fill(kClear);
  c.Rect(0, 0, 110, 3, kWood);
  c.Rect(0, 0, 3, 64, kWood);
  c.Rect(107, 0, 110, 64, kWood);
  // The darker plank is drawn last and covers the feet of both posts, which reach down to 64 while
  // the plank starts at 62.
  c.RoundedRect(0, 62, 110, 66, 1.5f, Color32(120, 80, 50, 255));
}

// The mannequin: a round head on a neck, a torso form and a stand with its foot.
void Model(PictureCanvas& c) {
  c.Fill(kClear);
  const Color32 form(235, 225, 210, 255), stand(110, 110, 120, 255);
  // The pole goes first because it starts at 40, inside the torso that ends at 42; the torso then
  // hides its upper end. In the same way the neck overlaps both head and torso, leaving no gap.
  c.Bar(15, 40, 15, 58, 2, stand);
  c.Ellipse(15, 59, 8, 2, stand);
  c.RoundedRect(7, 12, 23, 42, 5, form);
  c.Rect(13, 8, 17, 13, form);
  c.Ellipse(15, 6, 5, 5, form);
}

void Pen(PictureCanvas& c) {
  c.Fill(kClear);
  c.Bar(6, 34, 30, 8, 5, kPurple);
  // The gold piece repeats the lower end of the purple shaft at the same thickness, which gives
  // the pen a coloured end cap.
  c.Bar(6, 34, 9, 31, 5, kGold);
  for (const auto& [x, y] : {std::pair{31.0f, 6.0f}}) {
    c.Triangle(x, y - 4, x - 3.4f, y + 2.2f, x + 3.4f, y + 2.2f, kGold);
    c.Triangle(x, y + 4, x - 3.4f, y - 2.2f, x + 3.4f, y - 2.2f, kGold);
  }
}

void Spot(PictureCanvas& c) {
  c.Fill(kClear);
  // The discs shrink while their alpha rises from 110 to 230 to 255, so the light fades towards
  // its rim.
  c.Ellipse(6, 6, 6, 6, Color32(255, 250, 200, 110));
  c.Ellipse(6, 6, 3.5f, 3.5f, Color32(255, 245, 170, 230));
  c.Ellipse(6, 6, 1.8f, 1.8f, kWhite);
}

// Every picture of the mat, drawn at 3 pixels a drawing unit (100 units a world unit).
const std::vector<ContentPictures::Picture>& Pictures() {
  // The list is built on the first call and shared by later ones. With 3 pixels a unit, the 42 x
  // 62 stand becomes 126 x 186 pixels and measures 0.42 x 0.62 world units, the size the templates
  // give its collider box.
  static const std::vector<ContentPictures::Picture> pictures = [] {
    std::vector<ContentPictures::Picture> p;
    p.push_back({Texture("Stand"), 42, 62, Stand, 3.0f});
    p.push_back({Texture("Board"), 32, 32, Board, 3.0f});
    p.push_back({Texture("ArrowL"), 8, 8, [](PictureCanvas& c) { Arrow(c, false); }, 3.0f});
    p.push_back({Texture("ArrowR"), 8, 8, [](PictureCanvas& c) { Arrow(c, true); }, 3.0f});
    p.push_back({Texture("Pin"), 4, 8, Pin, 3.0f});
    p.push_back({Texture("Wardrobe"), 110, 66, Wardrobe, 3.0f});
    // A full white picture of the wardrobe's own size, so the mask covers the whole list view and
    // cuts off only what lies outside it.
    p.push_back({Texture("WardrobeMask"), 110, 66, [](PictureCanvas& c) { c.Fill(kWhite); }, 3.0f});
    p.push_back({Texture("Model"), 30, 62, Model, 3.0f});
    p.push_back({Texture("MagicPen"), 36, 40, Pen, 3.0f});
    p.push_back({Texture("LightSpot"), 12, 12, Spot, 3.0f});
    // The lambdas capture i by value because they run later, when the picture is drawn and the
    // loop variable is gone.
    for (int i = 0; i < 3; ++i) {
      const std::string design = ContentMagicMat::kDesigns[i];
      p.push_back({Texture("Design_" + design), 28, 28,
                   [i](PictureCanvas& c) {
                     c.Fill(kClear);
                     Dress(c, 28, 28, kCloth[i], kTrim[i]);
                   },
                   3.0f});
      p.push_back({Texture("Icon_" + design), 11, 11,
                   [i](PictureCanvas& c) {
                     c.Fill(kClear);
                     // The icon brings its own white tile, while the large design stays
                     // transparent and shows the board behind it.
                     c.RoundedRect(0, 0, 11, 11, 1.5f, kWhite);
                     Dress(c, 11, 11, kCloth[i], kTrim[i]);
                   },
                   3.0f});
    }
    return p;
  }();
  return pictures;
}

// The floats widen to double in the JSON, so 0.1f is written as 0.10000000149011612.
json Vec(float x, float y, float z = 0) { return {{"x", x}, {"y", y}, {"z", z}}; }

json Box(float w, float h) { return {{"type", "BoxCollider2D"}, {"fields", {{"size", {{"x", w}, {"y", h}}}}}}; }

// A higher sortingOrder is drawn in front. The mat stacks its parts this way: stand 30, board 31,
// designs 32, icons and arrows 33, pins 34.
json Sprite(const std::string& picture, int order) {
  return {{"type", "SpriteRenderer"}, {"fields", {{"sprite", picture}, {"sortingOrder", order}}}};
}

json Slot(json fields = json::object()) { return {{"type", "SandboxSlot"}, {"fields", fields}}; }

// Writes neither an active flag nor a scale; nodes that need one are written by hand or changed
// afterwards. Callers spell out json::array, because nlohmann turns a braced list of pairs that
// begin with a string into an object.
json Node(const std::string& name, json at, json components, json children = json::array()) {
  return {{"name", name}, {"transform", {{"localPosition", at}}}, {"components", components}, {"children", children}};
}

// The path written here has to be the one Files() stores the template under, which is why both use
// the same constant. Without configs the "_configs" key is left out altogether, as for the
// mannequin.
json SandboxObject(const char* path, const char* variety, json configs = json::object()) {
  json fields = {{"_variety", variety}, {"_path", path}};
  if (!configs.empty()) fields["_configs"] = configs;
  return {{"type", "SandboxObject"}, {"fields", fields}};
}

// The default nlohmann object sorts its keys, so the order in which the helpers add fields does
// not change the bytes. dump() throws if a string is not valid UTF-8.
std::string Text(const json& j) { return j.dump(1) + "\n"; }

// The mat, 0.42 x 0.62 units: the board "Sprite" (a slot; its children the designs, one shown at a
// time by its switcher) on the contact slot "Body", the small icons below it, each a slot with its
// "pin", and the arrow buttons beside the board.
std::string MatTemplate() {
  json designs = json::array();
  for (const char* design : ContentMagicMat::kDesigns)
    designs.push_back(Node(design, Vec(0, 0, -0.01f), json::array({Sprite(Texture(std::string("Design_") + design), 32)})));
  // Here y grows upwards, unlike in the pictures. The board is centred at 0.1 and covers y -0.06
  // to 0.26, which leaves room below for the icons at -0.13 to -0.25.
  json board = Node("Sprite", Vec(0, 0.1f, -0.02f),
                    json::array({Box(0.32f, 0.32f), Slot(), Sprite(Texture("Board"), 31),
                                 {{"type", "SwitchActiveChild"}}}),
                    designs);
  json body = Node("Body", Vec(0, 0), json::array({Box(0.42f, 0.62f), Slot({{"_isMain", true}, {"_slotTag", 110}}),
                                                   Sprite(Texture("Stand"), 30)}),
                   json::array({board}));
  json icons = json::array();
  // The icons land at x -0.14, 0 and 0.14. With boxes 0.12 wide, neighbours are 0.02 apart and the
  // outer edges reach 0.20, just inside the mat's half width of 0.21, so the step suits three
  // designs and no more.
  float x = -0.14f;
  for (const char* design : ContentMagicMat::kDesigns) {
    // An offset of 0.06 is half the icon's box, so the pin's centre sits on the box's upper edge.
    json pin = Node("pin", Vec(0, 0.06f, -0.01f), json::array({Sprite(Texture("Pin"), 34)}));
    icons.push_back(Node(design, Vec(x, 0), json::array({Box(0.12f, 0.12f), Slot(), Sprite(Texture(std::string("Icon_") + design), 33)}),
                         json::array({pin})));
    x += 0.14f;
  }
  json small = Node("SmallIcon", Vec(0, -0.19f, -0.02f), json::array(), icons);
  auto button = [](const char* name, float at, const char* picture) {
    return Node(name, Vec(at, 0.1f, -0.02f), json::array({Box(0.1f, 0.1f), Sprite(Texture(picture), 33), {{"type", "Clickable"}}}));
  };
  // The strings are node paths from the mat's root, so renaming or moving a node means changing
  // them here too. BigIcon and m_switch both point at the board, which holds the designs as
  // children and carries SwitchActiveChild.
  json controller = {{"type", "WandMatController"},
                     {"fields",
                      {{"BigIcon", "Body/Sprite"},
                       {"SmallIcon", "SmallIcon"},
                       {"m_switch", "Body/Sprite"},
                       {"SwitchLast", "Last"},
                       {"SwitchNext", "Next"},
                       {"SwitchTime", 4.0f},
                       {"angle", 12.0f},
                       {"shaketime", 1.2f},
                       {"LightSpotOffset", Vec(0, 0.1f)}}}};
  const json mat = {{"name", "WandMat_P102"},
                    {"transform", {{"localPosition", Vec(0, 0)}}},
                    {"components", json::array({SandboxObject(ContentMagicMat::kMat, "WandMat", {{"drag", {{"canDrag", false}}}}),
                                                controller})},
                    {"children", json::array({body, small, button("Last", -0.19f, "ArrowL"),
                                              button("Next", 0.19f, "ArrowR"), Node("Sounds", Vec(0, 0), json::array())})}};
  return Text(mat);
}

// The wardrobe list under the table: its rail, the main slot, and the list slot "Container" whose
// "ScrollView" shows two mannequins side by side.
json WardrobeJson(const std::string& name, const std::string& path) {
  // The wardrobe picture's 110 x 66 drawing units in world units; the view, cells and slots below
  // are all derived from these two.
  const float w = 1.1f, h = 0.66f;
  // Both anchors are the same point, so the rectangle does not stretch with its parent and
  // sizeDelta is its actual size.
  auto rect = [](json anchor, json pivot, float sw, float sh) {
    return json{{"type", "RectTransform"},
                {"fields", {{"anchorMin", anchor}, {"anchorMax", anchor}, {"anchoredPosition", {{"x", 0}, {"y", 0}}},
                            {"sizeDelta", {{"x", sw}, {"y", sh}}}, {"pivot", pivot}}}};
  };
  const json mid = {{"x", 0.5}, {"y", 0.5}}, top = {{"x", 0}, {"y", 1}};
  // The cell is the inactive pattern that itemTemplate names further down. Its pivot is the upper
  // left corner, so ObjectNode at (w / 4, -h / 2), that is (0.275, -0.33), is the centre of a 0.55
  // x 0.66 cell.
  json cell = {{"name", "Cell"},
               {"active", false},
               {"components", json::array({rect(top, top, w / 2, h), {{"type", "SandboxScrollListItem"}}})},
               {"children", json::array({Node("ObjectNode", Vec(w / 4, -h / 2), json::array())})}};
  // itemSize has to match the cell's rectangle: at w / 2 each, two cells fill the 1.1 wide view
  // exactly. The content and itemTemplate paths start at the wardrobe's root and therefore include
  // "Container".
  json view = {{"name", "ScrollView"},
               {"components",
                json::array({rect(mid, mid, w, h),
                             {{"type", "ScrollRect"},
                              // The two mannequins fill the view: the wardrobe does not scroll under a finger.
                              {"fields", {{"content", "Container/ScrollView/Content"}, {"horizontal", false}, {"vertical", false},
                                          {"movementType", 2}, {"inertia", false}}}},
                             {{"type", "SandboxScrollListArgs"}, {"fields", {{"itemSize", {{"x", w / 2}, {"y", h}}}}}},
                             {{"type", "SandboxScrollListAdaptor"},
                              {"fields", {{"scrollDirection", 0}, {"paddingTop", 0}, {"paddingBottom", 0}, {"paddingLeft", 0},
                                          {"paddingRight", 0}, {"horizontalGap", 0}, {"verticalGap", 0},
                                          {"itemTemplate", "Container/ScrollView/Cell"}}}}})},
               {"children",
                json::array({{{"name", "Content"}, {"components", json::array({rect(top, top, w, h)})}},
                             Node("Mask", Vec(0, 0), json::array({{{"type", "SpriteMask"}, {"fields", {{"sprite", Texture("WardrobeMask")}}}}})),
                             cell})}};
  json container = Node("Container", Vec(0, 0),
                        // Only mannequins go into the wardrobe (the pen passes over it to the suits).
                        json::array({Box(w, h), Slot({{"_slotTag", 100}, {"_maxObjectCount", 99},
                                                      {"_configs", {{"list", {{"whiteList", {"Model"}}}}}}}),
                                     {{"type", "SandboxScrollListSerializable"}}}),
                        json::array({view}));
  // The main slot has the same box as the list slot but sits on a sibling node, and it carries no
  // white list.
  json body = Node("Body", Vec(0, 0), json::array({Box(w, h), Slot({{"_isMain", true}})}));
  // The rail is drawn at order 2, one below the mannequin's 3, so mannequins stand in front of it.
  const json wardrobe = {{"name", name},
                         {"transform", {{"localPosition", Vec(0, 0)}}},
                         {"components", json::array({Sprite(Texture("Wardrobe"), 2),
                                                     SandboxObject(path.c_str(), "Building",
                                                                   {{"drag", {{"canDrag", false}}}})})},
                         {"children", json::array({body, container})}};
  return wardrobe;
}

// The mannequin: its main slot, the wearable slot "Suit" on its torso and "Sounds".
std::string ModelTemplate() {
  json body = Node("Body", Vec(0, 0), json::array({Box(0.3f, 0.62f), Slot({{"_isMain", true}}), Sprite(Texture("Model"), 3)}));
  // Room for a second suit while the first is taken off: a full slot replaces what it held.
  // The mannequin is smaller than a doll: what it wears hangs at 0.45 of a doll's size.
  json suit = Node("Suit", Vec(0, 0.04f, -0.01f), json::array({Box(0.45f, 0.65f), Slot({{"_slotTag", 50}, {"_maxObjectCount", 2}})}));
  // Node() writes only a position, so the scale is added to the finished node. It shrinks the
  // slot's box as well, from 0.45 x 0.65 to about 0.20 x 0.29, close to the torso's 0.16 x 0.30.
  // The slot's height of 0.04 comes from the picture too: the torso's middle is at y 27, 4 units
  // above the centre at 31.
  suit["transform"]["localScale"] = {{"x", 0.45}, {"y", 0.45}, {"z", 1}};
  const json model = {{"name", "Model"},
                      {"transform", {{"localPosition", Vec(0, 0)}}},
                      {"components", json::array({SandboxObject(ContentMagicMat::kModel, "Model")})},
                      {"children", json::array({body, suit, Node("Sounds", Vec(0, 0), json::array())})}};
  return Text(model);
}

// The painted suit: the suit template's drag and fold forms, its deployers set to a painted suit,
// and its saving.
std::string SuitTemplate() {
  // These parts get a sorting order but no sprite, so the template itself holds no picture for
  // them. The orders put Sprite in front of SpriteS, and both in front of the arms.
  auto part = [](const char* name, float y, int order) {
    return Node(name, Vec(0, y), json::array({{{"type", "SpriteRenderer"}, {"fields", {{"sortingOrder", order}}}}}));
  };
  // Written by hand for the sake of the scale. At 0.25 the offsets of the parts shrink too: 0.3
  // becomes 0.075 and -0.55 becomes -0.1375 in the space of Main.
  json drag = {{"name", "drag"},
               {"transform", {{"localPosition", Vec(0, 0)}, {"localScale", {{"x", 0.25}, {"y", 0.25}, {"z", 1}}}}},
               {"children", json::array({part("Sprite", 0.3f, 13), part("SpriteS", -0.55f, 12), part("ArmL", 0, 11),
                                         part("ArmR", 0, 11)})}};
  // The icon's name is fixed here, while Pictures() forms icon names from kDesigns, so the two
  // have to agree. The template names this one icon whichever design is painted.
  json fold = Node("fold", Vec(0, 0), json::array(),
                   json::array({Node("FoldPicture", Vec(0, 0), json::array({Sprite(Texture("Icon_002"), 10)}))}));
  json main = Node("Main", Vec(0, 0),
                   json::array({Box(0.5f, 0.7f),
                                // The magic pen touches a painted suit to repaint it.
                                Slot({{"_isMain", true}, {"_slotTag", 110}}), {{"type", "DeployersGenerator"}, {"fields", {{"diyDress", true}, {"Wait4Init", true}}}}}),
                   json::array({drag, fold}));
  const json suit = {{"name", "Suit"},
                     {"transform", {{"localPosition", Vec(0, 0)}}},
                     {"components", json::array({SandboxObject(ContentMagicMat::kSuit, "Suit", {{"drag", {{"isGiver", true}}}}),
                                                 {{"type", "CustomActionOfSuitDiy"}}})},
                     {"children", json::array({main})}};
  return Text(suit);
}

// The magic pen: a draggable giver that touches contact slots, with its spell particle.
std::string PenTemplate() {
  // The particles start neither by themselves nor with the pen: the node is inactive and
  // playOnAwake is off. At 40 a second and a life of at most 0.7 seconds about 28 are alive at
  // once, so the cap of 30 does not cut the stream.
  json spell = {{"name", "Spell"},
                {"active", false},
                {"components",
                 json::array({{{"type", "ParticleSystem"},
                               {"fields",
                                {{"main", {{"duration", 0.5}, {"loop", true}, {"startLifetime", {{"mode", 3}, {"constantMin", 0.5}, {"constantMax", 0.7}}},
                                           {"startSpeed", {{"mode", 3}, {"constantMin", 0.1}, {"constantMax", 0.3}}},
                                           {"startSize", {{"mode", 3}, {"constantMin", 0.03}, {"constantMax", 0.06}}},
                                           {"startColor", {{"r", 1.0}, {"g", 0.85}, {"b", 1.0}, {"a", 1}}},
                                           {"maxParticles", 30}, {"simulationSpace", 1}, {"playOnAwake", false}}},
                                 {"emission", {{"enabled", true}, {"rateOverTime", 40}}},
                                 {"shape", {{"enabled", true}, {"shapeType", 1}, {"radius", 0.15}}}}}},
                              {{"type", "ParticleSystemRenderer"}, {"fields", {{"sortingOrder", 40}}}}})}};
  json body = Node("Body", Vec(0, 0), json::array({Box(0.3f, 0.3f), Slot({{"_isMain", true}}), Sprite(Texture("MagicPen"), 5)}));
  // collisionParticleRoot finds the spell by its node name, so "Spell" has to stay the same in
  // both places.
  const json pen = {{"name", "MagicPen"},
                    {"transform", {{"localPosition", Vec(0, 0)}}},
                    {"components",
                     json::array({SandboxObject(ContentMagicMat::kPen, "Toy",
                                                {{"drag", {{"isGiver", true}}}, {"contact", {{"isContact", true}}}}),
                                  {{"type", "CustomActionAfterDragMagicPen"}, {"fields", {{"collisionParticleRoot", "Spell"}}}}})},
                    {"children", json::array({body, spell, Node("Sounds", Vec(0, 0), json::array())})}};
  return Text(pen);
}

// A burst of sparkles in the colours given, for the spell and the change of style.
json BurstJson(const char* name, Color32 colour, float radius, int count) {
  // The rate is tied to the cap: over 0.6 seconds, count * 1.6 a second emits 0.96 of count, so 40
  // gives 64 a second and about 38 sparkles. The shortest life equals the duration, so the early
  // ones are still there when emission ends. Dividing by 255.0 keeps the fraction, 250 becoming
  // about 0.98, where whole-number division would give 0. The alpha of the colour passed in is not
  // used.
  const json system = {
      {"type", "ParticleSystem"},
      {"fields",
       {{"main", {{"duration", 0.6}, {"loop", false}, {"startLifetime", {{"mode", 3}, {"constantMin", 0.6}, {"constantMax", 1.2}}},
                  {"startSpeed", {{"mode", 3}, {"constantMin", 0.2}, {"constantMax", 0.6}}},
                  {"startSize", {{"mode", 3}, {"constantMin", 0.03}, {"constantMax", 0.08}}},
                  {"startColor", {{"r", colour.r / 255.0}, {"g", colour.g / 255.0}, {"b", colour.b / 255.0}, {"a", 1}}},
                  {"gravityModifier", -0.05}, {"maxParticles", count}, {"simulationSpace", 1}, {"playOnAwake", true}}},
        {"emission", {{"enabled", true}, {"rateOverTime", count * 1.6}}},
        {"shape", {{"enabled", true}, {"shapeType", 1}, {"radius", radius}}},
        {"colorOverLifetime", {{"enabled", true}, {"startColor", {{"r", 1}, {"g", 1}, {"b", 1}, {"a", 1}}},
                               {"endColor", {{"r", 1}, {"g", 1}, {"b", 1}, {"a", 0}}}}}}}};
  const json prefab = {{"name", name},
                       {"transform", {{"localPosition", Vec(0, 0)}}},
                       {"components", json::array({system, {{"type", "ParticleSystemRenderer"}, {"fields", {{"sortingOrder", 40}}}}})}};
  return prefab;
}

// Order 60 puts the light in front of the mat's parts and of the particles at 40.
std::string LightSpotTemplate() {
  return Text({{"name", "LightSpot"},
               {"transform", {{"localPosition", Vec(0, 0)}}},
               {"components", json::array({Sprite(Texture("LightSpot"), 60)})}});
}

}  // namespace

// The path goes into the template's "_path" field, so a caller has to pass the same path it stores
// the text under.
std::string ContentMagicMat::WardrobeTemplate(const std::string& name, const std::string& path) {
  return Text(WardrobeJson(name, path));
}

std::string ContentMagicMat::Burst(const char* name, engine::Color32 colour, float radius, int count) {
  return Text(BurstJson(name, colour, radius, count));
}

// Each picture yields two entries, the image and its sprite list at the same path plus ".meta";
// the templates follow. Everything is drawn and built anew on each call, apart from the picture
// list itself.
std::vector<std::pair<std::string, std::string>> ContentMagicMat::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const ContentPictures::Picture& p : Pictures()) {
    files.emplace_back(p.contentPath, ContentPictures::Draw(p));
    files.emplace_back(p.contentPath + ".meta", ContentPictures::SpriteList(p));
  }
  files.emplace_back(kMat, MatTemplate());
  files.emplace_back(kWardrobe, WardrobeTemplate("SandboxScrollList_P102_002", kWardrobe));
  files.emplace_back(kModel, ModelTemplate());
  files.emplace_back(kSuit, SuitTemplate());
  files.emplace_back(kPen, PenTemplate());
  files.emplace_back(kCastMagic, Burst("CastMagic", Color32(250, 205, 70, 255), 0.18f, 40));
  files.emplace_back(kChangeStyle, Burst("ChangeStyle", Color32(255, 170, 220, 255), 0.25f, 48));
  files.emplace_back(kLightSpot, LightSpotTemplate());
  return files;
}

bool ContentMagicMat::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // Write() stands to the left of && so that it runs for each file even after a failure. With ok
  // first, the first failed write would skip all the rest. The result is true only if no write
  // failed.
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
