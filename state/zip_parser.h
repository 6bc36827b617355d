#pragma once
// The ZIP form of a progress: one entry per item of every managed model, then the three
// preference files, named relative to the archive root. Reaches the container through
// ArchiveManager::Instance.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/zip_helper.h"

class ZipParser {
 public:
  // The archive bytes; none (logged) when a model cannot encode itself or the archive cannot be made.
  static std::optional<std::string> CompactZip();
  // (path, content) of every model item, then the preference files; none when a model fails.
  static std::optional<std::vector<ZipHelper::MemoryFile>> CollectModelData();
  // Adds one item named `name` with the bytes.
  static void FillZipList(std::vector<ZipHelper::MemoryFile>& list, std::string bytes, std::string name);
  // Unpacks an archive into the preferences (in memory) and the models. An archive holding any
  // entry name this form does not produce is refused whole, before anything changes. False
  // (logged) for a damaged archive, a refused one or a model that refuses its bytes.
  static bool HandleZipBytes(std::string_view bytes);

  // The entry names a progress archive may hold: the three preference files, and the scene files
  // "ObjectSerializeDatas/ObjectSerializeDatas_<scene>.bytes" and their designer copies
  // "ObjectSerializeDatas/ProjectObjectSerializeDatas_<scene>.bytes", <scene> a page's name.
  static bool IsAcceptedEntryName(std::string_view name);
};
