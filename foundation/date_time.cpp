/*
 * Converts between UTC instants, epoch seconds and local time, taking "now" from the time settings
 * asset except when formatting the device's own clock.
 */
#include "foundation/date_time.h"

#include <cmath>
#include <cstdint>
#include <ctime>

#include "foundation/time_setting_asset.h"

namespace OSTREL::Time {

UtcDateTime DateTime::StandardUtcTime() { return UtcDateTime{}; }

UtcDateTime DateTime::UctNow() { return TimeSettingAsset::Instance().UtcNow(); }

double DateTime::NowTotalSeconds() { return ToSeconds(UctNow()); }

UtcDateTime DateTime::FromSeconds(double seconds) {
  // Rounds to the nearest microsecond instead of cutting off, so a double just below a whole
  // microsecond does not lose one.
  return StandardUtcTime() + std::chrono::microseconds(static_cast<int64_t>(std::llround(seconds * 1e6)));
}

LocalDateTime DateTime::ToLocal(UtcDateTime utc) {
  std::time_t whole =
      std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::seconds>(utc));
  std::tm local{};
  localtime_r(&whole, &local);
  // The offset is in seconds east of UTC and includes daylight saving; adding it to utc itself
  // keeps the microseconds.
  return LocalDateTime{utc.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff)};
}

double DateTime::ToSeconds(UtcDateTime utc) {
  return std::chrono::duration<double>(utc - StandardUtcTime()).count();
}

std::string DateTime::FormatLocalNow(const char* format) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[64];
  // A result that does not fit in 64 bytes with its terminator gives length 0, hence an empty
  // string.
  std::size_t length = std::strftime(text, sizeof(text), format, &local);
  return std::string(text, length);
}

}  // namespace OSTREL::Time
