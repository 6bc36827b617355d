/*
 * Copies a built set of bundles into the server folder of the version named by the build's
 * settings, with the manifest packed as a zip beside them. The settings, the target path and the
 * manifest are checked, and the zip is made in memory, before the first file is written. The zip
 * is written after the last bundle.
 */
#include "tools/content_publisher.h"

#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <string_view>
#include <vector>

#include "assets/addressable_settings.h"
#include "assets/constants.h"
#include "engine/core/file_io.h"
#include "foundation/zip_helper.h"
#include "tools/tool_output.h"

namespace {

namespace fs = std::filesystem;
namespace Addressable = OSTREL::Addressable;

constexpr const char* kTag = "ContentPublisher";
constexpr const char* kZipName = "groups.zip";

bool Fail(const std::string& what) { return ToolOutput::Fail(kTag, what); }

bool WriteBelow(const fs::path& path, std::string_view bytes) { return ToolOutput::Write(kTag, path, bytes); }

}  // namespace

bool ContentPublisher::Publish(const fs::path& dataFolder, const fs::path& serverFolder) {
  const fs::path settingsPath = dataFolder / "Resources" / "AddressableSettings.json";
  std::optional<std::string> text = engine::ReadFile(settingsPath);
  // A missing file and text that gives no settings both end up as null here, so one check and one
  // message cover the two.
  std::unique_ptr<Addressable::AddressableSettings> settings =
      text ? Addressable::AddressableSettings::FromJson(*text) : nullptr;
  if (!settings) return Fail(settingsPath.string() + ": the settings are missing or unreadable");
  const std::string address = Addressable::Constants::FolderAddressOf(*settings);
  // Both parts come from the settings file and are joined to the server folder below. Joining an
  // absolute path with "/" would replace that folder, and ".." would lead out of it.
  if (!engine::IsContainedRelativePath(address) || !engine::IsPlainName(settings->lastEditorBuildVersion))
    return Fail(settingsPath.string() + ": the server folder \"" + address + "/" +
                settings->lastEditorBuildVersion + "\" is not a plain path");

  const fs::path pack = dataFolder / "StreamingAssets" / Addressable::Constants::ASSET_BUNDLE_FOLDER_NAME;
  const std::string manifestName(Addressable::Constants::MAIN_MANIFEST_NAME);
  std::optional<std::string> manifest = engine::ReadFile(pack / manifestName);
  if (!manifest) return Fail((pack / manifestName).string() + ": no built manifest");
  std::optional<std::string> zip = ZipHelper::CreateZip("", {{manifestName, *manifest}});
  if (!zip) return Fail("cannot pack " + manifestName);

  const fs::path version = serverFolder / address / settings->lastEditorBuildVersion;
  std::error_code ec;
  std::vector<fs::path> bundles;
  // The manifest is passed over because it travels inside the zip, and subfolders are not entered.
  for (const fs::directory_entry& entry : fs::directory_iterator(pack, ec))
    if (entry.is_regular_file(ec) && entry.path().filename() != manifestName) bundles.push_back(entry.path());
  if (ec) return Fail("cannot read " + pack.string() + ": " + ec.message());
  for (const fs::path& bundle : bundles) {
    std::optional<std::string> bytes = engine::ReadFile(bundle);
    if (!bytes) return Fail(bundle.string() + ": cannot be read");
    // A failure here leaves the bundles copied so far in place and returns before the zip is
    // written.
    if (!WriteBelow(version / bundle.filename(), *bytes)) return false;
  }
  // The manifest goes last: until it is there, the version is not complete on the server.
  return WriteBelow(version / kZipName, *zip);
}
