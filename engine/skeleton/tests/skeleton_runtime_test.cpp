// The runtime without drawing: reading the document, pose maths, IK, timelines, skins, clones.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/skeleton/attachment_tools.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/tests/skeleton_fixture.h"
#include "engine/testing/test_host.h"

namespace {

using engine::Bone;
using engine::Json;
using engine::Skeleton;
using engine::Vector2;

// Enough for plain transforms; the checks on solved constraints pass a wider tolerance of their
// own.
constexpr float kTol = 1e-4f;

void ExpectNear(Vector2 actual, Vector2 expected, float tol = kTol) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
}

// The skeletons of a test share this one data object. Poses live on the Skeleton, so a test can
// pose several from the same data without one disturbing another.
class DollTest : public ::testing::Test {
 protected:
  DollTest() : data(skeleton_test::ReadDoll()) {}
  engine::testing::TestHost host;
  std::shared_ptr<engine::SkeletonData> data;
};

// ---- Reading -----------------------------------------------------------------------------------

TEST_F(DollTest, TheDocumentReadsIntoBonesSlotsSkinsAndAnimations) {
  ASSERT_TRUE(data);
  EXPECT_EQ(data->bones.size(), 5u);
  // Parents are stored as indices into the bone list: armL is bone 3 and its parent armU is bone
  // 2.
  EXPECT_EQ(data->bones[3].parent, 2);
  EXPECT_FLOAT_EQ(data->bones[3].x, 1.0f) << "lengths scale from pixels";
  EXPECT_FLOAT_EQ(data->bones[3].length, 1.0f);
  ASSERT_EQ(data->slots.size(), 3u);
  EXPECT_EQ(data->slots[2].blendMode, engine::SkeletonBlendMode::Additive);
  // The last two hex digits of "ff000080" are the alpha: 80 is 128 of 255.
  EXPECT_NEAR(data->slots[2].color.a, 128.0f / 255.0f, 1e-6f);
  ASSERT_TRUE(data->defaultSkin);
  EXPECT_TRUE(data->FindSkin("winter"));
  auto* arm = dynamic_cast<engine::MeshAttachment*>(data->defaultSkin->GetAttachment(1, "arm"));
  ASSERT_TRUE(arm);
  EXPECT_EQ(arm->VertexCount(), 4);
  // Each vertex in the document is a bone count, then bone, x, y and weight for each bone. Here
  // "1, 2, 0, 10, 1" is one bone, number 2, at (0, 10) with weight 1. Count and bone go into this
  // list, so 4 vertices give 8 entries.
  EXPECT_EQ(arm->bones.size(), 8u) << "a count and a bone per weighted vertex";
  ASSERT_TRUE(data->FindAnimation("wave"));
  EXPECT_FLOAT_EQ(data->FindAnimation("wave")->duration, 1.0f);
  // The duration is the time of the latest key on any timeline; for "dress" that is the hat's key
  // at 0.5 s.
  EXPECT_FLOAT_EQ(data->FindAnimation("dress")->duration, 0.5f);
}

TEST(SkeletonJsonTest, BrokenDocumentsAreRefusedWithTheFault) {
  struct Case {
    const char* document;
    const char* fault;
  };
  // Each document has one fault. In the mesh cases, index 5 points past three vertices, and the
  // weighted list ends early: its second vertex announces 2 bones but only one more number
  // follows.
  const Case cases[] = {
      {R"({"bones": [{"name": "root"}, {"name": "a", "parent": "nobody"}]})", "unknown parent 'nobody'"},
      {R"({"bones": [{"name": "root"}, {"name": "a"}]})", "only the first bone is the root"},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "leg"}]})", "unknown bone 'leg'"},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
           "skins": [{"name": "default", "attachments": {"s": {"m": {"type": "mesh",
             "uvs": [0,0, 1,0, 1,1], "triangles": [0,1,5], "vertices": [0,0, 1,0, 1,1]}}}}]})",
       "triangles naming no vertex"},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
           "skins": [{"name": "default", "attachments": {"s": {"m": {"type": "mesh",
             "uvs": [0,0, 1,0], "triangles": [], "vertices": [1, 0, 0, 0, 1, 2, 0]}}}}]})",
       "cut short"},
      {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}],
           "skins": [{"name": "default", "attachments": {"s": {"l": {"type": "linkedmesh", "parent": "m"}}}}]})",
       "names no parent mesh 'm'"},
      {R"({"bones": [{"name": "root"}], "animations": {"a": {"bones": {"tail": {"rotate": []}}}}})",
       "unknown bone 'tail'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    engine::LogCapture log;
    engine::SkeletonJson reader;
    EXPECT_FALSE(reader.Read(Json::parse(c.document), "broken"));
    // Only a part of the message is matched, so the wording around it may change; the whole error
    // is printed on a mismatch.
    EXPECT_NE(reader.error().find(c.fault), std::string::npos) << reader.error();
  }
}

// ---- Pose maths --------------------------------------------------------------------------------

TEST(BonePoseTest, WorldTransformsComposeRotationScaleShearAndFlip) {
  // The skeleton's own scaleX stands apart from the bone's scaleX, as it mirrors everything, the
  // root's position included.
  struct Case {
    const char* name;
    float rotation, scaleX, scaleY, shearX, shearY;
    float skeletonScaleX;
    Vector2 local, world;  // a point in the child bone's space and where it lands
  };
  // The parent sits at (1, 0); the child 1 further along x.
  const Case cases[] = {
      {"setup", 0, 1, 1, 0, 0, 1, {1, 0}, {3, 0}},
      {"turned", 90, 1, 1, 0, 0, 1, {1, 0}, {2, 1}},
      {"scaled", 0, 2, 1, 0, 0, 1, {1, 0}, {4, 0}},
      {"scaled y", 90, 1, 3, 0, 0, 1, {0, 1}, {-1, 0}},
      {"sheared y", 0, 1, 1, 0, 45, 1, {0, 1}, {2 - std::sqrt(0.5f), std::sqrt(0.5f)}},
      {"sheared x", 0, 1, 1, 45, 0, 1, {1, 0}, {2 + std::sqrt(0.5f), std::sqrt(0.5f)}},
      {"flipped", 0, 1, 1, 0, 0, -1, {1, 0}, {-3, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto data = std::make_shared<engine::SkeletonData>();
    // The root has parent -1, and each bone sits 1 along x in its parent's space, so the child's
    // origin lands at (2, 0). For "scaled y", the point (0, 1) becomes 3 long and the quarter turn
    // sends it along -x: 2 - 3 = -1.
    data->bones = {{0, "root", -1, 0, 1, 0}, {1, "child", 0, 1, 1, 0}};
    engine::BoneData& child = data->bones[1];
    child.rotation = c.rotation;
    child.scaleX = c.scaleX;
    child.scaleY = c.scaleY;
    child.shearX = c.shearX;
    child.shearY = c.shearY;
    Skeleton skeleton(data);
    // Must be set before the update, which carries it into the world transforms. The "flipped"
    // point would land at x = 3 and lands at -3 instead.
    skeleton.scaleX = c.skeletonScaleX;
    skeleton.UpdateWorldTransform();
    const Bone& b = *skeleton.FindBone("child");
    ExpectNear(b.LocalToWorld(c.local), c.world);
    // The same pair of points is used backwards, so the inverse has to hold under scale, shear and
    // flip as well.
    ExpectNear(b.WorldToLocal(c.world), c.local);
  }
}

TEST_F(DollTest, ABoneFollowsItsParentsPose) {
  Skeleton skeleton(data);
  skeleton.FindBone("armU")->rotation = 90;
  // Setting a rotation changes only the local pose; world values follow at this call. The hip is
  // at y 0.5 and armU, 1 long, now points up, so armL starts at (0, 1.5).
  skeleton.UpdateWorldTransform();
  const Bone& lower = *skeleton.FindBone("armL");
  EXPECT_NEAR(lower.worldX, 0.0f, kTol);
  EXPECT_NEAR(lower.worldY, 1.5f, kTol);
  EXPECT_NEAR(lower.WorldRotationX(), 90.0f, kTol);
}

// ---- IK ----------------------------------------------------------------------------------------

TEST_F(DollTest, TwoBoneIkReachesTheTargetBendingEitherWay) {
  struct Case {
    int bend;
    bool elbowAbove;
  };
  for (const Case c : {Case{1, true}, Case{-1, false}}) {
    SCOPED_TRACE(c.bend);
    Skeleton skeleton(data);
    engine::IkConstraint& ik = *skeleton.FindIkConstraint("ikArm");
    // The document gives this constraint a mix of 0, which leaves the pose alone, so the test has
    // to switch it on.
    ik.mix = 1;
    ik.bendDirection = c.bend;
    skeleton.UpdateWorldTransform();
    const Bone& lower = *skeleton.FindBone("armL");
    // The hip is at (0, 0.5), the target 1.5 to its right, and both bones are 1 long. The elbow
    // therefore sits at x 0.75, about 0.66 above or below the line, and the tip of the lower bone
    // meets the target either way.
    ExpectNear(lower.LocalToWorld({1, 0}), {1.5f, 0.5f}, 1e-3f);
    EXPECT_EQ(lower.worldY > 0.5f, c.elbowAbove);
    EXPECT_NEAR(std::hypot(lower.worldX, lower.worldY - 0.5f), 1.0f, 1e-4f) << "the upper bone keeps its length";
  }
}

TEST_F(DollTest, IkStretchesTowardAnUnreachableTargetAndMixesWithThePose) {
  Skeleton skeleton(data);
  engine::IkConstraint& ik = *skeleton.FindIkConstraint("ikArm");
  ik.mix = 1;
  skeleton.FindBone("target")->x = 0.0f;
  skeleton.FindBone("target")->y = 3.5f;  // 3 above the hip: beyond the arm's 2
  skeleton.UpdateWorldTransform();
  // The arm straightens toward the target and stops at its full length: 0.5 for the hip plus 2 for
  // the two bones is 2.5. The bones are not lengthened.
  ExpectNear(skeleton.FindBone("armL")->LocalToWorld({1, 0}), {0, 2.5f}, 1e-3f);

  // One bone, half mixed: halfway between its pose (0 degrees) and pointing at the target (90).
  Skeleton single(data);
  // The solver works from the bone's world transform, so this has to be computed first. The
  // document's own constraint has mix 0 and does not interfere.
  single.UpdateWorldTransform();
  Bone& upper = *single.FindBone("armU");
  engine::IkConstraint::Apply(upper, 0.0f, 3.0f, 0.5f);
  // No further update is needed to read the result, as Apply refreshes the world transform of the
  // bone it turns.
  EXPECT_NEAR(upper.WorldRotationX(), 45.0f, 1e-3f);
}

// ---- Transform and path constraints ----------------------------------------------------------

// The doll with a transform constraint putting the hip on the target, turned 90 degrees, and a
// path constraint over the arm.
std::shared_ptr<engine::SkeletonData> ReadConstrainedDoll(const char* transformMixes) {
  Json doc = skeleton_test::DollDocument();
  // The mixes are spliced into the object after "rotation", so the text must be empty or start
  // with a comma. An empty text leaves each mix at its default.
  doc["transform"] = Json::array({Json::parse(std::string(R"({ "name": "onTarget", "bones": ["hip"],
      "target": "target", "rotation": 90 )") + transformMixes + "}")});
  // A path constraint names a slot as its target, where the transform constraint above names a
  // bone.
  doc["path"] = Json::parse(R"([ { "name": "along", "bones": ["armU", "armL"], "target": "arm", "mixX": 0.5 } ])");
  engine::SkeletonJson reader;
  reader.scale = 0.01f;
  return reader.Read(doc, "constrained");
}

TEST(TransformConstraintTest, MovesItsBonesTowardTheTargetByEachMix) {
  struct Case {
    const char* name;
    const char* mixes;
    Vector2 hip;
    float angle;
  };
  // The hip starts at (0, 0.5) with no rotation and the target is at (1.5, 0.5), plus the
  // constraint's own 90 degrees. Full mixes land on it, halves give x 0.75 and 45 degrees, and
  // zeros leave the hip where it was.
  for (const Case& c : {Case{"all mixed", "", {1.5f, 0.5f}, 90.0f},
                        Case{"half the way", R"(, "mixRotate": 0.5, "mixX": 0.5 )", {0.75f, 0.5f}, 45.0f},
                        Case{"mixes zeroed", R"(, "mixRotate": 0, "mixX": 0, "mixScaleX": 0, "mixShearY": 0 )",
                             {0.0f, 0.5f}, 0.0f}}) {
    SCOPED_TRACE(c.name);
    auto data = ReadConstrainedDoll(c.mixes);
    ASSERT_TRUE(data);
    Skeleton skeleton(data);
    skeleton.UpdateWorldTransform();
    const Bone& hip = *skeleton.FindBone("hip");
    ExpectNear({hip.worldX, hip.worldY}, c.hip, 1e-3f);
    EXPECT_NEAR(hip.WorldRotationX(), c.angle, 1e-2f);
    // armU has no offset from the hip, so the two share an origin whatever the rotation, but only
    // if children are worked out again after the constraint has moved their parent.
    const Bone& arm = *skeleton.FindBone("armU");
    ExpectNear({arm.worldX, arm.worldY}, c.hip, 1e-3f);  // the bones below follow
  }
}

TEST(TransformConstraintTest, MixesReadWithTheirDefaultsAndComeBackWithTheSetupPose) {
  auto data = ReadConstrainedDoll(R"(, "mixX": 0.25, "mixScaleX": 0.5 )");
  ASSERT_TRUE(data);
  Skeleton skeleton(data);
  engine::TransformConstraint& t = *skeleton.FindTransformConstraint("onTarget");
  // Exact comparison is fine here, since 0.25 and 0.5 have exact float values.
  EXPECT_EQ(t.mixY, 0.25f) << "y follows x";
  EXPECT_EQ(t.mixScaleY, 0.5f) << "scale y follows scale x";
  engine::PathConstraint& p = *skeleton.FindPathConstraint("along");
  EXPECT_EQ(p.mixRotate, 1.0f);
  EXPECT_EQ(p.mixY, 0.5f);
  EXPECT_EQ(p.bones().size(), 2u);
  t.mixRotate = t.mixX = p.mixX = 0;
  // Despite its name, this call also puts the mixes of transform and path constraints back to the
  // values read from the document.
  skeleton.SetBonesToSetupPose();
  EXPECT_EQ(t.mixRotate, 1.0f);
  EXPECT_EQ(t.mixX, 0.25f);
  EXPECT_EQ(p.mixX, 0.5f);
  EXPECT_EQ(skeleton.FindTransformConstraint("none"), nullptr);
}

TEST(TransformConstraintTest, UnknownBonesTargetsAndSlotsAreRefused) {
  // A target must exist as well as the bones, and a path constraint with an empty bone list is
  // refused even though its target is a real slot.
  for (const char* broken : {R"({ "transform": [ { "name": "t", "bones": ["nope"], "target": "root" } ] })",
                             R"({ "transform": [ { "name": "t", "bones": ["hip"], "target": "nope" } ] })",
                             R"({ "path": [ { "name": "p", "bones": ["hip"], "target": "nope" } ] })",
                             R"({ "path": [ { "name": "p", "bones": [], "target": "arm" } ] })"}) {
    SCOPED_TRACE(broken);
    Json doc = skeleton_test::DollDocument();
    // Merging replaces whole top-level keys. The rest of the doll stays valid, so the refusal can
    // come only from the constraint just added.
    doc.update(Json::parse(broken));
    engine::LogCapture log;
    engine::SkeletonJson reader;
    EXPECT_EQ(reader.Read(doc, "broken"), nullptr);
    // A refused document is logged once, not once for each step that gives up.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  }
}

// ---- Timelines ---------------------------------------------------------------------------------

TEST(KeyCurveTest, CurvesEaseBetweenKeys) {
  engine::KeyCurve linear, stepped, easeIn;
  stepped.kind = engine::KeyCurve::Kind::Stepped;
  easeIn.kind = engine::KeyCurve::Kind::Bezier;
  // With these control points the curve's x exceeds its y by 1.5 * t * (1 - t)^2 between the ends,
  // so it stays below the diagonal. At t = 0.5, for example, x is 0.6875 and y is 0.5.
  easeIn.cx1 = 0.5f, easeIn.cy1 = 0, easeIn.cx2 = 1, easeIn.cy2 = 1;
  EXPECT_FLOAT_EQ(linear.Apply(0.25f), 0.25f);
  // A stepped key holds its value until the next key is reached, however close that is.
  EXPECT_FLOAT_EQ(stepped.Apply(0.99f), 0.0f);
  EXPECT_LT(easeIn.Apply(0.5f), 0.5f);
  EXPECT_NEAR(easeIn.Apply(1.0f), 1.0f, 1e-4f);
  EXPECT_NEAR(easeIn.Apply(0.0f), 0.0f, 1e-4f);
}

TEST_F(DollTest, BoneTimelinesKeyFromTheSetupPose) {
  struct Case {
    const char* property;
    Json keys;
    float (*read)(const Bone&);
    float expected;  // at 0.5 s
  };
  // From 170 to -170 the difference of -340 wraps to +20, so halfway is 180 and not 0. The reader
  // folds the angle into 0 to 360, as 180 and -180 are the same pose. Translations are in pixels:
  // half of 100 at scale 0.01 is 0.5.
  const Case cases[] = {
      {"rotate", Json::parse(R"([{"time": 0, "angle": 0}, {"time": 1, "angle": 90}])"),
       [](const Bone& b) { return b.rotation; }, 45},
      {"rotate", Json::parse(R"([{"time": 0, "angle": 170}, {"time": 1, "angle": -170}])"),
       [](const Bone& b) { return std::fmod(b.rotation + 360.0f, 360.0f); }, 180},  // the short way round
      {"translate", Json::parse(R"([{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 100, "y": 0}])"),
       [](const Bone& b) { return b.x; }, 0.5f},
      {"translate", Json::parse(R"([{"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 1, "x": 100, "y": 0}])"),
       [](const Bone& b) { return b.x; }, 0.0f},
      {"scale", Json::parse(R"([{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 3, "y": 1}])"),
       [](const Bone& b) { return b.scaleX; }, 2.0f},
      {"shear", Json::parse(R"([{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 0, "y": 20}])"),
       [](const Bone& b) { return b.shearY; }, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.property) + " " + c.keys.dump());
    Json document = skeleton_test::DollDocument();
    // Nested braces that pair a string with a value become JSON objects, here test, bones, armU
    // and the property. The assignment drops the doll's own animations.
    document["animations"] = {{"test", {{"bones", {{"armU", {{c.property, c.keys}}}}}}}};
    engine::SkeletonJson reader;
    reader.scale = 0.01f;
    auto read = reader.Read(document, "doll");
    ASSERT_TRUE(read);
    Skeleton skeleton(read);
    // A last time of -1 lies before the first key. Timelines write the local pose, so the fields
    // can be read without updating world transforms.
    read->FindAnimation("test")->Apply(skeleton, -1, 0.5f, false, nullptr, 1.0f);
    EXPECT_NEAR(c.read(*skeleton.FindBone("armU")), c.expected, 1e-3f);
  }
}

TEST_F(DollTest, SlotTimelinesSwitchAttachmentsTintReorderAndFireEvents) {
  Skeleton skeleton(data);
  const engine::Animation& dress = *data->FindAnimation("dress");
  std::vector<engine::SkeletonEvent> events;
  // The span from -1 to 0.3 s passes the event at 0.25 s but not the key at 0.5 s that removes the
  // hat.
  dress.Apply(skeleton, -1, 0.3f, false, &events, 1.0f);
  engine::Slot& hat = *skeleton.FindSlot("hat");
  EXPECT_TRUE(hat.attachment());
  EXPECT_FLOAT_EQ(skeleton.FindSlot("body")->color.r, 0.0f);
  EXPECT_FLOAT_EQ(skeleton.FindSlot("body")->color.g, 1.0f);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].data->name, "step");
  EXPECT_EQ(events[0].intValue, 7) << "an event key without values takes its event's";
  // The hat is slot 2 in setup order and its key has offset -2, so it goes to place 0 and pushes
  // the body to 1.
  EXPECT_EQ(skeleton.drawOrder()[0], &hat) << "the hat moved two places back";
  EXPECT_EQ(skeleton.drawOrder()[1]->Name(), "body");

  // Emptied so that the next check sees only what the following call adds.
  events.clear();
  dress.Apply(skeleton, 0.3f, 0.6f, false, &events, 1.0f);
  EXPECT_FALSE(hat.attachment()) << "the key at 0.5 s takes the hat off";
  EXPECT_TRUE(events.empty()) << "an event fires once";

  // Looped, a wrap from 0.4 to 0.3 passes 0.25 again.
  dress.Apply(skeleton, 0.4f, 0.8f, true, &events, 1.0f);
  // 0.8 s is 0.3 s into the second run of this 0.5 s animation.
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(DollTest, DeformKeysMoveMeshVerticesOfTheirMeshOnly) {
  Json document = skeleton_test::DollDocument();
  // The offset counts single floats, so 2 skips the first vertex's x and y. The keys then move the
  // second vertex's y by 50 to 100 px, which is 75 px at 0.5 s.
  document["animations"]["squash"] = Json::parse(R"({"deform": {"default": {"arm": {"arm": [
      {"time": 0, "offset": 2, "vertices": [0, 50]}, {"time": 1, "offset": 2, "vertices": [0, 100]}]}}}})");
  engine::SkeletonJson reader;
  reader.scale = 0.01f;
  auto read = reader.Read(document, "doll");
  ASSERT_TRUE(read);
  Skeleton skeleton(read);
  skeleton.UpdateWorldTransform();
  engine::Slot& arm = *skeleton.FindSlot("arm");
  const auto& mesh = static_cast<const engine::MeshAttachment&>(*arm.attachment());
  float before[8], after[8];
  mesh.ComputeWorldVertices(arm, before);
  read->FindAnimation("squash")->Apply(skeleton, -1, 0.5f, false, nullptr, 1.0f);
  // The deform is kept on the slot and not in the bones, so no new world transform is needed
  // between the two measurements.
  mesh.ComputeWorldVertices(arm, after);
  // Coordinates alternate x and y: index 3 is the second vertex's y, while 1 and 5 belong to its
  // neighbours. The bones are not turned, so local up is world up.
  EXPECT_NEAR(after[3] - before[3], 0.75f, 1e-4f) << "the second vertex moved up by the keyed 75 px";
  EXPECT_FLOAT_EQ(after[1], before[1]);
  EXPECT_FLOAT_EQ(after[5], before[5]);
}

TEST_F(DollTest, IkTimelinesKeyTheMix) {
  Skeleton skeleton(data);
  data->FindAnimation("bend")->Apply(skeleton, -1, 0.25f, false, nullptr, 1.0f);
  // The keys run from 1 to 0 over a second, so a quarter of the way gives 0.75, although the setup
  // mix is 0.
  EXPECT_NEAR(skeleton.FindIkConstraint("ikArm")->mix, 0.75f, 1e-4f);
}

// ---- Skins -------------------------------------------------------------------------------------

TEST_F(DollTest, InstallingASkinSwapsTheAttachmentsShownByName) {
  Skeleton skeleton(data);
  engine::Slot& hat = *skeleton.FindSlot("hat");
  engine::Attachment* defaultHat = hat.attachment();
  ASSERT_TRUE(defaultHat);
  ASSERT_TRUE(skeleton.SetSkin("winter"));
  EXPECT_EQ(hat.attachment(), data->FindSkin("winter")->GetAttachment(2, "hat"))
      << "without a skin before, slots take their setup attachment from the new skin";
  EXPECT_TRUE(skeleton.FindSlot("body")->attachment()) << "slots the skin lacks keep theirs";

  // A private copy with one entry replaced: the slot showing the old entry takes the new one.
  auto custom = skeleton.skin()->Copy("custom skin");
  auto replacement = std::make_shared<engine::RegionAttachment>("hat");
  custom->SetAttachment(2, "hat", replacement);
  skeleton.SetSkin(custom);
  // Pointers are compared because both hats have the same name, and a name check could not tell
  // them apart.
  EXPECT_EQ(hat.attachment(), replacement.get());

  engine::LogCapture log;
  EXPECT_FALSE(skeleton.SetSkin("summer"));
  EXPECT_TRUE(log.Contains("no skin 'summer'"));
}

TEST(SkinTest, EntriesKeepTheirOrderPerSlotAndCopiesShareAttachments) {
  auto skin = engine::Skin::Create("s");
  auto a = std::make_shared<engine::RegionAttachment>("a");
  auto b = std::make_shared<engine::RegionAttachment>("b");
  // The names go in against alphabetical order, with an entry for another slot between them, so
  // neither sorting nor mixing of slots would go unnoticed.
  skin->SetAttachment(1, "zeta", a);
  skin->SetAttachment(0, "x", a);
  skin->SetAttachment(1, "alpha", b);
  std::vector<const engine::Skin::Entry*> slot1 = skin->GetAttachments(1);
  ASSERT_EQ(slot1.size(), 2u);
  EXPECT_EQ(slot1[0]->name, "zeta");
  EXPECT_EQ(slot1[1]->name, "alpha");
  skin->SetAttachment(1, "zeta", b);
  // The list is fetched again after the change; replacing "zeta" must not move it behind "alpha".
  EXPECT_EQ(skin->GetAttachments(1)[0]->attachment, b) << "replaced in place";
  auto copy = skin->Copy("c");
  EXPECT_EQ(copy->GetAttachment(0, "x"), a.get());
  copy->RemoveAttachment(0, "x");
  EXPECT_EQ(skin->GetAttachment(0, "x"), a.get()) << "the copy's entries are its own";
}

// ---- Clones onto regions -----------------------------------------------------------------------

// A picture 200 x 100 trimmed from 256 x 128, centred: offset (28, 14).
std::shared_ptr<engine::AtlasRegion> TrimmedRegion() {
  // The trim is even on both sides: (256 - 200) / 2 = 28 and (128 - 100) / 2 = 14.
  auto region = std::make_shared<engine::AtlasRegion>();
  region->width = 200;
  region->height = 100;
  region->originalWidth = 256;
  region->originalHeight = 128;
  region->offsetX = 28;
  region->offsetY = 14;
  return region;
}

TEST(AttachmentCloneTest, AMeshCloneIsALinkedMeshWhoseTrimmedPictureLandsWhereTheUntrimmedOneWould) {
  auto mesh = std::make_shared<engine::MeshAttachment>("skirt");
  mesh->regionUVs = {0, 0, 1, 0, 1, 1, 0, 1};  // the whole untrimmed picture
  // The quad is 2.56 x 1.28 units, the untrimmed 256 x 128 px at the scale of 0.01 passed below.
  mesh->vertices = {0, 0, 2.56f, 0, 2.56f, -1.28f, 0, -1.28f};
  mesh->worldVerticesLength = 8;
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  auto clone = std::dynamic_pointer_cast<engine::MeshAttachment>(
      engine::AttachmentTools::GetRemappedClone(mesh.get(), TrimmedRegion(), true, true, 0.01f));
  ASSERT_TRUE(clone);
  EXPECT_EQ(clone->parentMesh.get(), mesh.get());
  EXPECT_FLOAT_EQ(clone->width, 256) << "kept at the original size";
  EXPECT_FLOAT_EQ(clone->height, 128);
  // The picture's 0..1 covers the middle 200 x 100 of the untrimmed quad.
  const std::vector<float>& uv = clone->uvs();
  // The quad reaches 28 px beyond the picture on the left and right, and 14 px above and below.
  // Measured in picture sizes both are 0.14, so u and v run from -0.14 to 1.14.
  EXPECT_NEAR(uv[0], -28.0f / 200, 1e-5f);
  EXPECT_NEAR(uv[2], 1 + 28.0f / 200, 1e-5f);
  EXPECT_NEAR(uv[1], 1 + 14.0f / 100, 1e-5f) << "the top edge (v up)";
  EXPECT_NEAR(uv[5], -14.0f / 100, 1e-5f);
}

TEST(AttachmentCloneTest, ARegionCloneTakesTheRegionSizeOrItsOriginalSize) {
  struct Case {
    bool useOriginalRegionSize;
    float width;
    float left, right;  // the picture's edges on the bone
  };
  // With the original size, 256 px make 2.56 units: the left edge is -1.28 + 0.28 = -1 and the 200
  // px picture ends at 1. Otherwise 2 units stand for all 256 px, and the picture shrinks to about
  // -0.78 to 0.78.
  const Case cases[] = {
      {true, 2.56f, -1.0f, 1.0f},
      {false, 2.0f, -1.0f + 28 * 2.0f / 256, -1.0f + 28 * 2.0f / 256 + 200 * 2.0f / 256},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.useOriginalRegionSize);
    // The source attachment is a temporary that lives until the end of this statement, which
    // covers the call; the clone is used after it is gone.
    auto clone = std::dynamic_pointer_cast<engine::RegionAttachment>(engine::AttachmentTools::GetRemappedClone(
        std::make_shared<engine::RegionAttachment>("hat").get(), TrimmedRegion(), true, c.useOriginalRegionSize));
    ASSERT_TRUE(clone);
    EXPECT_NEAR(clone->width, c.width, 1e-5f);
    // Corner offsets alternate x and y, so 0 and 4 are the x values of two opposite corners.
    EXPECT_NEAR(clone->offsets()[0], c.left, 1e-5f);
    EXPECT_NEAR(clone->offsets()[4], c.right, 1e-5f);
  }
}

TEST(AttachmentCloneTest, AClonedLinkedMeshLinksToTheGeometrysOwner) {
  auto mesh = std::make_shared<engine::MeshAttachment>("hair");
  mesh->regionUVs = {0, 0, 1, 0, 1, 1};
  mesh->vertices = {0, 0, 1, 0, 1, 1};
  mesh->worldVerticesLength = 6;
  auto linked = mesh->NewLinkedMesh();
  auto again = std::dynamic_pointer_cast<engine::MeshAttachment>(
      engine::AttachmentTools::GetRemappedClone(linked.get(), TrimmedRegion()));
  ASSERT_TRUE(again);
  // Cloning a linked mesh links to the mesh that owns the vertices and not to the link in between,
  // so the chain stays one step deep.
  EXPECT_EQ(again->parentMesh.get(), mesh.get());
  EXPECT_EQ(again->VertexCount(), 3);
  // A null source gives a null clone, so callers can pass on an empty slot's attachment.
  EXPECT_FALSE(engine::AttachmentTools::GetRemappedClone(nullptr, TrimmedRegion()));
}

}  // namespace
