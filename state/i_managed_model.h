#pragma once
// A model that the cloud archive packs and unpacks whole, as one file.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

class IManagedModel {
 public:
  virtual ~IManagedModel() = default;
  virtual bool FromBytes(std::string_view bytes) = 0;
  // None when the model cannot encode itself.
  virtual std::optional<std::string> ToBytes() = 0;
  virtual bool FromJson(const std::string& json) = 0;
  // (key, JSON text).
  virtual std::pair<std::string, std::string> ToJson() = 0;
  virtual std::string GetSavePath() = 0;
};
