/*
 * Looks up, edits and filters the sprite list of a packed picture and derives its sizes and centre
 * offset. The lookups return pointers into spriteInfos, so Add and Remove can make earlier results
 * invalid.
 */
#include "assets/dynamic_texture.h"

#include <algorithm>
#include <cctype>

namespace QVLibraryUnityDynamicTexture {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: tolower is undefined for negative values, which plain
  // char can give for non-ASCII bytes.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

}  // namespace

engine::Vector2 DynamicTexture::currentSize() {
  // The member is refreshed only by this call; read directly, it can lag behind width and height.
  _currentSize = engine::Vector2(width, height);
  return _currentSize;
}

engine::Vector2 DynamicTexture::originSize() {
  _originSize = engine::Vector2(originWidth, originHeight);
  return _originSize;
}

bool DynamicTexture::IsTrimValid() const { return offset.x != 0.0f || offset.y != 0.0f; }

SpriteInfo* DynamicTexture::GetSpriteInfo(std::string_view spriteName) {
  for (SpriteInfo& info : spriteInfos)
    if (info.name == spriteName) return &info;
  return nullptr;
}

engine::Vector2 DynamicTexture::GetCenterOffset(bool isTexOffset) const {
  if (!isTexOffset || spriteInfos.empty()) return offset;
  const engine::Rect& r = spriteInfos.front().rect;
  // Half the difference between picture and entry size. With width 100, an entry 60 wide, scale 1
  // and offset.x 5, d.x is 20 and the result 25. The vertical part is subtracted instead.
  engine::Vector2 d((width - r.width) * texSizeScale * 0.5f, (height - r.height) * texSizeScale * 0.5f);
  return engine::Vector2(offset.x + d.x, offset.y - d.y);
}

SpriteInfo* DynamicTexture::RectAt(int index) {
  if (index < 0 || index >= SpriteCount()) return nullptr;
  return &spriteInfos[static_cast<size_t>(index)];
}

bool DynamicTexture::Contains(std::string_view spriteName) const {
  return std::any_of(spriteInfos.begin(), spriteInfos.end(),
                     [&](const SpriteInfo& info) { return info.name == spriteName; });
}

void DynamicTexture::Add(std::string_view spriteName, const engine::Rect& rect,
                         engine::Texture2D* texture2D) {
  SpriteInfo info;
  info.name = std::string(spriteName);
  info.rect = rect;
  info.texture = texture2D;
  // Without a texture the entry is still added, with its origin sizes left at their defaults.
  if (texture2D) {
    info.originWidth = texture2D->Width();
    info.originHeight = texture2D->Height();
  }
  spriteInfos.push_back(std::move(info));
}

void DynamicTexture::Remove(std::string_view spriteName) {
  auto it = std::find_if(spriteInfos.begin(), spriteInfos.end(),
                         [&](const SpriteInfo& info) { return info.name == spriteName; });
  if (it != spriteInfos.end()) spriteInfos.erase(it);
}

// The name is copied because `selected` may be an entry of spriteInfos itself, which the erase
// overwrites or destroys.
void DynamicTexture::Remove(const SpriteInfo& selected) { Remove(std::string(selected.name)); }

void DynamicTexture::Remove(const std::vector<SpriteInfo>& selects) {
  // The names first: `selects` may be this asset's own list.
  std::vector<std::string> names;
  for (const SpriteInfo& info : selects) names.push_back(info.name);
  for (const std::string& name : names) Remove(name);
}

std::vector<SpriteInfo*> DynamicTexture::GetListOfSprites(std::string_view match) {
  std::vector<SpriteInfo*> result;
  std::vector<std::string> words;
  std::string current;
  for (char c : match) {
    if (c == ' ') {
      if (!current.empty()) words.push_back(Lower(current));
      current.clear();
    } else {
      current.push_back(c);
    }
  }
  if (!current.empty()) words.push_back(Lower(current));

  // "IC  blue" gives the words "ic" and "blue" and finds "Icon_Blue". A match of spaces alone
  // gives no words, so every named entry passes, while unnamed ones appear only for an empty
  // match.
  for (SpriteInfo& info : spriteInfos) {
    if (match.empty()) {
      result.push_back(&info);
      continue;
    }
    if (info.name.empty()) continue;
    std::string name = Lower(info.name);
    if (std::all_of(words.begin(), words.end(),
                    [&](const std::string& w) { return name.find(w) != std::string::npos; }))
      result.push_back(&info);
  }
  return result;
}

}  // namespace QVLibraryUnityDynamicTexture
