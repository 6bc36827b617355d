#include "state/archive_data_setting.h"

#include <memory>

#include "engine/core/json_fields.h"

namespace {

struct Cache {
  ArchiveDataSetting::Source source;
  std::unique_ptr<ArchiveDataSetting> asset;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

}  // namespace

std::optional<std::string_view> DataTypeName(DataType type) {
  switch (type) {
    case DataType::json:
      return "json";
    case DataType::binary:
      return "binary";
  }
  return std::nullopt;
}

std::optional<DataType> ParseDataType(std::string_view name) {
  if (name == "json") return DataType::json;
  if (name == "binary") return DataType::binary;
  return std::nullopt;
}

ArchiveDataSetting& ArchiveDataSetting::Get() {
  Cache& cache = TheCache();
  if (!cache.asset) {
    cache.asset = std::make_unique<ArchiveDataSetting>();
    if (cache.source) {
      if (std::optional<std::string> text = cache.source(FILE_NAME))
        engine::OverwriteFromJsonText(*text, *cache.asset, FILE_NAME);
    }
  }
  return *cache.asset;
}

void ArchiveDataSetting::SetSource(Source source) {
  TheCache().source = std::move(source);
  TheCache().asset.reset();
}
