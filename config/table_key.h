#pragma once
// Composite row keys: parts joined by ":", and prefix matching on whole parts.

#include <span>
#include <string>
#include <string_view>

class TableKey {
 public:
  // The parts with ":" between each two of them.
  static std::string Join(std::span<const std::string_view> parts);
  // Each part followed by ":"; empty for no parts.
  static std::string Prefix(std::span<const std::string_view> parts);
  // True when `key` followed by ":" starts with `prefix`: the key is the joined parts or begins
  // with them and ":". With the prefix "Npc:", "Npc" and "Npc:2" match and "Npc001" does not.
  static bool MatchesPrefix(std::string_view key, std::string_view prefix);
};
