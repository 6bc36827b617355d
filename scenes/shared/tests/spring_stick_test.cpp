// The spring sticks: the golden spring step, the balloon stick's sideways drive and tilt, the
// teaser string's vertical drive, and the freeze while out of view.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture_2d.h"
#include "engine/testing/test_host.h"
#include "scenes/shared/hard_stick.h"
#include "scenes/shared/soft_stick.h"

namespace {

using engine::GameObject;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// A stick of three vertices above its bottom point (at 0, 1 and 4), on a scene with a camera.
template <class Stick>
class StickFixture : public ::testing::Test {
 protected:
  StickFixture() {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<engine::Camera>();
    go = GameObject::Create("Stick");
    auto* mesh = engine::AssetStore::Create<engine::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {0, 4, 0}});
    mesh->SetTriangles({0, 1, 2});
    filter = go->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(mesh);
    renderer = go->AddComponent<engine::MeshRenderer>();
    // The object is switched off before the stick is added, so the stick does not wake yet.
    // Whatever the fixtures and tests set up to Begin is therefore in place when it first runs.
    go->SetActive(false);
    stick = go->AddComponent<Stick>();
    stick->meshFilter = filter;
    stick->meshRenderer = renderer;
  }
  void Begin() {
    go->SetActive(true);
    host.Step();
  }
  void MoveBy(const Vector3& d) { go->transform()->SetPosition(go->transform()->Position() + d); }
  float X(int vertex) const { return stick->curVertices()[vertex].x; }
  // The comparison is exact, without a tolerance: it holds for vertices put back to their original
  // places or never moved, not for a swing that has merely become small.
  bool AtRest() const { return stick->curVertices() == stick->oriVertices(); }

  // As a member, the host is built before the constructor body creates the first object, and it is
  // still there while that body and the tests run.
  engine::testing::TestHost host;
  GameObject* go = nullptr;
  engine::MeshFilter* filter = nullptr;
  engine::MeshRenderer* renderer = nullptr;
  Stick* stick = nullptr;
};

class HardStickTest : public StickFixture<HardStick> {
 protected:
  // The base constructor has already made the stick and left it inactive, so these settings come
  // before its first frame. The balloon hangs at 4.5, half a unit above the top vertex at 4.
  HardStickTest() {
    balloon = GameObject::Create("Balloon", go->transform())->transform();
    balloon->SetLocalPosition({0, 4.5f, 0});
    stick->children = {balloon};
    stick->rotateSpeed = 2.0f;
    stick->revertSpeed = 1.0f;
  }
  // One frame of the drag, the stick moved by d.
  void Drag(const Vector3& d) {
    // The flag and the move both come before the step, because the stick works out its drive from
    // them during that frame. Tests let go by clearing the flag themselves; otherwise the drag
    // goes on.
    stick->BeginDrag = true;
    MoveBy(d);
    host.Step();
  }
  engine::Transform* balloon = nullptr;
};

// Height counts by the power 1.5. The vertex at 4 gets 2 x 4^1.5 = 16, damped by 0.9 to 14.4, and
// a step of 0.01 moves it 0.144. The vertex at 1 gets 2 x 1 x 0.9 = 1.8 and moves 0.018.
TEST_F(HardStickTest, OneStepFromRestWithADriveOfTwoBendsByThePowerOfTheHeight) {
  Begin();
  Drag({-0.5f, 0, 0});  // the stick's motion reversed: a drive of 2 along x
  ExpectNear(stick->stickVelocity, {2, 0, 0});
  ExpectNear(stick->velocities()[0], Vector3::Zero());
  ExpectNear(stick->velocities()[1], {1.8f, 0, 0});
  ExpectNear(stick->velocities()[2], {14.4f, 0, 0});
  EXPECT_NEAR(X(1), 0.018f, 1e-5f);
  EXPECT_NEAR(X(2), 0.144f, 1e-5f);
  // The mesh drawn is the stick's own copy, rewritten.
  EXPECT_EQ(filter->mesh()->Vertices(), stick->curVertices());

  // Let go: the springs pull back, damped.
  stick->BeginDrag = false;
  // Each pair holds the x of the vertices at heights 1 and 4, the second eight times the first, as
  // 4^1.5 is 8. The stick still moves outward after the release, but by less each step: 0.016 in
  // the first and 0.0018 in the last.
  const float golden[][2] = {{0.03404f, 0.27230f}, {0.04817f, 0.38533f}, {0.06045f, 0.48358f},
                             {0.07096f, 0.56765f}, {0.07978f, 0.63821f}, {0.08700f, 0.69597f},
                             {0.09271f, 0.74169f}, {0.09702f, 0.77616f}, {0.10003f, 0.80020f},
                             {0.10183f, 0.81464f}};
  for (const auto& step : golden) {
    host.Step();
    EXPECT_NEAR(X(1), step[0], 1e-4f);
    EXPECT_NEAR(X(2), step[1], 1e-4f);
    EXPECT_EQ(X(0), 0.0f) << "the bottom point never moves";
  }
}

TEST_F(HardStickTest, TheSidewaysMotionPushesWithinTheBounds) {
  struct Case {
    float moved;
    float push;
  };
  // A move of 0.5 is raised to the lower bound 2, 3 passes unchanged, 7 is cut to 5, and 0.0005
  // counts as no motion at all. The push points against the move, hence the minus sign in the
  // check.
  for (const Case& c : {Case{0.5f, 2.0f}, Case{3.0f, 3.0f}, Case{7.0f, 5.0f}, Case{0.0005f, 0.0f}}) {
    // All rows run on one stick, so each starts by clearing the freeze flag and stopping the
    // spring, to keep the swing of the row before out of this one.
    stick->isForceStopSpring = false;
    Begin();
    stick->ForceStopSpring();
    Drag({c.moved, 0, 0});
    ExpectNear(stick->stickVelocity, {-c.push, 0, 0});
    // With no push the balloon has no direction to lean in, so its target is the stick's own up.
    if (c.push == 0.0f) ExpectNear(stick->balloonVelocityDir, go->transform()->Up());
  }
}

// Sixty frames lift the stick by 30 in all. The vertices must stay exactly at rest while the
// balloon, turned by 40 degrees, comes back upright and keeps its 4.5 above the moved stick.
TEST_F(HardStickTest, ADragStraightUpGivesNoDriveAndTheBalloonTiltsBackUpright) {
  Begin();
  balloon->SetRotation(engine::Quaternion::Euler({0, 0, 40}));
  for (int i = 0; i < 60; ++i) Drag({0, 0.5f, 0});
  EXPECT_TRUE(AtRest());
  ExpectNear(balloon->Up(), {0, 1, 0});
  ExpectNear(balloon->Position(), go->transform()->Position() + Vector3(0, 4.5f, 0));
}

TEST_F(HardStickTest, TheBalloonLeansAgainstTheMotionAndIsCarriedAtTheTop) {
  Begin();
  for (int i = 0; i < 5; ++i) Drag({0.5f, 0, 0});
  EXPECT_LT(X(2), 0.0f) << "the top trails behind the motion";
  EXPECT_LT(balloon->Up().x, -0.01f);
  // The anchor follows the top: the last vertex and half its distance from the first.
  const Vector3 top = stick->curVertices()[2];
  // The first vertex stays at x 0, so the last one's x plus half that distance is 1.5 times its x.
  // Only this sideways shift is in the anchor; its local height is 0, not that of the balloon.
  ExpectNear(stick->upWorldPos, go->transform()->TransformPoint({top.x * 1.5f, 0, 0}));
}

// One change of sign at the top proves that the stick overshoots its rest position instead of
// creeping back to it. The peak is taken only from the last 99 of the 400 frames, so the early
// swings do not count.
TEST_F(HardStickTest, ReleasedTheStickSwingsBackAndSettles) {
  Begin();
  for (int i = 0; i < 3; ++i) Drag({0.5f, 0, 0});
  stick->BeginDrag = false;
  int crossings = 0;
  float last = X(2);
  float peak = 0.0f;
  for (int i = 0; i < 400; ++i) {
    host.Step();
    ExpectNear(stick->stickVelocity, Vector3::Zero());
    if ((X(2) > 0) != (last > 0)) ++crossings;
    last = X(2);
    if (i > 300) peak = std::max(peak, std::fabs(X(2)));
  }
  EXPECT_GE(crossings, 1);
  EXPECT_LT(peak, 0.01f);
}

// The reset happens inside the call, before any further frame, and reaches the drawn mesh and the
// balloon too. A drag made while frozen must leave nothing behind: the drag is switched off before
// the last step, so any movement there would come from stored velocity.
TEST_F(HardStickTest, OutOfViewTheStickIsFrozenAndShowsAtRestWhenSeenAgain) {
  Begin();
  for (int i = 0; i < 4; ++i) Drag({0.5f, 0, 0});
  ASSERT_FALSE(AtRest());
  stick->OnBecameInvisible();
  EXPECT_TRUE(stick->isForceStopSpring);
  EXPECT_TRUE(AtRest());
  EXPECT_EQ(filter->mesh()->Vertices(), stick->oriVertices());
  ExpectNear(balloon->Up(), {0, 1, 0});
  ExpectNear(stick->balloonVelocityDir, Vector3::Zero());
  Drag({0.5f, 0, 0});
  EXPECT_TRUE(AtRest()) << "frozen";
  stick->OnBecameVisible();
  EXPECT_FALSE(stick->isForceStopSpring);
  EXPECT_TRUE(AtRest());
  stick->BeginDrag = false;
  host.Step();
  EXPECT_TRUE(AtRest()) << "it runs again from rest";
}

TEST_F(HardStickTest, TheRenderersVisibilityFreezesAndWakesTheStick) {
  Begin();
  for (int i = 0; i < 4; ++i) Drag({0.5f, 0, 0});
  // The renderer is first reported as seen, so that the second report is a change to unseen. The
  // stick must react to it without a direct call from the test.
  engine::RendererVisibility::Update(*renderer, true);
  engine::RendererVisibility::Update(*renderer, false);
  EXPECT_TRUE(stick->isForceStopSpring);
  EXPECT_TRUE(AtRest());
  engine::RendererVisibility::Update(*renderer, true);
  EXPECT_FALSE(stick->isForceStopSpring);
}

class SoftStickTest : public StickFixture<SoftStick> {};

TEST_F(SoftStickTest, OnlyTheVerticalPartOfTheDriveMovesTheString) {
  // The numbers further down rest on these defaults, so a changed default fails here first.
  EXPECT_EQ(stick->stiffness, 800.0f);
  EXPECT_EQ(stick->attenuation, 5.0f);
  EXPECT_EQ(stick->distanceEffect, 2.0f);
  Begin();
  stick->velocityAtBottomPoint = {-0.1f, 0, 0};
  host.Step();
  ExpectNear(stick->velocityAtBottomPoint, Vector3::Zero());
  EXPECT_TRUE(AtRest());
  // The field is both input and result: the test writes the raw motion, and the step replaces it
  // with the drive. Here -0.5 becomes -2, with its sign kept, while the sideways -0.1 above became
  // zero.
  stick->velocityAtBottomPoint = {0, -0.5f, 0};
  host.Step();
  ExpectNear(stick->velocityAtBottomPoint, {0, -2, 0});
  // A vertex 1 above the bottom: pushed by 2 x 1^2, damped by 0.95.
  ExpectNear(stick->velocities()[1], {0, -1.9f, 0});
  // A velocity of -1.9 over a step of 0.01 lowers the vertex from 1 to 0.981.
  EXPECT_NEAR(stick->curVertices()[1].y, 1.0f - 0.019f, 1e-5f);
  stick->OnBecameInvisible();
  ExpectNear(stick->velocityAtBottomPoint, Vector3::Zero());
  EXPECT_TRUE(AtRest());
}

TEST_F(SoftStickTest, TheSpritesTextureGoesOnTheStringsMaterial) {
  auto* texture = engine::AssetStore::Create<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32, false);
  auto* sprite = engine::Sprite::Create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}, 100);
  // The material and the sprite are both set before Begin, since the texture is looked for right
  // after the stick's first frame.
  renderer->SetSharedMaterial(engine::AssetStore::Create<engine::Material>(engine::Shader::Find("Sprites/Default")));
  stick->sprite = sprite;
  Begin();
  EXPECT_EQ(renderer->material()->GetTexture(SoftStick::MainTexId()), texture);
}

}  // namespace
