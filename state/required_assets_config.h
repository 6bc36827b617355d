#pragma once
// The settings assets that list what pages and object templates need: per scene name (all sandbox
// pages share "SandboxScene") and per object template path, the content paths to fetch with them.
// Stored as a list; looked up through the dictionary rebuilt after loading.

#include <map>
#include <string>
#include <vector>

#include "engine/core/scriptable_object.h"

namespace required_assets_detail {

struct SceneAssetsInfo {
  std::string sceneName;
  std::vector<std::string> assets;
  template <class V>
  void VisitFields(V& v) {
    v("sceneName", sceneName);
    v("assets", assets);
  }
};

struct PrefabAssetsInfo {
  std::string prefabPath;
  std::vector<std::string> assets;
  template <class V>
  void VisitFields(V& v) {
    v("prefabPath", prefabPath);
    v("assets", assets);
  }
};

// The stored list and its lookup by the entry's key field; keys are unique.
template <class Info, std::string Info::*Key>
class KeyedAssetsInfos : public engine::ScriptableObject {
 public:
  std::vector<Info> assetsInfos;
  std::map<std::string, Info> assetsInfosDict;

  // Rebuilds the dictionary from the list; false, with an error log, when a key repeats (the
  // dictionary is left empty, so a broken asset lists nothing rather than half of itself).
  bool OnAfterDeserialize();
  // The list becomes the dictionary's entries.
  void OnBeforeSerialize();
  // The entry of that key, or none.
  const Info* Find(const std::string& key) const;

  template <class V>
  void VisitFields(V& v) {
    v("assetsInfos", assetsInfos);
  }
};

}  // namespace required_assets_detail

class SceneRequiredAssetsConfig
    : public required_assets_detail::KeyedAssetsInfos<required_assets_detail::SceneAssetsInfo,
                                                      &required_assets_detail::SceneAssetsInfo::sceneName> {
 public:
  using AssetsInfo = required_assets_detail::SceneAssetsInfo;
};

class PrefabRequiredAssetsConfig
    : public required_assets_detail::KeyedAssetsInfos<required_assets_detail::PrefabAssetsInfo,
                                                      &required_assets_detail::PrefabAssetsInfo::prefabPath> {
 public:
  using AssetsInfo = required_assets_detail::PrefabAssetsInfo;
};
