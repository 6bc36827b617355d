/*
 * Tests a handful of independent helpers: outline simplification, curve sampling, permission
 * requests, a report on foreign resources and a follower for skeleton bones. Pure calculations are
 * run on small inputs with hand-worked results. Components are set up first and then stepped by
 * the test host, since they do their work on start or update. The permission tests replace the
 * native side by a recording transport with prepared answers, and the follower is also driven
 * through the interface and the hook by which other modules reach it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/testing/test_host.h"
#include "panels/toolkit/calculate_path.h"
#include "panels/toolkit/shape_optimization_helper.h"

namespace {

using Collider2DOptimization::ShapeOptimizationHelper;
using engine::Vector2;
using engine::Vector3;
using Points = std::vector<Vector2>;

TEST(DouglasPeucker, KeepsCornersDropsCollinearPointsAndLeavesShortListsAlone) {
  struct Case {
    const char* name;
    Points in;
    double tolerance;
    Points out;
  };
  // A point stays when it lies further than the tolerance from the line between the kept ends: a
  // bump of 0.05 goes at 0.1, one of 0.5 stays. Two points are returned even at tolerance 10. In
  // the closed outline the repeated first point is left out of the result.
  const Case cases[] = {
      {"a square keeps its four corners", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 0.1, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      {"a collinear run keeps its ends", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, 0.01, {{0, 0}, {4, 0}}},
      {"a small bump under the tolerance goes", {{0, 0}, {1, 0.05f}, {2, 0}}, 0.1, {{0, 0}, {2, 0}}},
      {"a bump over it stays", {{0, 0}, {1, 0.5f}, {2, 0}}, 0.1, {{0, 0}, {1, 0.5f}, {2, 0}}},
      {"two points as they are", {{0, 0}, {5, 5}}, 10, {{0, 0}, {5, 5}}},
      {"a closed outline ends at its last other point",
       {{0, 0}, {2, 0}, {2, 2}, {0, 0}},
       0.1,
       {{0, 0}, {2, 0}, {2, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ShapeOptimizationHelper::DouglasPeuckerReduction(c.in, c.tolerance), c.out);
  }
}

class PolyColOptimizerTest : public ::testing::Test {
 protected:
  // Each outline has one point that adds nothing: (1, 0) lies between (0, 0) and (2, 0), and (6,
  // 5) between (5, 5) and (7, 5). Simplified, the outlines go from 5 to 4 and from 4 to 3 points.
  engine::PolygonCollider2D* Collider() {
    auto* c = engine::GameObject::Create("Doll")->AddComponent<engine::PolygonCollider2D>();
    c->SetPathCount(2);
    c->SetPath(0, {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}});
    c->SetPath(1, {{5, 5}, {6, 5}, {7, 5}, {7, 7}});
    return c;
  }
  engine::testing::TestHost host;
  Collider2DOptimization::PolygonColliderOptimizerTool tool;
};

TEST_F(PolyColOptimizerTest, ToleranceZeroKeepsTheOutlinesButStillRecordsThem) {
  engine::PolygonCollider2D* c = Collider();
  std::vector<Points> paths;
  tool.PolyColOptimizer(c, 0.0f, paths);
  // An ASSERT, because the lines below index into the record.
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(c->GetPath(0), paths[0]);
  // Even the point (6, 5) on a straight edge stays: zero means no simplifying at all, not merely a
  // very strict limit.
  EXPECT_EQ(c->GetPath(1).size(), 4u);
}

TEST_F(PolyColOptimizerTest, APositiveToleranceSimplifiesEveryOutlineAndKeepsTheOriginals) {
  engine::PolygonCollider2D* c = Collider();
  std::vector<Points> paths;
  tool.PolyColOptimizer(c, 0.15f, paths);
  EXPECT_EQ(paths[0].size(), 5u) << "the record holds the outline as it was";
  // The corners lie 1.4 units or more from the line between the ends, far over 0.15, while the
  // point on the straight edge has distance 0.
  EXPECT_EQ(c->GetPath(0), (Points{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
  EXPECT_EQ(c->GetPath(1), (Points{{5, 5}, {7, 5}, {7, 7}}));
  Collider2DOptimization::PolygonColliderOptimizerTool::Install();
  EXPECT_NE(PolygonColliderOptimizer::instance, nullptr);
}

TEST(CalculatePathTest, SampleCountsAndBezierPoints) {
  const std::vector<Vector3> three{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  // The count adds the segment lengths without the last one, here 1, and doubles a sum of up to 3.
  // In the next case 10 + 10 = 20 is over 3 and stays; two points have nothing but a last segment
  // and give 0.
  EXPECT_EQ(Common::CalculatePath::SampleCount(three), 2) << "1 apart: 1 <= 3, doubled";
  const std::vector<Vector3> far{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}};
  EXPECT_EQ(Common::CalculatePath::SampleCount(far), 20) << "the last segment left out";
  EXPECT_EQ(Common::CalculatePath::SampleCount({{0, 0, 0}, {3, 0, 0}}), 0);
  const std::vector<Vector3> arch{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
  // At the middle the weights are 1/4, 1/2 and 1/4: x = 0.5 + 0.5 = 1 and y = 0.5 x 2 = 1. The
  // curve passes below its middle control point at height 2.
  EXPECT_EQ(Common::CalculatePath::BezierPoint(arch, 0.5f), Vector3(1, 1, 0));
  EXPECT_EQ(Common::CalculatePath::BezierPoint(arch, 7.0f), Vector3(2, 0, 0)) << "t clamped";
}

TEST(CalculatePathTest, ThreeChildPointsSpacedOneGiveThreeSamplesAtZeroHalfAndOne) {
  engine::testing::TestHost host;
  engine::LogCapture log;
  engine::GameObject* root = engine::GameObject::Create("Path");
  for (float x : {0.0f, 1.0f, 2.0f})
    engine::GameObject::Create("P", root->transform())->transform()->SetPosition(Vector3(x, 0, 0));
  auto* path = engine::GameObject::Create("Curve")->AddComponent<Common::CalculatePath>();
  // Set before the step, since the path is sampled when the component starts, from the positions
  // of the root's children.
  path->pathRoot = root->transform();
  host.Step();
  // A sample count of 2 gives both ends as well, at t = 0, 0.5 and 1. With evenly spaced points on
  // a line x is 2t, so the samples fall on the control points.
  ASSERT_EQ(path->Pathpoints.size(), 3u);
  EXPECT_EQ(path->Pathpoints[0], Vector3(0, 0, 0));
  EXPECT_EQ(path->Pathpoints[1], Vector3(1, 0, 0));
  EXPECT_EQ(path->Pathpoints[2], Vector3(2, 0, 0));
  EXPECT_TRUE(log.Contains("(1, 0, 0)")) << "each sample is logged";
}

TEST(CalculatePathTest, FewerThanThreeControlPointsGiveTheStartPointAlone) {
  engine::testing::TestHost host;
  engine::LogCapture log;
  engine::GameObject* root = engine::GameObject::Create("Path");
  engine::GameObject::Create("A", root->transform())->transform()->SetPosition(Vector3(3, 4, 0));
  engine::GameObject::Create("B", root->transform())->transform()->SetPosition(Vector3(9, 4, 0));
  auto* path = engine::GameObject::Create("Curve")->AddComponent<Common::CalculatePath>();
  path->pathRoot = root->transform();
  host.Step();
  // Two control points have a sample count of 0, which leaves the first child's position as the
  // whole path; the second child does not appear.
  ASSERT_EQ(path->Pathpoints.size(), 1u);
  EXPECT_EQ(path->Pathpoints[0], Vector3(3, 4, 0));
}

}  // namespace

// ---- permissions and the resource report ----

#include "engine/native/recording_native_transport.h"
#include "flow/launcher/qv_native.h"
#include "panels/toolkit/request_permission_script.h"
#include "panels/toolkit/sandbox_object_resources_helper.h"
#include "sandbox/sandbox_object.h"

namespace {

class PermissionTest : public ::testing::Test {
 protected:
  PermissionTest() {
    // Replies of the pretend device go into the same callback the native side would call, so the
    // whole way back to the script is exercised.
    native.deliver = [](const std::string& message) { QVNative::Instance().Native_Callback(message); };
    QVNative::SetTransport(&native);
  }
  // The transport is a static pointer to a member of this fixture, so it is cleared before that
  // member is destroyed.
  ~PermissionTest() override { QVNative::SetTransport(nullptr); }
  engine::testing::TestHost host;
  engine::LogCapture log;
  engine::RecordingNativeTransport native;
};

TEST_F(PermissionTest, AGrantedPermissionCallsBackTrueWithoutAsking) {
  // Code 6000 asks whether the permission is held and 6001 asks the user for it. With "Y" to the
  // first, the script must not go on to the second.
  native.answers[6000] = "Y";
  std::optional<bool> answer;
  Common::RequestPermissionScript::Instance()->RequestPermission("android.permission.CAMERA",
                                                                 [&answer](bool granted) { answer = granted; });
  // Checked without a step: the callback has already run when RequestPermission returns.
  EXPECT_EQ(answer, true);
  for (const auto& call : native.calls) EXPECT_NE(call.code, 6001) << "not asked";
}

TEST_F(PermissionTest, TheThreeAnswersOfTheDeviceAreLoggedAndCalledBack) {
  struct Case {
    const char* reply;
    bool granted;
    const char* line;
  };
  const Case cases[] = {
      {"Y", true, "android.permission.CAMERA PermissionCallbacks_PermissionGranted"},
      {"N", false, "android.permission.CAMERA PermissionCallbacks_PermissionDenied"},
      {"NEVER", false, "android.permission.CAMERA PermissionDeniedAndDontAskAgain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    // "N" says the permission is not held yet, which makes the script send 6001; the case's reply
    // then comes back through `deliver`.
    native.answers[6000] = "N";
    native.replyValues[6001] = c.reply;
    std::optional<bool> answer;
    int earlier = 0;
    // The script instance is shared between the turns of the loop, so a callback left on it must
    // give way to the new request's and not be called as well.
    Common::RequestPermissionScript::Instance()->OnRequestPermissionCallback = [&earlier](bool) { ++earlier; };
    Common::RequestPermissionScript::Instance()->RequestPermission("android.permission.CAMERA",
                                                                   [&answer](bool granted) { answer = granted; });
    host.Step();
    EXPECT_EQ(answer, c.granted);
    EXPECT_EQ(earlier, 0) << "the earlier callback was replaced";
    // "N" and "NEVER" both call back false; the log line is what tells them apart.
    EXPECT_TRUE(log.Contains(c.line));
  }
}

TEST(ResourcesHelperTest, ObjectsOfOtherScenesAreReportedLineByLine) {
  engine::testing::TestHost host;
  engine::LogCapture log;
  std::vector<engine::Ref<Sandbox::SandboxObject>> objects;
  // On page P102 the ball has its own page's path and the cup a common one, so neither is
  // reported. The cake belongs to P104 and is the one line expected.
  for (auto [name, path] : {std::pair{"Ball", "Contents/P102Snow/Prefabs/Objects/Ball"},
                            std::pair{"Cup", "Contents/Common/Prefabs/Cup"},
                            std::pair{"Cake", "Contents/P104Sweets/Prefabs/Cake"}}) {
    auto* obj = engine::GameObject::Create(name)->AddComponent<Sandbox::SandboxObject>();
    obj->SetPath(path);
    objects.emplace_back(obj);
  }
  auto* helper = engine::GameObject::Create("Helper")->AddComponent<SandboxObjectResourcesHelper>();
  helper->curScene = PageNumber::P102;
  std::vector<std::string> lines = helper->FindOtherSceneResources(objects);
  EXPECT_EQ(lines, std::vector<std::string>{"资源名==Cake=====资源路径==Contents/P104Sweets/Prefabs/Cake"});
  // The same line goes to three places: the returned list, the log with a prefix, and the report
  // file with a line break.
  EXPECT_TRUE(log.Contains("找到其他场景的资源,请确认是否需要替换,资源名==Cake=====资源路径==Contents/P104Sweets/Prefabs/Cake"));
  std::optional<std::string> report = engine::ReadFile(
      std::filesystem::path(engine::Application::DataPath()) / SandboxObjectResourcesHelper::kReportFile);
  ASSERT_TRUE(report);
  // Just the end of the file is compared, so text standing before this line does not matter to the
  // test.
  EXPECT_TRUE(report->ends_with("资源名==Cake=====资源路径==Contents/P104Sweets/Prefabs/Cake\n"));
}

}  // namespace

// ---- the scaled bone follower ----

#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/tests/skeleton_fixture.h"
#include "panels/toolkit/scaled_bone_follower.h"
#include "panels/toolkit/toolkit_components.h"
#include "pets/pet_services.h"

namespace {

class BoneFollowerTest : public ::testing::Test {
 protected:
  BoneFollowerTest() {
    skeleton = engine::GameObject::Create("Doll")->AddComponent<engine::SkeletonAnimation>();
    skeleton->skeletonDataAsset = skeleton_test::DollAsset();
    // The skeleton is initialised and the bone's name set before the follower is given its
    // skeleton, so the hip can be found from the start.
    skeleton->Initialize(false);
    // The hat is a child of the skeleton's own transform, which is why the follower can work in
    // local positions.
    engine::GameObject* go = engine::GameObject::Create("Hat", skeleton->transform());
    follower = go->AddComponent<ScaledBoneFollower>();
    follower->boneName = "hip";
    follower->SetSkeletonRenderer(skeleton);
  }
  engine::testing::TestHost host;
  engine::LogCapture log;
  engine::SkeletonAnimation* skeleton = nullptr;
  ScaledBoneFollower* follower = nullptr;
};

TEST_F(BoneFollowerTest, AChildFollowsItsBoneWithTheOffsetAndScaleOfItsPosition) {
  follower->SetUnityOffset({0.1f, 0});
  follower->SetUnityLocalScale({2, 2});
  host.Step();
  ASSERT_TRUE(follower->valid);
  EXPECT_TRUE(follower->skeletonTransformIsParent);
  const Vector3 at = follower->transform()->LocalPosition();
  // The hip sits at (0, 0.5), so x = (0 + 0.1) x 2 = 0.2 and y = (0.5 + 0) x 2 = 1. The offset is
  // scaled along with the bone's position.
  EXPECT_NEAR(at.x, 0.2f, 1e-4f) << "(bone x + offset) x scale";
  EXPECT_NEAR(at.y, 1.0f, 1e-4f) << "the hip is 0.5 up, scaled twice";
}

// The doll manager and the pets reach the follower only through what they declare of it.
TEST_F(BoneFollowerTest, TheDollManagersInterfaceAndThePetsHookDriveTheToolkitFollower) {
  // Registration fills the pets' hook that is used further down; the ASSERT there stops the test
  // before an unset hook could be called.
  RegisterToolkitComponents();
  auto* asInterface = follower->gameObject()->GetComponent<IScaledBoneFollower>();
  // The cast is needed for the comparison because the interface part of an object may have another
  // address than the object itself.
  ASSERT_EQ(asInterface, static_cast<IScaledBoneFollower*>(follower));
  asInterface->SetUnityOffset({0.1f, 0});
  asInterface->SetUnityLocalScale({2, 2});
  host.Step();
  EXPECT_NEAR(follower->transform()->LocalPosition().x, 0.2f, 1e-4f);

  auto* grown = engine::GameObject::Create("Grown")->AddComponent<engine::SkeletonAnimation>();
  grown->skeletonDataAsset = skeleton_test::DollAsset();
  grown->Initialize(false);
  ASSERT_TRUE(PetServices::setBoneFollowerSkeleton);
  // The hook swaps the skeleton of a follower that is already attached to another one.
  PetServices::setBoneFollowerSkeleton(*follower, grown);
  EXPECT_EQ(follower->SkeletonRenderer(), grown);
}

TEST_F(BoneFollowerTest, ASkeletonNotInFullUpdateDoesNotMoveTheFollower) {
  skeleton->OnBecameInvisible();
  skeleton->updateWhenInvisible = engine::SkeletonUpdateMode::Nothing;
  // Called again after the mode was changed, because it is on becoming invisible that the skeleton
  // takes over the mode for that state.
  skeleton->OnBecameInvisible();
  // A place the hip would never give, so a follower that still moved would be noticed at once.
  follower->transform()->SetLocalPosition(Vector3(7, 7, 7));
  host.Step();
  EXPECT_EQ(follower->transform()->LocalPosition(), Vector3(7, 7, 7));
}

TEST_F(BoneFollowerTest, AMissingBoneIsLogged) {
  // The name is looked up in the skeleton attached by the fixture. A miss is reported by the
  // return value and by the log, without ending the test in an error.
  EXPECT_FALSE(follower->SetBone("tail"));
  EXPECT_TRUE(log.Contains("Bone not found: tail"));
}

}  // namespace
