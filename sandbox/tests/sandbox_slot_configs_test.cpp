/*
 * Checks the rules that decide whether a slot accepts an object. The list rules compare the
 * object's variety and sub-variety with white, black and extra lists. The place rule compares its
 * size with the slot's width and with the height limits found by walking from the slot through the
 * holders above it. Each rule is called directly with a slot and an object, so nothing has to be
 * dropped or added to the slot under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sandbox/sandbox_slot_configs.h"
#include "sandbox/tests/sandbox_fixture.h"

namespace {

using List = Sandbox::SandboxSlotConfigs::BehaviourConfigList;
using Place = Sandbox::SandboxSlotConfigs::BehaviourConfigPlace;
using Strings = std::vector<std::string>;

class SlotConfigsTest : public SandboxTest {
 protected:
  // Both values are passed as creation fields, because the object takes its variety when it is
  // activated.
  SandboxObject* Kind(std::string_view variety, std::string_view subvariety) {
    return Toy("Toy", {0, 0, 0}, {1, 1}, nullptr, {{"_variety", variety}, {"_subvariety", subvariety}});
  }
};

// An entry "V" matches the variety with any sub-variety, and "V:S" needs both parts to be equal.
// An empty white list lets everything through, and then a match in the black list refuses the
// object whatever the white list says.
TEST_F(SlotConfigsTest, VarietyListsAcceptAndRefuse) {
  struct Case {
    Strings white;
    Strings black;
    std::string variety;
    std::string sub;
    bool matched;
  };
  const Case cases[] = {
      {{}, {}, "Snack", "", true},
      {{"Snack"}, {}, "Snack", "Cookie", true},
      {{"Snack"}, {}, "Adult", "", false},
      {{"Adult:Girl"}, {}, "Adult", "Girl", true},
      {{"Adult:Girl"}, {}, "Adult", "Boy", false},
      {{"Adult:Girl"}, {}, "Adult", "", false},       // an empty sub-variety never matches "V:S"
      {{"Adult"}, {"Adult"}, "Adult", "", false},      // black wins over white
      {{}, {"Adult:Boy"}, "Adult", "Boy", false},
      {{}, {"Adult:Boy"}, "Adult", "Girl", true},
      {{}, {"Adult:Boy"}, "Adult", "", true},
      {{"Adult:Girl"}, {"Adult:Girl"}, "Adult", "Girl", false},
      {{"adult"}, {}, "Adult", "", false},             // case-sensitive
  };
  for (const Case& c : cases) {
    SandboxObject* obj = Kind(c.variety, c.sub);
    List list;
    list.whiteList = c.white;
    list.blackList = c.black;
    EXPECT_EQ(list.IsMatched(*obj->mainSlot(), *obj), c.matched) << c.variety << ":" << c.sub;
  }
}

// The entries read as in the other lists, but an empty extra list matches nothing, whereas an
// empty white list accepts.
TEST_F(SlotConfigsTest, ExtraListTakesVarietiesOrVarietyAndSub) {
  struct Case {
    Strings extra;
    std::string variety;
    std::string sub;
    bool extraMatch;
  };
  const Case cases[] = {
      {{}, "Adult", "Girl", false},
      {{"Adult"}, "Adult", "Girl", true},
      {{"Adult:Girl"}, "Adult", "Girl", true},
      {{"Adult:Girl"}, "Adult", "", false},
      {{"Adult:Girl"}, "Pet", "Girl", false},
  };
  for (const Case& c : cases) {
    SandboxObject* obj = Kind(c.variety, c.sub);
    List list;
    list.extraList = c.extra;
    EXPECT_EQ(list.IsExtra(*obj->mainSlot(), *obj), c.extraMatch) << c.variety << ":" << c.sub;
  }
}

TEST_F(SlotConfigsTest, TheBaseTestAcceptsEverything) {
  SandboxObject* obj = Kind("Any", "");
  Sandbox::SandboxSlotConfigs::BehaviourConfigBase base;
  EXPECT_TRUE(base.IsMatched(*obj->mainSlot(), *obj));
}

// The shelf is 2 wide. A stick that is to stand is measured by its height, so 0.5 x 3 is refused
// and 3 x 0.5 fits. With either flag missing the width counts, and without the width limit 2.1 is
// accepted.
TEST_F(SlotConfigsTest, PlaceLimitsTheWidthOrTheHeightOfAStandingStick) {
  struct Case {
    Vector2 size;
    bool stick;
    bool standUp;
    bool limitWidth;
    bool matched;
  };
  const Case cases[] = {
      {{1.9f, 1}, false, false, true, true},
      {{2.1f, 1}, false, false, true, false},
      {{2.1f, 1}, false, false, false, true},  // no width limit and no height limit
      {{0.5f, 3}, true, true, true, false},    // standing: its height counts
      {{3, 0.5f}, true, true, true, true},
      {{0.5f, 3}, true, false, true, true},    // lying sticks count by width
  };
  for (const Case& c : cases) {
    SandboxObject* shelf = Toy("Shelf", {0, 0, 0}, {2, 1});
    SandboxObject* obj = Toy("Stick", {0, 5, 0}, c.size, nullptr,
                             {{"_configs", {{"property", {{"isStick", c.stick}}}}}});
    Place place;
    place.isStandStickUp = c.standUp;
    place.isLimitWidth = c.limitWidth;
    EXPECT_EQ(place.IsMatched(*shelf->mainSlot(), *obj), c.matched) << c.size.x << "x" << c.size.y;
  }
}

// A cabinet (its shelf limited to 3 high, centred at y 0) holding a box whose top slot has no limit
// of its own and is centred 1 higher.
class StackTest : public SandboxTest {
 protected:
  // The box is added with its world position kept, so the lid stays at 0.5 + 0.5 = 1 above the
  // shelf. The lid's width limit is off, which leaves the height as the only thing that can refuse
  // an object in these tests.
  void SetUp() override {
    cabinet = NewObject("Cabinet", {0, 0, 0});
    shelf = NewSlot(cabinet, "Shelf", {}, {10, 1}, {{"_configs", {{"place", {{"maxHeight", 3}}}}}});
    Activate(cabinet);
    box = NewObject("Box", {0, 0.5f, 0});
    NewSlot(box, "Body", {}, {2, 1}, {{"_isMain", true}});
    lid = NewSlot(box, "Lid", {0, 0.5f, 0}, {2, 0.2f}, {{"_configs", {{"place", {{"isLimitWidth", false}}}}}});
    Activate(box);
    shelf->AddObject(box, true);
  }
  // Returns a reference to the slot's live settings, so a test can change a limit and ask again.
  Place& LidPlace() { return lid->configs().place; }

  SandboxObject* cabinet = nullptr;
  SandboxSlot* shelf = nullptr;
  SandboxObject* box = nullptr;
  SandboxSlot* lid = nullptr;
};

TEST_F(StackTest, AnInnerSlotWithoutALimitTakesTheOuterOne) {
  SandboxObject* low = Toy("Low", {0, 9, 0}, {1, 1.9f});
  SandboxObject* tall = Toy("Tall", {0, 9, 0}, {1, 2.1f});
  // The lid's centre lies 1 above the shelf's: 1.9 + 1 fits under 3, 2.1 + 1 does not.
  EXPECT_TRUE(LidPlace().IsMatched(*lid, *low));
  EXPECT_FALSE(LidPlace().IsMatched(*lid, *tall));
}

// The smallest positive limit on the way up is used. With 5 on the lid the shelf's 3 still applies
// and 2.1 + 1 = 3.1 is refused; with 2.5 on the lid, 1.4 + 1 = 2.4 fits.
TEST_F(StackTest, TheSmallerLimitUpTheChainWins) {
  LidPlace().maxHeight = 5;
  EXPECT_FALSE(LidPlace().IsMatched(*lid, *Toy("Tall", {0, 9, 0}, {1, 2.1f}))) << "3 is smaller than 5";
  LidPlace().maxHeight = 2.5f;
  // The outer slot is still the one measured from: 1.9 + 1 exceeds 2.5.
  EXPECT_FALSE(LidPlace().IsMatched(*lid, *Toy("Low", {0, 9, 0}, {1, 1.9f})));
  EXPECT_TRUE(LidPlace().IsMatched(*lid, *Toy("Lower", {0, 9, 0}, {1, 1.4f})));
}

// A limit of 0 means no limit, not no room. With none on the lid or the shelf, even 50 high is
// accepted.
TEST_F(StackTest, NoPositiveLimitAnywhereAcceptsEverything) {
  shelf->configs().place.maxHeight = 0;
  EXPECT_TRUE(LidPlace().IsMatched(*lid, *Toy("Tower", {0, 9, 0}, {1, 50})));
}

TEST_F(StackTest, ACarriedStackCountsUpToItsTopAndInactiveObjectsDoNot) {
  // A plate 0.2 high carrying a cup whose body reaches 1.5 above the plate's position.
  SandboxObject* plate = Toy("Plate", {0, 9, 0}, {1, 0.2f});
  SandboxObject* cup = Toy("Cup", {0, 10, 0}, {0.5f, 0.5f});
  plate->mainSlot()->AddObject(cup, true);
  // Stack: max(0.2, 0.5 + (10 - 9)) = 1.5; plus 1 between the slots is within 3.
  EXPECT_TRUE(LidPlace().IsMatched(*lid, *plate));
  // The cup's top now counts as 0.5 + (11 - 9) = 2.5 above the plate.
  cup->transform()->SetPosition({0, 11, 0});
  EXPECT_FALSE(LidPlace().IsMatched(*lid, *plate)) << "2.5 + 1 exceeds 3";
  cup->gameObject()->SetActive(false);
  // With the cup inactive only the plate's own 0.2 is left, and 0.2 + 1 fits under 3.
  EXPECT_TRUE(LidPlace().IsMatched(*lid, *plate)) << "an inactive held object does not count";
}

// The walk goes from lid to box, shelf, cabinet and back to the lid, and must stop at the repeat
// or it would never return. The limit of 3 and the distance of 1 still come out as they do without
// the cycle: 3.1 is refused and 2.9 accepted.
TEST_F(StackTest, ACyclicHolderChainEndsTheWalk) {
  cabinet->SetBelongSlot(lid);  // saved data that holds the cabinet in the box it holds
  EXPECT_FALSE(LidPlace().IsMatched(*lid, *Toy("Tall", {0, 9, 0}, {1, 2.1f})));
  EXPECT_TRUE(LidPlace().IsMatched(*lid, *Toy("Low", {0, 9, 0}, {1, 1.9f})));
}

}  // namespace
