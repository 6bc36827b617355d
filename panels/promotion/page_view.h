#pragma once
// The more-games page's banner pager: a scroll view whose content snaps to one page (one child
// of the content) at a time. A quick flick turns one page, a slow drag past half the viewport
// turns one page, anything else glides back; the content eases toward its page each late frame.
// The dot row of PageIndicator follows it and turns it when a dot is tapped.

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"
#include "engine/ui/raw_image.h"
#include "engine/render/texture.h"
#include "engine/ui/scroll_rect.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace MoreGame::UI {

class IPage {
 public:
  virtual ~IPage() = default;
  virtual void ShowPage(int index) = 0;
};

class PageIndicator;

class PageView : public engine::ScrollRect, public IPage {
 public:
  static constexpr float kFlickSeconds = 0.2f;
  static constexpr float kFlickPixels = 50.0f;

  float m_dragTime = 0.0f;
  bool m_drag = false;
  engine::Vector2 m_end{0.0f, 0.0f};
  int m_currentPage = 0;
  bool _enableUpdate = false;
  engine::Vector2 m_contentPos{0.0f, 0.0f};
  engine::Ref<PageIndicator> pageIndicator;
  float pageDamp = 0.2f;
  bool dragEnableOutSide = true;
  bool autoInit = true;
  engine::Event<> onScrollOver;
  engine::Event<> onPageChange;
  bool m_isIn = false;

  int totalPage() const;
  int currentPage() const { return m_currentPage; }
  bool HasNextPage() const { return m_currentPage < totalPage(); }
  bool HasPrevPage() const { return m_currentPage > 0; }
  void ShowPage(int index) override { GotoPage(index, true); }
  void GotoPage(int index, bool anim);
  void NextPage();
  void PrevPage();
  PageView* Init(int page = 0);

  // Where a drag lands: `pressToRelease` is the pointer's move along the axis from press to
  // release, `contentMoved` the content's since the drag began, both in pixels (positive to the
  // right); `seconds` the drag's time.
  static int PageAfterDrag(int current, int total, float pressToRelease, float contentMoved, float viewportSize,
                           float seconds);

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;
  void OnScroll(engine::PointerEventData&) override {}
  void LateUpdate() override;

  template <class V>
  void VisitFields(V& v) {
    engine::ScrollRect::VisitFields(v);
    v("pageIndicator", pageIndicator);
    v("pageDamp", pageDamp);
  }
};

class PageIndicator : public engine::Behaviour {
 public:
  engine::Ref<engine::Texture> defaultState, selectedState;
  bool interactive = true;
  float space = 0.0f;
  float m_PageItemWidth = 0.0f, m_PageItemHeight = 0.0f;
  int m_prevPage = 0;
  std::vector<engine::Ref<engine::RawImage>> children;
  IPage* m_IPage = nullptr;
  bool isInit = false;

  void Build(int count);
  void ShowPage(int index);
  void OnPageItemClick(int index);
  // The dot's x, as laid out: centred only when `space` is 0.
  static float DotX(int index, int count, float dotWidth, float space);

  template <class V>
  void VisitFields(V& v) {
    v("defaultState", defaultState);
    v("selectedState", selectedState);
    v("interactive", interactive);
    v("space", space);
    v("isInit", isInit);
  }
};

}  // namespace MoreGame::UI
