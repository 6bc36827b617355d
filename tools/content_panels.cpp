/*
 * Paints the pictures of two popups, the settings panel and the parental gate, and builds the JSON
 * templates that show them. Each picture is a function that lays shapes on a canvas from back to
 * front; a table pairs it with its path, size and scale. The template functions name pictures by
 * the same paths, so table and nodes must agree on file names and sizes. Files() gathers the
 * painted bytes, sprite lists and templates in memory, and DrawAll() writes that list out. The
 * table also holds the welcome page's settings button, which no template here uses.
 */
#include "tools/content_panels.h"

#include <cmath>

#include "engine/core/json_fields.h"
#include "tools/template_nodes.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using engine::Json;

constexpr const char* kTag = "ContentPanels";
constexpr const char* kFolder = "Contents/Common/Textures/UI/Setting/";
// The interface is laid out on a 1280 x 720 canvas: a unit shows as 1.5 pixels on 1920 x 1080.
constexpr float kInterface = 1.5f;
// The welcome page is laid out at 100 pixels a unit on a 3.6-unit-high view: 3 pixels a unit.
constexpr float kWorld = 3.0f;

// The popups' palette, the welcome page's reset box's.
constexpr Color32 kWhite(255, 255, 255, 255);
constexpr Color32 kSnow(250, 252, 255, 255);
constexpr Color32 kIce(150, 200, 230, 255);
constexpr Color32 kIcePale(214, 234, 246, 255);
// At an alpha of 60 out of 255 this is mostly see-through, so a shadow is drawn first and a little
// lower than its shape; painted afterwards it would tint the shape instead.
constexpr Color32 kShadow(40, 60, 90, 60);
constexpr Color32 kBlue(80, 140, 220, 255);
constexpr Color32 kBlueDark(52, 104, 180, 255);
constexpr Color32 kRed(222, 82, 70, 255);
constexpr Color32 kYellow(250, 206, 80, 255);
constexpr Color32 kGreen(96, 186, 110, 255);
constexpr Color32 kOrange(245, 150, 60, 255);
constexpr Color32 kWood(176, 116, 70, 255);
constexpr Color32 kDark(60, 60, 70, 255);
constexpr Color32 kSkin(250, 214, 180, 255);

constexpr float kPi = 3.14159265f;

// The picture table and the templates both build their paths here, which keeps them in step when
// the folder changes.
std::string Path(const char* file) { return std::string(kFolder) + file; }

// ---- the pictures --------------------------------------------------------------------------------

void Shade(PictureCanvas& c) { c.Fill(Color32(30, 40, 60, 140)); }

// A white board with an icy rim: sliced, so its corners keep their size at any size.
void Board(PictureCanvas& c) {
  // Canvas y grows downward, and a rectangle is given by two opposite corners. The layers shrink
  // by 10 on each side, so white and ice remain as two rings 10 wide, and the shadow shows as a
  // strip 6 high below the white edge at 114.
  c.RoundedRect(0, 6, 120, 120, 40, kShadow);
  c.RoundedRect(0, 0, 120, 114, 40, kWhite);
  c.RoundedRect(10, 10, 110, 104, 32, kIce);
  c.RoundedRect(20, 20, 100, 94, 24, kSnow);
}

void ButtonTile(PictureCanvas& c) {
  c.RoundedRect(4, 8, 176, 150, 28, kShadow);
  c.RoundedRect(4, 2, 176, 144, 28, kWhite);
  // MusicIcon and ShowIcon paint with this face colour to make gaps look cut out, so a new colour
  // here has to be given to them as well.
  c.RoundedRect(10, 8, 170, 138, 22, kIcePale);
}

void CloseButton(PictureCanvas& c) {
  c.Ellipse(36, 39, 34, 34, kShadow);
  c.Ellipse(36, 36, 34, 34, kRed);
  c.Bar(23, 23, 49, 49, 9, kWhite);
  c.Bar(49, 23, 23, 49, 9, kWhite);
}

void HomeIcon(PictureCanvas& c) {
  c.Triangle(6, 36, 36, 8, 66, 36, kRed);
  c.Rect(14, 34, 58, 66, kWood);
  c.RoundedRect(30, 44, 42, 66, 4, kDark);
  c.Rect(47, 40, 55, 48, kYellow);
}

void Speaker(PictureCanvas& c) {
  c.Rect(10, 26, 26, 46, kBlue);
  c.Triangle(18, 36, 44, 10, 44, 62, kBlue);
}

void MusicIcon(PictureCanvas& c) {
  Speaker(c);
  // The sound waves.
  c.Ellipse(48, 36, 14, 20, kBlue);
  // Covers the blue ellipse up to x 56 while the blue reaches x 62, which leaves a crescent on the
  // right as the wave.
  c.Ellipse(46, 36, 10, 16, kIcePale);
  // Wipes the wave's left part, x 36 to 47, and with it the end of the speaker's cone, which
  // reaches x 44. The speaker therefore has to be drawn again afterwards.
  c.Rect(36, 10, 47, 62, kIcePale);
  Speaker(c);
}

void MusicOn(PictureCanvas& c) {
  c.Ellipse(20, 20, 18, 18, kGreen);
  c.Bar(11, 21, 18, 28, 5, kWhite);
  c.Bar(18, 28, 29, 13, 5, kWhite);
}

void MusicOff(PictureCanvas& c) {
  c.Ellipse(20, 20, 18, 18, kRed);
  c.Bar(13, 13, 27, 27, 5, kWhite);
  c.Bar(27, 13, 13, 27, 5, kWhite);
}

// A speech bubble with a heart: the social page.
void SocialIcon(PictureCanvas& c) {
  c.RoundedRect(6, 8, 66, 54, 16, kBlue);
  c.Triangle(18, 50, 16, 66, 34, 52, kBlue);
  c.Ellipse(28, 26, 8, 8, kWhite);
  c.Ellipse(44, 26, 8, 8, kWhite);
  c.Triangle(20, 29, 52, 29, 36, 45, kWhite);
}

// A play button on a dark tile: the short-video page.
void ShortVideoIcon(PictureCanvas& c) {
  c.RoundedRect(8, 8, 64, 64, 16, kDark);
  c.Triangle(28, 20, 28, 52, 52, 36, kWhite);
}

void ContactIcon(PictureCanvas& c) {
  c.RoundedRect(6, 16, 66, 58, 6, kOrange);
  c.Triangle(8, 19, 64, 19, 36, 42, kWhite);
  // The smaller orange triangle leaves a white V of the one below: the fold of an envelope.
  c.Triangle(10, 20, 62, 20, 36, 38, kOrange);
}

// Fills a five-pointed star from triangles: the tips lie on the outer radius, the notches between
// them on the inner one.
void Star(PictureCanvas& c, float cx, float cy, float outer, float inner, Color32 colour) {
  float px[5], py[5], qx[5], qy[5];
  for (int i = 0; i < 5; ++i) {
    // Starts at minus 90 degrees, which is straight up because y grows downward, so tip 0 is at
    // (cx, cy - outer). Notch i follows tip i by 36 degrees.
    const float a = -kPi / 2 + static_cast<float>(i) * 2 * kPi / 5;
    px[i] = cx + outer * std::cos(a);
    py[i] = cy + outer * std::sin(a);
    qx[i] = cx + inner * std::cos(a + kPi / 5);
    qy[i] = cy + inner * std::sin(a + kPi / 5);
  }
  for (int i = 0; i < 5; ++i) {
    // The notch before tip i; adding 4 rather than subtracting 1 keeps the index in range, so tip
    // 0 gets notch 4. One triangle then makes the arm and the next fills the wedge to the centre.
    const int before = (i + 4) % 5;
    c.Triangle(px[i], py[i], qx[before], qy[before], qx[i], qy[i], colour);
    c.Triangle(cx, cy, qx[before], qy[before], qx[i], qy[i], colour);
  }
}

// Centred at y 38 rather than 36 because a star reaches less far down than up: here it spans y 6
// to about 64 of 72.
void RateIcon(PictureCanvas& c) { Star(c, 36, 38, 32, 14, kYellow); }

// A grown-up and a child, hand in hand.
void ParentsIcon(PictureCanvas& c) {
  c.Ellipse(24, 16, 10, 10, kSkin);
  c.RoundedRect(12, 28, 36, 66, 10, kBlue);
  c.Ellipse(52, 32, 8, 8, kSkin);
  c.RoundedRect(42, 42, 62, 66, 9, kOrange);
  c.Bar(34, 46, 44, 50, 4, kSkin);
}

void TermsIcon(PictureCanvas& c) {
  c.RoundedRect(14, 6, 58, 66, 6, kWhite);
  // A thin blue tint over the white sheet sets it off from the pale tile.
  c.RoundedRect(14, 6, 58, 66, 6, Color32(120, 160, 200, 60));
  for (int i = 0; i < 4; ++i) c.Bar(22, 20.0f + i * 11, i == 3 ? 38.0f : 50.0f, 20.0f + i * 11, 4, kBlueDark);
}

void PrivacyIcon(PictureCanvas& c) {
  c.RoundedRect(8, 6, 64, 40, 10, kGreen);
  // Starts at y 34, above the rectangle's lower edge at 40, so that the rounded corners leave no
  // notch in the shield's outline.
  c.Triangle(8, 34, 64, 34, 36, 68, kGreen);
  c.Ellipse(36, 30, 11, 11, kWhite);
  c.Rect(32, 34, 40, 48, kWhite);
}

// A cup with a star: the award page.
void ShowIcon(PictureCanvas& c) {
  c.Ellipse(14, 24, 9, 11, kOrange);
  c.Ellipse(58, 24, 9, 11, kOrange);
  c.Ellipse(14, 24, 4, 6, kIcePale);
  c.Ellipse(58, 24, 4, 6, kIcePale);
  c.RoundedRect(16, 8, 56, 44, 16, kYellow);
  c.Rect(32, 42, 40, 56, kYellow);
  c.RoundedRect(20, 54, 52, 66, 4, kOrange);
  Star(c, 36, 26, 11, 5, kWhite);
}

// A door with an arrow going out.
void LogoutIcon(PictureCanvas& c) {
  c.RoundedRect(10, 8, 40, 66, 4, kWood);
  c.Ellipse(34, 38, 3, 3, kYellow);
  c.Bar(36, 37, 58, 37, 7, kRed);
  c.Triangle(54, 25, 54, 49, 68, 37, kRed);
}

// The gate: the slot a tapped digit shows in, and a key.
void GateSlot(PictureCanvas& c) {
  c.RoundedRect(0, 4, 90, 90, 20, kShadow);
  c.RoundedRect(0, 0, 90, 86, 20, kIce);
  c.RoundedRect(6, 6, 84, 80, 15, kWhite);
}

void GateKey(PictureCanvas& c) {
  c.RoundedRect(2, 8, 108, 90, 24, kShadow);
  // The dark layer ends at y 84 and the lighter face at 78; the 6 between them show as the key's
  // thickness.
  c.RoundedRect(2, 2, 108, 84, 24, kBlueDark);
  c.RoundedRect(2, 2, 108, 78, 24, kBlue);
}

// The welcome page's settings button: a white cog on a blue button, beside the reset button.
void SettingButtonPicture(PictureCanvas& c) {
  c.Ellipse(48, 51, 45, 45, kShadow);
  c.Ellipse(48, 47, 45, 45, kBlue);
  for (int i = 0; i < 8; ++i) {
    const float a = static_cast<float>(i) * kPi / 4;
    // Each tooth runs from radius 16 to 30. The hub drawn next has radius 22 and covers the inner
    // ends, so teeth and hub join without a gap.
    c.Bar(48 + 16 * std::cos(a), 47 + 16 * std::sin(a), 48 + 30 * std::cos(a), 47 + 30 * std::sin(a), 11, kWhite);
  }
  c.Ellipse(48, 47, 22, 22, kWhite);
  c.Ellipse(48, 47, 9, 9, kBlue);
}

// ---- the templates -------------------------------------------------------------------------------

using namespace TemplateNodes;

Json Mask() { return Node("mask", {Stretched(), ImageOf(Path("UI_SettingShade.png"))}); }

// Both popups use this node, so its name and size are the same in each.
Json CloseButtonNode() {
  return Node("closeBtn",
              {RectOf({-14, -14, 72, 72, 1, 1}), ImageOf(Path("UI_SettingClose.png")), {{"type", "Clickable"}}});
}

// A button of the settings panel: its tile, then its icon, its caption and (music) its state.
constexpr float kButtonWidth = 180;
// The tile picture is drawn at the same 180 x 150, and the panel's width and height are computed
// from these two; change them together.
constexpr float kButtonHeight = 150;

Json SettingButton(const std::string& name, const std::string& icon, bool withState = false) {
  Json children = {
      Node("icon", {RectOf({0, 22, 72, 72}), ImageOf(Path(icon.c_str()), false)}),
      Node("label", {RectOf({0, -44, 172, 40}), TextOf("", 22, kDark)}),
  };
  // Just the music button has this mark. It starts with the On picture; the Off picture has the
  // same 40 x 40 size, so either fits the node.
  if (withState)
    children.push_back(Node("state", {RectOf({48, 46, 40, 40}), ImageOf(Path("UI_SettingMusicOn.png"), false)}));
  return Node(name, {RectOf({0, 0, kButtonWidth, kButtonHeight}), ImageOf(Path("UI_SettingButton.png")),
                     {{"type", "Clickable"}}},
              std::move(children));
}

std::string Dump(const Json& root) { return root.dump(2) + "\n"; }

}  // namespace

// The table is built on the first call and kept, so the returned reference stays valid until the
// program ends.
const std::vector<ContentPictures::Picture>& ContentPanels::Pictures() {
  // The board's four 48s are its slicing borders: wider than the corner radius of 40, so the
  // curves stay outside the stretched middle, which is 120 - 96 = 24 wide.
  static const std::vector<ContentPictures::Picture> pictures = {
      {Path("UI_SettingShade.png"), 16, 16, Shade, 1.0f},
      {Path("UI_SettingBoard.png"), 120, 120, Board, kInterface, {48, 48, 48, 48}},
      {Path("UI_SettingButton.png"), 180, 150, ButtonTile, kInterface},
      {Path("UI_SettingClose.png"), 72, 72, CloseButton, kInterface},
      {Path("UI_SettingHome.png"), 72, 72, HomeIcon, kInterface},
      {Path("UI_SettingMusic.png"), 72, 72, MusicIcon, kInterface},
      {Path("UI_SettingMusicOn.png"), 40, 40, MusicOn, kInterface},
      {Path("UI_SettingMusicOff.png"), 40, 40, MusicOff, kInterface},
      {Path("UI_SettingSocial.png"), 72, 72, SocialIcon, kInterface},
      {Path("UI_SettingShortVideo.png"), 72, 72, ShortVideoIcon, kInterface},
      {Path("UI_SettingContact.png"), 72, 72, ContactIcon, kInterface},
      {Path("UI_SettingRate.png"), 72, 72, RateIcon, kInterface},
      {Path("UI_SettingParents.png"), 72, 72, ParentsIcon, kInterface},
      {Path("UI_SettingTerms.png"), 72, 72, TermsIcon, kInterface},
      {Path("UI_SettingPrivacy.png"), 72, 72, PrivacyIcon, kInterface},
      {Path("UI_SettingShow.png"), 72, 72, ShowIcon, kInterface},
      {Path("UI_SettingLogout.png"), 72, 72, LogoutIcon, kInterface},
      {Path("UI_GateSlot.png"), 90, 90, GateSlot, kInterface},
      {Path("UI_GateKey.png"), 110, 90, GateKey, kInterface},
      {"Contents/P100Welcome/Textures/Btn_P100_Setting.png", 96, 96, SettingButtonPicture, kWorld},
  };
  return pictures;
}

std::string ContentPanels::SettingPanelTemplate() {
  // Two rows of five buttons; the layout sizes the board's height to them.
  constexpr int kPerRow = 5;
  constexpr float kSpacingX = 10, kSpacingY = 14, kSide = 34, kTop = 44, kBottom = 36;
  // Five tiles, four gaps and two sides: 5 x 180 + 4 x 10 + 2 x 34 = 1008. The layout below takes
  // its spacing and padding from the same constants, so a row holds exactly five.
  const float width = kPerRow * kButtonWidth + (kPerRow - 1) * kSpacingX + 2 * kSide;
  Json buttons = {
      SettingButton("home", "UI_SettingHome.png"),
      SettingButton("music", "UI_SettingMusic.png", true),
      SettingButton("follow", "UI_SettingSocial.png"),
      SettingButton("contactus", "UI_SettingContact.png"),
      SettingButton("rateus", "UI_SettingRate.png"),
      SettingButton("forparents", "UI_SettingParents.png"),
      SettingButton("userterms", "UI_SettingTerms.png"),
      SettingButton("privacy", "UI_SettingPrivacy.png"),
      SettingButton("show", "UI_SettingShow.png"),
      SettingButton("logout", "UI_SettingLogout.png"),
      CloseButtonNode(),
  };
  // The ignored path is counted from the root and must follow any renaming of the two nodes.
  // Without it the close button would be laid out as an eleventh tile.
  Json layout = {{"type", "WrapLayout"},
                 {"fields",
                  {{"padding",
                    {{"left", static_cast<int>(kSide)},
                     {"right", static_cast<int>(kSide)},
                     {"top", static_cast<int>(kTop)},
                     {"bottom", static_cast<int>(kBottom)}}},
                   {"spacing", Vec(kSpacingX, kSpacingY)},
                   {"childAlignment", 1},
                   {"ignoreList", {"container/closeBtn"}}}}};
  Json container = Node("container",
                        {RectOf({0, 0, width, 2 * kButtonHeight + kSpacingY + kTop + kBottom}),
                         ImageOf(Path("UI_SettingBoard.png"), true, true), layout},
                        std::move(buttons));
  return Dump(Node("GameSettingPanel", {Stretched()}, {Mask(), std::move(container)}));
}

// Here y grows upward from the board's centre, unlike on the picture canvas. The texts and slots
// hang from the top edge, and the keys hang from the slots.
std::string ContentPanels::GateTemplate(bool landscape) {
  // The keys: 1 to 5 above, 6 to 9 and 0 below (on a portrait screen in three rows, 0 alone).
  const int perRow = landscape ? 5 : 4;
  const float keyStepX = 124, keyStepY = 104;
  // Rounds up: 14 / 5 gives 2 rows in landscape, 13 / 4 gives 3 in portrait.
  const int rows = (10 + perRow - 1) / perRow;
  const float width = landscape ? 760 : 600;
  const float keysTop = -60;
  // One key step for each row and 330 for the rest. That leaves 29 below the last keys in both
  // forms: in landscape the board ends at -269 and the keys at -240.
  const float height = 330 + rows * keyStepY;
  const float top = height / 2;
  Json children = {
      Node("title1", {RectOf({0, top - 56, width - 120, 50}), TextOf("", 36, kDark)}),
      Node("title2", {RectOf({0, top - 100, width - 80, 36}), TextOf("", 24, Color32(90, 100, 120, 255))}),
      Node("targetTexts", {RectOf({0, top - 150, width - 40, 56}), TextOf("", 40, kBlueDark)}),
  };
  const float slotsY = top - 240;
  for (int i = 0; i < 3; ++i)
    children.push_back(Node("slot" + std::to_string(i),
                            {RectOf({(i - 1) * 110.0f, slotsY, 90, 90}), ImageOf(Path("UI_GateSlot.png"), false)},
                            {Node("display" + std::to_string(i), {RectOf({0, 0, 90, 90}), TextOf(" ", 54, kDark)})}));
  for (int k = 0; k < 10; ++k) {
    // Puts 0 after 9: k 0 to 8 give 1 to 9, and k 9 gives 0.
    const int digit = (k + 1) % 10;
    const int row = k / perRow, column = k % perRow;
    // Centres a row that is not full. In portrait the third row holds two keys, 9 and 0, at x -62
    // and 62.
    const int inRow = std::min(perRow, 10 - row * perRow);
    const float x = (column - (inRow - 1) / 2.0f) * keyStepX;
    const float y = slotsY - 60 + keysTop - row * keyStepY;
    // The node's name is the digit itself, which the panel binds by. The label is raised by 4
    // because the key's face lies above its dark lower edge.
    children.push_back(Node(std::to_string(digit),
                            {RectOf({x, y, 110, 90}), ImageOf(Path("UI_GateKey.png")), {{"type", "Clickable"}}},
                            {Node("label", {RectOf({0, 4, 110, 80}), TextOf(std::to_string(digit), 44, kWhite)})}));
  }
  children.push_back(CloseButtonNode());
  Json container = Node("container",
                        {RectOf({0, 0, width, height}), ImageOf(Path("UI_SettingBoard.png"), true, true)},
                        std::move(children));
  // The root's name equals the file name that Files() gives the template.
  return Dump(Node(landscape ? "ParentControlL" : "ParentControlP", {Stretched()}, {Mask(), std::move(container)}));
}

std::vector<std::pair<std::string, std::string>> ContentPanels::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const ContentPictures::Picture& picture : Pictures()) {
    files.emplace_back(picture.contentPath, ContentPictures::Draw(picture));
    // Pictures without a sprite list give an empty string and get no .meta file.
    const std::string sprites = ContentPictures::SpriteList(picture);
    if (!sprites.empty()) files.emplace_back(picture.contentPath + ".meta", sprites);
  }
  files.emplace_back("Resources/GameSettingPanel.prefab", SettingPanelTemplate());
  files.emplace_back("Resources/ParentControlL.prefab", GateTemplate(true));
  files.emplace_back("Resources/ParentControlP.prefab", GateTemplate(false));
  return files;
}

bool ContentPanels::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // Write stands before "&& ok" so that it still runs after an earlier failure; the other way
  // round, the first failure would skip the remaining files.
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
