// The one reset rule of the toys: an object used up goes back to its designer's data at once.

#include <gtest/gtest.h>

#include <algorithm>

#include "sandbox/tests/saving_fixture.h"
#include "scenes/shared/toy_kit.h"

namespace {

using saving_test::kBall;
using saving_test::kBasket;
using saving_test::SavingTest;
using Strings = std::vector<std::string>;

class ToyKitResetTest : public SavingTest {
 protected:
  bool Live(const std::string& id) {
    Strings ids = LiveIds();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
};

TEST_F(ToyKitResetTest, AMadeObjectIsGoneForGoodAndADesignedOneComesBackAtItsDesignPlace) {
  RecordPtr designed = Designer(kBall, "P102", 5);
  designed->LocalPosition = Sandbox::Vec2T{0.5f, 0.5f};
  ShipDesigner("P102", {designed});

  Enter(PageNumber::P102);
  SandboxObject* ball = SceneObject(kBall, 5);
  TakeOut(ball, {3, 0});
  SandboxObject* basket = Make(kBasket, {1, 0});
  SandboxObject* held = Make(kBall, {1, 0});
  PutInto(held, basket);
  const std::string basketId = Id(basket), heldId = Id(held), ballId = Id(ball);

  ToyKit::ResetToDesign(*System(), *basket);
  ToyKit::ResetToDesign(*System(), *ball);
  EXPECT_FALSE(Cached(basketId)) << "applied at once, not at the next save point";
  EXPECT_FALSE(Cached(heldId)) << "what it held goes with it";
  engine::Object::DestroyImmediate(basket->gameObject());
  engine::Object::DestroyImmediate(ball->gameObject());
  Leave();

  EXPECT_FALSE(InFile(File("P102"), basketId));
  EXPECT_FALSE(InFile(File("P102"), heldId));

  // The next visit: the made ones are not restored, the scene's ball takes its design place.
  Restore();
  EXPECT_FALSE(Live(basketId));
  EXPECT_FALSE(Live(heldId));
  SandboxObject* again = SceneObject(kBall, 5);
  EXPECT_EQ(Id(again), ballId);
  EXPECT_EQ(again->objectSerializeInfo().LocalPosition, (Sandbox::Vec2T{0.5f, 0.5f}));
}

}  // namespace
