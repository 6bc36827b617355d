/*
 * Checks that P104Building points at its page and keeps its three candies swinging in tweens. The
 * swing test builds the house by hand, assigns the candies, and samples their angles after one
 * frame and then after each further second. The samples depend on the time already stepped, so the
 * order of the steps matters.
 */
#include "flow/pages/p104_building.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "sandbox/tests/sandbox_fixture.h"

namespace flow_test {
namespace {

class P104BuildingTest : public SandboxTest {
 protected:
  // The swings never finish on their own, so they are cleared here before they can reach into the
  // next test.
  ~P104BuildingTest() override { engine::Tweens::Clear(); }

  // The signed z angle of a candy, in degrees from -180 to 180.
  static float Angle(const engine::Transform* candy) {
    float z = candy->LocalEulerAngles().z;
    if (z > 180.0f) z -= 360.0f;
    return z;
  }
};

TEST_F(P104BuildingTest, LeadsToTheSweetsFactory) {
  P104Building entrance;
  EXPECT_EQ(entrance.page(), PageNumber::P104);
}

// Each candy swings between -angle and +angle, one way taking its time, for ever.
TEST_F(P104BuildingTest, TheThreeCandiesSwingBackAndForthEachAtItsOwnPace) {
  GameObject* house = GameObject::Create("Bu_P101_P104Building");
  auto* entrance = house->AddComponent<P104Building>();
  engine::Transform* candies[3];
  for (int i = 0; i < 3; ++i) candies[i] = GameObject::Create("Candy" + std::to_string(i + 1), house->transform())->transform();
  entrance->candy1 = candies[0];
  entrance->candy2 = candies[1];
  entrance->candy3 = candies[2];
  host.Step();
  EXPECT_NEAR(Angle(candies[0]), -10.0f, 0.5f);
  EXPECT_NEAR(Angle(candies[1]), 15.0f, 0.5f);
  EXPECT_NEAR(Angle(candies[2]), -8.0f, 0.5f);

  host.StepSeconds(1.0f);
  EXPECT_NEAR(Angle(candies[0]), 10.0f, 0.6f) << "candy 1 takes 1 s one way";
  // Candy 2 needs 1.25 s one way: after 1 s it has covered 0.8 of the 30 degrees, and 15 - 24 =
  // -9.
  EXPECT_NEAR(Angle(candies[1]), -9.0f, 1.0f) << "candy 2 is four fifths of its way";
  host.StepSeconds(1.0f);
  EXPECT_NEAR(Angle(candies[0]), -10.0f, 0.6f) << "and back";
  host.StepSeconds(1.0f);
  EXPECT_NEAR(Angle(candies[2]), -8.0f, 0.6f) << "candy 3: 1.5 s out and 1.5 s back";
  EXPECT_NEAR(Angle(candies[0]), 10.0f, 0.6f) << "it swings on";
}

}  // namespace
}  // namespace flow_test
