/*
 * Gives analytics its times as plain seconds and splits such seconds into calendar fields.
 * LocalNow adds the zone's offset to UTC, and its result can go straight to ToCivil, which applies
 * no zone. Either zone hook, when set, replaces the device's answer.
 */
#include "platform/analytics/analytics_clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/core/time.h"

double AnalyticsClock::UtcNow() { return engine::Time::WallClockSeconds(); }

double AnalyticsClock::LocalNow() {
  const double utc = UtcNow();
  return utc + OffsetSeconds(utc);
}

int AnalyticsClock::OffsetSeconds(double utcSeconds) {
  if (utcOffsetSeconds) return utcOffsetSeconds(utcSeconds);
  const std::time_t t = static_cast<std::time_t>(std::floor(utcSeconds));
  std::tm local{};
  // An instant the system cannot convert is treated as UTC.
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff);
}

std::string AnalyticsClock::StandardZoneName() {
  if (standardZoneName) return standardZoneName();
  tzset();
  return tzname[0] ? tzname[0] : "UTC";
}

AnalyticsClock::Civil AnalyticsClock::ToCivil(double seconds) {
  using namespace std::chrono;
  // Floor, not truncation: -0.5 becomes -1, which is 23:59:59 on 31 December 1969.
  const auto whole = static_cast<int64_t>(std::floor(seconds));
  const sys_seconds point{std::chrono::seconds(whole)};
  const sys_days day = floor<days>(point);
  const year_month_day ymd{day};
  const hh_mm_ss<std::chrono::seconds> time{point - day};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count())};
}
