#pragma once
// The preference dictionaries as the bytes of their files, for packing and unpacking a progress.

#include <optional>
#include <string>
#include <string_view>

class IPrefsRaw {
 public:
  virtual ~IPrefsRaw() = default;
  // Refill one dictionary from the bytes, or from its file when no bytes are given. False when the
  // source was damaged (logged; the records before the damage stay).
  virtual bool ReadIntValues(std::optional<std::string_view> bytes = std::nullopt) = 0;
  virtual bool ReadStringValues(std::optional<std::string_view> bytes = std::nullopt) = 0;
  virtual bool ReadFloatValues(std::optional<std::string_view> bytes = std::nullopt) = 0;
  // Encode one dictionary, write it to its file when asked, and return the encoding.
  virtual std::string SaveIntValue(bool writeFile) = 0;
  virtual std::string SaveFloatValue(bool writeFile) = 0;
  virtual std::string SaveStringValue(bool writeFile) = 0;
};
