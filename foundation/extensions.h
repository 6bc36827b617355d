#pragma once
// Extension helpers on engine objects and plain data: collection tests, component lookup,
// hierarchy paths, rectangles, texture resizing, cropping and trimming, number lists parsed from
// text, a compact date stamp and directory operations. Stateless; the engine-object helpers run on
// the main thread.

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/math/rect.h"
#include "foundation/date_time.h"
#include "foundation/my_collections.h"

namespace engine {
class Camera;
class Material;
class Object;
class PointerEventData;
class RectTransform;
class Texture;
class Texture2D;
}  // namespace engine

namespace OSTREL {

// The elements of a sequence whose key has not been seen before, in source order, computed as the
// sequence is walked. Every walk (every begin()) starts with no key seen. R is the source as it was
// passed: an lvalue reference is referred to, anything else is owned.
template <class R, class F>
  requires std::ranges::input_range<std::remove_reference_t<R>&>
class DistinctByView {
  using Source = std::remove_reference_t<R>;
  using Base = std::ranges::iterator_t<Source&>;
  using Sentinel = std::ranges::sentinel_t<Source&>;
  using Element = std::ranges::range_reference_t<Source&>;
  using Key = std::decay_t<std::invoke_result_t<F&, Element>>;

  // Keys are kept by hash when the key type has one, else compared one by one.
  static constexpr bool kHashable = requires(const Key& k) { std::hash<Key>{}(k); };
  class SeenKeys {
   public:
    bool Insert(Key key) {
      if constexpr (kHashable) {
        return keys_.insert(std::move(key)).second;
      } else {
        for (const Key& k : keys_)
          if (k == key) return false;
        keys_.push_back(std::move(key));
        return true;
      }
    }

   private:
    std::conditional_t<kHashable, std::unordered_set<Key>, std::vector<Key>> keys_;
  };

 public:
  class iterator {
   public:
    using value_type = std::ranges::range_value_t<Source>;
    using difference_type = std::ptrdiff_t;

    iterator() = default;
    iterator(Base it, Sentinel end, F* selector)
        : it_(std::move(it)), end_(std::move(end)), selector_(selector) {
      seen_ = std::make_shared<SeenKeys>();
      SkipSeen();
    }
    Element operator*() const { return *it_; }
    iterator& operator++() {
      ++it_;
      SkipSeen();
      return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const iterator& a, std::default_sentinel_t) { return a.it_ == a.end_; }

   private:
    void SkipSeen() {
      while (it_ != end_ && !seen_->Insert(std::invoke(*selector_, *it_))) ++it_;
    }
    Base it_{};
    Sentinel end_{};
    F* selector_ = nullptr;
    std::shared_ptr<SeenKeys> seen_;
  };

  DistinctByView(R&& source, F selector)
      : source_(Store(std::forward<R>(source))), selector_(std::move(selector)) {}
  iterator begin() { return iterator(std::ranges::begin(Walked()), std::ranges::end(Walked()), &selector_); }
  std::default_sentinel_t end() const { return {}; }

 private:
  // Kept as a pointer rather than a std::views::all view: clang 14 cannot check the range
  // concepts of libstdc++ 12's views.
  static constexpr bool kReferred = std::is_lvalue_reference_v<R>;
  using Stored = std::conditional_t<kReferred, Source*, Source>;
  static Stored Store(R&& source) {
    if constexpr (kReferred) {
      return &source;
    } else {
      return std::move(source);
    }
  }
  Source& Walked() {
    if constexpr (kReferred) {
      return *source_;
    } else {
      return source_;
    }
  }

  Stored source_;
  F selector_;
};

class Extensions {
 public:
  // ---- collections

  // Lazily the elements whose key is new, in source order. The source is referred to, not
  // copied, when it is passed as an lvalue: it must outlive the result.
  template <class R, class F>
    requires std::ranges::input_range<std::remove_reference_t<R>&>
  static auto DistinctBy(R&& source, F keySelector) {
    return DistinctByView<R, F>(std::forward<R>(source), std::move(keySelector));
  }

  // True for an absent or empty collection.
  template <std::ranges::range C>
  static bool IsEmpty(const C* collection) {
    return MyCollections::IsNullOrEmpty(collection);
  }
  template <std::ranges::range C>
  static bool IsEmpty(const C& collection) {
    return MyCollections::IsNullOrEmpty(collection);
  }
  template <std::ranges::range C>
  static bool IsNotEmpty(const C* collection) {
    return !IsEmpty(collection);
  }
  template <std::ranges::range C>
  static bool IsNotEmpty(const C& collection) {
    return !IsEmpty(collection);
  }

  // Elements offset .. offset + length - 1 as a new array; a range outside the array is a caller
  // error (std::out_of_range).
  template <class T>
  static std::vector<T> SubArray(const std::vector<T>& data, int offset, int length) {
    if (offset < 0 || length < 0 || static_cast<size_t>(offset) + static_cast<size_t>(length) > data.size())
      throw std::out_of_range("Offset and length were out of bounds for the array");
    return std::vector<T>(data.begin() + offset, data.begin() + offset + length);
  }

  // ---- components and hierarchy

  // The T on the component's object, added when there is none.
  template <class T>
  static T* GetOrAddComponent(const engine::Component* component) {
    return component->GetOrAddComponent<T>();
  }
  // "Canvas/Panel/Button" for the object; "/Canvas/Panel/Button" for its transform.
  static std::string GetHierarchyPath(const engine::GameObject* go);
  static std::string GetHierarchyPath(const engine::Transform* transform);
  // The transform at a path of names from a root of the active scene; none for an empty path or
  // when any step is missing. A leading "/" finds nothing.
  static engine::Transform* FindByHierarchyPath(std::string_view path);

  // ---- user interface

  // Makes go a button that shrinks while pressed (with doScale) and springs back on release; the
  // click reaches onClick when the spring-back ends, 0.2 s after the release, unless another such
  // button's tween is playing then. Calling it again replaces both handlers.
  static void OnUpClick(engine::GameObject* go,
                        std::function<void(engine::GameObject*, engine::PointerEventData&)> onClick,
                        bool doScale);
  // How many of the rectangle's world corners the camera shows on the screen (depth ignored).
  static int CountCornersVisibleFrom(const engine::RectTransform* rectTransform,
                                     const engine::Camera* camera);
  static bool IsFullyVisibleFrom(const engine::RectTransform* rectTransform, const engine::Camera* camera);
  static bool IsVisibleFrom(const engine::RectTransform* rectTransform, const engine::Camera* camera);

  // ---- rectangles and fitting

  // The overlap of two rectangles; a zero or negative size when they do not overlap.
  static engine::Rect IntersectionWith(const engine::Rect& rect, const engine::Rect& other);
  // The texture's shape fitted into a width x height box, scaled and centred; isRotate fits the
  // texture turned by a quarter turn.
  static engine::Rect BestFit(const engine::Texture* tex, float width, float height, float scale,
                              bool isRotate);

  // ---- textures

  // Scales below 1 resize (sizes truncated); 1 or more return src itself ("Error scale" above 1).
  static engine::Texture2D* Scale(engine::Texture2D* src, float scale, engine::Material* mat = nullptr);
  // A new texture of the given size, src stretched into it on a temporary render target, plainly or
  // through mat; it takes src's name. None for no src or a size below one pixel (logged).
  static engine::Texture2D* Resize(engine::Texture2D* src, int targetX, int targetY,
                                   engine::Material* mat = nullptr);
  // The pixels of a rectangle of the atlas as a new texture that is not yet applied; reads beyond
  // the right or top edge repeat the last column or row. fullWidth and fullHeight give the atlas'
  // size. None for an empty rectangle, and (logged) when those sizes exceed the atlas.
  static engine::Texture2D* CreateTextureFromAtlas(engine::Texture2D* mainTexture, const engine::Rect& rect,
                                                   int fullWidth, int fullHeight);
  // PNG bytes of a plain copy of the texture, so that textures of any format encode.
  static std::string SafeEncodePNG(const engine::Texture2D* texture);
  // The 2D textures of the list in place; every other element becomes none.
  static std::vector<engine::Texture2D*> ToTextureArray(const std::vector<engine::Object*>& objects);
  // The widths of the fully transparent borders: rows at the top and bottom, columns at the left
  // and right (up, down, left, right). A texture without a visible pixel is border all over: each
  // value is the whole height or width.
  static std::array<int, 4> GetTrimMaxValue(const engine::Texture2D* texture);
  // A new applied texture without the given rows and columns; -1 for a side takes the border that
  // GetTrimMaxValue finds. None (logged) when nothing would be left or a side is negative.
  static engine::Texture2D* TrimCustom(engine::Texture2D* src, int up, int down, int left, int right);

  // ---- text and numbers

  // Every part between delimiters, empty ones included, as numbers. Empty (logged) when a part is
  // not a number: a successful parse never gives an empty list.
  static std::vector<float> ToFloatArray(std::string_view text, char delimiter);
  static std::vector<float> ToFloatArray(std::string_view text, std::string_view delimiter);
  // The same for 32-bit integers; every part is logged before it is read.
  static std::vector<int> ToIntArray(std::string_view text, char delimiter);
  static std::vector<int> ToIntArray(std::string_view text, std::string_view delimiter);
  // "yyyyMMddHHmmss" of a local date and time (fractions of a second dropped): 20241225083005.
  static std::string GetOstrelDateString(OSTREL::Time::LocalDateTime dateTime);
  // More than 1 with one bit set.
  static bool IsPowerOfTwo(int value);
  // Positive with its two lowest bits clear: every positive multiple of 4.
  static bool IsPowerOfFour(int value);

  // ---- files

  // Deletes the tree: the files of each folder (read-only ones too), then its subfolders, then the
  // folder. False (logged) at the first failure; what was deleted stays deleted.
  static bool DeleteDirectory(std::string_view target_dir);
  // Moves every file of the source tree to the same place under target (replacing files there),
  // then deletes the source tree. Folders without files are not recreated. False (logged) at the
  // first failure; what was moved stays moved.
  static bool MoveDirectory(std::string_view source, std::string_view target);
};

}  // namespace OSTREL
