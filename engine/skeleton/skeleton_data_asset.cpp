/*
 * Turns the asset's JSON fields into shared SkeletonData on the first request and hands out the
 * same result until Clear. Atlases are read first, because the skeleton reader looks up attachment
 * regions in them, and the plain named lengths are added last.
 */
#include "engine/skeleton/skeleton_data_asset.h"

#include "engine/core/log.h"
#include "engine/core/ref_json.h"
#include "engine/render/texture_2d.h"
#include "engine/skeleton/skeleton_json.h"

namespace engine {

const SkeletonDataAsset::Animation* SkeletonDataAsset::FindAnimation(std::string_view name) const {
  for (const Animation& animation : animations)
    if (animation.name == name) return &animation;
  return nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonDataAsset::GetSkeletonData(bool quiet) {
  if (read_) return data_;
  // Set before the work starts, so a failed read is remembered as nullptr and not tried and logged
  // again on each call.
  read_ = true;
  atlasesRead_.clear();
  auto textureOf = [](std::string_view path) -> Texture* {
    return dynamic_cast<Texture*>(AssetPathResolver::Load(path, typeid(Texture2D)));
  };
  for (const Json& document : atlases) {
    std::shared_ptr<Atlas> atlas = Atlas::FromJson(document, textureOf);
    if (!atlas) {
      if (!quiet) Log::Error(Tagged("SkeletonDataAsset", "'" + Name() + "' has a broken atlas"));
      return data_ = nullptr;
    }
    atlasesRead_.push_back(std::move(atlas));
  }
  std::shared_ptr<SkeletonData> data;
  if (skeletonJson.is_null()) {
    data = std::make_shared<SkeletonData>();
    data->name = Name();
  } else {
    SkeletonJson reader;
    reader.atlases = atlasesRead_;
    reader.scale = scale;
    data = reader.Read(skeletonJson, Name());
    if (!data) return data_ = nullptr;
  }
  // The animations-only entries: named lengths that key nothing.
  for (const Animation& a : animations) {
    // Also skips a name repeated within the list, since earlier entries are already in data by
    // then.
    if (data->FindAnimation(a.name)) continue;
    auto empty = std::make_shared<engine::Animation>();
    empty->name = a.name;
    empty->duration = a.duration;
    data->animations.push_back(std::move(empty));
  }
  data_ = std::move(data);
  return data_;
}

const std::vector<std::shared_ptr<Atlas>>& SkeletonDataAsset::GetAtlases() {
  GetSkeletonData();
  return atlasesRead_;
}

void SkeletonDataAsset::Clear() {
  // Only this asset's hold on the data is dropped; whoever still has the shared_ptr keeps the old
  // data alive.
  read_ = false;
  data_.reset();
  atlasesRead_.clear();
}

float SkeletonDataAsset::GetMix(std::string_view from, std::string_view to) const {
  // The pair is directed: a mix from A to B says nothing about B to A, which then gets defaultMix.
  for (const Mix& m : mixes)
    if (m.from == from && m.to == to) return m.duration;
  return defaultMix;
}

}  // namespace engine
