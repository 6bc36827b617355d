// The packing machine and its cake boxes: places filled in order and replaced in turn, the box
// growing to its cake, the tap that unpacks, and the places kept across visits.

#include "scenes/p104_sweets/tests/sweets_fixture.h"

namespace sweets_test {
namespace {

class PackCakeTest : public SweetsFixture {
 protected:
  PackCakeTest() { BuildLine(); }

  // A cake packed straight from the end of the belt.
  SandboxObject* Pack(Vector2 size = {1, 1}) {
    // The size is part of the path, so each size gets its own template and a repeated size reuses
    // the first: {1, 1} becomes "Cakes/1.000000x1.000000.prefab".
    const std::string path = "Cakes/" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".prefab";
    if (!content.contains(path)) FoodTemplate(path, FactoryFoods::kCake, size);
    SandboxObject* cake = Food(path, {4, 0.5f});
    packer->PackingCake(cake);
    host.Step(2);
    return cake;
  }
  std::vector<SandboxObject*> Boxes() {
    std::vector<SandboxObject*> boxes;
    for (int i = 0; i < 3; ++i) boxes.push_back(BoxOn(i));
    return boxes;
  }
  std::string Saved() {
    std::string joined;
    Sandbox::Extensions::GetExtraData(packerObj->objectSerializeInfo(), packer->SaveKey(), joined);
    return joined;
  }
};

TEST_F(PackCakeTest, ThreeCakesFillThePlacesInOrderThenTheBoxesAreReplacedInTurn) {
  SandboxObject* first = Pack();
  SandboxObject* second = Pack();
  SandboxObject* third = Pack();
  const std::vector<SandboxObject*> full = Boxes();
  EXPECT_EQ(CakeIn(full[0]), first);
  EXPECT_EQ(CakeIn(full[1]), second);
  EXPECT_EQ(CakeIn(full[2]), third);
  EXPECT_NEAR(World(full[1]).x, 9.0f, 1e-4f) << "the box stands on its place";
  EXPECT_EQ(packer->DesTroyIndex, -1);

  // The refs are taken before the fourth cake because a Ref reads null once its object is
  // destroyed, while the raw pointers in full and first would dangle.
  engine::Ref<SandboxObject> oldBox = full[0], oldCake = first;
  SandboxObject* fourth = Pack();
  EXPECT_EQ(oldBox.Get(), nullptr) << "the box on place 0 is thrown away";
  EXPECT_EQ(oldCake.Get(), nullptr) << "with its cake";
  EXPECT_EQ(CakeIn(BoxOn(0)), fourth);
  // DesTroyIndex holds the place replaced last: -1 before any replacement, 0 after the fourth
  // cake, so the fifth goes to place 1.
  EXPECT_EQ(packer->DesTroyIndex, 0);
  SandboxObject* fifth = Pack();
  EXPECT_EQ(CakeIn(BoxOn(1)), fifth);
  EXPECT_EQ(CakeIn(BoxOn(2)), third) << "untouched";
}

TEST_F(PackCakeTest, ABoxTakenOffItsPlaceIsRefilledNextThenReplacementStartsAgainAtPlaceZero) {
  for (int i = 0; i < 3; ++i) Pack();
  SandboxObject* taken = BoxOn(1);
  taken->currentBehaviour()->End();
  EXPECT_EQ(packer->CurrentBoxs[1], PackCake::kNull);
  SandboxObject* next = Pack();
  EXPECT_EQ(CakeIn(BoxOn(1)), next);
  // Filling a gap does not count as a replacement, so the index stays at -1 and the next cake,
  // finding no free place, replaces the box on place 0.
  EXPECT_EQ(packer->DesTroyIndex, -1);
  SandboxObject* after = Pack();
  EXPECT_EQ(CakeIn(BoxOn(0)), after) << "replacement starts at place 0 again";
}

TEST_F(PackCakeTest, APackedCakeCannotBeDraggedUntilItsBoxIsTapped) {
  SandboxObject* cake = Pack();
  EXPECT_FALSE(cake->Interactive());
  SandboxObject* box = BoxOn(0);
  box->mainSlot()->onClick().Invoke();
  host.Step(2);
  EXPECT_TRUE(cake->Interactive());
  EXPECT_EQ(packer->CurrentBoxs[0], PackCake::kNull) << "the tap frees the place";
  // Nothing in this test calls Serialize, so the freed place must have been stored by the tap
  // itself; otherwise a later visit would look for a box that is no longer there.
  EXPECT_EQ(Saved(), "null*null*null");
  EXPECT_EQ(cake->transform()->Parent(), world->transform());
  EXPECT_EQ(particles, std::vector<std::string>{CustomActionClickFactorybox::kUnpackParticle});
  host.StepSeconds(2.0f);
  EXPECT_EQ(cake->belongSlot(), floor->mainSlot()) << "the cake drops onto what lies below";
}

TEST_F(PackCakeTest, TheMachineSavesItsBoxesInPlaceOrderJoinedWithStars) {
  Pack();
  Pack();
  const std::string saved = Saved();
  EXPECT_EQ(saved, packer->CurrentBoxs[0] + "*" + packer->CurrentBoxs[1] + "*null");
  EXPECT_NE(packer->CurrentBoxs[0].find("FactoryBox_P104_00"), std::string::npos);
}

TEST_F(PackCakeTest, TheBoxGrowsOnceByWhatItsCakeMeasuresOverTheBasicHeightUpTo999) {
  struct Case {
    Vector2 size;
    float rate;
  };
  // A cake lower than the basic height gives 0 and not a negative rate, 1.518526 gives 0.5, and
  // 2000 is cut to 999.
  const Case cases[] = {{{1, 0.5f}, 0.0f}, {{1, 1.518526f}, 0.5f}, {{1, 2000}, 999.0f}};
  for (const Case& c : cases) {
    SandboxObject* cake = Pack(c.size);
    SandboxObject* box = cake->belongSlot()->sandboxObject();
    auto* growth = box->gameObject()->GetComponent<CustomActionClickFactorybox>();
    EXPECT_NEAR(growth->rate, c.rate, 1e-3f) << c.size.y;
    auto* touch = box->mainSlot()->gameObject()->GetComponent<engine::BoxCollider2D>();
    EXPECT_NEAR(touch->size().y, 1.0f + c.rate, 1e-3f);
    // The box's touch area starts 1 high around its centre. At rate 0.5 it is 1.5 high with its
    // centre 0.25 up, so its lower edge stays at 0.25 - 0.75 = -0.5.
    EXPECT_NEAR(touch->offset().y, c.rate / 2, 1e-3f) << "it grows upward only";
    float saved = -5;
    ASSERT_TRUE(Sandbox::Extensions::GetExtraData(box->objectSerializeInfo(), growth->SaveKey(), saved));
    EXPECT_NEAR(saved, c.rate, 1e-3f);
  }
}

TEST_F(PackCakeTest, ARestoredBoxGrowsByItsSavedRateWithoutMeasuringAgain) {
  SandboxObject* cake = Pack({1, 1.518526f});
  SandboxObject* box = cake->belongSlot()->sandboxObject();
  auto* growth = box->gameObject()->GetComponent<CustomActionClickFactorybox>();
  Sandbox::Extensions::UpdateExtraData(box->objectSerializeInfo(), growth->SaveKey(), 5000.0f);
  // Measuring this cake again would give 0.5 and skipping the read would leave -1, so 999 can come
  // only from the stored 5000.
  growth->rate = -1;
  growth->Deserialize();
  EXPECT_EQ(growth->rate, 999.0f) << "a saved rate beyond the limit reads as the limit";
}

TEST_F(PackCakeTest, ARestartKeepsTheBoxesAndAListOfTheWrongLengthOrALostBoxReadsAsFree) {
  Pack();
  Pack();
  const std::vector<std::string> before = packer->CurrentBoxs;
  packer->Serialize();
  // The list in memory is cleared so that the ids can come back only from the save.
  packer->CurrentBoxs = {"null", "null", "null"};
  packer->Deserialize();
  EXPECT_EQ(packer->CurrentBoxs, before);

  struct Case {
    std::string saved;
    std::vector<std::string> read;
  };
  // A short list is filled up with "null", a long one is cut after three, and the empty piece
  // between two stars reads as "null".
  const Case cases[] = {
      {"a*b", {"a", "b", "null"}},
      {"a*b*c*d", {"a", "b", "c"}},
      {"a**c", {"a", "null", "c"}},
  };
  for (const Case& c : cases) {
    Sandbox::Extensions::UpdateExtraData(packerObj->objectSerializeInfo(), packer->SaveKey(), c.saved);
    packer->Deserialize();
    EXPECT_EQ(packer->CurrentBoxs, c.read) << c.saved;
  }
  EXPECT_TRUE(log.Contains("saved 2 box places for the 3"));

  // Ids that find no box free their places before the next cake is packed.
  SandboxObject* cake = Pack();
  // The last case left a, null, c. Neither a nor c names a box, so their places are freed first
  // and the cake takes place 0; otherwise it would have gone to place 1.
  EXPECT_TRUE(log.Contains("no box a on the machine"));
  EXPECT_EQ(CakeIn(BoxOn(0)), cake);
}

}  // namespace
}  // namespace sweets_test
