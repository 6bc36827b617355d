#pragma once
// Reaches one settings asset of type U through a small reader class T that names its built-in
// resource: the sub-game resource first, then the main one. Assets are JSON documents whose members
// overwrite the defaults of U by field name (U lists its fields with VisitFields).

#include <memory>
#include <optional>
#include <string>

#include "engine/core/json_fields.h"
#include "engine/core/log.h"
#include "foundation/foundation_host.h"

// Marks an asset that wants to hear when it is read at run time.
class IInitialize {
 public:
  virtual ~IInitialize() = default;
  virtual void OnCreatedRuntime() = 0;
};

// Loads a built-in resource of settings type U by name; none when it is missing or not a JSON
// object (logged).
template <class U>
std::unique_ptr<U> LoadSettingsResource(std::string_view name) {
  std::optional<std::string> text = FoundationHost::LoadTextResource(name);
  if (!text) return nullptr;
  auto asset = std::make_unique<U>();
  if (!engine::OverwriteFromJsonText(*text, *asset, "Settings")) {
    engine::Log::Error(
        engine::Tagged("Settings", "the resource " + std::string(name) + " is not a settings document"));
    return nullptr;
  }
  return asset;
}

template <class T, class U>
class IScriptableObjectReader {
 public:
  virtual ~IScriptableObjectReader() = default;
  virtual std::string ScriptableObjectAssetNameInResources() = 0;
  virtual std::string SubGameScriptableObjectAssetNameInResources() = 0;

  // The asset, loaded on first use; null (logged) when neither resource exists. A later read
  // tries again.
  static U* ScriptableObject() {
    std::unique_ptr<U>& asset = Asset();
    if (!asset) asset = LoadSettingsResource<U>(Reader().SubGameScriptableObjectAssetNameInResources());
    if (!asset) {
      std::string name = Reader().ScriptableObjectAssetNameInResources();
      asset = LoadSettingsResource<U>(name);
      if (!asset) engine::Log::Error("Resources 资源目录中无法找到 配置文件 -> " + name);
    }
    return asset.get();
  }

  // Overwrites the loaded asset's fields from the streaming-assets file "settingasset.json";
  // nothing when no asset is loaded or the file is missing or empty.
  static void ResetToStreamingAssetJson() {
    std::unique_ptr<U>& asset = Asset();
    if (!asset) return;
    std::optional<std::string> text = FoundationHost::ReadStreamingAssetText("settingasset.json");
    if (!text || text->empty()) return;
    engine::OverwriteFromJsonText(*text, *asset, "Settings");
  }

  // Forgets the loaded asset; the next read loads it again.
  static void Release() { Asset().reset(); }

 private:
  static T& Reader() {
    static T reader;
    return reader;
  }
  static std::unique_ptr<U>& Asset() {
    static std::unique_ptr<U> asset;
    return asset;
  }
};
