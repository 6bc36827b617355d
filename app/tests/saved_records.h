#pragma once
// What a demo run left in a page's save file: its records, where a saved object is held, and a
// saved entry's number.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/file_io.h"
#include "state/sandbox_save_format.h"

namespace saved_records {

using Records = std::vector<Sandbox::SandboxObjectDataPtr>;

// The first page's records in the save file, those destroyed left out unless `withDestroyed`;
// none when the file is missing or unreadable.
inline Records Read(const std::filesystem::path& file, bool withDestroyed = false) {
  std::optional<std::string> bytes = engine::ReadFile(file);
  Sandbox::RootDataPtr root = bytes ? Sandbox::RootDataT::DeserializeFromBinary(*bytes) : nullptr;
  if (!root || !root->SandboxObjectDataList || root->SandboxObjectDataList->empty()) return {};
  Records records;
  for (const Sandbox::SandboxObjectDataPtr& r : *root->SandboxObjectDataList->front()->SandboxObjects)
    if (withDestroyed || !r->IsDestroyed) records.push_back(r);
  return records;
}

// Where the saved object of the template `path` is held: "<holder id> / <slot>"; empty when it
// is not saved or not held.
inline std::string HolderOf(const Records& records, const std::string& path) {
  for (const Sandbox::SandboxObjectDataPtr& r : records)
    if (r->Path == path && r->BelongSlotInfo)
      return r->BelongSlotInfo->ObjId.value_or("") + " / " + r->BelongSlotInfo->SlotId.value_or("");
  return {};
}

// The number saved under `key` by the object of the template `path`, or -1.
inline int Entry(const Records& records, const std::string& path, const std::string& key) {
  for (const Sandbox::SandboxObjectDataPtr& r : records) {
    if (r->Path != path || !r->ExtraDatas) continue;
    for (const Sandbox::ExtraDataPtr& e : *r->ExtraDatas)
      if (e->Key == key) return e->Index;
  }
  return -1;
}

}  // namespace saved_records
