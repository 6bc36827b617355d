#pragma once
// Small text helpers of the sound library.

#include <string>
#include <string_view>

namespace QVLibraryUnitySound {

class StringExtension {
 public:
  // Both sides lower-cased (ASCII letters), then compared exactly.
  static bool LowerIsEqual(std::string_view a, std::string_view b);
  static bool IsNullOrEmptyStr(std::string_view s) { return s.empty(); }
  static std::string ToLower(std::string_view s);
};

}  // namespace QVLibraryUnitySound
