/*
 * Fetches a table's raw bytes either from the addressable content or from the text resources of
 * FoundationHost. A content path without an asset is logged and answered with none.
 */
#include "config/content_table_byte_source.h"

#include "assets/addressable_helper.h"
#include "engine/core/log.h"
#include "engine/core/text_asset.h"
#include "foundation/foundation_host.h"

namespace {
constexpr const char* kTag = "ConfigTables";
}  // namespace

std::optional<std::string> ContentTableByteSource::LoadContent(std::string_view contentPath) {
  auto* asset = OSTREL::Addressable::AddressableHelper::LoadAssetAtPath<engine::TextAsset>(contentPath, "");
  if (!asset) {
    engine::Log::Error(engine::Tagged(kTag, "the content has no " + std::string(contentPath)));
    return std::nullopt;
  }
  // Copies the bytes, so the caller's string does not depend on the asset.
  return std::string(asset->Bytes());
}

std::optional<std::string> ContentTableByteSource::LoadPackaged(std::string_view resourcePath) {
  return FoundationHost::LoadTextResource(resourcePath);
}
