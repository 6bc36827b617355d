// The salon's shower: reach, the hose's end over the head, the glide home, clicks refused while
// out, dogs washed under the head and told when it leaves, empty space included, and the outlet at
// the reach's height.

#include <cmath>

#include "engine/skeleton/skeleton_data_asset.h"
#include "scenes/p154_salon/custom_action_after_drag_telescopic_shower1.h"
#include "scenes/p154_salon/custom_action_after_operate_dog.h"
#include "scenes/p154_salon/tests/salon_fixture.h"
#include "scenes/shared/tests/telescopic_shower_fixture.h"
#include "state/sandbox_extensions.h"

namespace salon_test {
namespace {

using Shower = CustomActionAfterDragTelescopicShower1;

class SalonShowerTest : public shared_test::TelescopicShowerFixture<SalonFixture> {
 protected:
  // Only x and y of the outlet are passed on; its z is ignored.
  Shower* Build(Vector3 outlet = {0, 20, 0}) {
    return BuildShower<Shower>(MakeObject("Obj_P154_Shower", {outlet.x, outlet.y}, {0.5f, 0.5f}, {{"_variety", "Furniture"}}),
                               "Obj_P154_ShowerHead", "DogTool");
  }
  CustomActionAfterOperateDog* MakeDog(Vector2 at) {
    SandboxObject* obj = NewObject("Obj_P154_Dog", {at.x, at.y, 0}, world->transform(),
                                   {{"_path", "Objects/Dog.prefab"}, {"_variety", "Animal"}, {"_subvariety", "Dog"}});
    SandboxSlot* main = NewSlot(obj, "Main", {0, 0, 0}, {1, 1}, {{"_isMain", true}});
    auto* dog = obj->gameObject()->AddComponent<CustomActionAfterOperateDog>();
    // The dog's references are set by hand and must be there before Activate; the two steps then
    // let it start up before a test uses it.
    dog->sandboxObject = obj;
    dog->mainSlot = main;
    Activate(obj);
    host.Step(2);
    return dog;
  }
};

TEST_F(SalonShowerTest, TheHeadStaysWithinReachAndTheHoseEndsOverItStraightBelow) {
  Shower* shower = Build();
  shower->OnBeginDrag(Pointer());
  EXPECT_TRUE(spray->ActiveSelf()) << "the water runs while the head is out";
  // The offset (9, -12) is 15 long and is cut to the reach of 10 in the same direction: (6, -8),
  // which puts the head at (6, 12).
  shower->DragTo({9, 8, 0});  // 15 units from the outlet
  EXPECT_NEAR(head->transform()->Position().x, 6.0f, 1e-4f);
  EXPECT_NEAR(head->transform()->Position().y, 12.0f, 1e-4f);

  // Straight below the outlet P3 is the head itself: the curve's last part comes straight down.
  shower->DragTo({0, 14, 0});
  const std::vector<Vector3>& points = shower->positions();
  ASSERT_EQ(points.size(), 100u);
  for (const Vector3& p : points) EXPECT_NEAR(p.x, 0.0f, 1e-4f);
  // The last point lies just above the head, by less than 0.01, and not exactly on it.
  EXPECT_GT(points.back().y, 14.0f);
  EXPECT_LT(points.back().y, 14.01f);
}

TEST_F(SalonShowerTest, LetGoTheHeadGlidesHomeAndOnlyThenTakesClicks) {
  Shower* shower = Build({0, 20, 0});
  // Read before the drag, to check later that the head comes back under the very same parent.
  engine::Transform* holder = head->transform()->Parent();
  shower->OnBeginDrag(Pointer());
  // This click comes while the water is running and must not count.
  stand->mainSlot()->onClick().Invoke();
  EXPECT_FALSE(stand->clickPredicate()) << "clicks are refused while the head is out";
  shower->DragTo({8, 20, 0});
  shower->OnEndDrag(Pointer());
  // The glide takes 0.25 s at an even pace: from x = 8 to 0, half the time leaves the head at 4.
  // Steps of 0.125 s are exact in binary, so the second one ends the glide without a rounding
  // remainder.
  host.Step(1, 0.125f);
  EXPECT_NEAR(head->transform()->Position().x, 4.0f, 1e-4f) << "midway at 0.125 s";
  host.Step(1, 0.125f);
  EXPECT_FALSE(shower->isShrinkBack());
  EXPECT_EQ(head->transform()->Parent(), holder);
  // At home the predicate is removed altogether, not merely made to return true.
  EXPECT_FALSE(stand->clickPredicate);
  EXPECT_FALSE(spray->ActiveSelf());
  stand->mainSlot()->onClick().Invoke();
  EXPECT_TRUE(spray->ActiveSelf()) << "at rest a click switches the water";
}

TEST_F(SalonShowerTest, ADogUnderTheHeadIsWashedOnceAndToldWhenTheHeadMovesIntoEmptySpace) {
  auto* data = engine::ScriptableObject::CreateInstance<engine::SkeletonDataAsset>();
  // The dog's skeleton data is put among the content before MakeDog, so that it can be found from
  // the dog's first step.
  content["Spines/P154Hair/Dog/00001_SkeletonData.asset"] = data;
  Shower* shower = Build({0, 5, 0});
  CustomActionAfterOperateDog* dog = MakeDog({5, 0});
  // State 3 goes into the dog's record and is read back by Deserialize, as a saved dog would be;
  // washing then takes it from 3 to 1.
  Sandbox::Extensions::UpdateExtraData(dog->sandboxObject->objectSerializeInfo(), CustomActionAfterOperateDog::kStateKey, int32_t{3});
  dog->Deserialize();
  shower->OnBeginDrag(Pointer());
  // From the outlet at (0, 5) this is about 7.07 units, within the reach of 10, so the head really
  // arrives over the dog.
  shower->DragTo({5, 0, 0});
  host.Step();
  EXPECT_EQ(dog->operatingSandboxObject(), head);
  EXPECT_EQ(shower->dogCount(), 1u);
  host.StepSeconds(2.1f);
  EXPECT_EQ(dog->state(), 1) << "washed";
  const std::vector<Lines> reports = Events("specialInteract");
  EXPECT_EQ(std::count_if(reports.begin(), reports.end(), [](const Lines& l) { return l[2] == "8"; }), 1) << "once";

  shower->OnEndDrag(Pointer());
  // Longer than the 0.25 s glide, so the second drag starts with the head at rest.
  host.StepSeconds(0.5f);
  shower->OnBeginDrag(Pointer());
  shower->DragTo({5, 0, 0});
  host.Step();
  ASSERT_EQ(dog->operatingSandboxObject(), head);
  // As far from the outlet as the dog is, so the reach does not hold the head back on its way off
  // the dog.
  shower->DragTo({-5, 0, 0});  // nothing there
  host.Step();
  EXPECT_EQ(dog->operatingSandboxObject(), nullptr);
  EXPECT_EQ(shower->dogCount(), 0u);
}

TEST_F(SalonShowerTest, AnOutletAtTheReachsHeightDrawsTheHoseStraight) {
  Shower* shower = Build({0, 10, 0});
  shower->OnBeginDrag(Pointer());
  shower->DragTo({4, 7, 0});
  const std::vector<Vector3>& points = shower->positions();
  EXPECT_NEAR(points.front().x, 0.0f, 1e-4f);
  EXPECT_NEAR(points.front().y, 10.0f, 1e-4f);
  // Point 50 is halfway along the straight line from (0, 10) to (4, 7), which gives (2, 8.5).
  EXPECT_NEAR(points[50].x, 2.0f, 1e-4f);
  EXPECT_NEAR(points[50].y, 8.5f, 1e-4f);
  EXPECT_TRUE(log.Contains("drawn straight"));
}

}  // namespace
}  // namespace salon_test
