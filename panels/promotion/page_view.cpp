/*
 * Turns pages by easing the content toward the negated anchored position of the chosen child. A
 * drag passes through OnBeginDrag, which notes where and when it started, and OnEndDrag, which
 * lets PageAfterDrag pick the landing page. GotoPage then sets the target in m_end and LateUpdate
 * moves the content there frame by frame. Init must run before the dots can turn pages, since it
 * gives the indicator its way back to the view. A tapped dot goes to the view first, and the
 * view's GotoPage then repaints the dots.
 */
#include "panels/promotion/page_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/texture.h"
#include "engine/ui/input.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "foundation/event_trigger_listener.h"

namespace MoreGame::UI {

// The result is the last valid page index, not the number of pages: three children give 2. Missing
// or empty content gives 0 as well, so Init checks the child count itself.
int PageView::totalPage() const {
  const engine::RectTransform* c = content.Get();
  return c ? std::max(0, c->transform()->ChildCount() - 1) : 0;
}

void PageView::GotoPage(int index, bool anim) {
  // Cleared before the checks, so even a refused index ends the drag state and hands LateUpdate
  // back to the easing.
  m_drag = false;
  engine::RectTransform* c = content.Get();
  if (index == m_currentPage || !c || index < 0 || index >= c->transform()->ChildCount()) return;
  m_currentPage = index;
  auto* page = c->transform()->GetChild(index)->gameObject()->GetComponent<engine::RectTransform>();
  // A page lying at x = 800 comes into view when the content stands at -800, hence the sign
  // change.
  m_end = page ? page->AnchoredPosition() * -1.0f : engine::Vector2{0.0f, 0.0f};
  _enableUpdate = true;
  onPageChange.Invoke();
  if (PageIndicator* dots = pageIndicator.Get()) dots->ShowPage(index);
  // A jump places the content at once and switches the easing off, so LateUpdate raises no
  // onScrollOver for it.
  if (!anim) {
    _enableUpdate = false;
    c->SetAnchoredPosition(m_end);
  }
}

void PageView::NextPage() {
  if (HasNextPage()) GotoPage(m_currentPage + 1, true);
}

void PageView::PrevPage() {
  if (HasPrevPage()) GotoPage(m_currentPage - 1, true);
}

PageView* PageView::Init(int) {
  engine::RectTransform* c = content.Get();
  if (!c || c->transform()->ChildCount() == 0) return this;
  c->SetPivot(horizontal ? engine::Vector2{0.0f, 0.5f} : engine::Vector2{0.5f, 1.0f});
  if (PageIndicator* dots = pageIndicator.Get()) {
    // The indicator holds a plain pointer, so this view has to stay alive as long as its dots can
    // be tapped.
    dots->m_IPage = this;
    dots->Build(totalPage() + 1);
  }
  return this;
}

int PageView::PageAfterDrag(int current, int total, float pressToRelease, float contentMoved, float viewportSize,
                            float seconds) {
  int next = current;
  // A flick is judged by the pointer alone. From page 2 of 0 to 4, -80 pixels in 0.1 s gives page
  // 3; the same move in 0.5 s with a 600 pixel viewport stays on 2, because the content would have
  // to pass -300.
  if (seconds < kFlickSeconds && std::abs(pressToRelease) > kFlickPixels) {
    if (pressToRelease >= 0.5f) next = current - 1;
    if (pressToRelease <= -0.5f) next = current + 1;
  } else if (contentMoved > viewportSize / 2.0f) {
    next = current - 1;
  } else if (contentMoved < -viewportSize / 2.0f) {
    next = current + 1;
  }
  // `total` is the last index, so dragging back from page 0 or onward from the last page stays
  // there.
  return std::clamp(next, 0, total);
}

void PageView::OnBeginDrag(engine::PointerEventData& eventData) {
  if (engine::Input::TouchCount() > 1 || eventData.button != engine::PointerEventData::InputButton::Left) return;
  m_drag = true;
  // Needed for a drag that ends on the same page: GotoPage isn't called then, and LateUpdate
  // glides back to the old m_end.
  _enableUpdate = true;
  m_isIn = true;
  if (engine::RectTransform* c = content.Get()) m_contentPos = c->AnchoredPosition();
  m_dragTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
  engine::ScrollRect::OnBeginDrag(eventData);
}

void PageView::OnDrag(engine::PointerEventData& eventData) {
  if (engine::Input::TouchCount() > 1 || (!m_isIn && !dragEnableOutSide)) return;
  engine::ScrollRect::OnDrag(eventData);
}

void PageView::OnEndDrag(engine::PointerEventData& eventData) {
  if (engine::Input::TouchCount() > 1 || !m_drag) return;
  m_drag = false;
  engine::ScrollRect::OnEndDrag(eventData);
  engine::RectTransform* c = content.Get();
  engine::RectTransform* view = viewport ? viewport.Get() : gameObject()->GetComponent<engine::RectTransform>();
  if (!c || !view) return;
  const engine::Vector2 moved = c->AnchoredPosition() - m_contentPos;
  const engine::Vector2 pointer = eventData.position - eventData.pressPosition;
  const float seconds = static_cast<float>(engine::Time::RealtimeSinceStartup()) - m_dragTime;
  // A vertical view turns the other way: up goes to the next page.
  const float along = horizontal ? pointer.x : -pointer.y;
  const float content = horizontal ? moved.x : -moved.y;
  const float size = horizontal ? view->rect().width : view->rect().height;
  const int next = PageAfterDrag(m_currentPage, totalPage(), along, content, size, seconds);
  if (next != m_currentPage) GotoPage(next, true);
}

// The base class moves the content during a drag and this easing does so afterwards; running both
// would set the position twice.
void PageView::LateUpdate() {
  if (m_drag) {
    engine::ScrollRect::LateUpdate();
    return;
  }
  engine::RectTransform* c = content.Get();
  if (!_enableUpdate || !c) return;
  const engine::Vector2 position = c->AnchoredPosition();
  const float gap = horizontal ? std::abs(m_end.x - position.x) : std::abs(m_end.y - position.y);
  if (gap < 1.0f) {
    c->SetAnchoredPosition(m_end);
    _enableUpdate = false;
    onScrollOver.Invoke();
    return;
  }
  // With pageDamp 0.2, a gap of 100 pixels shrinks to 80, then 64, until it is under 1 and snaps.
  // The clamp keeps a larger factor from overshooting.
  c->SetAnchoredPosition(position + (m_end - position) * std::clamp(pageDamp, 0.0f, 1.0f));
}

float PageIndicator::DotX(int index, int count, float dotWidth, float space) {
  // Three dots 10 wide with no space stand at -10, 0 and 10.
  return (dotWidth + 5.0f * space) * static_cast<float>(index) -
         (dotWidth + space) * static_cast<float>(count - 1) / 2.0f;
}

void PageIndicator::Build(int count) {
  if (!isInit || !defaultState || !selectedState) return;
  // An unchanged count leaves the row alone. A larger one reuses the dots at hand, creates the
  // rest and places them all again, since DotX depends on the count.
  if (static_cast<int>(children.size()) == count) return;
  m_PageItemWidth = static_cast<float>(defaultState->Width());
  m_PageItemHeight = static_cast<float>(defaultState->Height());
  for (int i = 0; i < count; ++i) {
    engine::RawImage* dot = i < static_cast<int>(children.size()) ? children[i].Get() : nullptr;
    if (!dot) {
      engine::GameObject* go = engine::GameObject::Create("PageItem");
      go->AddComponent<engine::RectTransform>();
      go->transform()->SetParent(transform(), false);
      dot = go->AddComponent<engine::RawImage>();
      if (interactive) {
        engine::Ref<PageIndicator> self(this);
        OSTREL::MODULE::EventTriggerListener::Get(go)->OnClick.Add(
            [self, i](engine::GameObject*, engine::PointerEventData&) {
              if (PageIndicator* live = self.Get()) live->OnPageItemClick(i);
            });
      }
      children.emplace_back(dot);
    }
    dot->SetTexture(i == m_prevPage ? selectedState.Get() : defaultState.Get());
    auto* rect = dot->gameObject()->GetComponent<engine::RectTransform>();
    rect->SetSizeDelta({m_PageItemWidth, m_PageItemHeight});
    rect->SetAnchoredPosition({DotX(i, count, m_PageItemWidth, space), 0.0f});
  }
}

void PageIndicator::ShowPage(int index) {
  if (index == m_prevPage) return;
  if (m_prevPage >= 0 && m_prevPage < static_cast<int>(children.size()))
    if (engine::RawImage* dot = children[m_prevPage].Get()) dot->SetTexture(defaultState.Get());
  if (index >= 0 && index < static_cast<int>(children.size()))
    if (engine::RawImage* dot = children[index].Get()) dot->SetTexture(selectedState.Get());
  // Recorded even when no dot has this index yet, so a later Build gives the right dot the
  // selected texture.
  m_prevPage = index;
}

void PageIndicator::OnPageItemClick(int index) {
  if (m_IPage && engine::Input::TouchCount() <= 1) m_IPage->ShowPage(index);
}

}  // namespace MoreGame::UI
