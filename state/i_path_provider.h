#pragma once
// Where a file utility writes and reads its files: each path is a folder ending in "/".

#include <string>

class IPathProvider {
 public:
  virtual ~IPathProvider() = default;
  virtual std::string GetSavePath() = 0;
  virtual std::string GetLoadPath() = 0;
};
