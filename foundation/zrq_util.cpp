/*
 * Gathers static helpers that scene and UI code calls one at a time; the font cache and the
 * reference screen size are the only state they share. Templates, textures and fonts are loaded
 * through Utilities, and templates are copied before they are placed. The two tween helpers set
 * the scale back from a kill callback, so ending them early restores it too. Both screen-point
 * tests share HitsThrough, and DealString leaves most escapes to Unescape.
 */
#include "foundation/zrq_util.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/utf8.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "foundation/date_time.h"
#include "foundation/i18n.h"
#include "foundation/invariant.h"
#include "foundation/particle_auto_destruction.h"
#include "foundation/scene_services.h"
#include "foundation/unity_helper.h"
#include "foundation/utilities.h"

namespace {

constexpr const char* kTag = "ZRQUtil";
constexpr int kHitBufferSize = 20;
constexpr float kCastAllDistance = 1000.0f;
// The lowest tenth of the view is covered by the scene's bottom bar.
constexpr float kLowestVisibleViewportY = 0.1f;
constexpr float kRadToDeg = 57.29578f;

// The hits of the ray through the screen point, as the hit test casts them.
std::vector<engine::RaycastHit2D> HitsThrough(const engine::Vector3& screenPt, const engine::Camera& camera,
                                              bool rayCastAll) {
  engine::Ray ray = camera.ScreenPointToRay(screenPt);
  // The 2D physics plane has no z, so only the ray's x and y are used. A ray running straight
  // along z has the direction (0, 0) here.
  engine::Vector2 origin(ray.origin.x, ray.origin.y);
  engine::Vector2 direction(ray.direction.x, ray.direction.y);
  if (!rayCastAll) {
    engine::RaycastHit2D hit = engine::Physics2D::Raycast(origin, direction);
    if (!hit) return {};
    return {hit};
  }
  std::array<engine::RaycastHit2D, kHitBufferSize> buffer{};
  // The call answers how many entries of the buffer it filled. The rest are default-made and must
  // not be returned, because the hit tests use each hit's collider without checking it.
  int count = engine::Physics2D::RaycastNonAlloc(origin, direction, buffer, kCastAllDistance);
  return {buffer.begin(), buffer.begin() + count};
}

// ---- escapes, as the regular-expression unescape reads them


std::optional<uint32_t> ReadHex(std::string_view text, size_t& at, int digits) {
  // Checking the length first keeps every read inside the text, and fewer than `digits` digits is
  // a failure. "41" with two digits gives 4 * 16 + 1 = 65. On a bad digit `at` has already moved,
  // which does not matter because Unescape gives up then.
  if (at + static_cast<size_t>(digits) > text.size()) return std::nullopt;
  uint32_t value = 0;
  for (int k = 0; k < digits; ++k) {
    char c = text[at++];
    int d = -1;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    if (d < 0) return std::nullopt;
    value = value * 16 + static_cast<uint32_t>(d);
  }
  return value;
}

bool IsWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The escaped characters of `text` (UTF-8), or none for an escape that means nothing.
std::optional<std::string> Unescape(std::string_view text) {
  std::string out;
  size_t at = 0;
  // A \u escape of a leading surrogate waits for its trailing one.
  std::optional<uint32_t> lead;
  // A leading surrogate that gets no partner becomes U+FFFD. This runs before any other output is
  // appended, so the replacement lands where the escape stood.
  auto flushLead = [&] {
    if (lead) engine::utf8::Append(out, 0xFFFD);
    lead.reset();
  };
  while (at < text.size()) {
    char c = text[at++];
    if (c != '\\') {
      flushLead();
      out += c;
      continue;
    }
    if (at >= text.size()) return std::nullopt;
    char e = text[at++];
    std::optional<uint32_t> cp;
    switch (e) {
      case 'a':
        cp = 0x07;
        break;
      case 'b':
        cp = 0x08;
        break;
      case 'e':
        cp = 0x1B;
        break;
      case 'f':
        cp = 0x0C;
        break;
      case 'n':
        cp = 0x0A;
        break;
      case 'r':
        cp = 0x0D;
        break;
      case 't':
        cp = 0x09;
        break;
      case 'v':
        cp = 0x0B;
        break;
      case 'x':
        // The two digits are a code point, not a raw byte: \xE9 is appended as the two UTF-8 bytes
        // of U+00E9.
        cp = ReadHex(text, at, 2);
        if (!cp) return std::nullopt;
        break;
      case 'u':
        cp = ReadHex(text, at, 4);
        if (!cp) return std::nullopt;
        break;
      case 'c': {
        if (at >= text.size()) return std::nullopt;
        char k = text[at++];
        // Lower case is folded first, then "@" to "_" map to 0 to 31: \ca and \cA both give 1.
        if (k >= 'a' && k <= 'z') k = static_cast<char>(k - ('a' - 'A'));
        if (k < '@' || k > '_') return std::nullopt;
        cp = static_cast<uint32_t>(k - '@');
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          uint32_t value = static_cast<uint32_t>(e - '0');
          // Takes up to three octal digits but stops before the value passes 255: \101 gives 65,
          // while \400 gives 32 and leaves the last 0 as plain text.
          for (int k = 1; k < 3 && at < text.size() && text[at] >= '0' && text[at] <= '7'; ++k) {
            uint32_t next = value * 8 + static_cast<uint32_t>(text[at] - '0');
            if (next > 0xFF) break;
            value = next;
            ++at;
          }
          cp = value;
        } else if (IsWordChar(e)) {
          return std::nullopt;
        } else {
          // An escaped symbol stands for itself (bytes of a longer character included).
          flushLead();
          out += e;
          continue;
        }
    }
    if (*cp >= 0xD800 && *cp <= 0xDBFF) {
      flushLead();
      lead = cp;
      continue;
    }
    if (*cp >= 0xDC00 && *cp <= 0xDFFF) {
      if (lead) {
        engine::utf8::Append(out, 0x10000 + ((*lead - 0xD800) << 10) + (*cp - 0xDC00));
        lead.reset();
      } else {
        engine::utf8::Append(out, 0xFFFD);
      }
      continue;
    }
    flushLead();
    engine::utf8::Append(out, *cp);
  }
  flushLead();
  return out;
}

}  // namespace

engine::GameObject* ZRQUtil::InstantiateDump(const std::string& prefabFullpath, engine::GameObject* parent) {
  const engine::GameObject* original = Utilities::LoadByRelativePath<engine::GameObject>(prefabFullpath, "");
  ENGINE_FAIL_COND_V_MSG(original == nullptr, nullptr,
                         engine::Tagged(kTag, "no template at " + prefabFullpath));
  return AddChild(parent, engine::Object::Instantiate(original), true);
}

engine::GameObject* ZRQUtil::AddChild(engine::GameObject* parent, engine::GameObject* child,
                                      bool layerFollowParent) {
  ENGINE_FAIL_COND_V_MSG(child == nullptr, nullptr, engine::Tagged(kTag, "AddChild without a child"));
  if (layerFollowParent && parent) child->SetLayer(parent->Layer());
  engine::Transform* t = child->transform();
  // Reparenting can rewrite the local scale, so it is read before SetParent and written back
  // after. Rotation and position are also set after it, since they are relative to the new parent.
  engine::Vector3 scale = t->LocalScale();
  t->SetParent(parent ? parent->transform() : nullptr, true);
  t->SetLocalScale(scale);
  t->SetLocalRotation(engine::Quaternion::Identity());
  t->SetLocalPosition(engine::Vector3::Zero());
  return child;
}

void ZRQUtil::AddOnceParticle(const std::string& path, engine::Transform* parent) {
  const engine::GameObject* original = Utilities::LoadByRelativePath<engine::GameObject>(path, "");
  ENGINE_FAIL_COND_MSG(original == nullptr, engine::Tagged(kTag, "no particle template at " + path));
  engine::GameObject* instance = engine::Object::Instantiate(original, parent);
  instance->transform()->SetLocalScale(engine::Vector3::One());
  instance->transform()->SetLocalPosition(engine::Vector3::Zero());
  // The effect's length is that of the first child's system, whatever the root's own says.
  engine::Transform* first =
      instance->transform()->ChildCount() > 0 ? instance->transform()->GetChild(0) : nullptr;
  engine::ParticleSystem* effect = first ? first->GetComponent<engine::ParticleSystem>() : nullptr;
  ENGINE_FAIL_COND_MSG(effect == nullptr, engine::Tagged(kTag, "the particle template " + path +
                                                                   " has no effect on its first child"));
  engine::Object::Destroy(instance, effect->main().duration);
}

engine::ParticleSystem* ZRQUtil::PlayParticleFromResource(const std::string& name, engine::GameObject* parent,
                                                          const engine::Vector3& localPosition, float scale,
                                                          const std::string& sortingLayerName,
                                                          int sortingOrder, bool autoDestroy) {
  const engine::GameObject* original =
      Utilities::LoadByRelativePath<engine::GameObject>("Particles/" + name + ".prefab", "");
  ENGINE_FAIL_COND_V_MSG(original == nullptr, nullptr, "[" + name + "]Can't find ParticleSystem GameObject");
  // The template is checked before it is copied, so a missing system leaves no stray object in the
  // scene.
  const engine::ParticleSystem* system = original->GetComponent<engine::ParticleSystem>();
  ENGINE_FAIL_COND_V_MSG(system == nullptr, nullptr, "[" + name + "]Can't find ParticleSystem Component");
  engine::ParticleSystem* instance =
      engine::Object::Instantiate(system, parent ? parent->transform() : nullptr);
  instance->gameObject()->SetName(name);
  instance->transform()->SetLocalPosition(localPosition);
  instance->transform()->SetLocalScale(engine::Vector3::One() * scale);
  // Renderers of nested effects are included, and a non-zero order gives them all the same value,
  // overwriting any differences the template had between them.
  for (engine::Renderer* renderer : instance->GetComponentsInChildren<engine::Renderer>()) {
    if (!sortingLayerName.empty()) renderer->SetSortingLayerName(sortingLayerName);
    if (sortingOrder != 0) renderer->SetSortingOrder(sortingOrder);
  }
  if (autoDestroy) instance->gameObject()->AddComponent<ParticleAutoDestruction>();
  instance->Play();
  return instance;
}

engine::Sequence ZRQUtil::PlayBounceAction(engine::Transform* obj, engine::Vector3 baseScale,
                                           std::function<void()> callBack) {
  if (!obj) return {};
  engine::Vector3 base = baseScale == engine::Vector3::Zero() ? obj->LocalScale() : baseScale;
  // The lambda borrows `obj` and `base`, so it must not outlive this call. Its steps hold z at 1
  // and the last step goes to the full base: (2, 2, 2) runs through (2.1, 2.1, 1), (1.9, 1.9, 1)
  // and (2.1, 2.1, 1) back to (2, 2, 2).
  auto step = [&](float factor, float seconds) {
    return engine::DOScale(obj, engine::Vector3(base.x * factor, base.y * factor, 1.0f), seconds)
        .SetEase(engine::Ease::Linear);
  };
  engine::Sequence sequence = engine::Tweens::Sequence();
  sequence.Append(step(1.05f, 0.25f))
      .Append(step(0.95f, 0.1f))
      .Append(step(1.05f, 0.12f))
      .Append(engine::DOScale(obj, base, 0.1f).SetEase(engine::Ease::Linear));
  sequence.SetEase(engine::Ease::Linear);
  // The sequence may outlive the transform, so the kill callback holds a Ref and tests it;
  // `callBack` runs even when the object is gone.
  engine::Ref<engine::Transform> ref = obj;
  sequence.OnKill([ref, base, callBack = std::move(callBack)] {
    if (ref) ref->SetLocalScale(base);
    if (callBack) callBack();
  });
  return sequence;
}

void ZRQUtil::PlayBreathAction(engine::Transform* obj, float) {
  if (!obj) return;
  engine::Vector3 base = obj->LocalScale();
  // The id is built from the object's hash code, so a later call can find and kill the earlier
  // breath of the same object. PlayBounceAction sets no id, so its sequences are not touched.
  std::string id = std::to_string(obj->GetHashCode()) + "PlayBreathAction";
  engine::Tweens::Kill(id);
  engine::Sequence sequence = engine::Tweens::Sequence();
  sequence.Append(engine::DOScale(obj, engine::Vector3(base.x * 0.97f, base.y * 0.97f, 1.0f), 0.5f)
                      .SetEase(engine::Ease::Flash));
  engine::Ref<engine::Transform> ref = obj;
  // Yoyo plays the half-second shrink to 97% forwards and then backwards, so one breath takes a
  // second; -1 repeats it until it is killed.
  sequence.SetLoops(-1, engine::LoopType::Yoyo).SetId(id).OnKill([ref, base] {
    if (ref) ref->SetLocalScale(base);
  });
}

void ZRQUtil::SetCanvas(engine::GameObject* go, bool overrideSorting, const std::string& sortingLayerName,
                        int sortingOrder, bool raycaster) {
  ENGINE_FAIL_COND_MSG(go == nullptr, engine::Tagged(kTag, "SetCanvas without an object"));
  engine::Canvas* canvas = go->GetOrAddComponent<engine::Canvas>();
  if (overrideSorting) {
    canvas->overrideSorting = true;
    canvas->sortingLayerName = sortingLayerName;
    canvas->sortingOrder = sortingOrder;
  }
  if (raycaster) go->AddComponent<engine::GraphicRaycaster>();
}

void ZRQUtil::AddOnClick(engine::GameObject* go, std::function<void()> clickCallback, bool) {
  if (!go) return;
  engine::Button* button = go->GetComponent<engine::Button>();
  if (!button) return;
  // Listeners add up: two calls run two callbacks per click until DelOnClick clears them. An empty
  // callback is accepted and does nothing.
  button->onClick.Add([clickCallback = std::move(clickCallback)] {
    if (clickCallback) clickCallback();
  });
}

void ZRQUtil::AddClickEvent(engine::GameObject* go, ClickCallback clickCallback, bool enable) {
  if (!go) return;
  SceneServices::AddClickHandler(
      go,
      [clickCallback = std::move(clickCallback)](engine::GameObject* target,
                                                 engine::PointerEventData& eventData) {
        // A pointer that is being dragged, for instance to scroll a list, does not count as a
        // click. This handler is registered through SceneServices, not on the Button's onClick
        // that DelOnClick clears.
        if (!eventData.dragging && clickCallback) clickCallback(target, eventData);
      },
      enable);
}

void ZRQUtil::DelOnClick(engine::GameObject* go) {
  if (!go) return;
  // Buttons here have no authored listeners: every listener was added by code.
  if (engine::Button* button = go->GetComponent<engine::Button>()) button->onClick.Clear();
}

void ZRQUtil::ActiveObj(engine::GameObject* go, bool active) {
  if (go && go->ActiveSelf() != active) go->SetActive(active);
}

engine::GameObject* ZRQUtil::FindGameObjectByName(const engine::GameObject* parent, std::string_view name) {
  if (!parent) return engine::GameObject::Find(name);
  return UnityHelper::FindGameObjectByNameInAllChildren(parent, name);
}

bool ZRQUtil::IsLoadedByRelativePath(const std::string& path) {
  return Utilities::ContainsAsset<engine::Texture2D>(path);
}

engine::Texture2D* ZRQUtil::TryLoadByRelativePath(const std::string& path, bool, const std::string&) {
  return Utilities::LoadByRelativePath<engine::Texture2D>(path, "");
}

bool ZRQUtil::IsScreenPointHitGameObject2D(const engine::Vector3& screenPt, const engine::GameObject* go,
                                           const engine::Camera* camera, bool rayCastAll) {
  if (!camera || !go) return false;
  for (const engine::RaycastHit2D& hit : HitsThrough(screenPt, *camera, rayCastAll)) {
    // The cast-all test compares the collider's object, the single cast the object of the hit's
    // transform. The list overload compares the collider's object in both modes.
    engine::GameObject* hitObject = rayCastAll ? hit.collider->gameObject() : hit.transform()->gameObject();
    if (hitObject == go) return true;
  }
  return false;
}

bool ZRQUtil::IsScreenPointHitGameObject2D(const engine::Vector3& screenPt,
                                           const std::vector<engine::GameObject*>& go,
                                           const engine::Camera* camera, bool rayCastAll) {
  if (!camera) return false;
  for (const engine::RaycastHit2D& hit : HitsThrough(screenPt, *camera, rayCastAll))
    for (const engine::GameObject* candidate : go)
      if (candidate && hit.collider->gameObject() == candidate) return true;
  return false;
}

bool ZRQUtil::IsView(const engine::Camera* camera, const engine::Vector3& worldPos) {
  if (!camera) return false;
  engine::Vector3 viewport = camera->WorldToViewportPoint(worldPos);
  const engine::Transform* eye = camera->transform();
  // A point behind the camera can still project into the 0 to 1 range, so the side is tested
  // separately: the dot product is positive only for points in front.
  engine::Vector3 direction = (worldPos - eye->Position()).Normalized();
  bool inFront = engine::Vector3::Dot(eye->Forward(), direction) > 0.0f;
  return inFront && viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= kLowestVisibleViewportY &&
         viewport.y <= 1.0f;
}

float ZRQUtil::AngleSigned(const engine::Vector3& v1, const engine::Vector3& v2, const engine::Vector3& n) {
  // The cross product along `n` gives the sine part and the dot product the cosine part. `n` needs
  // length 1, as its length scales only the sine. From (1, 0, 0) to (0, 1, 0) about (0, 0, 1) this
  // is atan2(1, 0), 90 degrees; with the vectors swapped it is -90.
  return std::atan2(engine::Vector3::Dot(n, engine::Vector3::Cross(v1, v2)), engine::Vector3::Dot(v1, v2)) *
         kRadToDeg;
}

// Takes off one turn at most: 270 gives -90, 180 stays 180 and 720 gives 360.
float ZRQUtil::AngleSigned(float angle) { return angle > 180.0f ? angle - 360.0f : angle; }

float ZRQUtil::GetCorrectValue() {
  // With the preset sizes, a 1980 by 2040 screen has a height scale of 2 and a width scale of 1,
  // so the answer is 2; a screen relatively wider than the reference gives less than 1.
  float height = static_cast<float>(engine::Screen::Height()) / preSetScreenHeight;
  float width = static_cast<float>(engine::Screen::Width()) / preSetScreenWidth;
  return height / width;
}

bool ZRQUtil::isChinese() { return I18N::isChinese(); }

engine::Font* ZRQUtil::GetFont(const std::string& chineseFontName, const std::string& EnglishFontName) {
  const std::string& path = isChinese() ? chineseFontName : EnglishFontName;
  // The chosen path is the key, so the fonts of both languages can sit side by side after a
  // language change. Entries are not erased here, so a path that failed once is not loaded again.
  auto it = _FontDic.find(path);
  if (it == _FontDic.end())
    it = _FontDic.emplace(path, Utilities::LoadByRelativePath<engine::Font>(path, "")).first;
  engine::Font* font = it->second.Get();
  if (!font) engine::Log::Error("字体加载失败！");
  return font;
}

engine::Vector2 ZRQUtil::SetItemSize(engine::RectTransform* obj, const engine::Texture2D* texture2D,
                                     engine::Vector2 targetSize) {
  ENGINE_FAIL_COND_V_MSG(obj == nullptr, engine::Vector2::Zero(),
                         engine::Tagged(kTag, "SetItemSize without a rectangle"));
  // The height divides the width below, so zero is refused and the rectangle keeps its current
  // size.
  ENGINE_FAIL_COND_V_MSG(texture2D == nullptr || texture2D->Height() <= 0, obj->SizeDelta(),
                         engine::Tagged(kTag, "SetItemSize without a texture"));
  engine::Vector2 target = targetSize == engine::Vector2::Zero() ? obj->rect().Size() : targetSize;
  float r = static_cast<float>(texture2D->Width()) / static_cast<float>(texture2D->Height());
  float t = target.x / target.y;
  // The side that runs out first decides. In a 200 by 100 target (t = 2), a 50 by 100 texture (r =
  // 0.5) becomes 50 by 100, and a 400 by 100 one (r = 4) becomes 200 by 50.
  engine::Vector2 size =
      t > r ? engine::Vector2(target.y * r, target.y) : engine::Vector2(target.x, target.x / r);
  obj->SetSizeDelta(size);
  return obj->SizeDelta();
}

float ZRQUtil::HandleSelfFittingAlongAxis(const engine::RectTransform* rectTransform,
                                          const engine::ContentSizeFitter* contentSizeFitter, int axis) {
  if (!rectTransform || !contentSizeFitter) {
    engine::Log::Error(
        engine::Tagged("ZRQUtil", "HandleSelfFittingAlongAxis needs a rectangle and a fitter"));
    return 0.0f;
  }
  int along = axis == 0 ? 0 : 1;
  engine::ContentSizeFitter::FitMode mode =
      along == 0 ? contentSizeFitter->horizontalFit : contentSizeFitter->verticalFit;
  if (mode == engine::ContentSizeFitter::FitMode::MinSize)
    return engine::LayoutUtility::GetMinSize(rectTransform, along);
  return engine::LayoutUtility::GetPreferredSize(rectTransform, along);
}

std::string ZRQUtil::GetRuntimeSVGIconPath(const std::string& iconName) {
  return engine::Application::PersistentDataPath() + "/SvgIcon/" + iconName + ".png";
}

std::string ZRQUtil::GetWritableFolderPath(const std::string& folder) {
  std::string path = engine::Application::PersistentDataPath() + "/" + folder;
  std::error_code ec;
  // With an error code this call reports failure without throwing, and an existing folder is no
  // error. The path is answered even after a failure, so getting one does not prove the folder is
  // there.
  std::filesystem::create_directories(path, ec);
  if (ec) engine::Log::Error(engine::Tagged(kTag, "cannot create " + path + ": " + ec.message()));
  return path;
}

int64_t ZRQUtil::OS_Time() {
  using OSTREL::Time::DateTime;
  // The local clock reading is counted as if it were UTC, so the result is shifted by the time
  // zone: two hours ahead of UTC gives 7200 more than Unix time. Compare it only with values made
  // the same way.
  OSTREL::Time::LocalDateTime local =
      DateTime::ToLocal(DateTime::FromSeconds(engine::Time::WallClockSeconds()));
  double seconds = std::chrono::duration<double>(local.time_since_epoch()).count();
  return static_cast<int64_t>(std::nearbyint(seconds));
}

std::string ZRQUtil::DealString(const std::string& in_str) {
  std::string text;
  text.reserve(in_str.size());
  for (size_t i = 0; i < in_str.size(); ++i) {
    // This pass runs before Unescape so that the newlines are already in place if Unescape fails:
    // "a\nb\q" comes back with a real newline and the \q untouched.
    if (in_str[i] == '\\' && i + 1 < in_str.size() && in_str[i + 1] == 'n') {
      text += '\n';
      ++i;
    } else {
      text += in_str[i];
    }
  }
  std::optional<std::string> unescaped = Unescape(text);
  if (!unescaped) {
    engine::Log::Error(engine::Tagged(kTag, "DealString: an escape that means nothing in " + in_str));
    return text;
  }
  return *unescaped;
}
