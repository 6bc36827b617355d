#pragma once
// Where the config tables get their file bytes: the content ("ConfigTables/<Class>.bytes", served
// by the asset loader) and the packaged resources ("Config/<Class>", the fallback). The game
// installs one source at start-up; tests install their own.

#include <optional>
#include <string>
#include <string_view>

class ITableByteSource {
 public:
  virtual ~ITableByteSource() = default;
  // The bytes of the content asset at a content-relative path, or none after logging why.
  virtual std::optional<std::string> LoadContent(std::string_view contentPath) = 0;
  // The bytes of the packaged resource of that name, or none; the caller logs the miss.
  virtual std::optional<std::string> LoadPackaged(std::string_view resourcePath) = 0;

  // The installed source, or none. The tables do not own it.
  static void Install(ITableByteSource* source);
  static ITableByteSource* Installed();
};
