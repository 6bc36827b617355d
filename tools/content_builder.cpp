/*
 * Turns the source tree into bundles, a manifest and loose resource files in two phases that share
 * the state of one ContentBuild. The Read methods load and check the sources into memory: files
 * that are ready collect in outputs_, the contents of bundles in groups_. MakeBundles then turns
 * groups_ into the sorted bundles_ and counts the steps, and Write puts it all on disk, the
 * manifest after the bundles and loose files. ReadSettings has to run first, because stored paths
 * start with the prefix it reads. A failed step logs its reason and ends the build.
 */
#include "tools/content_builder.h"

#include <algorithm>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "assets/addressable_settings.h"
#include "assets/asset_bundle.h"
#include "assets/asset_bundle_assets.h"
#include "assets/constants.h"
#include "assets/manifest_writer.h"
#include "engine/core/application.h"
#include "engine/core/file_io.h"
#include "engine/core/log.h"
#include "engine/render/png_codec.h"
#include "foundation/invariant.h"
#include "tools/config_table_builder.h"
#include "tools/designer_save_builder.h"

namespace {

namespace fs = std::filesystem;
namespace Addressable = OSTREL::Addressable;
using Json = nlohmann::json;

// The tag that Fail and Step put on their log lines.
constexpr const char* kTag = "ContentBuilder";
constexpr const char* kSettingsName = "AddressableSettings.json";
constexpr const char* kResourcesFolder = "Resources";
constexpr const char* kTablesFolder = "ConfigTables";
constexpr const char* kTablesGroup = "ConfigTables";
constexpr const char* kPackagedTablesFolder = "Config";
constexpr const char* kContentsFolder = "Contents";
constexpr const char* kParticlesFolder = "Particles";
constexpr const char* kSpinesFolder = "Spines";
constexpr const char* kMaterialsFolder = "Materials";
constexpr const char* kSceneExtension = ".scene";
constexpr const char* kDynamicTextureExtension = ".dyn";

// The result is false in all cases, so a bool method can log and give up in one statement. Methods
// that return an optional call it for the log and then return std::nullopt themselves.
bool Fail(const std::string& what) {
  engine::Log::Error(engine::Tagged(kTag, what));
  return false;
}

// Every regular file below the folder as a '/'-separated path relative to it, in name order, so
// that the build never depends on the order the file system lists a folder in.
std::optional<std::vector<std::string>> FilesBelow(const fs::path& folder) {
  // A folder that does not exist sets ec in the iterator's constructor, so the loop body is
  // skipped and the result is std::nullopt. An existing but empty folder gives an empty list,
  // which the callers take as success. Where a folder is optional, the caller therefore tests
  // is_directory first.
  std::vector<std::string> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), folder, ec).generic_string());
  }
  if (ec) {
    Fail("cannot read the folder " + folder.string() + ": " + ec.message());
    return std::nullopt;
  }
  // The comparison goes by character code, so upper-case letters come before lower-case ones:
  // "B.json" stands before "a.json".
  std::sort(files.begin(), files.end());
  return files;
}

// One file of the output: its path below the output folder and its bytes.
struct OutputFile {
  // Relative to output_, for example "Resources/Config/Items.bytes"; WriteOutput joins the two and
  // creates the folders on the way.
  fs::path path;
  std::string bytes;
};

// Content that is packed together. Assets and scenes are kept apart because MakeBundles makes one
// bundle of each list that is not empty, and a bundle is marked as a scene bundle or not as a
// whole.
struct Group {
  std::string name;  // the folder's name, as the content paths spell it
  // (stored path, bytes) of the assets and of the scenes, each in path order.
  std::vector<std::pair<std::string, std::string>> assets;
  std::vector<std::pair<std::string, std::string>> scenes;
};

class ContentBuild {
 public:
  // The callback is kept by reference, not copied, so it has to outlive this object. Build meets
  // that by creating the object and running it within one statement.
  ContentBuild(fs::path source, fs::path output, const ContentBuilder::Progress& progress)
      : source_(std::move(source)), output_(std::move(output)), progress_(progress) {}

  // The reads are chained with ||, so the first failure skips the rest, and nothing has been
  // written by then. Write relies on MakeBundles having filled bundles_ and total_.
  bool Run() {
    if (!ReadSettings() || !ReadResources() || !ReadTables() || !ReadDesignerFiles() || !ReadGroups()) return false;
    MakeBundles();
    return Write();
  }

 private:
  // Names a source in messages and for the table and designer builders, so that an error points at
  // the file to mend.
  std::string Source(const std::string& relative) const { return (source_ / relative).string(); }

  // The path the manifest and the bundle store an asset under: the content path after the prefix
  // path, in lower case, as the asset system looks it up.
  std::string StoredPath(const std::string& contentPath) const {
    // With the prefix "Assets/Game", the content path "Contents/Room/Cup.png" becomes
    // "assets/game/contents/room/cup.png".
    return Invariant::ToLower(prefixPath_ + "/" + contentPath);
  }

  // Counts the step before reporting it, so a full build reports 1 of total_ first and total_ of
  // total_ last. MakeBundles sets total_, so a step reported during the reads would show a total
  // of 0.
  void Step(const std::string& what) {
    ++done_;
    engine::Log::Message(
        engine::Tagged(kTag, "(" + std::to_string(done_) + "/" + std::to_string(total_) + ") " + what));
    // A caller that passes no callback leaves an empty std::function here, and calling that would
    // throw std::bad_function_call.
    if (progress_) progress_(done_, total_, what);
  }

  bool ReadSettings() {
    const std::string relative = std::string(kResourcesFolder) + "/" + kSettingsName;
    std::optional<std::string> text = engine::ReadFile(source_ / relative);
    if (!text) return Fail(Source(relative) + ": the settings are missing");
    std::unique_ptr<Addressable::AddressableSettings> settings =
        Addressable::AddressableSettings::FromJson(*text);
    if (!settings) return Fail(Source(relative) + ": not a valid JSON object");
    const std::string& prefix = settings->prefixPath;
    // StoredPath adds its own slash after the prefix, so "Assets/Game" is accepted and
    // "Assets/Game/" refused: the latter would put a double slash into the stored paths.
    if (!prefix.starts_with(Addressable::Constants::UPPER_ASSET_PATH_START) || prefix.ends_with('/') ||
        !engine::IsContainedRelativePath(prefix))
      return Fail(Source(relative) + ": \"prefixPath\" must be a folder below \"Assets/\"");
    if (!engine::IsPlainName(settings->lastEditorBuildVersion))
      return Fail(Source(relative) + ": \"lastEditorBuildVersion\" must be a plain version name");
    // Both members are set once the checks have passed. The version goes unchanged into the
    // manifest as its resourceVersion.
    prefixPath_ = settings->prefixPath;
    resourceVersion_ = settings->lastEditorBuildVersion;
    return true;
  }

  // Reads a source file; a JSON document (".json", ".prefab", ".scene", ".meta", ".asset", ".mesh", ".mat") must parse, a scene must
  // hold its "roots" and a picture must decode, so that a broken source is caught here and not
  // when the game opens it.
  std::optional<std::string> ReadChecked(const std::string& relative) {
    std::optional<std::string> bytes = engine::ReadFile(source_ / relative);
    if (!bytes) {
      Fail(Source(relative) + ": cannot be read");
      return std::nullopt;
    }
    const std::string extension = fs::path(relative).extension().string();
    if (extension == ".json" || extension == ".prefab" || extension == kSceneExtension ||
        extension == kDynamicTextureExtension || extension == Addressable::AssetBundleAssets::kMetaSuffix ||
        extension == ".asset" || extension == ".mesh" || extension == ".mat") {
      // The two arguments after the text leave out the parser callback and turn exceptions off:
      // malformed text gives a discarded value instead of a throw.
      const Json document = Json::parse(*bytes, nullptr, false);
      if (document.is_discarded()) {
        Fail(Source(relative) + ": not a valid JSON document");
        return std::nullopt;
      }
      // The tests before document["roots"] must stay in front of it: on a const document,
      // operator[] with a key that is not there is undefined behaviour.
      if (extension == kSceneExtension &&
          !(document.is_object() && document.contains("roots") && document["roots"].is_array())) {
        Fail(Source(relative) + ": a scene must be an object with a \"roots\" array");
        return std::nullopt;
      }
      if (extension == ".prefab" && !document.is_object()) {
        Fail(Source(relative) + ": an object template must be a JSON object");
        return std::nullopt;
      }
    } else if (extension == ".png" && !engine::PngCodec::Decode(*bytes)) {
      Fail(Source(relative) + ": not a readable PNG picture");
      return std::nullopt;
    }
    // The bytes go on exactly as they were read, layout included; the parsed document served the
    // checks alone.
    return bytes;
  }

  // Resources go into no bundle: they wait in outputs_ under the path they have in the source
  // tree. The settings document that ReadSettings used passes through here as well and so reaches
  // the output too.
  bool ReadResources() {
    std::optional<std::vector<std::string>> files = FilesBelow(source_ / kResourcesFolder);
    if (!files) return false;
    for (const std::string& file : *files) {
      const std::string relative = std::string(kResourcesFolder) + "/" + file;
      std::optional<std::string> bytes = ReadChecked(relative);
      if (!bytes) return false;
      outputs_.push_back({fs::path(kResourcesFolder) / file, std::move(*bytes)});
    }
    return true;
  }

  // Each table is kept twice, as a loose file in outputs_ and as an asset of the tables' group,
  // both from the same built bytes. The folder itself must exist, but it may hold no table, in
  // which case no group is added.
  bool ReadTables() {
    std::optional<std::vector<std::string>> files = FilesBelow(source_ / kTablesFolder);
    if (!files) return false;
    Group tables{kTablesGroup, {}, {}};
    for (const std::string& file : *files) {
      const fs::path path(file);
      // Files with another extension and files in subfolders are passed over without an error.
      if (path.extension() != ".json" || path.has_parent_path()) continue;
      const std::string relative = std::string(kTablesFolder) + "/" + file;
      std::optional<std::string> text = engine::ReadFile(source_ / relative);
      if (!text) return Fail(Source(relative) + ": cannot be read");
      std::optional<std::string> bytes = ConfigTableBuilder::BuildTable(
          ConfigTableBuilder::ClassOfSource(path.stem().string()), *text, Source(relative));
      if (!bytes) return false;
      const std::string table = path.stem().string() + ".bytes";
      // This line copies the bytes and the next one moves them away, so the two cannot change
      // places.
      outputs_.push_back({fs::path(kResourcesFolder) / kPackagedTablesFolder / table, *bytes});
      tables.assets.emplace_back(StoredPath(std::string(kTablesFolder) + "/" + table), std::move(*bytes));
    }
    if (!tables.assets.empty()) groups_.push_back(std::move(tables));
    return true;
  }

  // The designer save files of the pages: one bundle of the group "ObjectSerializeDatas".
  bool ReadDesignerFiles() {
    // Unlike the tables' folder this one may be missing; the step then succeeds and adds no group.
    std::error_code ec;
    if (!fs::is_directory(source_ / DesignerSaveBuilder::kSourceFolder, ec)) return true;
    std::optional<std::vector<std::string>> files = FilesBelow(source_ / DesignerSaveBuilder::kSourceFolder);
    if (!files) return false;
    Group designer{DesignerSaveBuilder::kSourceFolder, {}, {}};
    for (const std::string& file : *files) {
      const fs::path path(file);
      if (path.extension() != ".json" || path.has_parent_path()) continue;
      const std::string page = path.stem().string();
      const std::string relative = std::string(DesignerSaveBuilder::kSourceFolder) + "/" + file;
      // The page name goes into the content path and is handed to DesignerSaveBuilder, so it is
      // checked before the text is even read.
      if (!engine::IsPlainName(page)) return Fail(Source(relative) + ": a designer file is named after its page");
      std::optional<std::string> text = engine::ReadFile(source_ / relative);
      if (!text) return Fail(Source(relative) + ": cannot be read");
      std::optional<std::string> bytes = DesignerSaveBuilder::Build(page, *text, Source(relative));
      if (!bytes) return false;
      designer.assets.emplace_back(StoredPath(DesignerSaveBuilder::ContentPath(page)), std::move(*bytes));
    }
    if (!designer.assets.empty()) groups_.push_back(std::move(designer));
    return true;
  }

  // The content folder must exist, while the three shared folders may be absent. Groups are
  // collected by name first, since their files arrive one at a time, and the map then hands them
  // over in name order.
  bool ReadGroups() {
    std::map<std::string, Group> byName;
    std::map<std::string, std::string> sourceOfStored;
    if (!ReadContentFolder(kContentsFolder, false, byName, sourceOfStored)) return false;
    std::error_code ec;
    for (const char* folder : {kParticlesFolder, kSpinesFolder, kMaterialsFolder})
      if (fs::is_directory(source_ / folder, ec) && !ReadContentFolder(folder, true, byName, sourceOfStored))
        return false;
    for (auto& [name, group] : byName) groups_.push_back(std::move(group));
    return true;
  }

  // The files below one folder of content: each subfolder a group of its own, or with `oneGroup`
  // the whole folder one group named like it.
  bool ReadContentFolder(const std::string& folder, bool oneGroup, std::map<std::string, Group>& byName,
                         std::map<std::string, std::string>& sourceOfStored) {
    std::optional<std::vector<std::string>> files = FilesBelow(source_ / folder);
    if (!files) return false;
    for (const std::string& file : *files) {
      // Below "Contents", the file "Room/Textures/Cup.png" belongs to the group "Room" and has the
      // content path "Contents/Room/Textures/Cup.png". With oneGroup the slash plays no part: a
      // file directly in "Particles" still belongs to the group "Particles".
      const size_t slash = file.find('/');
      if (!oneGroup && slash == std::string::npos) continue;  // a file beside the groups belongs to none
      const std::string groupName = oneGroup ? folder : file.substr(0, slash);
      const std::string contentPath = folder + "/" + file;
      const std::string stored = StoredPath(contentPath);
      // The asset system finds assets by their lower-case path, so two sources that differ only
      // in letter case would be one asset.
      if (auto [it, added] = sourceOfStored.emplace(stored, contentPath); !added)
        return Fail(Source(contentPath) + ": has the same path as " + Source(it->second) +
                    " but for letter case");
      std::optional<std::string> bytes = ReadChecked(contentPath);
      if (!bytes) return false;
      // The trailing slash matters: without it a packed picture of the group "Room" could name a
      // texture below "Contents/Room2/".
      const std::string groupFolder = oneGroup ? folder + "/" : folder + "/" + groupName + "/";
      if (fs::path(file).extension() == kDynamicTextureExtension &&
          !StoreDynamicTexture(contentPath, groupFolder, *bytes))
        return false;
      // operator[] creates the group at its first file; setting the name again for later files
      // changes nothing.
      Group& group = byName[groupName];
      group.name = groupName;
      auto& list = fs::path(file).extension() == kSceneExtension ? group.scenes : group.assets;
      list.emplace_back(stored, std::move(*bytes));
    }
    return true;
  }

  // A packed picture names its texture by content path, and the bundle finds it by its stored
  // path: the picture must be of the same group, which travels in the same bundle.
  bool StoreDynamicTexture(const std::string& contentPath, const std::string& groupFolder, std::string& bytes) const {
    // ReadChecked has already parsed these bytes, so what is tested below is the shape of the
    // document and not its syntax. On failure the bytes are left as they were.
    Json document = Json::parse(bytes, nullptr, false);
    const auto texture = document.is_object() ? document.find("texture") : document.end();
    if (!document.is_object() || texture == document.end() || !texture->is_string() ||
        !texture->get<std::string>().starts_with(groupFolder))
      return Fail(Source(contentPath) + ": a packed picture names a \"texture\" of its own group (" + groupFolder + "...)");
    *texture = StoredPath(texture->get<std::string>());
    // The rewritten document has its keys in sorted order, because nlohmann::json keeps objects in
    // a sorted map, so the same source still gives the same bytes.
    bytes = document.dump(2) + "\n";
    return true;
  }

  // The entries are copied into the bundle; groups_ keeps its own.
  void AddBundle(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries,
                 bool isScene, std::vector<std::string> dependencies) {
    bundles_.push_back({name, entries, isScene, std::move(dependencies)});
  }

  // A group "Room" with both kinds of content gives "room_assets" and "room_scenes", and the scene
  // bundle names the asset bundle as its dependency. Scenes without assets depend on nothing,
  // since no asset bundle of that name is made.
  void MakeBundles() {
    for (const Group& group : groups_) {
      const std::string base = Invariant::ToLower(group.name);
      const std::string assetsName =
          base + std::string(Addressable::Constants::ASSET_ASSET_BUNDLE_NAME_SUFFIX);
      if (!group.assets.empty()) AddBundle(assetsName, group.assets, false, {});
      if (!group.scenes.empty())
        AddBundle(base + std::string(Addressable::Constants::SCENE_ASSET_BUNDLE_NAME_SUFFIX), group.scenes,
                  true,
                  group.assets.empty() ? std::vector<std::string>{} : std::vector<std::string>{assetsName});
    }
    // Until here the order is tables, designer files, content groups. Sorting by name makes the
    // order of writing and of the manifest independent of the order of the reads.
    std::sort(bundles_.begin(), bundles_.end(),
              [](const Bundle& a, const Bundle& b) { return a.name < b.name; });
    // A step per bundle and per other file, and one for the manifest.
    total_ = bundles_.size() + outputs_.size() + 1;
  }

  bool Write() {
    const fs::path packFolder =
        fs::path("StreamingAssets") / Addressable::Constants::ASSET_BUNDLE_FOLDER_NAME;
    Addressable::ManifestWriter manifest;
    manifest.resourceVersion = resourceVersion_;
    manifest.unityVersion = engine::Application::EngineVersion();
    manifest.appVersion = engine::Application::Version();
    // The file names of this build; whatever else lies in the bundle folder is removed at the end.
    std::set<std::string> packed;
    for (const Bundle& bundle : bundles_) {
      const std::string bytes = Addressable::AssetBundle::Build(bundle.name, bundle.entries);
      if (bytes.empty()) return Fail("cannot build the bundle " + bundle.name);
      Addressable::GroupManifest record;
      record.name = bundle.name;
      record.crc = Addressable::AssetBundle::Crc32(bytes);
      record.size = static_cast<int64_t>(bytes.size());
      record.embedded = true;
      record.isScene = bundle.isScene;
      // These are views onto the names in bundle.dependencies, which stay alive in bundles_ for
      // the whole of Write.
      const std::vector<std::string_view> dependencies(bundle.dependencies.begin(), bundle.dependencies.end());
      record.dependencies = dependencies;
      for (const auto& [path, data] : bundle.entries) {
        // A picture's sprite sheet travels beside it in the bundle; the game never asks for it by path.
        if (path.ends_with(Addressable::AssetBundleAssets::kMetaSuffix)) continue;
        const std::vector<VirtualTree::VariantItem> variants{{0, {path, bundle.name}}};
        if (!manifest.AddFile(path, variants, bundle.isScene))
          return Fail("cannot list " + path + " in the manifest");
      }
      // With the checksum in its name, a bundle whose bytes changed lands beside the earlier one
      // instead of over it, so the manifest still on disk keeps matching its own files.
      const std::string file = bundle.name + "_" + std::to_string(record.crc);
      manifest.AddBundle(std::move(record));
      if (!WriteOutput(packFolder / file, bytes)) return false;
      packed.insert(file);
      Step("bundled " + bundle.name);
    }
    for (const OutputFile& output : outputs_) {
      if (!WriteOutput(output.path, output.bytes)) return false;
      Step("wrote " + output.path.generic_string());
    }
    // The manifest goes last: until it is in place the game keeps reading the previous build.
    const std::string manifestName(Addressable::Constants::MAIN_MANIFEST_NAME);
    if (!WriteOutput(packFolder / manifestName, manifest.ToBytes())) return false;
    packed.insert(manifestName);
    RemoveStaleBundles(output_ / packFolder, packed);
    Step("wrote " + manifestName);
    return true;
  }

  // Folders that exist already are no error for create_directories, so files sharing a folder need
  // no special case.
  bool WriteOutput(const fs::path& relative, std::string_view bytes) {
    const fs::path path = output_ / relative;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec || !engine::WriteFileAtomic(path, bytes)) return Fail("cannot write " + path.string());
    return true;
  }

  // Bundles of earlier builds that no longer belong to the content.
  static void RemoveStaleBundles(const fs::path& folder, const std::set<std::string>& keep) {
    // Looks at the folder itself and not below it: a regular file whose name is not in keep goes,
    // whoever put it there. Errors are ignored, so a file that cannot be removed does not fail a
    // build whose manifest is already in place.
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
      if (entry.is_regular_file(ec) && !keep.contains(entry.path().filename().string()))
        fs::remove(entry.path(), ec);
    }
  }

  // A group's assets or its scenes, ready to be packed under the bundle's name; the dependencies
  // are names of other bundles.
  struct Bundle {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
    bool isScene = false;
    std::vector<std::string> dependencies;
  };

  fs::path source_;
  fs::path output_;
  const ContentBuilder::Progress& progress_;
  std::string prefixPath_;
  std::string resourceVersion_;
  std::vector<OutputFile> outputs_;
  std::vector<Group> groups_;
  std::vector<Bundle> bundles_;
  // done_ is raised by Step alone, and total_ is fixed in MakeBundles before the first step.
  size_t done_ = 0;
  size_t total_ = 0;
};

}  // namespace

// A fresh ContentBuild per call, so nothing carries over from one build to the next.
bool ContentBuilder::Build(const fs::path& sourceFolder, const fs::path& outputFolder,
                           const Progress& progress) {
  return ContentBuild(sourceFolder, outputFolder, progress).Run();
}
