#pragma once
// The settings of the archive: the archive root's folder name and the archive service (URLs,
// cipher key and IV, game number, packing of the progress). The asset is content; it is loaded
// once by the resource name "ArchiveDataSetting" and kept. The key and IV are secrets: nothing
// logs them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

struct ArchiveDataSetting {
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

  // The JSON text of a settings asset by its resource name, or none when there is no such asset.
  using Source = std::function<std::optional<std::string>(std::string_view name)>;

  // The asset, loaded through the source on first use (fields the asset does not set keep the
  // defaults above; with no source or no asset every field has its default) and then cached.
  static ArchiveDataSetting& Get();
  // Installs where assets come from and drops the cached asset, so the next Get loads again.
  static void SetSource(Source source);
};
