/*
 * Builds the JSON and picture files of a skeleton from shared page descriptions. A page's name
 * links its region attachment, atlas region and picture file. Lengths go out multiplied by kWorld
 * and Asset writes a scale of 1 / 300, so 100 layout pixels become 300 and then one unit.
 */
#include "tools/skeleton_pages.h"

#include "tools/content_pictures.h"

namespace SkeletonPages {

using engine::Json;

std::string PagePath(const std::string& folder, const std::string& name) { return "Spines/" + folder + "/" + name + ".png"; }

namespace {

Json Atlas(const std::string& folder, const std::vector<Page>& pages) {
  Json atlasPages = Json::array(), regions = Json::array();
  for (const Page& p : pages) {
    // The region covers its whole page: a page 96 wide gives 288 for both.
    const int w = static_cast<int>(p.width * kWorld), h = static_cast<int>(p.height * kWorld);
    atlasPages.push_back({{"name", p.name + ".png"}, {"texture", PagePath(folder, p.name)}, {"width", w}, {"height", h}});
    regions.push_back({{"name", p.name}, {"page", p.name + ".png"}, {"x", 0}, {"y", 0}, {"width", w}, {"height", h}});
  }
  return {{"pages", atlasPages}, {"regions", regions}};
}

}  // namespace

Json Region(const Page& p, float x, float y) {
  return {{"path", p.name}, {"x", x * kWorld}, {"y", y * kWorld}, {"width", p.width * kWorld}, {"height", p.height * kWorld}};
}

Json Bone(const std::string& name, const std::string& parent, float x, float y) {
  return {{"name", name}, {"parent", parent}, {"x", x * kWorld}, {"y", y * kWorld}};
}

// Angles are written as given; the layout scale applies to lengths alone.
Json Rotate(std::initializer_list<std::pair<float, float>> keys) {
  Json k = Json::array();
  for (auto [t, a] : keys) k.push_back({{"time", t}, {"angle", a}});
  return {{"rotate", k}};
}

Json Move(std::initializer_list<std::tuple<float, float, float>> keys) {
  Json k = Json::array();
  for (auto [t, x, y] : keys) k.push_back({{"time", t}, {"x", x * kWorld}, {"y", y * kWorld}});
  // Returns the bare key array, unlike Rotate, so the caller has to put it under its own key.
  return k;
}

std::string Asset(const std::string& folder, const std::vector<Page>& pages, Json skeleton) {
  const Json asset = {{"skeletonJson", std::move(skeleton)}, {"atlases", Json::array({Atlas(folder, pages)})},
                      {"scale", 1.0f / kPixelsPerUnit}};
  return asset.dump(2) + "\n";
}

// Draws at once and appends to `files`. Asset needs the same folder and pages, since both sides
// build the path with PagePath and the size from kWorld.
void AddPages(std::vector<std::pair<std::string, std::string>>& files, const std::string& folder, const std::vector<Page>& pages) {
  for (const Page& p : pages)
    files.push_back({PagePath(folder, p.name), ContentPictures::Draw({PagePath(folder, p.name), p.width, p.height, p.draw, kWorld})});
}

Json Components(const std::string& dataPath, const std::string& animatorPath, int order) {
  return Json::array({{{"type", "Animator"}, {"fields", {{"runtimeAnimatorController", animatorPath}}}},
                      {{"type", "MeshFilter"}},
                      {{"type", "MeshRenderer"}, {"fields", {{"sortingOrder", order}}}},
                      {{"type", "SkeletonAnimator"}, {"fields", {{"skeletonDataAsset", dataPath}}}}});
}

}  // namespace SkeletonPages
