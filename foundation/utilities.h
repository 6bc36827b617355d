#pragma once
// Stateless helpers the whole game calls: loading an asset by its content path, random samples,
// number extraction from text, path resampling, Bezier curves, space conversion and a pre-order walk
// over a transform tree. The helpers for textures kept in the disk cache live with asset delivery,
// which owns that cache (assets/utilities_textures.h).
//
// Asset delivery sits above this library, so it installs how content paths are served
// (SetAssetAccess) at start-up; until then loads answer none.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/math/bounds.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {
class GameObject;
class ScrollRect;
class Transform;
}  // namespace engine

class Utilities {
 public:
  // How content paths are served: a load of the main asset (empty sub-asset name) or a named
  // sub-asset of a type, and whether the catalogue holds a path.
  struct AssetAccess {
    std::function<engine::Object*(std::string_view assetName, std::string_view subAssetName,
                                  std::type_index type)>
        load;
    std::function<bool(std::string_view assetName)> contains;
  };
  static void SetAssetAccess(AssetAccess access);

  // The asset at the content path ("Materials/Wave/Wave_Lit.mat"), or none.
  template <class T>
  static T* LoadByRelativePath(std::string_view assetName, std::string_view subAssetName) {
    return dynamic_cast<T*>(Load(assetName, subAssetName, typeid(T)));
  }
  // None, without any load or message, when the catalogue does not hold the path.
  template <class T>
  static T* LoadByRelativePathIfExists(std::string_view assetName) {
    if (!ContainsAsset<T>(assetName)) return nullptr;
    return LoadByRelativePath<T>(assetName, "");
  }
  template <class T>
  static bool ContainsAsset(std::string_view assetName) {
    return Contains(assetName);
  }

  // `amount` items of the list drawn without repetition, in random order; the list is unchanged.
  template <class T>
  static std::vector<T> GetRandomListFromList(const std::vector<T>& originalList, int amount) {
    std::vector<T> tempOriginalList = originalList;
    std::vector<T> randomList;
    GetRandomListFromList(tempOriginalList, randomList, amount);
    return randomList;
  }
  // Moves random items of the working copy into `randomList` until it holds `amount`; stops when
  // the copy runs out.
  template <class T>
  static void GetRandomListFromList(std::vector<T>& tempOriginalList, std::vector<T>& randomList,
                                    int amount) {
    while (amount >= 1 && !tempOriginalList.empty()) {
      int index = engine::Random::Range(0, static_cast<int>(tempOriginalList.size()));
      randomList.push_back(tempOriginalList[static_cast<size_t>(index)]);
      if (static_cast<int>(randomList.size()) >= amount) return;
      tempOriginalList.erase(tempOriginalList.begin() + index);
    }
  }
  // True with probability numerator / denominator.
  static bool IsRandomProbability(int numerator, int denominator);

  // The digits (and points) of the text read as a number; 0 when they do not form one.
  static int GetNumberIntFromString(std::string_view str);
  static double GetNumberDecimalFromString(std::string_view str);

  // Points along the polyline at equal spacing, starting with its first point.
  static std::vector<engine::Vector3> LerpPath(const std::vector<engine::Vector3>& path, float spacing);
  // The world point in the space of the object itself (`self`) or of its parent; unchanged
  // without an object or, for the parent's space, without a parent.
  static engine::Vector3 World2Location(const engine::GameObject* obj, const engine::Vector3& world,
                                        bool self);
  static engine::Vector3 World2Location(const engine::Transform* tf, const engine::Vector3& world, bool self);
  // Always a new empty list.
  static std::vector<std::string> GetAssetBundleAssetPaths() { return {}; }
  // `action` on `parent` and every descendant, depth first, each subtree before the next sibling.
  static void DoActionInChildren(engine::Transform* parent,
                                 const std::function<void(engine::Transform*)>& action);

  static engine::Vector2 Bezier2(float t, engine::Vector2 startPos, engine::Vector2 controlPos,
                                 engine::Vector2 endPos);
  static engine::Vector3 Bezier2(float t, engine::Vector3 startPos, engine::Vector3 controlPos,
                                 engine::Vector3 endPos);
  static engine::Vector2 Bezier3(float t, engine::Vector2 startPos, engine::Vector2 controlPos1,
                                 engine::Vector2 controlPos2, engine::Vector2 endPos);
  static engine::Vector3 Bezier3(float t, engine::Vector3 startPos, engine::Vector3 controlPos1,
                                 engine::Vector3 controlPos2, engine::Vector3 endPos);

  // The content's box in the viewport's local space. The scroll view's content and viewport must
  // be set.
  static engine::Bounds GetScrollRectContentBounds(const engine::ScrollRect* scrollRect);
  // Tweens the content so that its right / left / top / bottom edge meets the viewport's over
  // `duration` seconds, then calls `callback` (may be empty). Content no larger than the viewport
  // along that axis stays where it is; the callback still comes after `duration`.
  static void ScrollScrollRectToRight(engine::ScrollRect* scrollRect, float duration,
                                      std::function<void()> callback);
  static void ScrollScrollRectToLeft(engine::ScrollRect* scrollRect, float duration,
                                     std::function<void()> callback);
  static void ScrollScrollRectToTop(engine::ScrollRect* scrollRect, float duration,
                                    std::function<void()> callback);
  static void ScrollScrollRectToBottom(engine::ScrollRect* scrollRect, float duration,
                                       std::function<void()> callback);

 private:
  enum class ScrollEdge { Right, Left, Top, Bottom };
  static void ScrollToEdge(engine::ScrollRect* scrollRect, float duration, std::function<void()> callback,
                           ScrollEdge edge);
  static engine::Object* Load(std::string_view assetName, std::string_view subAssetName,
                              std::type_index type);
  static bool Contains(std::string_view assetName);
};
