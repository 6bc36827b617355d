#pragma once
// A packed picture as a settings asset (".dyn"): one texture, its named sprite rectangles, and the
// trim data of the picture (its size before transparent margins were cut and the kept part's offset).

#include <string>
#include <string_view>
#include <vector>

#include "assets/sprite_info.h"
#include "engine/core/ref.h"
#include "engine/core/scriptable_object.h"
#include "engine/math/vector2.h"
#include "engine/render/texture_2d.h"

namespace QVLibraryUnityDynamicTexture {

class DynamicTexture : public engine::ScriptableObject {
 public:
  float width = 0.0f;
  float height = 0.0f;
  float originWidth = 0.0f;
  float originHeight = 0.0f;
  float texSizeScale = 1.0f;
  engine::Vector2 offset = engine::Vector2::Zero();
  std::vector<SpriteInfo> spriteInfos;
  engine::Ref<engine::Texture2D> texture;
  float pixelsPerUnit = 100.0f;
  engine::Vector2 _currentSize = engine::Vector2::Zero();
  engine::Vector2 _originSize = engine::Vector2::Zero();

  // The stored size (width, height) and the untrimmed one (originWidth, originHeight).
  engine::Vector2 currentSize();
  engine::Vector2 originSize();
  bool IsTrimValid() const;
  int SpriteCount() const { return static_cast<int>(spriteInfos.size()); }

  // The first entry of exactly that name, or null.
  SpriteInfo* GetSpriteInfo(std::string_view spriteName);
  // `offset` in picture pixels; for a raw image (which shows the whole texture) also the shift of
  // the first entry's rectangle inside the stored picture.
  engine::Vector2 GetCenterOffset(bool isTexOffset) const;
  // Null outside the list.
  SpriteInfo* RectAt(int index);
  bool Contains(std::string_view spriteName) const;

  // Appends an entry sized from the texture; duplicate names are not checked.
  void Add(std::string_view spriteName, const engine::Rect& rect, engine::Texture2D* texture2D);
  // Each removes the first entry of the name; a name not in the list changes nothing.
  void Remove(std::string_view spriteName);
  void Remove(const SpriteInfo& selected);
  void Remove(const std::vector<SpriteInfo>& selects);

  // For authoring tools: the whole list for an empty match, else the entries whose lower-cased
  // name contains every space-separated word of the match, lower-cased, in list order.
  std::vector<SpriteInfo*> GetListOfSprites(std::string_view match);

  // The plain fields; the texture and the sprites are bound by the bundle that holds the asset.
  template <class V>
  void VisitFields(V& v) {
    v("width", width);
    v("height", height);
    v("originWidth", originWidth);
    v("originHeight", originHeight);
    v("texSizeScale", texSizeScale);
    v("offset", offset);
    v("spriteInfos", spriteInfos);
    v("pixelsPerUnit", pixelsPerUnit);
  }
};

}  // namespace QVLibraryUnityDynamicTexture
