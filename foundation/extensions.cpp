/*
 * Turns engine objects, textures, text and folders into derived results, mostly in one call that
 * checks its input, logs through a shared tag and returns an empty value, null or false on
 * failure. Larger operations are built from smaller ones here: scaling goes through resizing,
 * trimming through the border scan, both number lists through one parser, and moving a tree
 * through listing and then deleting it. The button helper is the exception to the single call: it
 * installs handlers that run later, and its tweens share one id across all such buttons. Resizing
 * borrows the global active render target and puts it back before returning.
 */
#include "foundation/extensions.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/core/asset_store.h"
#include "engine/core/log.h"
#include "engine/core/scene_manager.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/texture_2d.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "foundation/event_trigger_listener.h"
#include "foundation/invariant.h"
#include "foundation/transform_utility.h"

namespace fs = std::filesystem;
using engine::Color32;
using engine::Texture2D;

namespace OSTREL {

namespace {

constexpr std::string_view kTag = "Extensions";
// The id of every press-and-release button tween: a click waits until none is playing.
constexpr std::string_view kButtonTweenId = "common_button_rotate";

// Gives one part more than there are delimiters, so the result is never empty: "1,,2" gives "1",
// "" and "2", and an empty text gives one empty part. The parts are views into text and must not
// outlive it.
std::vector<std::string_view> SplitKeepingEmpty(std::string_view text, char delimiter) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t at = text.find(delimiter, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    // After a trailing delimiter start equals the text's length, which find and substr both
    // accept; the next round then adds the final empty part and returns.
    start = at + 1;
  }
}

// Parse takes one part and returns an optional value. The first part it rejects drops everything
// read so far: with ';' as delimiter, "1;x;3" gives an empty list, not 1 and 3, so a caller never
// mistakes a partial list for a full one.
template <class T, class Parse>
std::vector<T> ParseParts(std::string_view text, char delimiter, Parse parse, bool logParts) {
  std::vector<T> values;
  for (std::string_view part : SplitKeepingEmpty(text, delimiter)) {
    if (logParts)
      engine::Log::Message(
          engine::Tagged(kTag, "===>" + std::string(part) + "    with " + std::string(1, delimiter)));
    std::optional<T> value = parse(part);
    if (!value) {
      engine::Log::Error(engine::Tagged(kTag, "'" + std::string(part) + "' is not a number"));
      return {};
    }
    values.push_back(*value);
  }
  return values;
}

// Reduces a string delimiter to the single character the splitter works with. Further characters
// are ignored: "||" splits at each '|', so "1||2" has an empty part in the middle.
std::optional<char> FirstChar(std::string_view delimiter) {
  if (delimiter.empty()) {
    engine::Log::Error(engine::Tagged(kTag, "the delimiter is empty"));
    return std::nullopt;
  }
  return delimiter.front();
}

// Trailing separators go too: listed folders never end in one, so a kept "/" would stop the
// source prefix from matching them.
std::string Stripped(std::string_view path) {
  // Cuts trailing slashes, backslashes and spaces in any mix: "a/b/ " becomes "a/b". Leading ones
  // stay.
  size_t end = path.find_last_not_of("\\/ ");
  // Nothing but separators is left here. A path that starts with '/' stays the root "/"; otherwise
  // the result is empty.
  if (end == std::string_view::npos) return path.empty() || path.front() != '/' ? std::string() : "/";
  return std::string(path.substr(0, end + 1));
}

// The files of a tree, each folder's files (by name) before its subfolders (by name).
bool ListFiles(const fs::path& folder, std::vector<fs::path>& files) {
  // The error_code forms report through ec instead of throwing. A folder that cannot be opened or
  // read further ends the loop and is reported after it.
  std::error_code ec;
  std::vector<fs::path> here, folders;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_directory(ec))
      folders.push_back(it->path());
    else
      here.push_back(it->path());
  }
  if (ec) {
    engine::Log::Error(engine::Tagged(kTag, "cannot list " + folder.string() + ": " + ec.message()));
    return false;
  }
  // Directory iteration has no guaranteed order; sorting makes the result repeatable.
  std::sort(here.begin(), here.end());
  std::sort(folders.begin(), folders.end());
  // A folder's files are appended before the recursion starts, so they stay next to each other in
  // the list. When a subfolder fails, files keeps what was gathered up to then, so callers must go
  // by the return value.
  files.insert(files.end(), here.begin(), here.end());
  for (const fs::path& sub : folders)
    if (!ListFiles(sub, files)) return false;
  return true;
}

// Always returns false, so that a caller can log and give up in one return statement.
bool Fail(std::string_view what, const fs::path& path, const std::error_code& ec) {
  engine::Log::Error(engine::Tagged(kTag, std::string(what) + " " + path.string() + ": " + ec.message()));
  return false;
}

}  // namespace

// Drops the leading slash of the transform's path. That path starts with "/" even when the name is
// empty, so position 1 is valid for substr.
std::string Extensions::GetHierarchyPath(const engine::GameObject* go) {
  if (!go) return {};
  std::string path = GetHierarchyPath(go->transform());
  return path.substr(1);
}

// Walks from the transform up to its root and puts each name in front: "/Button", then
// "/Panel/Button", then "/Canvas/Panel/Button". A null transform gives an empty string.
std::string Extensions::GetHierarchyPath(const engine::Transform* transform) {
  std::string path;
  for (const engine::Transform* t = transform; t; t = t->Parent()) path.insert(0, "/" + t->Name());
  return path;
}

// Reads the form that the object overload of GetHierarchyPath writes. The first name is looked up
// among the roots, each later one below the transform found so far, and the loop stops at the
// first name that is missing. The split always gives at least one part, so parts[0] exists.
engine::Transform* Extensions::FindByHierarchyPath(std::string_view path) {
  if (path.empty()) return nullptr;
  std::vector<std::string_view> parts = SplitKeepingEmpty(path, '/');
  engine::Transform* current = TransformUtility::FindRoot(parts[0]);
  for (size_t i = 1; i < parts.size() && current; ++i)
    current = TransformUtility::GetChildByName(current, parts[i]);
  return current;
}

void Extensions::OnUpClick(engine::GameObject* go,
                           std::function<void(engine::GameObject*, engine::PointerEventData&)> onClick,
                           bool doScale) {
  ENGINE_FAIL_COND_MSG(!go, engine::Tagged(kTag, "OnUpClick needs an object"));
  MODULE::EventTriggerListener* listener = MODULE::EventTriggerListener::Get(go);
  // The handlers outlive this call, so they capture doScale and onClick by value.
  auto onDown = [doScale](engine::GameObject* pressed, engine::PointerEventData&) {
    if (!doScale) return;
    engine::DOScale(pressed->transform(), 0.8f, 0.1f)
        .SetEase(engine::Ease::InBack)
        .SetId(std::string(kButtonTweenId));
  };
  // Runs whether or not doScale is set: without the shrink the tween still serves as the delay
  // before the click.
  auto onUp = [onClick](engine::GameObject* released, engine::PointerEventData& eventData) {
    // The gesture's record and the object are kept for the click that comes after the tween.
    std::shared_ptr<engine::PointerEventData> data = eventData.SharedFromThis();
    engine::Ref<engine::GameObject> target(released);
    // The target scale is a fixed 1, not the scale the object had before the press, so a button
    // that rests at another scale ends up at 1 after its first release.
    engine::DOScale(released->transform(), 1.0f, 0.1f)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(0.1f)
        .SetId(std::string(kButtonTweenId))
        .OnComplete([onClick, data, target] {
          // Another button of this kind moving now takes the click.
          if (engine::Tweens::IsPlaying(kButtonTweenId)) return;
          // Tested when the tween ends, not at the release: onClick may be an empty function, and
          // the object may have gone in the meantime.
          if (onClick && target) onClick(target.Get(), *data);
        });
  };
  listener->SetCommonClick(onDown, onUp);
}

int Extensions::CountCornersVisibleFrom(const engine::RectTransform* rectTransform,
                                        const engine::Camera* camera) {
  // Missing arguments count as no visible corner, so both visibility tests below answer false for
  // them.
  ENGINE_FAIL_COND_V_MSG(!rectTransform || !camera, 0,
                         engine::Tagged(kTag, "CountCornersVisibleFrom needs a rectangle and a camera"));
  float width = static_cast<float>(engine::Screen::Width());
  float height = static_cast<float>(engine::Screen::Height());
  int visible = 0;
  for (const engine::Vector3& corner : rectTransform->GetWorldCorners()) {
    engine::Vector3 p = camera->WorldToScreenPoint(corner);
    // The left and bottom edges belong to the screen, the right and top ones do not: on a screen
    // 1920 wide, x = 0 counts and x = 1920 does not.
    if (p.x >= 0.0f && p.x < width && p.y >= 0.0f && p.y < height) ++visible;
  }
  return visible;
}

bool Extensions::IsFullyVisibleFrom(const engine::RectTransform* rectTransform,
                                    const engine::Camera* camera) {
  return CountCornersVisibleFrom(rectTransform, camera) == 4;
}

bool Extensions::IsVisibleFrom(const engine::RectTransform* rectTransform, const engine::Camera* camera) {
  return CountCornersVisibleFrom(rectTransform, camera) > 0;
}

// Takes the larger of the near edges and the smaller of the far ones. Squares of side 10 at (0, 0)
// and (5, 5) give (5, 5, 5, 5). Squares of side 2 at x = 0 and x = 5 give a width of 2 - 5 = -3,
// so a caller must find both width and height positive before using the result.
engine::Rect Extensions::IntersectionWith(const engine::Rect& rect, const engine::Rect& other) {
  float x = std::max(rect.x, other.x);
  float y = std::max(rect.y, other.y);
  float right = std::min(rect.x + rect.width, other.x + other.width);
  float top = std::min(rect.y + rect.height, other.y + other.height);
  return {x, y, right - x, top - y};
}

engine::Rect Extensions::BestFit(const engine::Texture* tex, float width, float height, float scale,
                                 bool isRotate) {
  float texWidth = static_cast<float>(tex->Width());
  float texHeight = static_cast<float>(tex->Height());
  // A quarter turn swaps the sides, so the shape to fit is height over width.
  float aspect = isRotate ? texHeight / texWidth : texWidth / texHeight;
  float w, h;
  // A box wider than the texture's shape is limited by its height, otherwise by its width. A 200 x
  // 100 texture in a 100 x 100 box at scale 1 has aspect 2, and 1 < 2, so w = 100, h = 50 and the
  // offset is (0, 25). Turned, its aspect is 0.5, which gives w = 50, h = 100 and the offset (25,
  // 0). The tests on zero come first to keep height out of the division when it is not positive.
  if (width <= 0.0f || (height > 0.0f && width / height >= aspect)) {
    h = height * scale;
    w = h * aspect;
  } else {
    w = width * scale;
    h = w / aspect;
  }
  return {(width - w) * 0.5f, (height - h) * 0.5f, w, h};
}

Texture2D* Extensions::Scale(Texture2D* src, float scale, engine::Material* mat) {
  // Decided before src is checked, so a null src comes back as null here without a log entry. The
  // result can be src itself: a caller that destroys the result must first make sure it is a
  // different texture.
  if (scale >= 1.0f) {
    if (scale > 1.0f) engine::Log::Error("Error scale");
    return src;
  }
  ENGINE_FAIL_COND_V_MSG(!src, nullptr, engine::Tagged(kTag, "Scale needs a texture"));
  // The casts drop the fraction: 101 pixels at 0.5 become 50. A side of 3 at 0.25 becomes 0, which
  // Resize refuses with null; a zero or negative scale ends the same way.
  return Resize(src, static_cast<int>(static_cast<float>(src->Width()) * scale),
                static_cast<int>(static_cast<float>(src->Height()) * scale), mat);
}

Texture2D* Extensions::Resize(Texture2D* src, int targetX, int targetY, engine::Material* mat) {
  if (!src) return nullptr;
  ENGINE_FAIL_COND_V_MSG(targetX < 1 || targetY < 1, nullptr,
                         engine::Tagged(kTag, "cannot resize " + src->Name() + " to " +
                                                  std::to_string(targetX) + " x " + std::to_string(targetY)));
  // The active target is global state that other drawing relies on, so it is remembered here and
  // restored before the temporary one is released.
  engine::RenderTexture* previous = engine::RenderTexture::Active();
  engine::RenderTexture* target =
      engine::RenderTexture::GetTemporary(targetX, targetY, 24, engine::RenderTextureFormat::ARGB32);
  engine::RenderTexture::SetActive(target);
  if (mat)
    engine::Graphics::Blit(src, target, mat);
  else
    engine::Graphics::Blit(src, target);
  auto* result = engine::AssetStore::Create<Texture2D>(targetX, targetY);
  // ReadPixels copies from the active render target, so it has to run after the blit and while
  // target is still active.
  result->ReadPixels(engine::Rect(0, 0, static_cast<float>(targetX), static_cast<float>(targetY)), 0, 0);
  // ReadPixels changes only the pixels in main memory; Apply uploads them to the graphics card.
  result->Apply();
  engine::RenderTexture::SetActive(previous);
  engine::RenderTexture::ReleaseTemporary(target);
  engine::Object::DestroyImmediate(target);
  result->SetName(src->Name());
  return result;
}

Texture2D* Extensions::CreateTextureFromAtlas(Texture2D* mainTexture, const engine::Rect& rect, int fullWidth,
                                              int fullHeight) {
  ENGINE_FAIL_COND_V_MSG(!mainTexture, nullptr,
                         engine::Tagged(kTag, "CreateTextureFromAtlas needs a texture"));
  std::vector<Color32> pixels = mainTexture->GetPixels32();
  int x = static_cast<int>(rect.x), y = static_cast<int>(rect.y);
  int width = static_cast<int>(rect.width), height = static_cast<int>(rect.height);
  // These early returns also guard the clamps further down: past them fullWidth and fullHeight are
  // at least 1, so no clamp gets an upper bound below its lower one.
  if (width < 0) return nullptr;
  int w = std::min(width, fullWidth);
  if (w <= 0) return nullptr;
  int h = std::clamp(height, 0, std::max(fullHeight, 0));
  if (h == 0) return nullptr;
  // Only the corner is moved into the atlas; the size stays. A rectangle at x = -2 with width 3
  // reads columns 0, 1 and 2, and one at x = 3 with width 2 in an atlas 4 wide reads column 3
  // twice.
  int x0 = std::clamp(x, 0, fullWidth);
  int y0 = std::clamp(y, 0, fullHeight);
  // Rows are read with fullWidth as their stride: sizes beyond the real atlas would read outside it.
  size_t lastIndex =
      static_cast<size_t>(std::min(y0 + h - 1, fullHeight - 1)) * static_cast<size_t>(fullWidth) +
      static_cast<size_t>(std::min(x0 + w - 1, fullWidth - 1));
  // The last pixel of the copy has the highest index the loops read, so this one test covers them
  // all. It must use the same limits as row and column below.
  ENGINE_FAIL_COND_V_MSG(
      lastIndex >= pixels.size(), nullptr,
      engine::Tagged(kTag, "the atlas " + mainTexture->Name() + " is smaller than " +
                               std::to_string(fullWidth) + " x " + std::to_string(fullHeight)));
  std::vector<Color32> out(static_cast<size_t>(w) * static_cast<size_t>(h));
  for (int i = 0; i < h; ++i) {
    int row = std::min(y0 + i, fullHeight - 1);
    for (int k = 0; k < w; ++k) {
      int column = std::min(x0 + k, fullWidth - 1);
      out[static_cast<size_t>(i) * static_cast<size_t>(w) + static_cast<size_t>(k)] =
          pixels[static_cast<size_t>(row) * static_cast<size_t>(fullWidth) + static_cast<size_t>(column)];
    }
  }
  auto* result = engine::AssetStore::Create<Texture2D>(w, h, engine::TextureFormat::ARGB32, false);
  result->SetPixels32(out);
  return result;
}

std::string Extensions::SafeEncodePNG(const Texture2D* texture) {
  ENGINE_FAIL_COND_V_MSG(!texture, std::string(), engine::Tagged(kTag, "SafeEncodePNG needs a texture"));
  // The source is only read; the encoding works on a throwaway copy, destroyed below once the
  // bytes exist. The returned string holds binary data with zero bytes in it, so use its size and
  // not a C string length.
  auto* copy = engine::AssetStore::Create<Texture2D>(texture->Width(), texture->Height());
  copy->SetPixels32(texture->GetPixels32());
  std::string png = copy->EncodeToPNG();
  engine::Object::DestroyImmediate(copy);
  return png;
}

std::vector<Texture2D*> Extensions::ToTextureArray(const std::vector<engine::Object*>& objects) {
  std::vector<Texture2D*> textures;
  textures.reserve(objects.size());
  // A failed cast gives null, and so does a null element, so positions in the result match those
  // in objects.
  for (engine::Object* o : objects) textures.push_back(dynamic_cast<Texture2D*>(o));
  return textures;
}

// Reads texture without a null check: callers test it first, as TrimCustom does.
std::array<int, 4> Extensions::GetTrimMaxValue(const Texture2D* texture) {
  int width = texture->Width(), height = texture->Height();
  std::vector<Color32> pixels = texture->GetPixels32();
  // Without a visible pixel these stay outside the picture and every border spans all of it.
  int lowest = height, highest = -1, leftmost = width, rightmost = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Only alpha 0 counts as transparent; a pixel with alpha 1 already ends the border.
      if (pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)].a == 0)
        continue;
      lowest = std::min(lowest, y);
      highest = std::max(highest, y);
      leftmost = std::min(leftmost, x);
      rightmost = std::max(rightmost, x);
    }
  }
  // Row 0 is the bottom row, so lowest is itself the bottom border. With height 10 and visible
  // rows 2 to 6, up is 10 - 1 - 6 = 3 and down is 2. For a blank picture 3 high, up is 3 - 1 + 1 =
  // 3 and down is 3.
  return {height - 1 - highest, lowest, leftmost, width - 1 - rightmost};
}

Texture2D* Extensions::TrimCustom(Texture2D* src, int up, int down, int left, int right) {
  ENGINE_FAIL_COND_V_MSG(!src, nullptr, engine::Tagged(kTag, "TrimCustom needs a texture"));
  std::array<int, 4> found = GetTrimMaxValue(src);
  // The -1 markers are replaced before the check below, so a side that is still negative there is
  // a caller's mistake. For a blank texture the found borders add up to more than its size, and
  // the check refuses it.
  if (up == -1) up = found[0];
  if (down == -1) down = found[1];
  if (left == -1) left = found[2];
  if (right == -1) right = found[3];
  int width = src->Width() - left - right;
  int height = src->Height() - up - down;
  ENGINE_FAIL_COND_V_MSG(up < 0 || down < 0 || left < 0 || right < 0 || width < 1 || height < 1, nullptr,
                         engine::Tagged(kTag, "cannot trim " + src->Name() + " by up " + std::to_string(up) +
                                                  ", down " + std::to_string(down) + ", left " +
                                                  std::to_string(left) + ", right " + std::to_string(right)));
  // Copies row by row from the corner (left, down), with src's width as the stride for reading and
  // the new width for writing.
  std::vector<Color32> pixels = src->GetPixels32();
  std::vector<Color32> out(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      out[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
          pixels[static_cast<size_t>(down + y) * static_cast<size_t>(src->Width()) +
                 static_cast<size_t>(left + x)];
  auto* result = engine::AssetStore::Create<Texture2D>(width, height);
  result->SetName(src->Name());
  result->SetPixels32(out);
  result->Apply();
  return result;
}

std::vector<float> Extensions::ToFloatArray(std::string_view text, char delimiter) {
  return ParseParts<float>(text, delimiter, Invariant::TryParseSingle, false);
}

std::vector<float> Extensions::ToFloatArray(std::string_view text, std::string_view delimiter) {
  std::optional<char> c = FirstChar(delimiter);
  // The braceless call passes a char, which selects the overload above.
  return c ? ToFloatArray(text, *c) : std::vector<float>();
}

std::vector<int> Extensions::ToIntArray(std::string_view text, char delimiter) {
  return ParseParts<int>(text, delimiter, Invariant::TryParseInt32, true);
}

std::vector<int> Extensions::ToIntArray(std::string_view text, std::string_view delimiter) {
  std::optional<char> c = FirstChar(delimiter);
  return c ? ToIntArray(text, *c) : std::vector<int>();
}

std::string Extensions::GetOstrelDateString(OSTREL::Time::LocalDateTime dateTime) {
  // The floor to days gives midnight, and the rest is the time since then. Flooring, unlike
  // truncating, also keeps that rest from being negative for dates before the epoch. 23:59:59.9
  // gives 235959 and never rolls over to the next day.
  auto day = std::chrono::floor<std::chrono::days>(dateTime);
  std::chrono::year_month_day date{day};
  std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::seconds>(dateTime - day)};
  char text[32];
  // All fields but the year are padded to two digits, so stamps with four-digit years sort as text
  // in order of time.
  std::snprintf(text, sizeof text, "%d%02u%02u%02d%02d%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

// value & (value - 1) clears the lowest set bit, so zero means there was only one: 8 & 7 is 0,
// while 12 & 11 is 8.
bool Extensions::IsPowerOfTwo(int value) { return value > 1 && (value & (value - 1)) == 0; }

bool Extensions::IsPowerOfFour(int value) { return value > 0 && (value & 3) == 0; }

bool Extensions::DeleteDirectory(std::string_view target_dir) {
  fs::path folder(target_dir);
  std::error_code ec;
  // Entries are gathered first and deleted afterwards, so the folder does not change while it is
  // being iterated.
  std::vector<fs::path> files, folders;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    // A link to a folder is handled as a file: the link itself is removed and the recursion does
    // not enter the folder it points to.
    if (it->is_directory(ec) && !it->is_symlink(ec))
      folders.push_back(it->path());
    else
      files.push_back(it->path());
  }
  if (ec) return Fail("cannot list", folder, ec);
  for (const fs::path& file : files) {
    // A failure here is not checked, as remove overwrites ec and its outcome decides.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    // remove also returns false, without an error, when the file no longer exists, so both results
    // are tested and a vanished file counts as a failure.
    if (!fs::remove(file, ec) || ec) return Fail("cannot delete", file, ec);
  }
  for (const fs::path& sub : folders)
    if (!DeleteDirectory(sub.string())) return false;
  // remove only takes an empty folder, so this has to come after the files and the subfolders.
  if (!fs::remove(folder, ec) || ec) return Fail("cannot delete", folder, ec);
  return true;
}

bool Extensions::MoveDirectory(std::string_view source, std::string_view target) {
  std::string from = Stripped(source);
  std::string to = Stripped(target);
  std::vector<fs::path> files;
  // The whole tree is listed before anything moves, so a source that cannot be read in full is
  // left untouched.
  if (!ListFiles(from, files)) return false;
  // Files grouped by their folder, in the order each folder first appears.
  std::vector<std::pair<std::string, std::vector<fs::path>>> groups;
  for (const fs::path& file : files) {
    std::string folder = file.parent_path().string();
    auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == folder; });
    if (group == groups.end()) group = groups.insert(groups.end(), {folder, {}});
    group->second.push_back(file);
  }
  std::error_code ec;
  for (auto& [folder, members] : groups) {
    // Listed paths begin with from as it was passed to ListFiles, so its length marks where the
    // inner part starts. With from "a/b" and to "c", the folder "a/b/x/b" becomes "c/x/b".
    // Replacing the backslashes keeps the length, so the cut stays right.
    std::string destination = folder;
    std::replace(destination.begin(), destination.end(), '\\', '/');
    // Only the leading source part is the tree's own: the same text deeper down is a folder name.
    destination = to + destination.substr(from.size());
    fs::create_directories(destination, ec);
    if (ec) return Fail("cannot create", destination, ec);
    for (const fs::path& file : members) {
      fs::path moved = fs::path(destination) / file.filename();
      // Frees the name first: copy_file below, without options, refuses a target that exists.
      if (fs::exists(moved, ec)) fs::remove(moved, ec);
      if (ec) return Fail("cannot replace", moved, ec);
      fs::rename(file, moved, ec);
      // A rename cannot cross file systems. The fallback copies the file and removes the source
      // only once the copy has succeeded; either step leaves its error in ec for the check below.
      if (ec == std::errc::cross_device_link) {
        ec.clear();
        if (fs::copy_file(file, moved, ec)) fs::remove(file, ec);
      }
      if (ec) return Fail("cannot move", file, ec);
    }
  }
  // Reached only when every listed file has moved, so what remains to delete is the source's
  // folder structure.
  return DeleteDirectory(from);
}

}  // namespace OSTREL
