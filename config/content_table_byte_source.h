#pragma once
// The game's table bytes: content paths from the content bundles in use (through asset delivery),
// packaged resources from the application's built-in resources ("Config/<Class>").

#include "config/table_byte_source.h"

class ContentTableByteSource : public ITableByteSource {
 public:
  std::optional<std::string> LoadContent(std::string_view contentPath) override;
  std::optional<std::string> LoadPackaged(std::string_view resourcePath) override;
};
