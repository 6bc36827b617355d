#pragma once
// Process-wide settings of the config lookups.

#include <string>

class ConfigConstants {
 public:
  // When not empty, `Tem` looks in the slot of this name before the language's slot.
  static inline std::string customKey;
};
