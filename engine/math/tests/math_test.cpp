/*
 * Checks the math types against hand-worked values, and their fields through a JSON round trip.
 * Results that carry trigonometric rounding are compared within a tolerance, while exact rules
 * such as rounding, clamping and cell order use plain equality. The cases concentrate on edges:
 * halves, angle wrap-around, zero and opposite vectors, a singular matrix and touching shapes.
 */
#include <gtest/gtest.h>

#include "engine/core/json_fields.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"

using engine::Bounds;
using engine::Color;
using engine::Color32;
using engine::Mathf;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

// Compares each component by absolute difference. A failure is reported at a line in this helper,
// not at the caller.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// Nests several math types in one object, so a single JSON round trip runs the VisitFields of
// each. The names passed to the visitor are the JSON keys used in the test.
struct Holder {
  Vector3 position{1, 2, 3};
  Quaternion rotation = Quaternion::EulerZ(30);
  Color tint = Color::Red();
  Rect area{1, 2, 3, 4};
  Bounds box{Vector3(1, 1, 1), Vector3(2, 2, 2)};
  template <class V>
  void VisitFields(V& v) {
    v("position", position);
    v("rotation", rotation);
    v("tint", tint);
    v("area", area);
    v("box", box);
  }
};

}  // namespace

TEST(Mathf, RoundsHalvesToEvenAndWrapsAngles) {
  struct Case {
    float v;
    int rounded;
  };
  // 0.5 and 2.5 go down while 1.5 goes up, which tells rounding to even apart from rounding halves
  // up or away from zero.
  const Case cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}};
  for (const Case& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.v), c.rounded) << c.v;

  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 360.0f), 359.0f);
  // The period is 4, so 3 lies on the way back: 2 - |3 - 2| = 1.
  EXPECT_FLOAT_EQ(Mathf::PingPong(3.0f, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f) << "t is clamped";
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f) << "an empty range gives 0, not NaN";
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(Vector, EqualityUsesTheEngineTolerance) {
  // Together with the next line this brackets the tolerance: a difference of about 5e-6 is equal,
  // one of 1e-4 is not.
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000005f));
  EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
  EXPECT_EQ(Vector3(0, 0, 0).Normalized(), Vector3::Zero()) << "a zero vector has no direction";
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2(1, 0), Vector2(0, 1)), 90.0f);
  EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2(1, 0), Vector2(0, -1)), -90.0f);
  ExpectNear(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
}

TEST(Quaternion, EulerAnglesRoundTrip) {
  const Vector3 cases[] = {{0, 0, 0},    {0, 0, 90},   {0, 0, 270},    {30, 0, 0},    {0, 45, 0},
                           {10, 20, 30}, {80, 170, 5}, {350, 10, 200}, {0, 0, 359.5f}};
  for (const Vector3& e : cases) {
    Quaternion q = Quaternion::Euler(e);
    // Compares rotations, not angles, because different Euler triples can describe the same
    // rotation.
    Quaternion back = Quaternion::Euler(q.EulerAngles());
    EXPECT_LT(Quaternion::Angle(q, back), 0.01f) << e.x << " " << e.y << " " << e.z;
  }
  // Angles come back in [0, 360), so -90 reads as 270.
  ExpectNear(Quaternion::Euler(0, 0, -90).EulerAngles(), Vector3(0, 0, 270));
}

TEST(Quaternion, TurnsAboutZAndComposesInZxyOrder) {
  ExpectNear(Quaternion::EulerZ(90) * Vector3(1, 0, 0), Vector3(0, 1, 0));
  // z applies first, then x, then y.
  Quaternion q = Quaternion::Euler(90, 90, 0);
  // The right-hand factor acts first, so this turns about x and then about y. Equality accepts q
  // and -q alike.
  Quaternion manual = Quaternion::AngleAxis(90, Vector3::Up()) * Quaternion::AngleAxis(90, Vector3::Right());
  EXPECT_EQ(q, manual);
  ExpectNear(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));
  Quaternion half = Quaternion::Slerp(Quaternion::Identity(), Quaternion::EulerZ(90), 0.5f);
  EXPECT_NEAR(half.EulerAngles().z, 45.0f, 1e-3f);
}

TEST(Matrix4x4, TrsTransformsPointsAndInvertsBack) {
  Matrix4x4 m = Matrix4x4::TRS(Vector3(5, -2, 1), Quaternion::EulerZ(90), Vector3(2, 3, 1));
  // Scaling gives (2, 0, 0), the quarter turn (0, 2, 0), and adding the position (5, 0, 1). Any
  // other order of the three steps would give a different point.
  ExpectNear(m.MultiplyPoint3x4(Vector3(1, 0, 0)), Vector3(5, 0, 1));
  ExpectNear(m.MultiplyVector(Vector3(0, 1, 0)), Vector3(-3, 0, 0));
  Matrix4x4 product = m * m.Inverse();
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(product.Get(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
  // A rotation has determinant 1 and translation does not contribute, leaving the product of the
  // scales: 2 * 3 * 1 = 6.
  EXPECT_NEAR(m.Determinant(), 6.0f, 1e-4f);
  // The zero scale empties the first column, so Inverse finds no pivot there and returns zero.
  EXPECT_EQ(Matrix4x4::Scale(Vector3(0, 1, 1)).Inverse(), Matrix4x4::Zero()) << "a singular matrix";
}

TEST(Matrix4x4, CellsAreReachedByRowAndColumnInColumnOrder) {
  Matrix4x4 m;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) m.Set(r, c, static_cast<float>(10 * r + c));
  EXPECT_EQ(m.m10, 10.0f);
  EXPECT_EQ(m.m23, 23.0f);
  EXPECT_EQ(m.m32, 32.0f);
  EXPECT_EQ(m.m33, 33.0f);
  EXPECT_EQ(m.Get(3, 1), 31.0f);
  EXPECT_EQ(m.GetColumn(2).w, 32.0f);
  Matrix4x4 other = m;
  EXPECT_EQ(other, m);
  other.m33 = 0;
  EXPECT_FALSE(other == m) << "the last cell counts in the comparison";
}

TEST(ColorRectBounds, ConversionsAndContainment) {
  // 0.5 scales to 127.5 and rounds to the even 128, while -1 and 2 clamp to 0 and 255.
  EXPECT_EQ(Color32(Color(1.0f, 0.5f, -1.0f, 2.0f)), Color32(255, 128, 0, 255));
  EXPECT_EQ(Color32(10, 20, 30, 40).ToColor(), Color(10 / 255.0f, 20 / 255.0f, 30 / 255.0f, 40 / 255.0f));

  Rect r(0, 0, 10, 5);
  EXPECT_TRUE(r.Contains(Vector2(0, 0)));
  EXPECT_FALSE(r.Contains(Vector2(10, 2))) << "the upper edge is outside";
  // The second rectangle spans 9..12 and 4..7, crossing 0..10 on x and 0..5 on y. The one after it
  // starts at x = 10 and only touches.
  EXPECT_TRUE(r.Overlaps(Rect(9, 4, 3, 3)));
  EXPECT_FALSE(r.Overlaps(Rect(10, 0, 3, 3)));

  Bounds b(Vector3(0, 0, 0), Vector3(2, 2, 2));
  // Only the upper x edge moves, from 1 to 3, which shifts the centre to 1; on y and z the point
  // is already inside.
  b.Encapsulate(Vector3(3, 0, 0));
  EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
  EXPECT_EQ(b.Max(), Vector3(3, 1, 1));
  EXPECT_EQ(b.center, Vector3(1, 0, 0));
  // This box spans 3..4 on x and the grown one ends at 3, so touching faces count as an
  // intersection.
  EXPECT_TRUE(b.Intersects(Bounds(Vector3(3.5f, 0, 0), Vector3(1, 1, 1))));
}

TEST(MathJson, FieldsRoundTripThroughJson) {
  Holder original;
  engine::Json json = engine::ToJson(original);
  EXPECT_EQ(json["position"]["y"], 2.0f);
  Holder copy;
  // Zeroed beforehand so that the checks below can tell values left alone by the partial JSON from
  // values written by it.
  copy.position = Vector3::Zero();
  copy.tint = Color::Clear();
  // Names only one component of each field. The assertion ends the test on failure, since the
  // checks after it depend on the result.
  ASSERT_TRUE(engine::OverwriteFromJsonText(R"({"position": {"x": 7}, "tint": {"g": 1}})", copy));
  EXPECT_EQ(copy.position, Vector3(7, 0, 0)) << "unnamed components keep their values";
  EXPECT_EQ(copy.tint, Color(0, 1, 0, 0));
  // The full JSON must bring back the fields changed above.
  engine::OverwriteFromJson(json, copy);
  EXPECT_EQ(engine::ToJson(copy), json);
}

TEST(QuaternionDirections, XAxisAlongPointsTheXAxisEvenForOppositeAndZeroVectors) {
  struct Case {
    Vector3 direction;
    Vector3 right;
  };
  // In order: a quarter turn, the opposite direction (which takes the half-turn branch), a
  // diagonal that is not of unit length, and a zero vector, which leaves the x axis where it was.
  for (const Case& c : {Case{{0, 2, 0}, {0, 1, 0}}, Case{{-1, 0, 0}, {-1, 0, 0}}, Case{{1, -1, 0}, {0.70710677f, -0.70710677f, 0}},
                        Case{{0, 0, 0}, {1, 0, 0}}}) {
    const Vector3 right = Quaternion::XAxisAlong(c.direction) * Vector3::Right();
    EXPECT_NEAR(right.x, c.right.x, 1e-5f);
    EXPECT_NEAR(right.y, c.right.y, 1e-5f);
    EXPECT_NEAR(right.z, c.right.z, 1e-5f);
  }
}

TEST(QuaternionDirections, RotateTowardsTurnsByAtMostTheAngleAndKeepsTheLength) {
  // The vectors are a quarter turn apart, about 1.57 radians, so the limit of 0.5 stops the turn
  // early. The length 2 comes from the first vector.
  const Vector3 turned = Quaternion::RotateTowards({2, 0, 0}, {0, 1, 0}, 0.5f);
  EXPECT_NEAR(turned.Magnitude(), 2.0f, 1e-5f);
  EXPECT_NEAR(std::atan2(turned.y, turned.x), 0.5f, 1e-5f);
  // The limit now exceeds the angle, so the result lies along the target but keeps length 2, not
  // the target's 3.
  const Vector3 reached = Quaternion::RotateTowards({2, 0, 0}, {0, 3, 0}, 2.0f);
  EXPECT_NEAR(reached.x, 0.0f, 1e-5f);
  EXPECT_NEAR(reached.y, 2.0f, 1e-5f);
  const Vector3 opposite = Quaternion::RotateTowards({1, 0, 0}, {-1, 0, 0}, 0.25f);
  // The cross product of opposite vectors is zero and gives no axis, so z is used. The absolute
  // value accepts a turn either way.
  EXPECT_NEAR(std::abs(std::atan2(opposite.y, opposite.x)), 0.25f, 1e-5f) << "opposite vectors turn about z";
  EXPECT_NEAR(opposite.z, 0.0f, 1e-6f);
}
