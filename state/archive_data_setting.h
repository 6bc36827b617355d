#pragma once
// The settings of the archive: the archive root's folder name and the archive service (URLs,
// cipher key and IV, game number, packing of the progress). The asset is content, the built-in
// resource "ArchiveDataSetting"; it is loaded on first use and kept. The key and IV are secrets:
// nothing logs them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scriptable_object.h"

// How a progress is packed for the archive service.
enum class DataType : int32_t { json = 0, binary = 1 };

// The name of a DataType value ("json", "binary"), or none for another value.
std::optional<std::string_view> DataTypeName(DataType type);
std::optional<DataType> ParseDataType(std::string_view name);

struct ModelInfo {
  std::string typeName;
  std::string modelName;
  std::string savePath;
  template <class V>
  void VisitFields(V& v) {
    v("typeName", typeName);
    v("modelName", modelName);
    v("savePath", savePath);
  }
};

class ArchiveDataSetting : public engine::ScriptableObject {
 public:
  static constexpr const char* FILE_NAME = "ArchiveDataSetting";

  std::string uploadUrl;
  std::string downloadUrl;
  std::string pw;
  std::string iv;
  int32_t gameId = 0;
  DataType dataType = DataType::binary;
  std::string archiveRoot = "game";
  std::vector<ModelInfo> modelInfos;

  template <class V>
  void VisitFields(V& v) {
    v("uploadUrl", uploadUrl);
    v("downloadUrl", downloadUrl);
    v("pw", pw);
    v("iv", iv);
    v("gameId", gameId);
    v("dataType", dataType);
    v("archiveRoot", archiveRoot);
    v("modelInfos", modelInfos);
  }

  // The asset: the resource, loaded on first use and again once the loaded one is gone; a new
  // asset with the defaults above when there is no such resource.
  static ArchiveDataSetting& Get();
};
