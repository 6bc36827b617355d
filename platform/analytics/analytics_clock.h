#pragma once
// The wall clock the analytics helpers read: UTC seconds from the engine's clock source, and the
// device's local time from its time zone's offset at that instant (tests install a fixed offset).

#include <functional>
#include <string>

class AnalyticsClock {
 public:
  // Seconds east of UTC at the given UTC instant; by default the device's time zone.
  static inline std::function<int(double utcSeconds)> utcOffsetSeconds;
  // The standard name of the local time zone; by default the device's.
  static inline std::function<std::string()> standardZoneName;

  // Seconds since the Unix epoch, now.
  static double UtcNow();
  // The local date-time now, as seconds since 1970-01-01 00:00:00 of the local calendar.
  static double LocalNow();
  static int OffsetSeconds(double utcSeconds);
  static std::string StandardZoneName();

  struct Civil {
    int year, month, day, hour, minute, second;
  };
  // The calendar fields of seconds since the epoch (no zone applied).
  static Civil ToCivil(double seconds);
};
