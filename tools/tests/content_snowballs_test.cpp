// The committed snowballs and ice hole are what the drawing program makes, and they fit together:
// each ball size has its own top and arm places, the designers' snowman's head sits on a place the
// body's template has, the toy box offers the twigs and the broom after its other toys, and the
// ice hole lies in the village's second screen, lower left.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/file_io.h"
#include "tools/content_snowballs.h"
#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;

nlohmann::json Document(const std::string& path) {
  for (const auto& [file, bytes] : ContentSnowballs::Files())
    if (file == path) return nlohmann::json::parse(bytes);
  return nullptr;
}

const nlohmann::json* Child(const nlohmann::json& node, const std::string& name) {
  for (const nlohmann::json& child : node["children"])
    if (child["name"] == name) return &child;
  return nullptr;
}

const nlohmann::json* Fields(const nlohmann::json& node, const std::string& type) {
  for (const nlohmann::json& component : node["components"])
    if (component["type"] == type) return &component["fields"];
  return nullptr;
}

TEST(ContentSnowballsTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentSnowballs::Files());
}

TEST(ContentSnowballsTest, EachBallSizeHasPlacesOfItsOwnAndTheTemplateShowsOneSize) {
  struct Case {
    const char* path;
    int shown;
  };
  for (const Case& c : {Case{ContentSnowballs::kBall, 1}, Case{ContentSnowballs::kSmallBall, 0}}) {
    SCOPED_TRACE(c.path);
    const nlohmann::json ball = Document(c.path);
    ASSERT_TRUE(ball.is_object());
    EXPECT_EQ((*Fields(ball, "SandboxObject"))["_variety"], "Snowball");
    EXPECT_EQ((*Fields(ball, "SnowballCustomAction"))["size"], c.shown);
    const nlohmann::json* main = Child(ball, "Main");
    ASSERT_TRUE(main);
    ASSERT_EQ((*main)["children"].size(), 4u);
    std::set<std::string> places;
    for (size_t i = 0; i < 4; ++i) {
      const nlohmann::json& size = (*main)["children"][i];
      EXPECT_EQ(!size.contains("active"), static_cast<int>(i) == c.shown) << size["name"];
      EXPECT_TRUE(Child(size, "Sprite"));
      int heads = 0, left = 0, right = 0;
      for (const nlohmann::json& place : size["children"]) {
        const std::string name = place["name"];
        if (name == "Sprite") continue;
        EXPECT_TRUE(places.insert(name).second) << name << " is named twice";
        heads += name.find("Head") != std::string::npos;
        left += name.find("Hand_L") != std::string::npos;
        right += name.find("Hand_R") != std::string::npos;
      }
      EXPECT_EQ(heads + left + right, 3) << size["name"];
      EXPECT_EQ(heads * left * right, 1) << size["name"];
    }
  }
}

// A place takes nothing wider than its box unless it says so. The top was 0.3 wide on every size,
// so an M ball (0.34 wide) let go on an L's top fell onto the snow behind it, and a twig (0.4) was
// never held in a hand (0.2).
TEST(ContentSnowballsTest, EachTopTakesTheNextSmallerBallAndEachHandATwig) {
  const nlohmann::json ball = Document(ContentSnowballs::kBall);
  const nlohmann::json* main = Child(ball, "Main");
  ASSERT_TRUE(main);
  const nlohmann::json twig = Document(ContentSnowballs::kTwigL);
  const float twigWidth = (*Fields(*Child(twig, "Body"), "BoxCollider2D"))["size"]["x"];
  for (size_t i = 0; i < 4; ++i) {
    const nlohmann::json& size = (*main)["children"][i];
    for (const nlohmann::json& place : size["children"]) {
      const std::string name = place["name"];
      if (name == "Sprite") continue;
      const nlohmann::json& slot = *Fields(place, "SandboxSlot");
      const bool limited = !slot.contains("_configs") || slot["_configs"]["place"].value("isLimitWidth", true);
      const float width = (*Fields(place, "BoxCollider2D"))["size"]["x"];
      if (name.starts_with("Head_")) {
        EXPECT_TRUE(limited) << name;
        if (i > 0) {
          EXPECT_GE(width, 2.0f * ContentSnowballs::kRadius[i - 1]) << name;
        }
      } else {
        EXPECT_TRUE(!limited || width >= twigWidth) << name << " holds no twig";
      }
    }
  }
}

TEST(ContentSnowballsTest, TwigsHangFromTheEndThatGoesIntoTheSnowman) {
  for (const auto& [path, pointX] : {std::pair{ContentSnowballs::kTwigL, 0.18f}, {ContentSnowballs::kTwigR, -0.18f}}) {
    const nlohmann::json twig = Document(path);
    const nlohmann::json* point = Child(twig, "PlacePoint");
    ASSERT_TRUE(point) << path;
    EXPECT_FLOAT_EQ((*point)["transform"]["localPosition"]["x"].get<float>(), pointX) << path;
    EXPECT_TRUE(Child(*Child(twig, "Body"), "Sprite1")) << path;
  }
}

TEST(ContentSnowballsTest, TheVillageHasTheSnowmanTheNewToysAndTheIceHoleWhereTheyBelong) {
  const std::optional<std::string> text = engine::ReadFile(kContent / "ObjectSerializeDatas/P102.json");
  ASSERT_TRUE(text);
  const nlohmann::json save = nlohmann::json::parse(*text);
  std::set<std::string> bodyPlaces;
  const nlohmann::json body = Document(ContentSnowballs::kBall);
  for (const nlohmann::json& size : (*Child(body, "Main"))["children"])
    for (const nlohmann::json& place : size["children"]) bodyPlaces.insert(place["name"].get<std::string>());
  double lastOtherToy = -1, firstNewToy = 100;
  bool head = false, hole = false;
  for (const nlohmann::json& o : save["objects"]) {
    const std::string path = o["Path"];
    if (path == ContentSnowballs::kSmallBall && o.contains("BelongSlot")) {
      EXPECT_EQ(o["BelongSlot"]["ObjId"], std::string(ContentSnowballs::kBall) + "_P102_-1");
      EXPECT_TRUE(bodyPlaces.contains(o["BelongSlot"]["SlotId"].get<std::string>())) << o["BelongSlot"]["SlotId"];
      head = true;
    }
    if (path == ContentSnowballs::kIceHole) {
      // The world root sits at y -1.8 of the village.
      const float x = o["LocalPosition"]["X"], y = o["LocalPosition"]["Y"].get<float>() - 1.8f;
      EXPECT_TRUE(x - 0.75f >= 3.6f && x + 0.75f <= 5.2f) << x;
      EXPECT_TRUE(y - 0.28f >= -1.8f && y + 0.28f <= -0.6f) << y;
      hole = true;
    }
    if (!o.contains("ListPriority") || o["BelongSlot"]["SlotId"] != "ToyList") continue;
    const double priority = o["ListPriority"];
    const bool isNew = path == ContentSnowballs::kTwigL || path == ContentSnowballs::kTwigR || path == ContentSnowballs::kBroom;
    if (isNew)
      firstNewToy = std::min(firstNewToy, priority);
    else
      lastOtherToy = std::max(lastOtherToy, priority);
  }
  EXPECT_TRUE(head) << "the snowman's head sits on its body";
  EXPECT_TRUE(hole);
  EXPECT_GT(firstNewToy, lastOtherToy) << "the twigs and the broom come after the toys already in the box";
  const nlohmann::json holeTemplate = Document(ContentSnowballs::kIceHole);
  EXPECT_TRUE(Child(holeTemplate, (*Fields(holeTemplate, "IceHoleCustomAction"))["container"]));
  EXPECT_TRUE(Fields(*Child(holeTemplate, "Mask"), "SpriteMask"));
}

// The mask once reached above the water's top, and the rim was drawn over the water's group: the
// cube a frozen bear floats in rose into the water and stayed hidden there. Now the smallest cube, floating
// at the water's middle, shows its upper part, and a thing sunk 1.6 below the water goes out of
// sight under the mask.
TEST(ContentSnowballsTest, AFloatingCubeShowsAboveTheWaterMaskAndTheRimAndASunkThingDoesNot) {
  const nlohmann::json hole = Document(ContentSnowballs::kIceHole);
  const nlohmann::json* water = Child(hole, "Water");
  const nlohmann::json* mask = Child(hole, "Mask");
  ASSERT_TRUE(water && mask);
  const float waterY = (*water)["transform"]["localPosition"]["y"];
  const float waterHalf = (*Fields(*water, "BoxCollider2D"))["size"]["y"].get<float>() / 2.0f;
  const float maskY = (*mask)["transform"]["localPosition"]["y"];
  const float maskTop = maskY + ContentSnowballs::kMaskHeight / 2.0f;
  const float cubeHalf = ContentSnowballs::kCubeSide[2] / 2.0f;
  EXPECT_LT(maskTop, waterY) << "the top of the floating cube shows";
  EXPECT_GT(maskTop, waterY - cubeHalf) << "the cube's foot stays in the water";
  EXPECT_GT(maskTop, waterY - waterHalf) << "the mask's edge runs through the water";
  EXPECT_LT(maskY - ContentSnowballs::kMaskHeight / 2.0f, waterY - 1.6f - 0.6f) << "a sunk thing is covered";
  // What the water holds is drawn in its own group at the water slot's place, order 0 of the hole
  // and up: the rim with its water picture lies below that, or it covers the cube.
  EXPECT_LT((*Fields(*Child(hole, "Rim"), "SpriteRenderer"))["sortingOrder"].get<int>(), 0);
}

}  // namespace
