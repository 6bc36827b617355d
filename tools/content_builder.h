#pragma once
// Builds the whole content the game reads from the readable source tree:
//
//   <source>/Resources/...          packaged resources (settings documents and the like), copied
//                                   to "<output>/Resources/..."; "AddressableSettings.json" is
//                                   required and gives the build its prefix path and version
//   <source>/ConfigTables/*.json    config table sources (see ConfigTableBuilder), built into the
//                                   group "ConfigTables" at "ConfigTables/<stem>.bytes" and into
//                                   the packaged fallback "<output>/Resources/Config/<stem>.bytes"
//   <source>/ObjectSerializeDatas/<page>.json
//                                   the pages' designer save files (see DesignerSaveBuilder), built
//                                   into the group "ObjectSerializeDatas"
//   <source>/Contents/<Group>/...   the content groups, one per folder: its ".scene" documents go
//                                   into the bundle "<group>_scenes", every other file into
//                                   "<group>_assets", by content path "Contents/<Group>/..."
//   <source>/Particles/...          the particle effect templates, one group "Particles" (the
//                                   bundle "particles_assets"), by content path "Particles/..."
//   <source>/Spines/...             the skeletons' data, one group "Spines": the bundle
//                                   "spines_assets", by content path "Spines/..."
//   <source>/Materials/...          shared material documents, one group "Materials" (the bundle
//                                   "materials_assets"), by content path "Materials/..."
//
// The bundles and "groups.manifest" land in "<output>/StreamingAssets/AddressableAssetBundles",
// each bundle as "<name>_<crc>". Every source is read and checked before anything is written,
// so a missing or malformed source leaves the output as it was; each file is written atomically.
// The same sources always give the same bytes.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

class ContentBuilder {
 public:
  // Called after each step of the build: steps done, steps in all, what was just done.
  using Progress = std::function<void(size_t done, size_t total, std::string_view step)>;

  // False (logged, naming the source at fault) when the content could not be built.
  static bool Build(const std::filesystem::path& sourceFolder, const std::filesystem::path& outputFolder,
                    const Progress& progress = {});
};
