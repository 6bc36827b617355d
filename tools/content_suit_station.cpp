#include "tools/content_suit_station.h"

#include "tools/doodling_page_pictures.h"
#include "tools/tool_output.h"

namespace {

constexpr std::string_view kTag = "ContentSuitStation";

std::vector<ContentPictures::Picture> Pictures() {
  return DoodlingPagePictures::Style(std::string(ContentSuitStation::kStyleFolder) + "/", ContentSuitStation::kStyle,
                                     {"skirt", "body"}, engine::Color32(252, 236, 240, 255));
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ContentSuitStation::Files() {
  std::vector<std::pair<std::string, std::string>> files;
  for (const ContentPictures::Picture& picture : Pictures()) {
    files.emplace_back(picture.contentPath, ContentPictures::Draw(picture));
    if (std::string sprites = ContentPictures::SpriteList(picture); !sprites.empty())
      files.emplace_back(picture.contentPath + ".meta", std::move(sprites));
  }
  for (auto& document :
       DoodlingPagePictures::StyleDocuments(std::string(kStyleFolder) + "/", kStyle, {"skirt", "body"}))
    files.push_back(std::move(document));
  return files;
}

bool ContentSuitStation::DrawAll(const std::filesystem::path& contentFolder) {
  bool ok = true;
  for (const auto& [path, bytes] : Files()) ok = ToolOutput::Write(kTag, contentFolder / path, bytes) && ok;
  return ok;
}
