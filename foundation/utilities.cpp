#include "foundation/utilities.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace {

Utilities::AssetAccess& Access() {
  static Utilities::AssetAccess access;
  return access;
}

// The text with every character but digits and points deleted, when what is left is digits with
// at most one point; none otherwise.
std::optional<std::string> KeptNumber(std::string_view str) {
  std::string kept;
  int points = 0;
  for (char c : str) {
    if (c >= '0' && c <= '9') {
      kept.push_back(c);
    } else if (c == '.') {
      kept.push_back(c);
      ++points;
    }
  }
  if (points > 1) return std::nullopt;
  return kept;
}

}  // namespace

void Utilities::SetAssetAccess(AssetAccess access) { Access() = std::move(access); }

engine::Object* Utilities::Load(std::string_view assetName, std::string_view subAssetName,
                                std::type_index type) {
  return Access().load ? Access().load(assetName, subAssetName, type) : nullptr;
}

bool Utilities::Contains(std::string_view assetName) {
  return Access().contains && Access().contains(assetName);
}

bool Utilities::IsRandomProbability(int numerator, int denominator) {
  return engine::Random::Range(0, denominator) < numerator;
}

int Utilities::GetNumberIntFromString(std::string_view str) {
  std::optional<std::string> kept = KeptNumber(str);
  if (!kept || kept->empty() || kept->find('.') != std::string::npos) return 0;
  int64_t value = 0;
  for (char c : *kept) {
    value = value * 10 + (c - '0');
    if (value > std::numeric_limits<int32_t>::max()) return 0;
  }
  return static_cast<int>(value);
}

double Utilities::GetNumberDecimalFromString(std::string_view str) {
  std::optional<std::string> kept = KeptNumber(str);
  if (!kept || kept->empty() || *kept == ".") return 0.0;
  return std::stod(*kept);
}

std::vector<engine::Vector3> Utilities::LerpPath(const std::vector<engine::Vector3>& path, float spacing) {
  std::vector<engine::Vector3> result;
  if (path.size() < 2 || !(spacing > 0.0f)) return result;
  float a = 0.0f;
  for (size_t k = 0; k + 1 < path.size(); ++k) {
    float length = engine::Vector3::Distance(path[k], path[k + 1]);
    if (length == 0.0f) continue;
    float r = length - a;
    int n = static_cast<int>(r / spacing);
    for (int i = 0; i <= n; ++i) {
      float t = std::clamp((a + static_cast<float>(i) * spacing) / length, 0.0f, 1.0f);
      result.push_back(engine::Vector3::Lerp(path[k], path[k + 1], t));
    }
    a = spacing - std::fmod(r, spacing);
  }
  return result;
}

engine::Vector3 Utilities::World2Location(const engine::GameObject* obj, const engine::Vector3& world,
                                          bool self) {
  if (!obj || !obj->IsAlive()) return world;
  return World2Location(obj->transform(), world, self);
}

engine::Vector3 Utilities::World2Location(const engine::Transform* tf, const engine::Vector3& world,
                                          bool self) {
  if (!tf) return world;
  if (!self) {
    tf = tf->Parent();
    if (!tf) return world;
  }
  return tf->InverseTransformPoint(world);
}

void Utilities::DoActionInChildren(engine::Transform* parent,
                                   const std::function<void(engine::Transform*)>& action) {
  if (!parent) return;
  action(parent);
  int count = parent->ChildCount();
  for (int i = 0; i < count; ++i)
    if (engine::Transform* child = parent->GetChild(i)) DoActionInChildren(child, action);
}

engine::Vector2 Utilities::Bezier2(float t, engine::Vector2 startPos, engine::Vector2 controlPos,
                                   engine::Vector2 endPos) {
  float u = 1.0f - t;
  return startPos * (u * u) + controlPos * (2.0f * t * u) + endPos * (t * t);
}

engine::Vector3 Utilities::Bezier2(float t, engine::Vector3 startPos, engine::Vector3 controlPos,
                                   engine::Vector3 endPos) {
  float u = 1.0f - t;
  return startPos * (u * u) + controlPos * (2.0f * t * u) + endPos * (t * t);
}

engine::Vector2 Utilities::Bezier3(float t, engine::Vector2 startPos, engine::Vector2 controlPos1,
                                   engine::Vector2 controlPos2, engine::Vector2 endPos) {
  float u = 1.0f - t;
  return startPos * (u * u * u) + controlPos1 * (3.0f * t * u * u) + controlPos2 * (3.0f * t * t * u) +
         endPos * (t * t * t);
}

engine::Vector3 Utilities::Bezier3(float t, engine::Vector3 startPos, engine::Vector3 controlPos1,
                                   engine::Vector3 controlPos2, engine::Vector3 endPos) {
  float u = 1.0f - t;
  return startPos * (u * u * u) + controlPos1 * (3.0f * t * u * u) + controlPos2 * (3.0f * t * t * u) +
         endPos * (t * t * t);
}

engine::Bounds Utilities::GetScrollRectContentBounds(const engine::ScrollRect* scrollRect) {
  engine::RectTransform* content = scrollRect->content.Get();
  // Without a viewport of its own the scroll view's own rectangle is the view, as it scrolls.
  engine::RectTransform* viewport = scrollRect->ViewRect();
  if (content == nullptr || viewport == nullptr) return engine::Bounds();
  engine::Matrix4x4 toViewport = viewport->transform()->WorldToLocalMatrix();
  constexpr float kBig = std::numeric_limits<float>::max();
  engine::Vector3 lo(kBig, kBig, kBig);
  engine::Vector3 hi(-kBig, -kBig, -kBig);
  for (const engine::Vector3& corner : content->GetWorldCorners()) {
    engine::Vector3 p = toViewport.MultiplyPoint3x4(corner);
    lo = engine::Vector3::Min(lo, p);
    hi = engine::Vector3::Max(hi, p);
  }
  engine::Bounds box;
  box.SetMinMax(lo, hi);
  return box;
}

void Utilities::ScrollScrollRectToRight(engine::ScrollRect* scrollRect, float duration,
                                        std::function<void()> callback) {
  ScrollToEdge(scrollRect, duration, std::move(callback), ScrollEdge::Right);
}
void Utilities::ScrollScrollRectToLeft(engine::ScrollRect* scrollRect, float duration,
                                       std::function<void()> callback) {
  ScrollToEdge(scrollRect, duration, std::move(callback), ScrollEdge::Left);
}
void Utilities::ScrollScrollRectToTop(engine::ScrollRect* scrollRect, float duration,
                                      std::function<void()> callback) {
  ScrollToEdge(scrollRect, duration, std::move(callback), ScrollEdge::Top);
}
void Utilities::ScrollScrollRectToBottom(engine::ScrollRect* scrollRect, float duration,
                                         std::function<void()> callback) {
  ScrollToEdge(scrollRect, duration, std::move(callback), ScrollEdge::Bottom);
}

void Utilities::ScrollToEdge(engine::ScrollRect* scrollRect, float duration, std::function<void()> callback,
                             ScrollEdge edge) {
  engine::RectTransform* viewRect = scrollRect ? scrollRect->ViewRect() : nullptr;
  if (viewRect == nullptr || !scrollRect->content) {
    engine::Log::Error("Utilities: a scroll view without its view or content cannot scroll to its edge");
    if (callback) callback();
    return;
  }
  // The boxes are measured once, here; the tween only compares their sizes.
  engine::Rect view = viewRect->rect();
  engine::Bounds viewBox(engine::Vector3(view.XMin() + view.width * 0.5f, view.YMin() + view.height * 0.5f, 0.0f),
                         engine::Vector3(view.width, view.height, 0.0f));
  engine::Bounds contentBox = GetScrollRectContentBounds(scrollRect);
  engine::Ref<engine::RectTransform> content = scrollRect->content;
  engine::Vector2 start = content.Get()->AnchoredPosition();
  engine::Vector2 target = start;
  bool horizontal = edge == ScrollEdge::Right || edge == ScrollEdge::Left;
  switch (edge) {
    case ScrollEdge::Right: target.x += viewBox.Max().x - contentBox.Max().x; break;
    case ScrollEdge::Left: target.x += viewBox.Min().x - contentBox.Min().x; break;
    case ScrollEdge::Top: target.y += viewBox.Max().y - contentBox.Max().y; break;
    case ScrollEdge::Bottom: target.y += viewBox.Min().y - contentBox.Min().y; break;
  }
  bool larger = horizontal ? contentBox.Size().x > viewBox.Size().x : contentBox.Size().y > viewBox.Size().y;
  engine::Tween tween = engine::Tweens::To<engine::Vector2>(
      [content, start]() { return content ? content->AnchoredPosition() : start; },
      [content, larger](const engine::Vector2& value) {
        if (larger && content) content->SetAnchoredPosition(value);
      },
      target, duration);
  if (callback) tween.OnComplete(std::move(callback));
}
