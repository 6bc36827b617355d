#pragma once
// The installation's group in an A/B test: decided once (forced to D as configured), remembered in
// the preferences, and turned into the configuration version sent with every event.

#include <string>

class AbTest {
 public:
  enum class ABTestGroup { None = -1, AGroup = 0, BGroup = 1, CGroup = 2, DGroup = 3, EGroup = 4 };

  static constexpr const char* AB_TEST_SIGN = "AB_TEST1.0.0";
  static constexpr int originalConfVersion = 0;
  static constexpr int GroupCount = 4;

  static inline bool isForceGroup = true;
  static inline ABTestGroup forceGroup = ABTestGroup::DGroup;
  static inline bool IsOpenABTest = true;
  static inline std::string confVersion;
  static inline ABTestGroup curGroup = ABTestGroup::None;

  static void InstallInit();
  static void LoginInit();
  static void ForceGrouping();
  static bool IsGrouping() { return !IsAuditPackage(); }
  static bool IsAuditPackage();
  static bool IsOldUser();
  static void InitABConfVersionByDeviceUID();
  static std::string GetConfVersion();
  static bool IsAGroup() { return curGroup == ABTestGroup::AGroup; }
  static bool IsBGroup() { return curGroup == ABTestGroup::BGroup; }
  static bool IsCGroup() { return curGroup == ABTestGroup::CGroup; }
  static bool IsDGroup() { return curGroup == ABTestGroup::DGroup; }

  static std::string GroupName(ABTestGroup group);
  // Back to the configured start (tests).
  static void Reset();
};
