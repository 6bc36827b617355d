#pragma once
// The pieces the content scripts draw skeletons from: pages of pictures (one atlas region each),
// region attachments, bones and keyed moves and turns, in layout pixels (100 a unit), the asset
// that holds them all, and the components of an object that plays a skeleton through its animator.

#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/json_fields.h"

class PictureCanvas;

namespace SkeletonPages {

// The pages' pictures: 3 pixels for each pixel of the layout.
constexpr float kWorld = 3.0f;
constexpr float kPixelsPerUnit = 300.0f;

struct Page {
  std::string name;  // region name and page file name
  int width, height;
  std::function<void(PictureCanvas&)> draw;
};

// "Spines/<folder>/<name>.png".
std::string PagePath(const std::string& folder, const std::string& name);
// A region attachment of a page, its centre at (x, y) layout pixels from its bone.
engine::Json Region(const Page& page, float x, float y);
engine::Json Bone(const std::string& name, const std::string& parent, float x, float y);
// Keys of a turn: (time, degrees) pairs, as {"rotate": keys}.
engine::Json Rotate(std::initializer_list<std::pair<float, float>> keys);
// Keys of a move, (time, x, y) in layout pixels.
engine::Json Move(std::initializer_list<std::tuple<float, float, float>> keys);
// The skeleton data asset: the document and the atlas of the pages of `folder`.
std::string Asset(const std::string& folder, const std::vector<Page>& pages, engine::Json skeleton);
// The pages' pictures, each by its path.
void AddPages(std::vector<std::pair<std::string, std::string>>& files, const std::string& folder, const std::vector<Page>& pages);
// The components of a skeleton played by its object's animator, drawn at `order`.
engine::Json Components(const std::string& dataPath, const std::string& animatorPath, int order);

}  // namespace SkeletonPages
