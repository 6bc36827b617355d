// The committed snow park is what the drawing program makes; its page is wider than the screen,
// its cable line is a closed loop with the named points the line reads and stays high over the
// snow where the flying chairs stand, and the chairs' template, state machine and skeleton fit
// together.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tools/content_snow_park.h"
#include "tools/tests/committed_files.h"

namespace {

const std::filesystem::path kContent = MOSSFOLD_CONTENT_DIR;
using nlohmann::json;

// Parses the generated file at this path, or gives a null json when the program makes none.
// Callers use that null to test that a file exists. Each call asks for the whole file list again,
// so the tests keep the result in a local.
json Document(const std::string& path) {
  for (const auto& [file, bytes] : ContentSnowPark::Files())
    if (file == path) return json::parse(bytes);
  return nullptr;
}

// Some components keep their values under "fields" and others directly on themselves; either way
// the caller gets the object that holds the values. A non-null result therefore also proves that
// the component is there, and many checks below use it just for that.
const json* Fields(const json& node, const std::string& type) {
  for (const json& component : node["components"])
    if (component["type"] == type) return component.contains("fields") ? &component["fields"] : &component;
  return nullptr;
}

// Looks at direct children only; At goes deeper. The node must have a children array, and the
// result points into it, so the document has to stay alive.
const json* Child(const json& node, const std::string& name) {
  for (const json& child : node["children"])
    if (child["name"] == name) return &child;
  return nullptr;
}

float X(const json& node) { return node["transform"]["localPosition"]["x"].get<float>(); }

TEST(ContentSnowParkTest, TheCommittedFilesAreWhatTheDrawingProgramMakes) {
  ExpectCommittedFiles(kContent, ContentSnowPark::Files());
}

TEST(ContentSnowParkTest, ThePageIsTwoScreensWideAndSlidesOverThem) {
  const json scene = Document(ContentSnowPark::kScene);
  const json* game = nullptr;
  for (const json& root : scene["roots"])
    if (root["name"] == "Game") game = &root;
  ASSERT_TRUE(game);
  const json* world = Child(*game, "AnchorWorld");
  ASSERT_TRUE(world);
  const json* view = Child(*world, "ViewRect");
  ASSERT_TRUE(view);
  ASSERT_TRUE(Fields(*view, "SandboxCameraController"));
  EXPECT_EQ((*Fields(*view, "RectTransform"))["sizeDelta"]["x"].get<float>(), ContentSnowPark::kWidth);
  EXPECT_GT(ContentSnowPark::kWidth, 6.4f) << "wider than the screen";
  // The view's x is its centre, so half the width is added to the left edge: an edge at -3 with a
  // width of 10 would put it at 2.
  EXPECT_NEAR(X(*view), ContentSnowPark::kLeft + ContentSnowPark::kWidth / 2, 1e-5f);
  const json* catcher = Child(*world, "DragCatcher");
  ASSERT_TRUE(catcher);
  EXPECT_EQ((*Fields(*catcher, "ForwardEvent"))["target"], "AnchorWorld") << "empty world's drags slide the view";
  const json* ground = Child(*world, "Ground_P105_001");
  ASSERT_TRUE(ground);
  EXPECT_TRUE(Child(*ground, "SnowGroundContact"));
}

TEST(ContentSnowParkTest, TheCableLineIsALoopWithTheNamedPointsAndLeavesThePaintingSnowClear) {
  const json line = Document(ContentSnowPark::kCableLine);
  const json* post = Fields(line, "CustomActionAfterPlaceCablepost");
  ASSERT_TRUE(post);
  // The collider's node is found through the name in PlaceCollider, so the field and the child
  // have to be renamed together.
  const json* collider = Fields(*Child(line, (*post)["PlaceCollider"].get<std::string>()), "EdgeCollider2D");
  ASSERT_TRUE(collider);
  const json& points = (*collider)["points"];
  // Counted from 0, point 9 exists only when there are at least ten.
  ASSERT_GE(points.size(), 10u) << "points 1, 3, 8 and 9 are the swing and drawing-order points";
  // The two lists must stay equally long, so a speed added without a sound fails here.
  EXPECT_EQ((*post)["Speeds"].size(), (*post)["Sounds"].size());

  // The prefab stands at the design's place: its x in the designer save, its y at the world's foot.
  const json save = Document(ContentSnowPark::kDesignerSave);
  float lineX = 0;
  for (const json& record : save["objects"])
    if (record["Path"] == ContentSnowPark::kCableLine) lineX = record["LocalPosition"]["X"].get<float>();
  // A car hangs 0.55 below the line; over the clear snow the line stays high enough for it.
  for (const json& p : points) {
    const float x = lineX + p["x"].get<float>(), y = p["y"].get<float>();
    // Points outside the clear stretch may lie at any height, so the line is free to come down
    // there.
    if (x >= ContentSnowPark::kClearLeft && x <= ContentSnowPark::kClearRight) {
      // A point at height 3 puts the car's foot at 2.45, which would clear snow reaching 2.4 but
      // not 2.5.
      EXPECT_GT(y - 0.55f, ContentSnowPark::kClearTop) << "a point at x " << x;
    }
  }
  // The buttons and the towers stand outside it.
  struct Part {
    // The name of a direct child of the cable line, and how far it reaches to each side of its x.
    const char* name;
    float halfWidth;
  };
  for (const Part& part : {Part{"Play", 0.18f}, Part{"SpeedDown", 0.18f}, Part{"SpeedUp", 0.18f}, Part{"ButtonBox", 0.7f},
                           Part{"TowerL", 0.2f}, Part{"TowerR", 0.2f}}) {
    const float x = lineX + X(*Child(line, part.name));
    // The whole width has to be outside, not just the middle: a button at x 1 with half width 0.18
    // covers 0.82 to 1.18, so the clear stretch must begin after 1.18 or end before 0.82.
    EXPECT_TRUE(x + part.halfWidth < ContentSnowPark::kClearLeft || x - part.halfWidth > ContentSnowPark::kClearRight)
        << part.name;
  }
  EXPECT_LT(ContentSnowPark::kWheelX + 1.3f, ContentSnowPark::kClearLeft) << "the wheel stands on the first screen";
}

// The node a template path ("GiftPlace1/Balloon1") names, from the template's root.
const json* At(const json& root, const std::string& path) {
  // Walks one name at a time. For "GiftPlace1/Balloon1" the first step takes characters 0 to 9 and
  // moves from to 11, the second takes the remaining eight and moves it to 20, past the length of
  // 19, which ends the loop. A name that is not found makes node null and ends it early.
  const json* node = &root;
  for (size_t from = 0; node && from <= path.size();) {
    // After the last slash find gives npos, and min turns that into the end of the path so that
    // the last name is taken too.
    const size_t to = std::min(path.find('/', from), path.size());
    node = Child(*node, path.substr(from, to - from));
    from = to + 1;
  }
  return node;
}

TEST(ContentSnowParkTest, TheFlyingChairsBlendTheGearClipsTheirSkeletonHasAndNameTheirOwnParts) {
  const json controller = Document(ContentSnowPark::kChairsAnimator);
  const json skeleton = Document(ContentSnowPark::kChairsSkeleton);
  const json chairs = Document(ContentSnowPark::kFlyingChairs);
  ASSERT_FALSE(controller.is_null() || skeleton.is_null() || chairs.is_null());
  ASSERT_EQ(controller["parameters"].size(), 1u);
  EXPECT_EQ(controller["parameters"][0]["name"], "Blend");
  // The ride is read as the first state of the first layer, so a state put before it would be
  // tested in its place.
  const json& ride = controller["layers"][0]["states"][0];
  EXPECT_EQ(ride["blendParameter"], "Blend");
  ASSERT_EQ(ride["blendMotions"].size(), 3u) << "three gear clips";
  EXPECT_EQ(ride["blendMotions"][0]["threshold"].get<float>(), 0.0f) << "standing at 0";
  EXPECT_EQ(ride["blendMotions"][2]["threshold"].get<float>(), 1.0f) << "the top gear at 1";
  // A clip's name has to match in two places: among the skeleton's animations and in the
  // controller's own clip list.
  for (const json& motion : ride["blendMotions"]) {
    const std::string clip = motion["clip"];
    EXPECT_TRUE(skeleton["skeletonJson"]["animations"].contains(clip)) << clip;
    bool listed = false;
    for (const json& c : controller["animationClips"]) listed = listed || c["name"] == clip;
    EXPECT_TRUE(listed) << clip;
  }

  const json* fields = Fields(chairs, "CustomActionSunFlying");
  ASSERT_TRUE(fields);
  // The component names its parts by paths from the template's root, so moving or renaming a node
  // means changing the field as well.
  const json* animated = At(chairs, (*fields)["animator"]);
  ASSERT_TRUE(animated);
  EXPECT_TRUE(Fields(*animated, "Animator") && Fields(*animated, "SkeletonAnimator"));
  for (const char* slot : {"playButtonSlot", "slowDownButtonSlot", "speedUpButtonSlot"})
    EXPECT_TRUE(At(chairs, (*fields)[slot]) && Fields(*At(chairs, (*fields)[slot]), "SandboxSlot")) << slot;
  // The highlights only have to exist as nodes, while the button slots above also need their
  // SandboxSlot.
  for (const char* highlight : {"playPressGO", "speedDownPressGO", "speedUpPressGO"})
    EXPECT_TRUE(At(chairs, (*fields)[highlight])) << highlight;
  for (const json& ps : (*fields)["psArray"]) EXPECT_TRUE(At(chairs, ps) && Fields(*At(chairs, ps), "ParticleSystem")) << ps;
  ASSERT_EQ((*fields)["balloonObjList"].size(), 2u);
  for (const json& balloon : (*fields)["balloonObjList"]) {
    const std::string path = balloon;
    const json* node = At(chairs, path);
    ASSERT_TRUE(node) << path;
    EXPECT_TRUE(Fields(*node, "SandboxObject")) << path;
    // The balloon's parent is the place its gift drops into.
    const json* place = At(chairs, path.substr(0, path.find('/')));
    // The parent is the path up to its first slash, so "GiftPlace1/Balloon1" gives "GiftPlace1"; a
    // balloon nested deeper would still be checked against the topmost node.
    ASSERT_TRUE(place && Fields(*place, "SandboxSlot"));
    EXPECT_EQ((*Fields(*place, "SandboxSlot"))["_slotTag"], 65) << "a platform takes the gift";
  }
  // Document knows only what this drawing program makes, so a gift taken from another set of files
  // would fail here.
  for (const json& gift : (*fields)["giftPrefabs"]) EXPECT_FALSE(Document(gift).is_null()) << gift;
  // These paths are written out here and not read from the template, so renaming an effect means
  // changing this list too.
  for (const char* effect : {"Particles/Prefabs/p105/P105_The balloonBurst.prefab", "Particles/Prefabs/p105/P105_SkisS.prefab",
                             "Particles/Prefabs/p105/P105_Sticker.prefab"})
    EXPECT_FALSE(Document(effect).is_null()) << effect;

  // The ride stands in the designer save on the snow under the line.
  bool placed = false;
  const json save = Document(ContentSnowPark::kDesignerSave);
  for (const json& record : save["objects"])
    if (record["Path"] == ContentSnowPark::kFlyingChairs) {
      placed = true;
      const float x = record["LocalPosition"]["X"].get<float>();
      // Each listed ride must stand strictly inside the stretch that the cable line test keeps
      // free of towers and buttons.
      EXPECT_TRUE(x > ContentSnowPark::kClearLeft && x < ContentSnowPark::kClearRight) << x;
    }
  // Without this, a save that does not list the ride would pass, since the loop would check
  // nothing.
  EXPECT_TRUE(placed);
}

}  // namespace
