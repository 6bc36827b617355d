#pragma once
// Path and text helpers of asset delivery.

#include <string>
#include <string_view>

namespace OSTREL::Addressable {

class Extensions {
 public:
  // Every "\" becomes "/", then every "//" becomes "/" in one pass (so "///" gives "//").
  static std::string FormatPath(std::string_view path);
  // A path holding "://" is already an address and comes back unchanged; any other path becomes
  // "file:///" followed by its full path.
  static std::string ToURL(std::string_view path);
  // Ordinal equality; an empty text equals only an empty text.
  static bool IsSameAs(std::string_view x, std::string_view y);
  static bool IsDiffWith(std::string_view x, std::string_view y) { return !IsSameAs(x, y); }
};

}  // namespace OSTREL::Addressable
