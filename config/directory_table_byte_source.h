#pragma once
// Table bytes from two folders on disk: content paths below the content root, packaged resources
// below the packaged root as "<name>.bytes".

#include <filesystem>

#include "config/table_byte_source.h"

class DirectoryTableByteSource : public ITableByteSource {
 public:
  DirectoryTableByteSource(std::filesystem::path contentRoot, std::filesystem::path packagedRoot);
  std::optional<std::string> LoadContent(std::string_view contentPath) override;
  std::optional<std::string> LoadPackaged(std::string_view resourcePath) override;

 private:
  std::filesystem::path contentRoot_;
  std::filesystem::path packagedRoot_;
};
