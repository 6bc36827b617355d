/*
 * Chooses the installation's test group at login and adds its number to the base configuration
 * version. LoginInit takes the forced group, else the saved one, else derives one from the device
 * uid, and the choice is stored by name under "saved_ab_group". The state is static, and
 * GetConfVersion needs LoginInit to have run, since the group None counts as -1.
 */
#include "platform/analytics/ab_test.h"

#include <cctype>
#include <optional>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "flow/launcher/qv_native.h"
#include "foundation/invariant.h"
#include "platform/analytics/lumbrook_helper.h"

namespace {

// Starts at -1, so the name "None" is found as well and the caller has to reject it. An unknown or
// empty name gives no group.
std::optional<AbTest::ABTestGroup> GroupFromName(const std::string& name) {
  for (int v = -1; v <= 4; ++v) {
    const auto group = static_cast<AbTest::ABTestGroup>(v);
    if (AbTest::GroupName(group) == name) return group;
  }
  return std::nullopt;
}

// The last six characters as a number: hexadecimal when they hold a letter A to F, else decimal.
// None when they are fewer than six or neither.
std::optional<long long> UidTail(const std::string& uid) {
  if (uid.size() < 6) return std::nullopt;
  const std::string tail = uid.substr(uid.size() - 6);
  bool hasHexLetter = false;
  for (char c : tail) {
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') hasHexLetter = true;
    else if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  }
  // Each character was checked above and six hexadecimal digits reach at most 16777215, so the
  // conversion neither throws nor overflows.
  return std::stoll(tail, nullptr, hasHexLetter ? 16 : 10);
}

}  // namespace

std::string AbTest::GroupName(ABTestGroup group) {
  switch (group) {
    case ABTestGroup::None:
      return "None";
    case ABTestGroup::AGroup:
      return "AGroup";
    case ABTestGroup::BGroup:
      return "BGroup";
    case ABTestGroup::CGroup:
      return "CGroup";
    case ABTestGroup::DGroup:
      return "DGroup";
    case ABTestGroup::EGroup:
      return "EGroup";
  }
  return "None";
}

// The name saved in the preferences stays.
void AbTest::Reset() {
  isForceGroup = true;
  forceGroup = ABTestGroup::DGroup;
  IsOpenABTest = true;
  confVersion.clear();
  curGroup = ABTestGroup::None;
}

void AbTest::InstallInit() {
  if (IsOpenABTest) engine::Prefs::SetInt(AB_TEST_SIGN, 1);
}

// Overwrites the saved name, so a later run without forcing starts from the forced group.
void AbTest::ForceGrouping() {
  if (!isForceGroup) return;
  curGroup = forceGroup;
  engine::Prefs::SetString("saved_ab_group", GroupName(curGroup));
}

bool AbTest::IsAuditPackage() { return QVNative::Instance().GetChannelName() == "AUDIT"; }

// LumbrookHelper::Init writes this mark on the first run, so the answer turns true once the client
// has started.
bool AbTest::IsOldUser() { return engine::Prefs::GetInt("_YQ_INSTALL", 0) == 1; }

void AbTest::LoginInit() {
  if (isForceGroup) {
    ForceGrouping();
  } else {
    // A group already chosen in this run is kept.
    if (!IsOpenABTest || curGroup != ABTestGroup::None) return;
    if (IsGrouping()) {
      const std::string saved = engine::Prefs::GetString("saved_ab_group", "");
      const std::optional<ABTestGroup> group = GroupFromName(saved);
      if (saved.empty()) {
        InitABConfVersionByDeviceUID();
        engine::Log::Message("InitABConfVersionByDeviceUID:" + GroupName(curGroup));
      } else if (group && *group != ABTestGroup::None) {
        curGroup = *group;
        engine::Log::Message("savedGroup:" + saved);
      } else {
        InitABConfVersionByDeviceUID();
        engine::Log::Message("savedGroup error InitABConfVersionByDeviceUID:" + GroupName(curGroup));
      }
    } else {
      // An audit package gets group A for this run, and nothing is saved.
      curGroup = ABTestGroup::AGroup;
      confVersion = "0";
      engine::Log::Message("!IsGrouping:" + GroupName(curGroup));
    }
  }
  engine::Log::Message("<color=yellow>当前项目的AB测试版本为：</color><color=#69d7f7>" + GroupName(curGroup) +
                       " confVersion:" + GetConfVersion() + "</color>");
}

void AbTest::InitABConfVersionByDeviceUID() {
  if (IsOldUser()) {
    curGroup = ABTestGroup::EGroup;
  } else {
    const std::string uid = QVNative::Instance().GetDeviceUID();
    if (const std::optional<long long> number = UidTail(uid)) {
      engine::Log::Error("当前UID后六位为:" + std::to_string(*number));
      // The remainder 0 to 3 selects A to D: the tail "00001a" is 26, and 26 % 4 = 2 gives CGroup.
      // EGroup is left to old users.
      curGroup = static_cast<ABTestGroup>(*number % GroupCount);
    } else {
      // No rule covers such a uid: the group every forced run gets.
      curGroup = ABTestGroup::DGroup;
      engine::Log::Warning("当前UID无法分组，使用默认分组:" + GroupName(curGroup));
    }
  }
  engine::Prefs::SetString("saved_ab_group", GroupName(curGroup));
}

std::string AbTest::GetConfVersion() {
  // A base that is no number counts as 0. Leading zeros are lost: "0900" with DGroup gives "903".
  const int64_t base = Invariant::TryParseInt64(LumbrookHelper::GetBaseConfVersion()).value_or(0);
  return std::to_string(base + static_cast<int>(curGroup));
}
