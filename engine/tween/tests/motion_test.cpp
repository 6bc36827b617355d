/*
 * Tests the shapes behind punch, shake and jump motions, and the paths made of straight or curved
 * spans. The functions are called directly with a share of the way, so no tween has to be stepped.
 * Shake takes its random draws from a lambda, which makes its points predictable here.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/linear_path.h"
#include "engine/tween/tween_motion.h"

namespace engine {
namespace {

TEST(PunchWave, SwingsOutThenBackBeyondTheStartAndSettles) {
  EXPECT_FLOAT_EQ(PunchWave(0.0f, 5, 1.0f), 0.0f);
  EXPECT_NEAR(PunchWave(1.0f, 5, 1.0f), 0.0f, 1e-6f);
  // Five swings: out at 0.1, back at 0.3, out at 0.5 ...
  EXPECT_GT(PunchWave(0.1f, 5, 1.0f), 0.8f);
  EXPECT_LT(PunchWave(0.3f, 5, 1.0f), -0.6f);
  // The last argument scales the swings back beyond the start: half of it gives half the depth,
  // and 0 keeps the wave from going below zero.
  EXPECT_NEAR(PunchWave(0.3f, 5, 0.5f), PunchWave(0.3f, 5, 1.0f) * 0.5f, 1e-6f);
  for (int i = 0; i <= 100; ++i) EXPECT_GE(PunchWave(i / 100.0f, 5, 0.0f), 0.0f);
}

TEST(PunchWave, EachSwingIsSmallerThanTheOneBefore) {
  // The odd swings go outwards and peak at 0.1, 0.5 and 0.9, so their heights compare without a
  // change of sign.
  float first = PunchWave(0.1f, 5, 1.0f);
  float third = PunchWave(0.5f, 5, 1.0f);
  float fifth = PunchWave(0.9f, 5, 1.0f);
  EXPECT_GT(first, third);
  EXPECT_GT(third, fifth);
  EXPECT_GT(fifth, 0.0f);
}

TEST(Shake, PassesThroughItsPointsAndEndsAtRest) {
  float values[] = {0.0f, 0.5f};  // first angle 0 degrees, then +0 randomness: straight back
  int next = 0;
  // The index stops at 1, so each draw after the first returns 0.5 however many are asked for.
  auto points = MakeShakePoints(3, 0.0f, false, [&] { return values[std::min(next++, 1)]; });
  ASSERT_EQ(points.size(), 3u);
  // With no randomness each point is opposite the one before.
  EXPECT_NEAR(points[0].x, 1.0f, 1e-5f);
  EXPECT_NEAR(points[1].x, -1.0f, 1e-5f);
  EXPECT_NEAR(points[2].x, 1.0f, 1e-5f);
  EXPECT_NEAR(ShakeAt(points, 0.0f).x, 0.0f, 1e-6f);
  // Three points and the final rest divide the time into quarters. The share 0.625 lies midway
  // between the points at 0.5 and 0.75, where -1 and 1 cancel out.
  EXPECT_NEAR(ShakeAt(points, 0.25f).x, 1.0f, 1e-5f);
  EXPECT_NEAR(ShakeAt(points, 0.5f).x, -1.0f, 1e-5f);
  EXPECT_NEAR(ShakeAt(points, 0.625f).x, 0.0f, 1e-5f);
  EXPECT_NEAR(ShakeAt(points, 1.0f).x, 0.0f, 1e-6f);
}

TEST(Shake, FadingOutShrinksThePointsAndRandomnessTurnsThem) {
  float value = 0.25f;
  auto faded = MakeShakePoints(4, 90.0f, true, [&] { return value; });
  for (size_t i = 0; i < faded.size(); ++i) {
    float size = std::hypot(faded[i].x, faded[i].y);
    EXPECT_NEAR(size, 1.0f - i / 4.0f, 1e-5f);
  }
  // A draw of 0.25 turns each point 45 degrees short of straight back: 90, 225, 0, 135.
  EXPECT_NEAR(faded[0].y, 1.0f, 1e-5f);
  // The third point has angle 0 and size 1 - 2 / 4, so x is 0.5.
  EXPECT_NEAR(faded[2].x, 0.5f, 1e-5f);
}

TEST(JumpArc, RisesAndFallsOncePerJump) {
  EXPECT_FLOAT_EQ(JumpArc(0.0f, 1), 0.0f);
  EXPECT_FLOAT_EQ(JumpArc(0.5f, 1), 1.0f);
  EXPECT_FLOAT_EQ(JumpArc(1.0f, 1), 0.0f);
  EXPECT_FLOAT_EQ(JumpArc(0.25f, 2), 1.0f);
  EXPECT_FLOAT_EQ(JumpArc(0.5f, 2), 0.0f);
  // A quarter of the way through one jump the parabola 4t(1 - t) gives 4 * 0.25 * 0.75 = 0.75.
  EXPECT_FLOAT_EQ(JumpArc(0.25f, 1), 0.75f);
}

TEST(LinearPath, WalksItsLengthAtConstantSpeed) {
  // The repeated point makes a segment of no length, with running lengths 0, 1, 1, 4. Share 0.5 is
  // distance 2, a third of the last segment, hence y = 1.
  LinearPath path({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 3, 0}});
  EXPECT_FLOAT_EQ(path.Length(), 4.0f);
  EXPECT_EQ(path.PointAt(0.0f), Vector3(0, 0, 0));
  EXPECT_EQ(path.PointAt(0.125f), Vector3(0.5f, 0, 0));
  EXPECT_EQ(path.PointAt(0.25f), Vector3(1, 0, 0));
  EXPECT_EQ(path.PointAt(0.5f), Vector3(1, 1, 0));
  EXPECT_EQ(path.PointAt(1.0f), Vector3(1, 3, 0));
  EXPECT_EQ(path.PointAt(2.0f), Vector3(1, 3, 0));
}

TEST(LinearPath, DegeneratePaths) {
  EXPECT_EQ(LinearPath().PointAt(0.5f), Vector3::Zero());
  LinearPath still({{2, 2, 0}, {2, 2, 0}});
  EXPECT_EQ(still.PointAt(0.5f), Vector3(2, 2, 0));
  EXPECT_EQ(still.PointAt(1.0f), Vector3(2, 2, 0));
}

TEST(CatmullRom, PassesThroughEveryPointAndBendsBetweenThem) {
  // The quarter circle of radius 5 the sun sets along.
  std::vector<Vector3> points{{0, 0, 0}, {3.5355339f, -1.4644661f, 0}, {5, -5, 0}};
  std::vector<Vector3> curve = LinearPath::CatmullRom(points, 10);
  // The first point plus ten pieces for each of two spans makes 21, and every tenth entry is a
  // given point.
  ASSERT_EQ(curve.size(), 21u);
  EXPECT_EQ(curve.front(), points[0]);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(curve[i * 10].x, points[i].x, 1e-5f);
    EXPECT_NEAR(curve[i * 10].y, points[i].y, 1e-5f);
  }
  // Half-way through the first span the curve lies off the straight chord, near the circle.
  Vector3 mid = curve[5];
  // (The doubled end control flattens the curve a little near its ends.)
  float chordMid = ((points[0] + points[1]) * 0.5f - Vector3(0, -5, 0)).Magnitude();
  float fromCentre = (mid - Vector3(0, -5, 0)).Magnitude();
  // The middle of the chord is about 4.62 from the centre at (0, -5), so the curve must pass
  // beyond 4.72 to count as bent.
  EXPECT_GT(fromCentre, chordMid + 0.1f);
  EXPECT_NEAR(fromCentre, 5.0f, 0.25f);

  EXPECT_EQ(LinearPath::CatmullRom({{1, 2, 3}}, 10).size(), 1u) << "one point is no curve";
  EXPECT_EQ(LinearPath::CatmullRom(points, 0).size(), 3u) << "resolution below 1 counts as 1";
}

}  // namespace
}  // namespace engine
