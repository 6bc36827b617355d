#pragma once
// Table bytes held in memory by path; for tests and tools that build tables in code.

#include <map>
#include <string>

#include "config/table_byte_source.h"

class MemoryTableByteSource : public ITableByteSource {
 public:
  void SetContent(std::string path, std::string bytes) { content_[std::move(path)] = std::move(bytes); }
  void SetPackaged(std::string path, std::string bytes) { packaged_[std::move(path)] = std::move(bytes); }
  void Clear() {
    content_.clear();
    packaged_.clear();
  }

  std::optional<std::string> LoadContent(std::string_view contentPath) override;
  std::optional<std::string> LoadPackaged(std::string_view resourcePath) override;

 private:
  std::map<std::string, std::string, std::less<>> content_;
  std::map<std::string, std::string, std::less<>> packaged_;
};
