/*
 * Picks one font file by falling through three sources: the path set by the caller, a fixed list
 * of known files, then a walk of the font folders. Only the set path is remembered, so each
 * FontPath call tests the disk again.
 */
#include "engine/render/font_library.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr std::string_view kTag = "FontLibrary";

constexpr const char* kKnownFonts[] = {
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/arphic/uming.ttc",
};
constexpr const char* kFontFolders[] = {"/usr/share/fonts", "/usr/local/share/fonts"};

std::string& Override() {
  static std::string path;
  return path;
}

bool IsFontFile(const fs::path& p) {
  std::string ext = p.extension().string();
  // tolower is undefined for negative char values, hence the unsigned char parameter.
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".ttf" || ext == ".ttc" || ext == ".otf";
}

// A CJK font by its file name first, then any font, in a stable (sorted) order.
std::string SearchFolders() {
  std::vector<fs::path> fonts;
  for (const char* folder : kFontFolders) {
    std::error_code ec;
    // A folder that is missing or cannot be read sets `ec` and ends its own loop without throwing;
    // fonts found so far are kept.
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
      if (it->is_regular_file(ec) && IsFontFile(it->path())) fonts.push_back(it->path());
  }
  // Directory order is unspecified; sorting whole paths makes the choice repeatable and puts
  // /usr/local/share/fonts before /usr/share/fonts.
  std::sort(fonts.begin(), fonts.end());
  for (const fs::path& p : fonts) {
    std::string name = p.filename().string();
    if (name.find("CJK") != std::string::npos || name.find("wqy") != std::string::npos) return p.string();
  }
  return fonts.empty() ? std::string() : fonts.front().string();
}

}  // namespace

std::string FontLibrary::FontPath() {
  std::error_code ec;
  const std::string& set = Override();
  if (!set.empty()) {
    if (fs::is_regular_file(set, ec)) return set;
    // The setting is kept, so a later call uses the file once it exists.
    Log::Warning(kTag, "the font '" + set + "' does not exist; using a system font");
  }
  for (const char* known : kKnownFonts)
    if (fs::is_regular_file(known, ec)) return known;
  return SearchFolders();
}

void FontLibrary::SetFontPath(std::string path) { Override() = std::move(path); }

}  // namespace engine
