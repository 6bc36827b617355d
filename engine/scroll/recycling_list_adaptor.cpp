/*
 * Keeps the cells matched to the data and the scroll position. Insert, RemoveAt and SetItemSize
 * change the arrays and set dirty_; Layout turns the sizes into starting offsets, and UpdateCells
 * compares those with the view to recycle some cells and bind others. items_ and sizes_ run in
 * parallel and live_ is keyed by item index, so a change of indices must update all three. Start
 * has to find a scroll view before the frame methods do any work.
 */
#include "engine/scroll/recycling_list_adaptor.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/scroll/recycling_list_cell.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace engine {

void RecyclingListAdaptor::Start() {
  ScrollRect* scroll = gameObject()->GetComponent<ScrollRect>();
  // Without a scroll view built_ stays false, which makes Update, LateUpdate, Refresh and
  // ScrollToIndex return at once.
  if (scroll == nullptr) {
    Log::Write(LogLevel::Error, "RecyclingListAdaptor must be on the same object as the ScrollRect");
    return;
  }
  scrollRect_ = scroll;
  if (scrollDirection == ScrollDirection::Grid) {
    // Grids lay out as a single row; no list here asks for more.
    Log::Write(LogLevel::Warning, "RecyclingListAdaptor grid layout is laid out as a row");
  }
  scroll->horizontal = Horizontal();
  scroll->vertical = !Horizontal();
  if (GameObject* tpl = itemTemplate.Get()) {
    // Read before the initial items go in, since Insert gives each new item this size.
    if (auto* rect = tpl->GetComponent<RectTransform>()) templateSize_ = rect->SizeDelta();
  }
  if (RectTransform* content = Content()) {
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 1});
  }
  built_ = true;
  OnSetup();
  for (auto& item : InitialItems()) Insert(Count(), std::move(item));
  Refresh();
}

void RecyclingListAdaptor::Update() {
  if (built_) Layout();
}

void RecyclingListAdaptor::LateUpdate() {
  if (!built_) return;
  Refresh();
  // Runs after Refresh: a cell that just left the view has cancelled its build by now, and one
  // that just entered may build in this same frame.
  queue_.RunOne();
  OnAfterFrame();
}

void RecyclingListAdaptor::OnDestroy() { queue_.Clear(); }

void RecyclingListAdaptor::Refresh() {
  if (!built_) return;
  Layout();
  UpdateCells();
}

void RecyclingListAdaptor::ScrollToIndex(int index) {
  RectTransform* content = Content();
  if (!built_ || content == nullptr || items_.empty()) return;
  const float furthest = std::max(0.0f, ContentLength() - ViewLength());
  // The item's start lies a padding into the content: the view start keeps that padding in view.
  const float to = std::clamp(ItemStart(std::clamp(index, 0, Count() - 1)), 0.0f, furthest);
  Vector2 p = content->AnchoredPosition();
  if (Horizontal())
    p.x = -to;
  else
    p.y = to;
  content->SetAnchoredPosition(p);
  Refresh();
}

void RecyclingListAdaptor::Insert(int index, std::shared_ptr<RecyclingItemData> item) {
  index = std::clamp(index, 0, Count());
  items_.insert(items_.begin() + index, std::move(item));
  sizes_.insert(sizes_.begin() + index, templateSize_);
  // Live cells after the insertion point now show the next index.
  std::unordered_map<int, Ref<RecyclingListCell>> shifted;
  // Rekeyed into a second map, because moving keys in place could hit a neighbour that has not
  // moved yet: with 2 and 3 live, an insert at 2 makes them 3 and 4.
  for (auto& [i, cell] : live_) {
    int to = i >= index ? i + 1 : i;
    if (RecyclingListCell* c = cell.Get()) c->dataIndex_ = to;
    shifted.emplace(to, cell);
  }
  live_.swap(shifted);
  dirty_ = true;
}

void RecyclingListAdaptor::RemoveAt(int index) {
  if (index < 0 || index >= Count()) return;
  // Recycled while the key still names this item; below, the next item takes over the index.
  if (live_.count(index) != 0) Recycle(index);
  items_.erase(items_.begin() + index);
  sizes_.erase(sizes_.begin() + index);
  std::unordered_map<int, Ref<RecyclingListCell>> shifted;
  for (auto& [i, cell] : live_) {
    int to = i > index ? i - 1 : i;
    if (RecyclingListCell* c = cell.Get()) c->dataIndex_ = to;
    shifted.emplace(to, cell);
  }
  live_.swap(shifted);
  dirty_ = true;
}

void RecyclingListAdaptor::SetItemSize(int index, Vector2 size) {
  if (index < 0 || index >= Count()) return;
  if (sizes_[index] == size) return;
  sizes_[index] = size;
  dirty_ = true;
}

float RecyclingListAdaptor::ItemStart(int index) {
  Layout();
  // starts_ has one entry more than there are items, so Count() is a valid index and an empty list
  // yields 0.
  return starts_[std::clamp(index, 0, Count())];
}

float RecyclingListAdaptor::ContentLength() {
  Layout();
  float padding = Horizontal() ? paddingLeft + paddingRight : paddingTop + paddingBottom;
  // The last entry counts a gap behind the final item too, which is taken off here: 30 items of 20
  // with gaps of 10 end at 900, so the length is 890 plus the paddings.
  float length = items_.empty() ? 0.0f : starts_.back() - Gap();
  return padding + length;
}

RecyclingListCell* RecyclingListAdaptor::CellAt(int index) const {
  auto it = live_.find(index);
  return it == live_.end() ? nullptr : it->second.Get();
}

void RecyclingListAdaptor::Layout() {
  if (!dirty_) return;
  // Cleared first because ContentLength below calls Layout again; with the flag still set that
  // would recurse without end.
  dirty_ = false;
  starts_.resize(items_.size() + 1);
  float at = 0.0f;
  for (size_t i = 0; i < items_.size(); ++i) {
    starts_[i] = at;
    at += LengthOf(sizes_[i]) + Gap();
  }
  starts_[items_.size()] = at;
  if (RectTransform* content = Content()) {
    Vector2 size = content->SizeDelta();
    if (Horizontal()) {
      size.x = ContentLength();
    } else {
      size.y = ContentLength();
    }
    content->SetSizeDelta(size);
  }
  // Live cells move to their items' new places.
  for (auto& [i, cell] : live_) {
    if (RecyclingListCell* c = cell.Get()) Place(*c, i);
  }
  OnContentRebuilt();
}

void RecyclingListAdaptor::Place(RecyclingListCell& cell, int index) {
  auto* rect = cell.gameObject()->GetComponent<RectTransform>();
  if (rect == nullptr) return;
  rect->SetSizeDelta(sizes_[index]);
  rect->SetAnchoredPosition(Horizontal() ? Vector2{paddingLeft + starts_[index], -paddingTop}
                                         : Vector2{paddingLeft, -(paddingTop + starts_[index])});
}

RectTransform* RecyclingListAdaptor::Content() const {
  ScrollRect* scroll = scrollRect_.Get();
  return scroll != nullptr ? scroll->content.Get() : nullptr;
}

float RecyclingListAdaptor::ViewStart() const {
  RectTransform* content = Content();
  if (content == nullptr) return 0.0f;
  Vector2 p = content->AnchoredPosition();
  // Scrolling forward moves the content left (x falls) or up (y rises), hence the opposite signs.
  return Horizontal() ? -p.x : p.y;
}

float RecyclingListAdaptor::ViewLength() const {
  ScrollRect* scroll = scrollRect_.Get();
  if (scroll == nullptr) return 0.0f;
  RectTransform* view = scroll->viewport.Get();
  if (view == nullptr) view = gameObject()->GetComponent<RectTransform>();
  if (view == nullptr) return 0.0f;
  Rect r = view->rect();
  return Horizontal() ? r.width : r.height;
}

void RecyclingListAdaptor::UpdateCells() {
  if (items_.empty()) {
    while (!live_.empty()) Recycle(live_.begin()->first);
    return;
  }
  const float lead = Horizontal() ? paddingLeft : paddingTop;
  // starts_ leaves out the leading padding, so the view is shifted by it into the same
  // coordinates.
  const float from = ViewStart() - lead;
  const float to = from + ViewLength();
  // First item whose end lies past the view's start, then every item starting before its end.
  const int n = Count();
  // The search skips entry 0, so the result less one is the last item starting at or before
  // `from`, or else item 0. With starts 0, 30, 60, sizes of 20 and `from` at 20 that is item 0,
  // which ends exactly there, so the loop below moves on to item 1.
  auto firstPast = std::upper_bound(starts_.begin() + 1, starts_.end(), from);
  int first = static_cast<int>(firstPast - starts_.begin()) - 1;
  while (first < n && starts_[first] + LengthOf(sizes_[first]) <= from) ++first;
  int last = static_cast<int>(std::lower_bound(starts_.begin(), starts_.end() - 1, to) - starts_.begin());
  // `last` is one past the final item in view.
  std::vector<int> leaving;
  // Collected first, as Recycle erases from live_ and would upset this loop. Entries whose cell
  // was destroyed go too. Sorting makes the order independent of the hash map.
  for (auto& [i, cell] : live_) {
    if (i < first || i >= last || !cell) leaving.push_back(i);
  }
  std::sort(leaving.begin(), leaving.end());
  for (int i : leaving) Recycle(i);
  for (int i = first; i < last; ++i) {
    if (live_.count(i) != 0) continue;
    RecyclingListCell* cell = TakeCell();
    if (cell == nullptr) return;
    // Bound and entered in live_ before it renders, so that a SetSize made while rendering reaches
    // the right item.
    cell->Bind(items_[i], i, sizes_[i]);
    live_.emplace(i, Ref<RecyclingListCell>(cell));
    Place(*cell, i);
    cell->gameObject()->SetActive(true);
    OnItemRender(*cell, false);
  }
  OnListRefreshed();
  // A cell that measured its item may have moved the others: place them now.
  Layout();
}

RecyclingListCell* RecyclingListAdaptor::TakeCell() {
  while (!pool_.empty()) {
    Ref<RecyclingListCell> cell = pool_.back();
    pool_.pop_back();
    if (cell) return cell.Get();
  }
  GameObject* tpl = itemTemplate.Get();
  RectTransform* content = Content();
  if (tpl == nullptr || content == nullptr) return nullptr;
  GameObject* go = Object::Instantiate(tpl, content->transform(), false);
  auto* cell = go->GetComponent<RecyclingListCell>();
  if (cell == nullptr) {
    Log::Write(LogLevel::Error, "RecyclingListAdaptor item template has no RecyclingListCell");
    Object::Destroy(go);
    return nullptr;
  }
  if (go->GetComponent<RectTransform>() == nullptr) go->AddComponent<RectTransform>();
  auto* rect = go->GetComponent<RectTransform>();
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetPivot({0, 1});
  cell->list_ = this;
  ++cellsCreated_;
  cell->OnCreated();
  return cell;
}

void RecyclingListAdaptor::Recycle(int index) {
  auto it = live_.find(index);
  if (it == live_.end()) return;
  Ref<RecyclingListCell> cell = it->second;
  live_.erase(it);
  if (RecyclingListCell* c = cell.Get()) {
    // The hook runs while the cell still has its data. Afterwards index -1 keeps SetSize on a
    // pooled cell from reaching the list.
    OnItemRecycled(*c);
    c->Bind(nullptr, -1, c->size_);
    c->gameObject()->SetActive(false);
    pool_.push_back(cell);
  }
}

void RecyclingListAdaptor::OnItemRender(RecyclingListCell& cell, bool isRefresh) { cell.Refresh(isRefresh); }

void RecyclingListAdaptor::OnItemRecycled(RecyclingListCell& cell) { cell.OnRecycled(); }

}  // namespace engine
