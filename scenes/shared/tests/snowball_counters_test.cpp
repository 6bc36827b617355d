// The live-snowball counts: they move only while the current page is a snow page, and each count
// moves on its own.

#include <gtest/gtest.h>

#include "sandbox/tests/sandbox_fixture.h"
#include "scenes/shared/snowball_counters.h"
#include "state/scene_model.h"

namespace {

// The counts are static and outlive each test, so the fixture zeroes both before and after every
// case; otherwise a ball left counted by one test would shift the numbers of the next.
class SnowballCountersTest : public SandboxTest {
 protected:
  SnowballCountersTest() {
    SnowballCounters::CurrentSnowBallCount = 0;
    SnowballCounters::CurrentSnowBallCountSpecial1 = 0;
  }
  ~SnowballCountersTest() override {
    SnowballCounters::CurrentSnowBallCount = 0;
    SnowballCounters::CurrentSnowBallCountSpecial1 = 0;
  }
  static void Enter(PageNumber page) { GameArchitecture::Interface()->GetModel<SceneModel>()->EnterScene(page); }
};

TEST_F(SnowballCountersTest, TheCountsRiseAndFallOnTheSnowPagesOnly) {
  struct Case {
    PageNumber page;
    int afterTwoCreated;
  };
  // On P105 two raises give 2 and one lower gives 1; on P101 both raises are ignored, and the
  // lower must not take the count below 0. Halving the expected value covers both, as 2 / 2 is 1
  // and 0 / 2 is 0.
  for (const Case& c : {Case{PageNumber::P102, 2}, Case{PageNumber::P105, 2}, Case{PageNumber::P106, 2},
                        Case{PageNumber::P101, 0}, Case{PageNumber::P103, 0}, Case{PageNumber::P104, 0},
                        Case{PageNumber::None, 0}}) {
    SCOPED_TRACE(PageNumberName(c.page));
    SnowballCounters::CurrentSnowBallCount = 0;
    Enter(c.page);
    SnowballCounters::Raise(SnowballCounters::CurrentSnowBallCount);
    SnowballCounters::Raise(SnowballCounters::CurrentSnowBallCount);
    EXPECT_EQ(SnowballCounters::CurrentSnowBallCount, c.afterTwoCreated);
    SnowballCounters::Lower(SnowballCounters::CurrentSnowBallCount);
    EXPECT_EQ(SnowballCounters::CurrentSnowBallCount, c.afterTwoCreated / 2);
    EXPECT_EQ(SnowballCounters::CurrentSnowBallCountSpecial1, 0);
  }
}

// What decides is the page at the moment of the call, not the page the ball was made on: the raise
// on P105 gives 1, and the lower on P101 is ignored.
TEST_F(SnowballCountersTest, ABallMadeOnASnowPageAndDestroyedElsewhereStaysCounted) {
  Enter(PageNumber::P105);
  SnowballCounters::Raise(SnowballCounters::CurrentSnowBallCountSpecial1);
  Enter(PageNumber::P101);
  SnowballCounters::Lower(SnowballCounters::CurrentSnowBallCountSpecial1);
  EXPECT_EQ(SnowballCounters::CurrentSnowBallCountSpecial1, 1);
  EXPECT_EQ(SnowballCounters::CurrentSnowBallCount, 0);
}

}  // namespace
