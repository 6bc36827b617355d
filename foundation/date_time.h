#pragma once
// The game's "now" for its services: the server-synchronised clock's UTC time and the seconds since
// the Unix epoch it stands for, with the date-time types the time module answers in.

#include <chrono>
#include <string>

namespace OSTREL::Time {

using UtcDateTime = std::chrono::sys_time<std::chrono::microseconds>;
using LocalDateTime = std::chrono::local_time<std::chrono::microseconds>;

class DateTime {
 public:
  // 1970-01-01 00:00:00 UTC.
  static UtcDateTime StandardUtcTime();
  // The server-synchronised UTC time (TimeSettingAsset::UtcNow).
  static UtcDateTime UctNow();
  // Seconds from the epoch to UctNow, with fractions.
  static double NowTotalSeconds();

  // The epoch plus seconds; the local form is in the device's time zone at that instant.
  static UtcDateTime FromSeconds(double seconds);
  static LocalDateTime ToLocal(UtcDateTime utc);
  static double ToSeconds(UtcDateTime utc);

  // The device's own wall clock now, in its time zone, formatted as strftime does (file names,
  // time stamps shown to the host).
  static std::string FormatLocalNow(const char* format);
};

}  // namespace OSTREL::Time
