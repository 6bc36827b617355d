#pragma once
// Built-in resources by name, from the package's resources folder "<dataPath>/Resources". A name
// is a relative path without the file's ending ("Settings/SettingAsset" finds
// "Settings/SettingAsset.json"). Loads are cached: the same name gives the same asset until it is
// unloaded.
//
//   text assets:     Resources::Load<TextAsset>("words") - the file's bytes
//   settings assets: Resources::Load<SoundSettings>("SoundGlobalSetting") - a ScriptableObject type
//                    with VisitFields; the JSON file overrides the type's defaults field by field
//   templates:       Resources::Load<GameObject>("Prefabs/Ball") - see object_template.h

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/json_fields.h"
#include "engine/core/ref_json.h"
#include "engine/core/scriptable_object.h"
#include "engine/core/text_asset.h"

namespace engine {

class Resources {
 public:
  // nullptr when no resource has the name (nothing is logged then), when the name is not a plain
  // relative path, or when the file is damaged (logged).
  template <class T>
  static T* Load(std::string_view name) {
    if constexpr (std::is_same_v<T, TextAsset>) {
      return LoadText(name);
    } else if constexpr (std::is_same_v<T, GameObject>) {
      return LoadTemplate(name);
    } else {
      static_assert(std::is_base_of_v<ScriptableObject, T> && field_traits::Visitable<T>,
                    "resources are text assets, templates or settings assets with a field list");
      std::string key = std::string(typeid(T).name()) + ":" + std::string(name);
      if (Object* cached = Cached(key)) return dynamic_cast<T*>(cached);
      std::optional<std::string> text = ReadResource(name);
      if (!text) return nullptr;
      T* asset = ScriptableObject::CreateInstance<T>();
      asset->SetName(BaseName(name));
      if (!OverwriteFromJsonText(*text, *asset, "Resources")) {
        Log::Error(Tagged("Resources", "settings asset '" + std::string(name) + "' is damaged"));
        Object::DestroyImmediate(asset);
        return nullptr;
      }
      Remember(key, asset);
      return asset;
    }
  }
  static TextAsset* LoadText(std::string_view name);
  static GameObject* LoadTemplate(std::string_view name);

  // Frees a loaded asset; the next Load reads the file again.
  static void UnloadAsset(Object* asset);
  // Frees every loaded resource.
  static void UnloadAll();
  // Asks every asset cache that added a releaser to free what nothing uses any more; the engine
  // keeps no count of an asset's users itself.
  static void UnloadUnusedAssets();
  static Event<>& unusedAssetsReleasers();

  // The file a name stands for: the exact path, else the first file (in name order) of that
  // folder whose name without its ending matches.
  static std::optional<std::filesystem::path> FindFile(std::string_view name);

 private:
  static std::optional<std::string> ReadResource(std::string_view name);
  static std::string BaseName(std::string_view name);
  static Object* Cached(const std::string& key);
  static void Remember(const std::string& key, Object* asset);
};

}  // namespace engine
