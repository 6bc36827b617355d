/*
 * Converts packing types to their names and back, and keeps the one settings asset that the
 * archive code reads.
 */
#include "state/archive_data_setting.h"

#include "engine/core/ref.h"
#include "engine/core/resources.h"

std::optional<std::string_view> DataTypeName(DataType type) {
  switch (type) {
    case DataType::json:
      return "json";
    case DataType::binary:
      return "binary";
  }
  // Reached by a value outside the enum, such as kUnknownDataType (-1), which a cast can produce.
  return std::nullopt;
}

std::optional<DataType> ParseDataType(std::string_view name) {
  if (name == "json") return DataType::json;
  if (name == "binary") return DataType::binary;
  return std::nullopt;
}

ArchiveDataSetting& ArchiveDataSetting::Get() {
  static engine::Ref<ArchiveDataSetting> cached;
  if (!cached) {
    ArchiveDataSetting* asset = engine::Resources::Load<ArchiveDataSetting>(FILE_NAME);
    cached = asset != nullptr ? asset : CreateInstance<ArchiveDataSetting>();
  }
  return *cached;
}
