#pragma once
// The base of the sound library's settings assets (containers, events, trees, settings): an asset
// has a name (its file name without extension) and a path, and is read from and written to a JSON
// document through its field list.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/json_fields.h"

namespace QVLibraryUnitySound {

// Assets whose fields are filled by a first initialisation when the authoring tool creates them.
class INeedInitSerialize {
 public:
  virtual ~INeedInitSerialize() = default;
  virtual void Init() = 0;
};

class SoundAsset {
 public:
  virtual ~SoundAsset() = default;

  const std::string& GetName() const { return name; }
  const std::string& GetAssetPath() const { return assetPath; }
  // Names the asset after the file of its path.
  void SetAssetPath(const std::string& path) {
    assetPath = path;
    name = std::filesystem::path(path).stem().string();
  }

  virtual void ReadJson(const engine::Json& document) = 0;
  virtual engine::Json WriteJson() const = 0;
  // Runs after the fields were read from a document.
  virtual void OnAfterDeserialize() {}

  std::string name;
  std::string assetPath;
};

class ScriptableObjectExtension {
 public:
  // A new asset of type T, named after the path, whose first initialisation has run.
  template <class T>
  static std::shared_ptr<T> CreateInstance(const std::string& path) {
    auto asset = std::make_shared<T>();
    asset->SetAssetPath(path);
    asset->Init();
    return asset;
  }
};

}  // namespace QVLibraryUnitySound
