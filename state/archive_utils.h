#pragma once
// The archive's log lines, "[ARCHIVE] message", and its small text helpers.

#include <string_view>
#include <vector>

class Utils {
 public:
  static constexpr const char* TAG = "ARCHIVE";
  static void Log(std::string_view message);
  static void LogError(std::string_view message);
  // The pieces between every occurrence of the separator, empty pieces included.
  static std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
};
