// The A/B group from the uid's tail, the saved group, the audit channel and the forced group.
#include "analytics_fixture.h"
#include "platform/analytics/ab_test.h"

namespace {

class AbTestTest : public AnalyticsTest {
 protected:
  AbTestTest() {
    // Reset comes first because it brings the forced group back, as the forced-group test below
    // relies on; clearing the flag before it would have no effect.
    AbTest::Reset();
    AbTest::isForceGroup = false;
  }
  ~AbTestTest() override { AbTest::Reset(); }
};

TEST_F(AbTestTest, TheUidsLastSixCharactersChooseTheGroup) {
  struct Case {
    const char* uid;
    AbTest::ABTestGroup group;
  };
  const Case cases[] = {
      {"device-00a01F", AbTest::ABTestGroup::DGroup},  // hexadecimal A01F = 40991, remainder 3
      {"device-123456", AbTest::ABTestGroup::AGroup},  // 123456, remainder 0
      {"x123457", AbTest::ABTestGroup::BGroup},
      {"ab12", AbTest::ABTestGroup::DGroup},        // too short: the default group
      {"uid-12-456", AbTest::ABTestGroup::DGroup},  // neither decimal nor hexadecimal
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.uid);
    AbTest::Reset();
    AbTest::isForceGroup = false;
    // The group saved by the previous case would otherwise be kept, and this case's uid would
    // never be looked at.
    engine::Prefs::DeleteKey("saved_ab_group");
    native.answers[105] = c.uid;
    AbTest::LoginInit();
    EXPECT_EQ(AbTest::curGroup, c.group);
    EXPECT_EQ(engine::Prefs::GetString("saved_ab_group"), AbTest::GroupName(c.group));
  }
  // The log is not cleared between cases, so both lines are looked for in the output of the whole
  // table.
  EXPECT_TRUE(log.Contains("当前UID无法分组，使用默认分组:DGroup"));
  EXPECT_TRUE(log.Contains("当前UID后六位为:40991"));
}

TEST_F(AbTestTest, ASavedGroupIsKeptAndABrokenOneIsDecidedAgain) {
  native.answers[105] = "device-123456";
  engine::Prefs::SetString("saved_ab_group", "CGroup");
  AbTest::LoginInit();
  EXPECT_TRUE(AbTest::IsCGroup());
  EXPECT_TRUE(log.Contains("savedGroup:CGroup"));
  AbTest::Reset();
  AbTest::isForceGroup = false;
  // "ZGroup" names no group, so the uid decides again: 123456 divides by 4 without remainder,
  // which is group A.
  engine::Prefs::SetString("saved_ab_group", "ZGroup");
  AbTest::LoginInit();
  EXPECT_TRUE(AbTest::IsAGroup());
  EXPECT_TRUE(log.Contains("savedGroup error InitABConfVersionByDeviceUID:AGroup"));
}

TEST_F(AbTestTest, AnOldInstallationStaysOutsideTheTest) {
  // The install marker without a saved group marks a player from before the test, who gets EGroup
  // whatever the uid says.
  engine::Prefs::SetInt("_YQ_INSTALL", 1);
  AbTest::InitABConfVersionByDeviceUID();
  EXPECT_EQ(AbTest::curGroup, AbTest::ABTestGroup::EGroup);
}

TEST_F(AbTestTest, TheAuditChannelIsGroupAWithTheBaseVersion) {
  native.answers[126] = "AUDIT";
  AbTest::LoginInit();
  EXPECT_TRUE(AbTest::IsAGroup());
  EXPECT_EQ(AbTest::confVersion, "0");
  // Version "1.2" gives the base 1200, and the audit channel adds 0 to it.
  EXPECT_EQ(AbTest::GetConfVersion(), "1200");
}

TEST_F(AbTestTest, TheForcedGroupIsDAndItsVersionAddsThree) {
  // This Reset undoes the fixture's cleared flag. The uid alone would give group A, so DGroup here
  // can come only from forcing.
  AbTest::Reset();
  native.answers[105] = "device-123456";
  AbTest::LoginInit();
  EXPECT_TRUE(AbTest::IsDGroup());
  EXPECT_EQ(engine::Prefs::GetString("saved_ab_group"), "DGroup");
  EXPECT_EQ(AbTest::GetConfVersion(), "1203");
  EXPECT_TRUE(log.Contains("当前项目的AB测试版本为：</color><color=#69d7f7>DGroup confVersion:1203"));
  AbTest::InstallInit();
  EXPECT_EQ(engine::Prefs::GetInt("AB_TEST1.0.0"), 1);
}

}  // namespace
