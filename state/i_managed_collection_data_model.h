#pragma once
// A model that keeps a collection of items, one file per item, and hands them to the cloud
// archive as (key, bytes) pairs. Operations that can fail return false or none; nothing is
// swallowed, so the archive stops on the first failure.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using KeyBytes = std::pair<std::string, std::string>;
using KeyJson = std::pair<std::string, std::string>;

class IManagedCollectionDataModel {
 public:
  virtual ~IManagedCollectionDataModel() = default;
  virtual bool FromBytes(const std::string& key, std::string_view bytes) = 0;
  // One pair per item; none when an item cannot be encoded.
  virtual std::optional<std::vector<KeyBytes>> ToBytes() = 0;
  virtual void FromJson(const std::string& key, const std::string& value) = 0;
  // The collection's text form; none when it has none.
  virtual std::optional<std::vector<KeyJson>> ToJson() = 0;
  virtual std::string GetSaveFolder() = 0;
  virtual std::string GetSavePath(const std::string& fileName) = 0;
};
