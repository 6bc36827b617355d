#pragma once
// Static helpers for scene objects and UI elements: attaching copies under a parent, scale bounce
// and breath animations, canvas and click set-up, 2D hit tests of a screen point, visibility in a
// camera, signed angles, fonts by language, sizing an image to a texture, and small text, path and
// time helpers.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture_2d.h"
#include "engine/tween/sequence.h"
#include "engine/ui/font.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

class ZRQUtil {
 public:
  using ClickCallback = std::function<void(engine::GameObject* go, engine::PointerEventData& eventData)>;

  // Fonts by content path; a failed load keeps an empty entry.
  static inline std::map<std::string, engine::Ref<engine::Font>> _FontDic;
  // The screen shape the layouts were made for.
  static inline float preSetScreenWidth = 1980.0f;
  static inline float preSetScreenHeight = 1020.0f;

  // A copy of the template at the content path, attached under `parent` by AddChild; none (logged)
  // when the template is missing.
  static engine::GameObject* InstantiateDump(const std::string& prefabFullpath, engine::GameObject* parent);
  // Puts `child` under `parent` (none: a root) at its origin, unturned, keeping its local scale; with
  // `layerFollowParent` the child object alone takes the parent's layer.
  static engine::GameObject* AddChild(engine::GameObject* parent, engine::GameObject* child,
                                      bool layerFollowParent = true);

  // A copy of the particle template under `parent` at its origin, removed once the effect of its
  // first child has played its duration.
  static void AddOnceParticle(const std::string& path, engine::Transform* parent = nullptr);
  // The effect "Particles/<name>.prefab" under `parent`, named `name`, placed, scaled and sorted
  // (an empty layer name and order 0 leave the renderers' own), playing, and removed once stopped
  // when `autoDestroy`; none (logged) when the template or its particle system is missing.
  static engine::ParticleSystem* PlayParticleFromResource(
      const std::string& name, engine::GameObject* parent,
      const engine::Vector3& localPosition = engine::Vector3::Zero(), float scale = 1.0f,
      const std::string& sortingLayerName = "", int sortingOrder = 0, bool autoDestroy = true);
  // Four linear scale steps about `baseScale` (the current scale when zero), 0.57 s in all; when the
  // sequence is killed, its end included, the scale goes back to the base and `callBack` runs.
  // None for a missing object.
  static engine::Sequence PlayBounceAction(engine::Transform* obj,
                                           engine::Vector3 baseScale = engine::Vector3::Zero(),
                                           std::function<void()> callBack = nullptr);
  // An endless breathing of the scale; a new breath on the object replaces the old one. `delay` is
  // not applied: the breath starts at once.
  static void PlayBreathAction(engine::Transform* obj, float delay = 0.0f);

  // Adds a canvas when the object has none; `overrideSorting` sorts it on its own; `raycaster` adds
  // a graphic raycaster (a new one each call).
  static void SetCanvas(engine::GameObject* go, bool overrideSorting = false,
                        const std::string& sortingLayerName = "Default", int sortingOrder = 0,
                        bool raycaster = false);
  // A listener on the object's UI button; `noVoice` has no effect (no sound either way).
  static void AddOnClick(engine::GameObject* go, std::function<void()> clickCallback, bool noVoice = false);
  // A click handler through the object's pointer listener, called for clicks that are not drags;
  // the listener is enabled or disabled by `enable`.
  static void AddClickEvent(engine::GameObject* go, ClickCallback clickCallback, bool enable = true);
  // Removes the listeners code added to the object's UI button.
  static void DelOnClick(engine::GameObject* go);
  // Sets the object's own active flag when it differs.
  static void ActiveObj(engine::GameObject* go, bool active = true);
  // Without a parent the scene-wide find of an active object; otherwise a direct child of that
  // name first, then the same search in each child's subtree in child order.
  static engine::GameObject* FindGameObjectByName(const engine::GameObject* parent, std::string_view name);
  // Whether the asset catalogue holds the path (not whether it is in memory).
  static bool IsLoadedByRelativePath(const std::string& path);
  // The texture at the content path; the other arguments play no part.
  static engine::Texture2D* TryLoadByRelativePath(const std::string& path, bool isClearExistedTasks = false,
                                                  const std::string& reference = "");
  // Does nothing.
  static void TryDisposeTextureByRelativePath(const std::string&, const std::string& = "") {}

  // Whether a 2D physics ray through the screen point hits the object (one of the objects): a single
  // cast of default length and layers, or with `rayCastAll` the first 20 hits within 1000 units.
  static bool IsScreenPointHitGameObject2D(const engine::Vector3& screenPt, const engine::GameObject* go,
                                           const engine::Camera* camera, bool rayCastAll = false);
  static bool IsScreenPointHitGameObject2D(const engine::Vector3& screenPt,
                                           const std::vector<engine::GameObject*>& go,
                                           const engine::Camera* camera, bool rayCastAll = false);
  // In front of the camera and inside its view, the lowest tenth of the view excluded.
  static bool IsView(const engine::Camera* camera, const engine::Vector3& worldPos);

  // Degrees from `v1` to `v2` about the axis `n`, positive counter-clockwise seen from its tip.
  static float AngleSigned(const engine::Vector3& v1, const engine::Vector3& v2, const engine::Vector3& n);
  // An angle above 180 as the equal negative one.
  static float AngleSigned(float angle);
  // 1 on a screen of the reference shape; the ratio of the height and width scales otherwise.
  static float GetCorrectValue();
  static bool isChinese();

  // The font of the current language's path, loaded once per path; none (logged on every call) when
  // it cannot be loaded.
  static engine::Font* GetFont(const std::string& chineseFontName, const std::string& EnglishFontName);
  // Fits the rectangle inside `targetSize` (its current size when zero) with the texture's aspect
  // ratio; answers the new size.
  static engine::Vector2 SetItemSize(engine::RectTransform* obj, const engine::Texture2D* texture2D,
                                     engine::Vector2 targetSize = engine::Vector2::Zero());

  // The size the fitter gives the rectangle along the axis (0 horizontal, otherwise vertical): its
  // layout minimum size for the minimum-size mode, its layout preferred size for every other mode.
  static float HandleSelfFittingAlongAxis(const engine::RectTransform* rectTransform,
                                          const engine::ContentSizeFitter* contentSizeFitter, int axis = 0);

  static std::string GetRuntimeSVGIconPath(const std::string& iconName);
  // The folder below the persistent data folder, created when missing.
  static std::string GetWritableFolderPath(const std::string& folder = "");
  // Whole seconds from 1970-01-01 00:00:00 to the device's local date and time, halves to even.
  static int64_t OS_Time();
  // "\n" (backslash and n) becomes a newline, then the other escapes their characters. A text with
  // an escape that means nothing is reported and answered with only the first step done.
  static std::string DealString(const std::string& in_str);

  // Shuffles in place so that every item moves: the result is one cycle through all positions.
  template <class T>
  static std::vector<T>& SortRandom(std::vector<T>& collection) {
    for (int i = static_cast<int>(collection.size()) - 1; i >= 1; --i) {
      int j = engine::Random::Range(0, i);
      std::swap(collection[static_cast<size_t>(i)], collection[static_cast<size_t>(j)]);
    }
    return collection;
  }
};
