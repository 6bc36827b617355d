#pragma once
// The path provider of the file utilities: the archive root for writing and reading alike.

#include "state/i_path_provider.h"

class ArchivePathProvider : public IPathProvider {
 public:
  std::string GetSavePath() override;
  std::string GetLoadPath() override;
};
