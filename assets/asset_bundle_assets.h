#pragma once
// The engine objects a loaded bundle's stored files become, by the type asked for:
//   TextAsset      the bytes as stored, under any path (tables, code images, option data)
//   Texture2D      a PNG picture; its sub-assets are its sprites: those a "<path>.meta" entry
//                  lists ({"sprites": [{"name", "rect", "pivot", "pixelsPerUnit", "border"}]}),
//                  or one sprite of the whole picture named like the file
//   Sprite         the first sprite of such a picture (all of them as sub-assets)
//   Texture        such a picture, for fields that take any texture
//   GameObject     a template in the JSON form of engine/core/object_template.h
//   Mesh           a mesh document (engine/render/mesh_file.h)
//   Material       a material document (engine/render/material_file.h)
//   settings asset a ScriptableObject type with a field list, from JSON; a DynamicTexture binds
//                  its "texture" member, a content path in the same bundle, and makes its sprites
// A scene bundle holds scenes: JSON documents {"roots": [template, ...]} named by their file name
// without extension, which RegisterScenes makes loadable through the scene manager.
//
// The objects of one path and kind are made once per bundle and handed out again while they
// live. Unload(false) forgets them, leaving every object a caller took alive; Unload(true)
// destroys them too.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "assets/asset_bundle.h"
#include "assets/dynamic_texture.h"
#include "engine/core/field_traits.h"
#include "engine/core/game_object.h"
#include "engine/core/json_fields.h"
#include "engine/core/scriptable_object.h"
#include "engine/core/text_asset.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"

namespace OSTREL::Addressable {

class AssetBundleAssets {
 public:
  static constexpr std::string_view kMetaSuffix = ".meta";

  // The first object of type T made from the file at `path`; none (logged) when the bundle does
  // not hold the path or the file is not of that kind.
  template <class T>
  static T* LoadAsset(const std::shared_ptr<AssetBundle>& bundle, std::string_view path) {
    std::vector<T*> all = LoadAssetWithSubAssets<T>(bundle, path);
    return all.empty() ? nullptr : all.front();
  }

  // Every object of type T made from the file, the main one first.
  template <class T>
  static std::vector<T*> LoadAssetWithSubAssets(const std::shared_ptr<AssetBundle>& bundle,
                                                std::string_view path) {
    std::vector<T*> typed;
    for (engine::Object* object : Objects(bundle, path, KindOf<T>(), typeid(T).name(), Decoder<T>()))
      if (T* t = dynamic_cast<T*>(object)) typed.push_back(t);
    return typed;
  }

  static void Unload(const AssetBundle& bundle, bool unloadAllLoadedObjects);

  // Registers a builder for every scene the bundle holds; the builders read the scene from the
  // bundle while it is loaded. Stored names are lower-case: `requestedName`, the name a caller
  // loads the scene by, is registered too for the scene it names in any letter case. Answers the
  // stored scene names.
  static std::vector<std::string> RegisterScenes(const std::shared_ptr<AssetBundle>& bundle,
                                                 std::string_view requestedName = {});

  // The objects made so far from the bundle (for tests and diagnostics).
  static size_t LoadedObjectCount(const AssetBundle& bundle);

 private:
  enum class Kind { Text, Picture, Template, Settings, Mesh, Material };
  using DecodeFn = std::vector<engine::Object*> (*)(const std::shared_ptr<AssetBundle>&,
                                                    std::string_view path, const std::string& bytes);

  template <class T>
  static constexpr Kind KindOf() {
    if constexpr (std::is_same_v<T, engine::TextAsset>) {
      return Kind::Text;
    } else if constexpr (std::is_same_v<T, engine::Texture2D> || std::is_same_v<T, engine::Sprite> ||
                         std::is_same_v<T, engine::Texture>) {
      return Kind::Picture;
    } else if constexpr (std::is_same_v<T, engine::GameObject>) {
      return Kind::Template;
    } else if constexpr (std::is_same_v<T, engine::Mesh>) {
      return Kind::Mesh;
    } else if constexpr (std::is_same_v<T, engine::Material>) {
      return Kind::Material;
    } else {
      static_assert(std::is_base_of_v<engine::ScriptableObject, T> && engine::field_traits::Visitable<T>,
                    "bundle assets are text assets, pictures, sprites, templates, meshes, materials or settings assets");
      return Kind::Settings;
    }
  }

  template <class T>
  static DecodeFn Decoder() {
    if constexpr (KindOf<T>() == Kind::Settings) {
      return &DecodeSettings<T>;
    } else {
      return nullptr;
    }
  }

  template <class T>
  static std::vector<engine::Object*> DecodeSettings(const std::shared_ptr<AssetBundle>& bundle,
                                                     std::string_view path, const std::string& bytes) {
    engine::Json document = engine::Json::parse(bytes, nullptr, false);
    if (!document.is_object()) {
      LogDamaged(bundle, path);
      return {};
    }
    T* asset = engine::ScriptableObject::CreateInstance<T>();
    asset->SetName(FileStem(path));
    engine::OverwriteFromJson(document, *asset);
    std::vector<engine::Object*> made{asset};
    if constexpr (std::is_same_v<T, QVLibraryUnityDynamicTexture::DynamicTexture>)
      BindDynamicTexture(bundle, document, *asset, made);
    return made;
  }

  // The objects of the path and kind: the cached ones, else freshly decoded.
  static std::vector<engine::Object*> Objects(const std::shared_ptr<AssetBundle>& bundle,
                                              std::string_view path, Kind kind, std::string_view typeName,
                                              DecodeFn settingsDecoder);
  static void BindDynamicTexture(const std::shared_ptr<AssetBundle>& bundle, const engine::Json& document,
                                 QVLibraryUnityDynamicTexture::DynamicTexture& asset,
                                 std::vector<engine::Object*>& made);
  static void LogDamaged(const std::shared_ptr<AssetBundle>& bundle, std::string_view path);
  static std::string FileStem(std::string_view path);
};

}  // namespace OSTREL::Addressable
