/*
 * Decodes a bundle's stored files into engine objects and remembers them in one process-wide
 * table, so that repeated requests share the same objects. The typed templates in the header pick
 * a kind and a decoder, Objects looks in the table or decodes, and the templates then filter the
 * result by type. Unload clears a bundle's entry, with or without destroying its objects. Scenes
 * take another path: RegisterScenes hands the scene manager builders that read the bundle only
 * when they run.
 */
#include "assets/asset_bundle_assets.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/render/material_file.h"
#include "engine/render/mesh_file.h"
#include "engine/core/ref.h"
#include "engine/core/scene_manager.h"

namespace OSTREL::Addressable {
namespace {

// The table owns neither bundles nor objects: the owner is a weak pointer, and the object
// references are tested before use because callers may have destroyed what they point to.
struct BundleObjects {
  std::weak_ptr<AssetBundle> owner;
  std::map<std::string, std::vector<engine::Ref<engine::Object>>, std::less<>> byKey;
};

// Keyed by the bundle's address; an entry whose owner has gone belongs to a dead bundle that
// never unloaded, and is dropped (its objects stay, as callers may hold them).
std::unordered_map<const AssetBundle*, BundleObjects>& Table() {
  static std::unordered_map<const AssetBundle*, BundleObjects> table;
  return table;
}

BundleObjects& EntryOf(const std::shared_ptr<AssetBundle>& bundle) {
  auto& table = Table();
  std::erase_if(table, [](const auto& item) { return item.second.owner.expired(); });
  BundleObjects& entry = table[bundle.get()];
  // A newly inserted entry has an empty owner, so this comparison also fills it in. It keeps
  // objects recorded for one bundle from being handed out for another at the same address.
  if (entry.owner.lock() != bundle) entry = BundleObjects{bundle, {}};
  return entry;
}

// Answers the texture first and its sprites after it. Objects relies on that order, since it takes
// the first element as the main object whose life decides whether the cached set is still good.
std::vector<engine::Object*> DecodePicture(const std::shared_ptr<AssetBundle>& bundle, std::string_view path,
                                           const std::string& bytes, const std::string& stem, bool& damaged) {
  // The 1 by 1 size is a placeholder until LoadImage has run, which is why the width and height
  // are read only further down.
  auto* texture = engine::AssetStore::Create<engine::Texture2D>(1, 1);
  if (!texture->LoadImage(bytes)) {
    engine::Object::DestroyImmediate(texture);
    damaged = true;
    return {};
  }
  texture->SetName(stem);
  // Pictures are drawn as sprites up to their edges: repeating would bleed each edge's pixels into
  // the opposite one (thin lines above a picture whose bottom row is not empty).
  texture->SetWrapMode(engine::TextureWrapMode::Clamp);
  std::vector<engine::Object*> made{texture};

  // The sprite list sits beside the picture under its full name, extension included: "ui/a.png"
  // looks for "ui/a.png.meta".
  const std::string* meta =
      bundle->LoadAsset(std::string(path) + std::string(AssetBundleAssets::kMetaSuffix));
  if (!meta) {
    // Without a list the single sprite covers everything: a 64 by 32 picture gets the rectangle 0,
    // 0, 64, 32.
    engine::Sprite* whole = engine::Sprite::Create(
        texture,
        engine::Rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
        engine::Vector2(0.5f, 0.5f), 100.0f, 1, engine::SpriteMeshType::FullRect);
    if (whole) {
      whole->SetName(stem);
      made.push_back(whole);
    }
    return made;
  }
  // Parsing with exceptions off gives a value that is not an object when the text is malformed, so
  // the check below covers that case as well.
  engine::Json document = engine::Json::parse(*meta, nullptr, false);
  std::vector<QVLibraryUnityDynamicTexture::SpriteInfo> sprites;
  if (!document.is_object() || !document.contains("sprites") ||
      !engine::ReadJsonValue(document["sprites"], sprites)) {
    engine::Log::Error("[Addressable]the sprite list of " + std::string(path) + " in bundle " +
                       bundle->Name() + " is damaged");
    // A broken sprite list costs only the sprites. The texture is still returned, and is cached
    // without them.
    return made;
  }
  for (QVLibraryUnityDynamicTexture::SpriteInfo& info : sprites)
    if (engine::Sprite* sprite = info.CreateSprite(texture, true)) made.push_back(sprite);
  return made;
}

bool SameLetters(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal reads as many characters from b as a has. The
  // casts to unsigned char keep std::tolower defined for bytes above 127.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

// Cuts at the first dot of the last path part, so "ui/hero.prefab.json" gives "hero". A name that
// starts with a dot gives an empty stem.
std::string AssetBundleAssets::FileStem(std::string_view path) {
  size_t slash = path.find_last_of('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  size_t dot = name.find('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

void AssetBundleAssets::LogDamaged(const std::shared_ptr<AssetBundle>& bundle, std::string_view path) {
  engine::Log::Error("[Addressable]the asset " + std::string(path) + " in bundle " + bundle->Name() +
                     " is damaged");
}

std::vector<engine::Object*> AssetBundleAssets::Objects(const std::shared_ptr<AssetBundle>& bundle,
                                                        std::string_view path, Kind kind,
                                                        std::string_view typeName, DecodeFn settingsDecoder) {
  ENGINE_FAIL_COND_V_MSG(!bundle, {}, "[Addressable]no bundle to load " + std::string(path) + " from");
  // The key is kind, type name, path: a picture "ui/a.png" has the key "1::ui/a.png" whether a
  // texture or a sprite was asked for, so both share one decoded set. Only settings add the type
  // name, as one file can be read into different settings types.
  std::string key = std::to_string(static_cast<int>(kind)) + ":" +
                    (kind == Kind::Settings ? std::string(typeName) : std::string()) + ":" +
                    std::string(path);
  // This reference stays valid while decoding, even when a settings decoder comes back into
  // Objects for its texture: the caller's bundle is alive, so its entry is not swept, and
  // unordered_map keeps references to elements across a rehash.
  BundleObjects& entry = EntryOf(bundle);
  auto cached = entry.byKey.find(key);
  // A main object the caller destroyed is made again.
  if (cached != entry.byKey.end() && !cached->second.empty() && cached->second.front()) {
    // Sub-objects destroyed since are left out, so the list can be shorter than at first.
    std::vector<engine::Object*> live;
    for (const engine::Ref<engine::Object>& ref : cached->second)
      if (engine::Object* object = ref.Get()) live.push_back(object);
    return live;
  }

  const std::string* bytes = bundle->LoadAsset(path);
  if (!bytes) {
    engine::Log::Error("[Addressable]bundle " + bundle->Name() + " holds no asset at " + std::string(path));
    return {};
  }
  std::string stem = FileStem(path);
  std::vector<engine::Object*> made;
  bool damaged = false;
  switch (kind) {
    case Kind::Text:
      made.push_back(engine::AssetStore::Create<engine::TextAsset>(stem, *bytes));
      break;
    case Kind::Picture:
      made = DecodePicture(bundle, path, *bytes, stem, damaged);
      break;
    case Kind::Template:
      if (engine::GameObject* root = engine::ObjectTemplate::FromJsonText(*bytes, path))
        made.push_back(root);
      else
        damaged = true;
      break;
    case Kind::Settings:
      // The settings decoder logs damage itself and answers an empty list, so the damaged flag
      // stays unset and the error is logged once.
      made = settingsDecoder(bundle, path, *bytes);
      break;
    case Kind::Mesh:
      if (engine::Mesh* mesh = engine::MeshFile::Decode(*bytes, path))
        made.push_back(mesh);
      else
        damaged = true;
      break;
    case Kind::Material:
      if (engine::Material* mat = engine::MaterialFile::Decode(*bytes, path))
        made.push_back(mat);
      else
        damaged = true;
      break;
  }
  if (damaged) LogDamaged(bundle, path);
  // Failures are not cached; the next request decodes the file again.
  if (made.empty()) return made;
  std::vector<engine::Ref<engine::Object>>& stored = entry.byKey[key];
  stored.assign(made.begin(), made.end());
  return made;
}

void AssetBundleAssets::BindDynamicTexture(const std::shared_ptr<AssetBundle>& bundle,
                                           const engine::Json& document,
                                           QVLibraryUnityDynamicTexture::DynamicTexture& asset,
                                           std::vector<engine::Object*>& made) {
  auto it = document.find("texture");
  if (it == document.end() || !it->is_string()) return;
  // The texture goes through the normal load, so it is shared with direct requests for the picture
  // and is recorded under the picture's key, not in this asset's list. If it cannot be loaded, the
  // settings asset is still returned, without sprites.
  engine::Texture2D* texture = LoadAsset<engine::Texture2D>(bundle, it->get<std::string>());
  if (!texture) return;
  asset.texture = texture;
  for (QVLibraryUnityDynamicTexture::SpriteInfo& info : asset.spriteInfos) {
    info.texture = texture;
    if (engine::Sprite* sprite = info.CreateSprite(texture, true)) made.push_back(sprite);
  }
}

// Only the table entry goes; the bundle itself is untouched. After an unload that spares the
// objects, loading the same path makes a second, separate set.
void AssetBundleAssets::Unload(const AssetBundle& bundle, bool unloadAllLoadedObjects) {
  auto& table = Table();
  auto it = table.find(&bundle);
  if (it == table.end()) return;
  if (unloadAllLoadedObjects) {
    for (auto& [key, refs] : it->second.byKey)
      for (engine::Ref<engine::Object>& ref : refs)
        if (engine::Object* object = ref.Get()) engine::Object::DestroyImmediate(object);
  }
  table.erase(it);
}

size_t AssetBundleAssets::LoadedObjectCount(const AssetBundle& bundle) {
  auto it = Table().find(&bundle);
  if (it == Table().end()) return 0;
  size_t count = 0;
  for (const auto& [key, refs] : it->second.byKey)
    for (const engine::Ref<engine::Object>& ref : refs) count += ref ? 1 : 0;
  return count;
}

std::vector<std::string> AssetBundleAssets::RegisterScenes(const std::shared_ptr<AssetBundle>& bundle,
                                                           std::string_view requestedName) {
  ENGINE_FAIL_COND_V_MSG(!bundle, {}, "[Addressable]no scene bundle to register");
  std::vector<std::string> names;
  // The builders outlive this call inside the scene manager. Holding the bundle weakly keeps a
  // registration from keeping the bundle in memory.
  std::weak_ptr<AssetBundle> weak = bundle;
  for (const std::string& path : bundle->GetAllAssetNames()) {
    std::string sceneName = FileStem(path);
    if (sceneName.empty()) continue;
    auto build = [weak, path, sceneName](engine::Scene) {
      // The lock holds the bundle for the whole build, which keeps the bytes pointer valid.
      std::shared_ptr<AssetBundle> owner = weak.lock();
      const std::string* bytes = owner ? owner->LoadAsset(path) : nullptr;
      if (!bytes) {
        engine::Log::Error("[Addressable]the bundle of scene " + sceneName + " is no longer loaded");
        return;
      }
      engine::Json document = engine::Json::parse(*bytes, nullptr, false);
      if (!document.is_object() || !document.contains("roots") || !document["roots"].is_array()) {
        engine::Log::Error("[Addressable]scene " + sceneName + " in bundle " + owner->Name() + " is damaged");
        return;
      }
      for (const engine::Json& root : document["roots"]) {
        engine::GameObject* model = engine::ObjectTemplate::FromJson(root, path);
        // A root that cannot be decoded is skipped and the others are still built.
        if (!model) continue;
        // The decoded model serves only as a pattern: the copy takes over its name, and the model
        // is then destroyed.
        engine::GameObject* copy = engine::Object::Instantiate(model);
        if (copy) copy->SetName(model->Name());
        engine::Object::DestroyImmediate(model);
      }
    };
    engine::SceneManager::RegisterScene(sceneName, build);
    // With "battle" stored and "Battle" requested, both names get the same builder. An identical
    // name is not registered twice, and the returned list holds stored names only.
    if (!requestedName.empty() && requestedName != sceneName && SameLetters(requestedName, sceneName))
      engine::SceneManager::RegisterScene(requestedName, build);
    names.push_back(sceneName);
  }
  return names;
}

}  // namespace OSTREL::Addressable
