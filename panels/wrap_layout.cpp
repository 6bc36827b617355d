/*
 * Lays out child rectangles in lines that wrap at a fixed width or height, and sizes the other
 * side of the container to fit. RebuildLayout collects the children, FillLines breaks them into
 * lines, ComputeContentRect stacks the lines, and PlaceLines sets the positions after the
 * container is resized. The steps share _rectChildren, _axes and _contentRect and must run in that
 * order. Line objects are kept between rebuilds, and their enable flag marks those in use.
 */
#include "panels/wrap_layout.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "fmt/format.h"

namespace {

// Component `axis` (0 = x, 1 = y) of a size, and the matching side of a rectangle.
float Along(engine::Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
// Returns a reference, so the same code can write the width or the height depending on the axis.
float& Length(engine::Rect& r, int axis) { return axis == 0 ? r.width : r.height; }
float& Origin(engine::Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
engine::Vector2 SizeOf(const engine::RectTransform* rect) { return rect->rect().Size(); }

// The place of a length inside a span by an alignment step: 0 at the start, 1 centred, 2 at the
// end.
float Aligned(int step, float start, float span, float length) {
  // With start 10, span 200 and length 50 this gives 85, and the end step below gives 160. A
  // length greater than the span sticks out on both sides here.
  if (step == 1) return start + span / 2 - length / 2;
  if (step == 2) return start + span - length;
  return start;
}

}  // namespace

void WrapLayout::Axis::Enable() {
  enable = true;
  rect = {};
  children.clear();
}

std::string WrapLayout::Axis::ToString() const {
  return fmt::format("i:{0} enable:{1} rect:(x:{2:.2f}, y:{3:.2f}, width:{4:.2f}, height:{5:.2f})", index, enable,
                     rect.x, rect.y, rect.width, rect.height);
}

void WrapLayout::Awake() { _rectTransform = GetComponent<engine::RectTransform>(); }

bool WrapLayout::Ignored(const engine::RectTransform* child) const {
  return std::any_of(ignoreList.begin(), ignoreList.end(),
                     [child](const engine::Ref<engine::RectTransform>& r) { return r.Get() == child; });
}

// Lines are opened in order, so the index is at most one past the end. Adding one may move the
// others in memory: pointers and references to earlier lines must not be used after this call.
WrapLayout::Axis& WrapLayout::NextLine(int index) {
  if (index >= static_cast<int>(_axes.size())) {
    Axis line;
    line.index = index;
    _axes.push_back(line);
  }
  _axes[index].Enable();
  return _axes[index];
}

void WrapLayout::RebuildLayout() {
  // A rebuild may be asked for before Awake has run.
  if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
  if (!_rectTransform) return;
  _rectChildren.clear();
  engine::Transform* own = transform();
  for (int i = 0; i < own->ChildCount(); ++i) {
    engine::Transform* child = own->GetChild(i);
    if (!child || !child->gameObject()->ActiveSelf()) continue;
    auto* rect = child->GetComponent<engine::RectTransform>();
    if (rect && !Ignored(rect)) _rectChildren.push_back(rect);
  }

  _contentRect = {};
  const int fixed = constraint == Constraint::FixedWidth ? 0 : 1;
  const engine::Vector2 size = SizeOf(_rectTransform);
  const float fixedLength = fixed == 0 ? size.x - padding.left - padding.right : size.y - padding.top - padding.bottom;
  // Lines left from a longer earlier layout would otherwise still count towards the stacked size.
  for (Axis& line : _axes) line.Disable();
  FillLines(fixedLength);
  ComputeContentRect(fixedLength);

  // On the fixed side this equals the present size, so only the other side changes: 300 wide with
  // 10 of padding left and right has 280 for content, and 280 + 20 is 300 again.
  const engine::Vector2 wanted(_contentRect.width + padding.left + padding.right,
                               _contentRect.height + padding.top + padding.bottom);
  // The size delta is the size beyond the anchors' span.
  _rectTransform->SetSizeDelta(_rectTransform->SizeDelta() + wanted - size);
  PlaceLines();
}

void WrapLayout::FillLines(float fixedLength) {
  // Along the fixed side the children flow (`main`); the lines stack along the other (`cross`).
  const int main = constraint == Constraint::FixedWidth ? 0 : 1;
  const int cross = 1 - main;
  const float gap = Along(spacing, main);
  int lineIndex = 0;
  // Opened even when there are no children: the stacked size is then one gap less one gap, 0, and
  // not a negative gap.
  Axis* line = &NextLine(lineIndex);
  const size_t count = _rectChildren.size();
  // The index moves on only when a child is placed. A child that does not fit is tried again on an
  // empty line, which accepts any length, so the loop ends.
  for (size_t i = 0; i < count;) {
    engine::RectTransform* child = _rectChildren[i];
    const float w = Along(SizeOf(child), main);
    const float h = Along(SizeOf(child), cross);
    const bool last = i + 1 == count;
    float& length = Length(line->rect, main);
    float& thickness = Length(line->rect, cross);
    // The length already includes the gap after the previous child. For a limit of 100, gap 10 and
    // children of 40, 40 and 30: 40, then 50 + 40 = 90, then 100 + 30 = 130, so the third moves on
    // and the first line is set back to 90.
    length += w;
    if (length > fixedLength && !line->children.empty()) {
      // The child goes on the next line, which takes it again.
      length -= w + gap;
      line = &NextLine(++lineIndex);
      continue;
    }
    line->children.push_back(child);
    ++i;
    if (length > fixedLength) {
      // Too long for any line: alone on its own.
      thickness = h;
      // No line is opened after the last child, as an empty one would add a gap to the stacked
      // size.
      if (!last) line = &NextLine(++lineIndex);
      continue;
    }
    length += gap;
    thickness = std::max(thickness, h);
    if (length <= fixedLength) {
      if (last) length -= gap;
      continue;
    }
    // The child fits but the gap after it does not, so the line is full: 95 of 100 with a gap of
    // 10 goes back to 95.
    length -= gap;
    if (!last) line = &NextLine(++lineIndex);
  }
}

void WrapLayout::ComputeContentRect(float fixedLength) {
  const int main = constraint == Constraint::FixedWidth ? 0 : 1;
  const int cross = 1 - main;
  const float gap = Along(spacing, cross);
  float stacked = 0;
  // Each line adds its thickness and a gap, and the last gap is taken off below: 20 and 30 with a
  // gap of 5 make 25 + 35 - 5 = 55.
  for (Axis& line : _axes)
    if (line.enable) stacked += Length(line.rect, cross) + gap;
  // The whole fixed length, not that of the longest line, so that PlaceLines can align shorter
  // lines within it.
  Length(_contentRect, main) = fixedLength;
  Length(_contentRect, cross) = stacked - gap;

  const engine::Vector2 size = SizeOf(_rectTransform);
  // The alignment's number runs through a 3 x 3 grid row by row: 5 is column 2, row 1. Only the
  // fixed side's alignment matters here, and the resize that follows leaves that side as it is.
  const int alignment = static_cast<int>(childAlignment);
  if (main == 0) {
    _contentRect.y = static_cast<float>(padding.top);
    const int column = alignment % 3;
    if (column == 0) _contentRect.x = static_cast<float>(padding.left);
    else if (column == 1) _contentRect.x = (size.x - _contentRect.width) / 2 + padding.left - padding.right;
    else _contentRect.x = size.x - _contentRect.width - padding.right;
  } else {
    _contentRect.x = static_cast<float>(padding.left);
    const int row = alignment / 3;
    if (row == 0) _contentRect.y = static_cast<float>(padding.top);
    else if (row == 1) _contentRect.y = (size.y - _contentRect.height) / 2 + padding.top - padding.bottom;
    else _contentRect.y = size.y - _contentRect.height - padding.bottom;
  }
}

void WrapLayout::PlaceLines() {
  const int main = constraint == Constraint::FixedWidth ? 0 : 1;
  const int cross = 1 - main;
  const int alignment = static_cast<int>(childAlignment);
  // The alignment step along the flow of a line, and across it.
  const int mainStep = main == 0 ? alignment % 3 : alignment / 3;
  const int crossStep = main == 0 ? alignment / 3 : alignment % 3;
  const Axis* previous = nullptr;
  for (Axis& line : _axes) {
    if (!line.enable) continue;
    Origin(line.rect, main) =
        Aligned(mainStep, Origin(_contentRect, main), Length(_contentRect, main), Length(line.rect, main));
    if (previous) {
      // A copy, because Origin and Length take a rectangle they may change and the previous line
      // is const here.
      engine::Rect prior = previous->rect;
      Origin(line.rect, cross) = Origin(prior, cross) + Length(prior, cross) + Along(spacing, cross);
    } else {
      Origin(line.rect, cross) = Origin(_contentRect, cross);
    }
    float along = Origin(line.rect, main);
    for (engine::RectTransform* child : line.children) {
      const engine::Vector2 childSize = SizeOf(child);
      // Aligns the child within its line's thickness: 20 high and centred in a line of 30, it
      // starts 5 further in.
      const float across = Aligned(crossStep, Origin(line.rect, cross), Length(line.rect, cross), Along(childSize, cross));
      SetChildAlongAxis(child, main, along);
      SetChildAlongAxis(child, cross, across);
      along += Along(childSize, main) + Along(spacing, main);
    }
    line.Disable();
    // The next line starts from this one's rect, so disabling a line must leave its rect
    // untouched.
    previous = &line;
  }
}

void WrapLayout::SetChildAlongAxis(engine::RectTransform* rect, int axis, float pos) {
  SetChildAlongAxisWithScale(rect, axis, pos, 1.0f);
}

void WrapLayout::SetChildAlongAxisWithScale(engine::RectTransform* rect, int axis, float pos, float scaleFactor) {
  if (!rect) return;
  // Both anchors go to the parent's top left corner, the point from which layout positions are
  // measured.
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  // Read after the anchors are set, because the size depends on their span.
  const engine::Vector2 size = SizeOf(rect);
  engine::Vector2 anchored = rect->AnchoredPosition();
  // Moves from the edge to the pivot. Layout y grows downwards and anchored y upwards, hence the
  // minus signs below: a 50 x 20 child with a centred pivot at (10, 10) gets (35, -20).
  if (axis == 0) anchored.x = pos + size.x * rect->Pivot().x * scaleFactor;
  else anchored.y = -pos - size.y * (1 - rect->Pivot().y) * scaleFactor;
  rect->SetAnchoredPosition(anchored);
}
