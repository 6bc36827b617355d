/*
 * Draws the cross-promotion's pictures and builds its interface templates as JSON text, then
 * gathers both into one list of content paths with their bytes, which DrawAll writes below the
 * content folder. The pictures come from small drawing functions listed in one table with their
 * canvas sizes, and the templates refer to them by path, so a picture's path, size and drawing
 * have to change together. The templates nest nodes whose names are also used as paths and file
 * names. A separate group makes the local service's pictures and the JSON replies that point to
 * them by file name.
 */
#include "tools/content_promotion.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/json_fields.h"
#include "tools/template_nodes.h"
#include "tools/tool_output.h"

namespace {

using engine::Color32;
using engine::Json;

constexpr const char* kTag = "ContentPromotion";
// Ends in a slash because Path only joins the two strings; the table of pictures and the templates
// both go through Path, so a move of the folder is one change here.
constexpr const char* kFolder = "Contents/Common/Textures/UI/Promotion/";
// Laid out on a 1280 x 720 canvas: a unit shows as 1.5 pixels on 1920 x 1080.
constexpr float kInterface = 1.5f;

constexpr Color32 kWhite(255, 255, 255, 255);
// Mostly clear (alpha 70 of 255), so it has to be drawn before the shape that casts it and stick
// out below it to be seen.
constexpr Color32 kShadow(30, 40, 60, 70);
constexpr Color32 kRed(222, 82, 70, 255);
constexpr Color32 kGreen(86, 186, 96, 255);
constexpr Color32 kGreenDark(56, 146, 70, 255);
constexpr Color32 kBlue(80, 140, 220, 255);
constexpr Color32 kYellow(250, 206, 80, 255);
constexpr Color32 kPink(240, 140, 170, 255);
constexpr Color32 kBrown(170, 110, 70, 255);
constexpr Color32 kSky(150, 210, 245, 255);
constexpr Color32 kGrass(120, 196, 96, 255);
constexpr Color32 kPurple(160, 110, 210, 255);

std::string Path(const char* file) { return std::string(kFolder) + file; }

// One flat colour at alpha 200 of 255, so what lies behind still shows faintly. With no shape in
// it, the picture can be stretched to any size.
void Shade(PictureCanvas& c) { c.Fill(Color32(20, 28, 44, 200)); }

// The card's white frame around the picture.
void Frame(PictureCanvas& c) {
  // The shadow reaches 560 and the white card 550, so a strip of 10 units shows below the card.
  // The canvas height of 560 in the table of pictures includes that strip; a deeper shadow needs a
  // taller canvas.
  c.RoundedRect(0, 10, 900, 560, 40, kShadow);
  c.RoundedRect(0, 0, 900, 550, 40, kWhite);
}

void CloseButton(PictureCanvas& c) {
  // Painted from back to front: the shadow 3 units lower, the white disc, then a red disc 6 units
  // smaller, which leaves a white rim. The shadow ends at 43 + 38 = 81, within the canvas height
  // of 84.
  c.Ellipse(40, 43, 38, 38, kShadow);
  c.Ellipse(40, 40, 38, 38, kWhite);
  c.Ellipse(40, 40, 32, 32, kRed);
  c.Bar(27, 27, 53, 53, 9, kWhite);
  c.Bar(53, 27, 27, 53, 9, kWhite);
}

// A green button with a downward arrow into a tray.
void DownloadButton(PictureCanvas& c) {
  // The dark shape lies 8 units lower than the green one and shows as a thick lower edge. The
  // radius of 44 is half the height of 88, which makes both ends full half circles.
  c.RoundedRect(0, 8, 260, 96, 44, kGreenDark);
  c.RoundedRect(0, 0, 260, 88, 44, kGreen);
  c.Bar(130, 16, 130, 56, 12, kWhite);
  c.Triangle(106, 48, 154, 48, 130, 72, kWhite);
  c.Bar(96, 74, 164, 74, 8, kWhite);
}

// The icon button's picture when no promoted game is known: a box of four coloured tiles.
void DefaultIcon(PictureCanvas& c) {
  // Each tile is 60 units wide: 16 to 76 and 84 to 144, with 16 left at the edges and 8 between
  // the tiles.
  c.RoundedRect(0, 0, 160, 160, 36, kWhite);
  c.RoundedRect(16, 16, 76, 76, 14, kRed);
  c.RoundedRect(84, 16, 144, 76, 14, kYellow);
  c.RoundedRect(16, 84, 76, 144, 14, kBlue);
  c.RoundedRect(84, 84, 144, 144, 14, kGreen);
}

// The tester button: a purple tile with a play triangle.
void TesterButton(PictureCanvas& c) {
  c.RoundedRect(0, 0, 96, 96, 20, kPurple);
  c.Triangle(36, 26, 36, 70, 72, 48, kWhite);
}

// The final card's play button: a green button with a white play triangle.
void PlayButton(PictureCanvas& c) {
  c.RoundedRect(0, 8, 260, 96, 44, kGreenDark);
  c.RoundedRect(0, 0, 260, 88, 44, kGreen);
  c.Triangle(114, 20, 114, 68, 154, 44, kWhite);
}

// The banner pager's dots: a pale dot, and the shown page's white dot with a blue ring.
void Dot(PictureCanvas& c) { c.Ellipse(14, 14, 8, 8, Color32(255, 255, 255, 130)); }

void DotOn(PictureCanvas& c) {
  // The blue disc is 3 units larger than the white one over it, and that difference is the ring.
  // Both dots share a 28 x 28 canvas and its centre, so changing one for the other does not move
  // the dot.
  c.Ellipse(14, 14, 11, 11, kBlue);
  c.Ellipse(14, 14, 8, 8, kWhite);
}

// The more-games page's card and its rows.
void Board(PictureCanvas& c) {
  c.RoundedRect(0, 10, 900, 690, 44, kShadow);
  c.RoundedRect(0, 0, 900, 680, 44, Color32(236, 246, 252, 255));
}

void Row(PictureCanvas& c) {
  c.RoundedRect(8, 4, 892, 92, 22, kShadow);
  c.RoundedRect(8, 0, 892, 88, 22, kWhite);
}

// The more-games buttons: four coloured tiles on a yellow disc (the big scene button and the
// page's entry), a smaller one on a blue disc (the small scene button), a ribbon of three dots
// below the big one (no words), and the channel's own button: a white star on orange.
void Tiles(PictureCanvas& c, float left, float top, float size) {
  // The gap is kept on each side of the middle, so two tiles lie twice the gap apart, and the
  // corners use that same length as their radius. For a size of 88 the gap is about 6.3, a tile
  // about 37.7 wide and the space between two tiles about 12.6.
  const float half = size / 2, gap = size / 14;
  c.RoundedRect(left, top, left + half - gap, top + half - gap, gap * 2, kRed);
  c.RoundedRect(left + half + gap, top, left + size, top + half - gap, gap * 2, kYellow);
  c.RoundedRect(left, top + half + gap, left + half - gap, top + size, gap * 2, kBlue);
  c.RoundedRect(left + half + gap, top + half + gap, left + size, top + size, gap * 2, kGreen);
}

void BigButton(PictureCanvas& c) {
  c.Ellipse(100, 106, 96, 92, kShadow);
  c.Ellipse(100, 100, 96, 92, kYellow);
  c.Ellipse(100, 100, 80, 76, kWhite);
  // The square has to be centred on the disc by hand: 56 + 88 / 2 = 100, the disc's middle. The
  // small button does the same with 34 + 52 / 2 = 60.
  Tiles(c, 56, 56, 88);
}

void SmallButton(PictureCanvas& c) {
  c.Ellipse(60, 63, 56, 54, kShadow);
  c.Ellipse(60, 60, 56, 54, kBlue);
  c.Ellipse(60, 60, 46, 44, kWhite);
  Tiles(c, 34, 34, 52);
}

void Ribbon(PictureCanvas& c) {
  c.RoundedRect(0, 4, 180, 54, 25, kShadow);
  c.RoundedRect(0, 0, 180, 50, 25, kPink);
  // The dots fall at 60, 90 and 120, so the second one is in the middle of the ribbon's 180 units.
  for (int i = 0; i < 3; ++i) c.Ellipse(60.0f + 30.0f * static_cast<float>(i), 25, 8, 8, kWhite);
}

void ChannelButton(PictureCanvas& c) {
  constexpr float kPi = 3.14159265f;
  c.Ellipse(60, 63, 56, 54, kShadow);
  c.Ellipse(60, 60, 56, 54, Color32(244, 150, 60, 255));
  for (int i = 0; i < 5; ++i) {
    // The picture's y grows downwards, so an angle of minus a quarter turn points up: the first
    // arm's tip is at (60, 20). The other arms follow in steps of 72 degrees.
    const float a = -kPi / 2 + static_cast<float>(i) * 2 * kPi / 5;
    c.Triangle(60, 60, 60 + 38 * std::cos(a - 0.32f), 60 + 38 * std::sin(a - 0.32f), 60 + 38 * std::cos(a + 0.32f),
               60 + 38 * std::sin(a + 0.32f), kWhite);
    // The base of an arm spans 0.63 radians to each side, just over half of the 72 degree step
    // (about 0.628), so the bases of neighbouring arms meet. A smaller angle would leave gaps
    // between them.
    c.Triangle(60 + 16 * std::cos(a - 0.63f), 60 + 16 * std::sin(a - 0.63f), 60 + 16 * std::cos(a + 0.63f),
               60 + 16 * std::sin(a + 0.63f), 60 + 40 * std::cos(a), 60 + 40 * std::sin(a), kWhite);
  }
}

// The corner mark of an advertised icon: a yellow tab with a white star-like sparkle.
void AdMark(PictureCanvas& c) {
  c.RoundedRect(0, 0, 64, 40, 10, kYellow);
  c.Bar(32, 8, 32, 32, 6, kWhite);
  c.Bar(20, 20, 44, 20, 6, kWhite);
}

// The local service's pictures: a bakery game (a cupcake) and a farm game (a barn), and the
// bakery's interstitial picture.
void BakeryIcon(PictureCanvas& c) {
  c.Fill(kPink);
  c.Ellipse(128, 100, 70, 56, kWhite);
  c.Ellipse(128, 60, 16, 16, kRed);
  // Two triangles that share the edge from (70, 140) to (160, 220) make the cup, a shape 116 wide
  // at its top and 64 at its bottom. Changing a corner of that edge in one triangle alone would
  // tear the shape.
  c.Triangle(70, 140, 186, 140, 160, 220, kBrown);
  c.Triangle(70, 140, 96, 220, 160, 220, kBrown);
}

void FarmIcon(PictureCanvas& c) {
  c.Fill(kSky);
  // The grass begins at 180 but the barn reaches down to 210, so the barn stands in front of the
  // horizon. The grass therefore has to be drawn first.
  c.Rect(0, 180, 256, 256, kGrass);
  c.Rect(64, 110, 192, 210, kRed);
  c.Triangle(50, 112, 206, 112, 128, 50, kRed);
  c.Rect(108, 150, 148, 210, kWhite);
}

void BakeryInterstitial(PictureCanvas& c) {
  c.Fill(kPink);
  // The half width of 500 is more than the 420 from the middle to either side of the picture, so
  // the pale ground runs past both edges.
  c.Ellipse(420, 420, 500, 60, Color32(255, 200, 215, 255));
  for (int i = 0; i < 3; ++i) {
    // The three cupcakes stand at 210, 420 and 630 on a picture 840 wide, the middle one centred.
    // Their cups are made of two triangles each, like the one on the bakery's icon.
    const float x = 210.0f + 210.0f * static_cast<float>(i);
    c.Ellipse(x, 250, 80, 64, kWhite);
    c.Ellipse(x, 200, 18, 18, i == 1 ? kYellow : kRed);
    c.Triangle(x - 70, 300, x + 70, 300, x + 40, 400, kBrown);
    c.Triangle(x - 70, 300, x - 40, 400, x + 40, 400, kBrown);
  }
}

using namespace TemplateNodes;

Json RawImageOf(const std::string& type) { return {{"type", type}, {"fields", {{"raycastTarget", true}}}}; }

// The order decides which of these full-screen canvases lies on top. The overlay uses 30000, the
// more-games page 30500 and both interstitials 31000, so an interstitial covers the page and the
// page covers the overlay.
Json Canvas(int order) { return {{"type", "Canvas"}, {"fields", {{"renderMode", 0}, {"sortingOrder", order}}}}; }

// The reference size has to agree with the rectangle in ScreenRoot and with the pictures' scale:
// 1920 / 1280 = 1.5. Changing one of them alone would show the pictures at a size they were not
// drawn for.
Json Scaler() {
  return {{"type", "CanvasScaler"},
          {"fields", {{"uiScaleMode", 1}, {"referenceResolution", Vec(1280, 720)}, {"matchWidthOrHeight", 1}}}};
}

// The "fields" entry is left out altogether when there is nothing to set, so a script without
// settings is written as its type alone.
Json Script(const std::string& script, Json fields = Json::object()) {
  Json component = {{"type", script}};
  if (!fields.empty()) component["fields"] = std::move(fields);
  return component;
}

// A full-screen root of its own canvas, with its script.
Json ScreenRoot(const std::string& name, int order, const std::string& script, Json children) {
  return Node(name,
              {RectOf({0, 0, 1280, 720}), Canvas(order), Scaler(), {{"type", "GraphicRaycaster"}}, {{"type", script}}},
              std::move(children));
}

// A rectangle by its anchors, position, size and pivot.
Json Anchored(Json anchorMin, Json anchorMax, Json position, Json size, Json pivot) {
  // Used where a rectangle needs its own pivot or anchors that differ. Where the anchors span the
  // parent, the size is added to the parent's, so a width of 0 there means the full width of the
  // parent.
  return {{"type", "RectTransform"},
          {"fields",
           {{"anchorMin", std::move(anchorMin)}, {"anchorMax", std::move(anchorMax)},
            {"anchoredPosition", std::move(position)}, {"sizeDelta", std::move(size)}, {"pivot", std::move(pivot)}}}};
}

// A clear picture that takes taps over its whole rectangle.
Json TapArea() {
  // Alpha 0 hides the picture, while raycastTarget keeps it in the search for what was tapped.
  // Without an image of some kind the node would have nothing to be hit.
  return {{"type", "Image"}, {"fields", {{"raycastTarget", true}, {"color", {{"r", 1}, {"g", 1}, {"b", 1}, {"a", 0}}}}}};
}

constexpr Color32 kInk(52, 62, 86, 255);
constexpr Color32 kInkSoft(96, 106, 128, 255);

engine::Json EntryJson(const std::string& base, const char* icon, const char* link, const char* name) {
  // The file name is put straight behind the base, so the base has to end in a slash. The high and
  // the low icon address are the same, as there is one picture for both.
  return {{"markType", "ad"}, {"roundAngle", 28}, {"highIconUrl", base + icon}, {"lowIconUrl", base + icon},
          {"appLaunchUrl", link}, {"appName", name}};
}

}  // namespace

const std::vector<ContentPictures::Picture>& ContentPromotion::Pictures() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. Width and height are in drawing units and have to hold everything the function draws,
  // shadows included. The shade keeps a scale of 1, since a flat colour gains nothing from more
  // pixels.
  static const std::vector<ContentPictures::Picture> pictures = {
      {Path("UI_PromoteShade.png"), 16, 16, Shade, 1.0f},
      {Path("UI_PromoteFrame.png"), 900, 560, Frame, kInterface},
      {Path("UI_PromoteClose.png"), 80, 84, CloseButton, kInterface},
      {Path("UI_PromoteDownload.png"), 260, 96, DownloadButton, kInterface},
      {Path("UI_PromoteTester.png"), 96, 96, TesterButton, kInterface},
      {Path("UI_PromotePlay.png"), 260, 96, PlayButton, kInterface},
      {Path("UI_PromoteDot.png"), 28, 28, Dot, kInterface},
      {Path("UI_PromoteDotOn.png"), 28, 28, DotOn, kInterface},
      {Path("UI_PromoteBoard.png"), 900, 690, Board, kInterface},
      {Path("UI_PromoteRow.png"), 900, 92, Row, kInterface},
      {Path("UI_PromoteBig.png"), 200, 204, BigButton, kInterface},
      {Path("UI_PromoteSmall.png"), 120, 124, SmallButton, kInterface},
      {Path("UI_PromoteRibbon.png"), 180, 54, Ribbon, kInterface},
      {Path("UI_PromoteChannel.png"), 120, 124, ChannelButton, kInterface},
  };
  return pictures;
}

std::string ContentPromotion::PicPanelTemplate() {
  Json mask = Node("mask", {Stretched(), ImageOf(Path("UI_PromoteShade.png"))});
  // The picture area is twice as wide as high, the shape of the local service's "inter.png" (840 x
  // 420), so that picture fills it undistorted.
  Json image = Node("image", {RectOf({0, 20, 840, 420}), RawImageOf("WebImage")});
  Json close = Node("close", {RectOf({430, 255, 80, 84}), ImageOf(Path("UI_PromoteClose.png"))});
  // Both language labels are stretched over the button and carry its own picture, so the button
  // looks the same whichever of them is shown.
  Json label = Node("button_en", {Stretched(), ImageOf(Path("UI_PromoteDownload.png"))});
  Json labelZh = Node("button_zh", {Stretched(), ImageOf(Path("UI_PromoteDownload.png"))});
  Json download = Node("download", {RectOf({0, -235, 260, 96}), ImageOf(Path("UI_PromoteDownload.png"), true)},
                       {label, labelZh});
  Json container = Node("container", {RectOf({0, 0, 900, 560}), ImageOf(Path("UI_PromoteFrame.png"))},
                        {image, download, close});
  Json shade = Node("shade", {Stretched(), ImageOf(Path("UI_PromoteShade.png"))});
  // Children are drawn in this order, later ones over earlier ones: the shade behind the card, and
  // the mask over the whole card while it is active.
  Json root = ScreenRoot("InterstitialPicPanel", 31000, "InterstitialPicPanel", {shade, container, mask});
  return root.dump(2) + "\n";
}

std::string ContentPromotion::OverlayTemplate() {
  // Anchored to the upper right corner (1, 1), so the negative offsets move it inwards and it
  // keeps its distance from that corner on screens of another shape. The tester button hangs on
  // the middle of the right edge in the same way.
  Json icon = Node("MoreGameIcon",
                   {RectOf({-90, -90, 120, 120, 1.0f, 1.0f}), RawImageOf("WebImage"),
                    {{"type", "EmbededMoreGameScript"}, {"fields", {{"IsShowAdCornerMark", false}}}}});
  Json tester = Node("InterstitialTester",
                     {RectOf({-70, 0, 96, 96, 1.0f, 0.5f}), ImageOf(Path("UI_PromoteTester.png"))});
  Json root = ScreenRoot("PromotionOverlay", 30000, "PromotionOverlay", {icon, tester});
  return root.dump(2) + "\n";
}

std::string ContentPromotion::VideoPanelTemplate() {
  // The video card (the engine plays no video, so it is never seen) and the final card: the
  // promoted game's picture behind, its icon, name and description, a play and a close button.
  Json videoPanel = Node("videoPanel", {Stretched(), Script("VideoPlayPanel")},
                         {Node("videoFrame", {RectOf({0, 0, 900, 560}), ImageOf(Path("UI_PromoteFrame.png"))})});
  Json bg = Node("bgImage", {RectOf({0, 20, 840, 420}), RawImageOf("WebImage")});
  Json icon = Node("gameIcon", {RectOf({-330, -190, 120, 120}), RawImageOf("WebImage")});
  // The texts are empty in the template; it settles only their place, size and colour, with the
  // name larger and darker than the description.
  Json name = Node("gameName", {RectOf({-120, -168, 260, 44}), TextOf("", 30, kInk)});
  Json desc = Node("gameDesc", {RectOf({-120, -212, 260, 36}), TextOf("", 20, kInkSoft)});
  Json play = Node("playBtn", {RectOf({240, -190, 260, 96}), ImageOf(Path("UI_PromotePlay.png"))},
                   {Node("playText", {RectOf({0, -62, 260, 30}), TextOf("", 20, kInk)})});
  Json close = Node("closeBtn", {RectOf({430, 255, 80, 84}), ImageOf(Path("UI_PromoteClose.png"))});
  // The background picture comes first among the children, so that the icon, the texts and the
  // buttons are drawn over it.
  Json finalPanel = Node("finalPanel", {RectOf({0, 0, 900, 560}), ImageOf(Path("UI_PromoteFrame.png")),
                                        Script("FinalPanel")},
                         {bg, icon, name, desc, play, close});
  Json shade = Node("shade", {Stretched(), ImageOf(Path("UI_PromoteShade.png"))});
  Json root = ScreenRoot(kVideoPanel, 31000, "InterstitialVideoPanel", {shade, videoPanel, finalPanel});
  return root.dump(2) + "\n";
}

std::string ContentPromotion::PageTemplate() {
  // The page's children: the dimmed background, the panel fitted to the safe area (its second
  // child, as the page wants it) and the input blocker. The card holds the banner pager with its
  // dots above the table of rows, and the close button.
  // The card is as wide as a banner; a banner is 2.7 times wider than high.
  constexpr float kCardWidth = 900, kCardHeight = 680, kBannerHeight = kCardWidth / 2.7f;
  // The pager finds its parts by paths that start below the page's root. They repeat the names of
  // the nodes built below, such as "Panel/P2/root/bannerView/dots", so renaming or moving one of
  // those nodes means changing the path too.
  const std::string card = "Panel/P2/";
  // With a space of 0 the distance between dots comes from their pictures: a dot of 16 units on a
  // canvas of 28 leaves 6 clear on each side, so two dots are 12 apart.
  Json dots = Node("dots", {RectOf({0, 24, 400, 28, 0.5f, 0.0f}),
                            Script("PageIndicator",
                                 {{"defaultState", Path("UI_PromoteDot.png")},
                                  {"selectedState", Path("UI_PromoteDotOn.png")},
                                  {"interactive", true}, {"space", 0}, {"isInit", true}})});
  // Held by the middle of its left edge, so when it is made wider to hold more banners it grows to
  // the right and the first banner stays where it is.
  Json bannerRoot =
      Node("bannerRoot", {Anchored(Vec(0, 0.5f), Vec(0, 0.5f), Vec(0, 0), Vec(kCardWidth, kBannerHeight), Vec(0, 0.5f))});
  Json pager = {{"type", "PageView"},
                {"fields",
                 {{"content", card + "root/bannerView/bannerRoot"}, {"viewport", card + "root/bannerView"},
                  {"horizontal", true}, {"vertical", false}, {"movementType", 2}, {"inertia", false},
                  {"pageIndicator", card + "root/bannerView/dots"}}}};
  // The tap area lies on the viewport itself, so the pager can also be touched where no banner
  // lies. It is as wide as its parent (anchors 0 to 1, width 0) and about 333 high (900 / 2.7).
  Json bannerView = Node("bannerView",
                         {Anchored(Vec(0, 1), Vec(1, 1), Vec(0, 0), Vec(0, kBannerHeight), Vec(0.5f, 1)), TapArea(), pager},
                         {bannerRoot, dots});
  // Starts right below the banner with no height of its own. The pivot is the upper left corner,
  // so a height given later extends downwards and the first row does not move.
  Json tableRoot =
      Node("tableRoot", {Anchored(Vec(0, 1), Vec(0, 1), Vec(0, -kBannerHeight), Vec(kCardWidth, 0), Vec(0, 1))});
  // Starts 20 units below the card's upper edge and is 680 - 40 = 640 high, which leaves 20 free
  // at the bottom as well.
  Json root = Node("root", {Anchored(Vec(0, 1), Vec(1, 1), Vec(0, -20), Vec(0, kCardHeight - 40), Vec(0.5f, 1))},
                   {bannerView, tableRoot});
  Json close = Node("close", {RectOf({kCardWidth / 2 - 10, kCardHeight / 2 - 10, 80, 84}),
                              ImageOf(Path("UI_PromoteClose.png"))});
  Json p2 = Node("P2", {RectOf({0, 0, kCardWidth, kCardHeight}), ImageOf(Path("UI_PromoteBoard.png"))},
                 {root, close});
  Json panel = Node("Panel", {Stretched()}, {p2});
  Json bgPanel = Node("bgPanel", {Stretched(), ImageOf(Path("UI_PromoteShade.png"))});
  // Last among the page's children, so while it is active it lies over the panel and catches the
  // taps meant for it, though nothing of it is seen.
  Json mask = Node("Mask", {Stretched(), TapArea()});
  Json page = ScreenRoot(kPage, 30500, "PromoteUIScript", {bgPanel, panel, mask});
  return page.dump(2) + "\n";
}

std::string ContentPromotion::BannerItemTemplate() {
  // The size repeats the page's banner in whole units (900 / 2.7 = 333.3), and the anchors and
  // pivot are those of "bannerRoot". A change of the banner's shape in the page has to be made
  // here too.
  return Node("BannerItem", {Anchored(Vec(0, 0.5f), Vec(0, 0.5f), Vec(0, 0), Vec(900, 333), Vec(0, 0.5f)),
                             RawImageOf("WebImage"), {{"type", "BannerItemScript"}}})
             .dump(2) +
         "\n";
}

std::string ContentPromotion::TableItemTemplate() {
  Json icon = Node("icon", {RectOf({52, 0, 76, 76, 0, 0.5f}), RawImageOf("WebImage")});
  Json name = Node("appName", {RectOf({300, 14, 360, 36, 0, 0.5f}), TextOf("", 26, kInk)});
  Json desc = Node("desc", {RectOf({300, -20, 360, 28, 0, 0.5f}), TextOf("", 18, kInkSoft)});
  // At 180 x 66 the 260 x 96 picture keeps nearly its own shape (2.73 against 2.71). The text node
  // is there but only 1 x 1 with a font size of 1, so a text set on it would hardly show.
  Json install = Node("installButton", {RectOf({-110, 0, 180, 66, 1, 0.5f}), ImageOf(Path("UI_PromoteDownload.png"))},
                      {Node("buttonText", {RectOf({0, 0, 1, 1}), TextOf("", 1, kWhite)})});
  // The row is 100 high and its background 92, which leaves 8 units between the backgrounds of two
  // rows. It hangs by its upper left corner, like the "tableRoot" it is made for.
  Json row = Node("TableItem", {Anchored(Vec(0, 1), Vec(0, 1), Vec(0, 0), Vec(900, 100), Vec(0, 1)),
                                {{"type", "TableItemScript"}}},
                  {Node("background", {RectOf({0, 0, 900, 92}), ImageOf(Path("UI_PromoteRow.png"), false)}), icon,
                   name, desc, install});
  return row.dump(2) + "\n";
}

std::string ContentPromotion::EntryButtonTemplate() {
  // Stretched over the page by the page itself; the same tile picture in either language.
  Json en = Node("en", {RectOf({-150, 130, 200, 204, 1, 0}), ImageOf(Path("UI_PromoteBig.png"), false)});
  Json zh = Node("zh", {RectOf({-150, 130, 200, 204, 1, 0}), ImageOf(Path("UI_PromoteBig.png"), false)});
  // The "zh" and "en" settings hold the names of the two child nodes, so a renamed child needs its
  // setting changed as well. The big scene button is set up the same way.
  return Node("MoreGameButton",
              {Stretched(), TapArea(),
               Script("MoreGameButtonScript",
                    {{"zh", "zh"}, {"en", "en"}, {"DefaultURL", ""}})},
              {en, zh})
             .dump(2) +
         "\n";
}

std::string ContentPromotion::SceneButtonTemplate(bool big) {
  // The small button has neither language children nor the script that goes with them; its picture
  // and controller are all it needs.
  if (!big)
    return Node(kSmallButton, {RectOf({0, 0, 120, 124}), ImageOf(Path("UI_PromoteSmall.png")),
                               {{"type", "MoreGameController"}}})
               .dump(2) +
           "\n";
  // The ribbon's offset of 100 is close to half the button's height (204 / 2 = 102), which puts it
  // across the button's lower edge.
  Json en = Node("en", {RectOf({0, -100, 180, 54}), ImageOf(Path("UI_PromoteRibbon.png"), false)});
  Json zh = Node("zh", {RectOf({0, -100, 180, 54}), ImageOf(Path("UI_PromoteRibbon.png"), false)});
  return Node(kBigButton,
              {RectOf({0, 0, 200, 204}), ImageOf(Path("UI_PromoteBig.png")), {{"type", "MoreGameController"}},
               Script("MoreGameBigButton", {{"zh", "zh"}, {"en", "en"}})},
              {en, zh})
             .dump(2) +
         "\n";
}

std::string ContentPromotion::ChannelButtonTemplate() {
  return Node(kChannelButton, {RectOf({0, 0, 120, 124}), ImageOf(Path("UI_PromoteChannel.png")),
                               {{"type", "MoreWonderfulController"}}})
             .dump(2) +
         "\n";
}

std::vector<std::pair<std::string, std::string>> ContentPromotion::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const ContentPictures::Picture& picture : Pictures()) {
    files.emplace_back(picture.contentPath, ContentPictures::Draw(picture));
    const std::string sprites = ContentPictures::SpriteList(picture);
    // A picture that shows as drawn has an empty sprite list and gets no file beside it. The shade
    // is such a one, with a scale of 1 and no border.
    if (!sprites.empty()) files.emplace_back(picture.contentPath + ".meta", sprites);
  }
  // Pictures drawn outside the table get their path here, so the one in the Picture itself stays
  // empty; Draw's result is the bytes alone.
  files.emplace_back("Resources/qvmoregame_button_default.png",
                     ContentPictures::Draw({"", 160, 160, DefaultIcon, 1.0f}));
  files.emplace_back("Resources/InterstitialPicPanel.prefab", PicPanelTemplate());
  files.emplace_back("Resources/PromotionOverlay.prefab", OverlayTemplate());
  // The file name comes from the same constant as the root node's name in the template, which
  // keeps the two alike when the constant changes.
  files.emplace_back(std::string("Resources/") + kVideoPanel + ".prefab", VideoPanelTemplate());
  files.emplace_back(std::string("Resources/") + kPage + ".prefab", PageTemplate());
  files.emplace_back("Resources/BannerItem.prefab", BannerItemTemplate());
  files.emplace_back("Resources/TableItem.prefab", TableItemTemplate());
  files.emplace_back("Resources/MoreGameButton.prefab", EntryButtonTemplate());
  files.emplace_back(std::string("Resources/") + kSmallButton + ".prefab", SceneButtonTemplate(false));
  files.emplace_back(std::string("Resources/") + kBigButton + ".prefab", SceneButtonTemplate(true));
  files.emplace_back(std::string("Resources/") + kChannelButton + ".prefab", ChannelButtonTemplate());
  // The service's addresses ship empty (the client stays idle); a build that names them gives
  // HTTPS addresses, since the reports carry the device id.
  files.emplace_back("Resources/PromoteSetting.json",
                     Json{{"serviceUrl", ""}, {"reportUrl", ""}}.dump(2) + "\n");
  // The two corner marks are the same wordless drawing under two names; a change has to be made to
  // both entries.
  files.emplace_back("Resources/ad.png", ContentPictures::Draw({"", 64, 40, AdMark, 1.0f}));
  files.emplace_back("Resources/adcn.png", ContentPictures::Draw({"", 64, 40, AdMark, 1.0f}));
  return files;
}

bool ContentPromotion::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  // The write stands before "&& ok", so it is tried for each file even after one has failed. With
  // the operands the other way round, the first failure would skip the rest.
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}

// The replies below name these files, so a changed name has to be changed there too, or the reply
// points to a picture that is not served.
std::vector<std::pair<std::string, std::string>> ContentPromotion::ServiceFiles() {
  return {{"icon1.png", ContentPictures::Draw({"", 256, 256, BakeryIcon, 1.0f})},
          {"icon2.png", ContentPictures::Draw({"", 256, 256, FarmIcon, 1.0f})},
          {"inter.png", ContentPictures::Draw({"", 840, 420, BakeryInterstitial, 1.0f})}};
}

std::string ContentPromotion::IconListReply(const std::string& base) {
  // The store link goes out as each entry's "appLaunchUrl" here, whereas the interstitial reply
  // carries it as "appLink" and leaves "appLaunchUrl" empty.
  Json reply = {{"act", 1},
                {"data",
                 {{"appInfo", Json::array({EntryJson(base, "icon1.png", "https://store.example/bakery", "Bakery"),
                                           EntryJson(base, "icon2.png", "https://store.example/farm", "Farm")})}}}};
  return reply.dump();
}

std::string ContentPromotion::InterstitialReply(const std::string& base) {
  // The value of "materialType" is also the key under "materials" that holds the picture's
  // address, so the two have to be changed together.
  Json reply = {{"act", 1},
                {"data",
                 {{"appLink", "https://store.example/bakery"}, {"appName", "Bakery"}, {"appId", "com.example.bakery"},
                  {"materialType", "pic"}, {"icon", base + "icon1.png"}, {"linkType", "store"}, {"appLaunchUrl", ""},
                  {"videoJumpDelay", 3}, {"isVideoSkip", true}, {"materials", {{"pic", base + "inter.png"}}}}}};
  return reply.dump();
}
