/*
 * Rebuilds a lookup dictionary from the settings list after loading and refills the list from it
 * before saving. Find reads just the dictionary, so it finds nothing until OnAfterDeserialize has
 * run.
 */
#include "state/required_assets_config.h"

#include "engine/core/log.h"

namespace required_assets_detail {

template <class Info, std::string Info::*Key>
bool KeyedAssetsInfos<Info, Key>::OnAfterDeserialize() {
  assetsInfosDict.clear();
  for (const Info& info : assetsInfos) {
    if (!assetsInfosDict.emplace(info.*Key, info).second) {
      engine::Log::Error("Required assets config repeats the key " + info.*Key);
      assetsInfosDict.clear();
      return false;
    }
  }
  return true;
}

template <class Info, std::string Info::*Key>
void KeyedAssetsInfos<Info, Key>::OnBeforeSerialize() {
  assetsInfos.clear();
  for (const auto& [key, info] : assetsInfosDict) assetsInfos.push_back(info);
}

template <class Info, std::string Info::*Key>
const Info* KeyedAssetsInfos<Info, Key>::Find(const std::string& key) const {
  auto it = assetsInfosDict.find(key);
  // The pointer refers into the dictionary, so rebuilding it leaves the pointer dangling.
  return it == assetsInfosDict.end() ? nullptr : &it->second;
}

// The other sources see just the declarations, so both key types are instantiated here.
template class KeyedAssetsInfos<SceneAssetsInfo, &SceneAssetsInfo::sceneName>;
template class KeyedAssetsInfos<PrefabAssetsInfo, &PrefabAssetsInfo::prefabPath>;

}  // namespace required_assets_detail
