/*
 * Runs the buttons that lead to the maker's other games. The icon button swaps in a web image,
 * takes a random icon from the promote manager and repeats that on a frame count; its taps pass a
 * drag check, a one-shot hook, the isClickable gate and the parental gate before the native dialog
 * opens. The scene buttons wait for loading to end and then decide by page whether to appear. The
 * labelled buttons poll the manager every frame and switch themselves off when the feature is
 * disabled. The two hooks are static, so all icon buttons share them.
 */
#include "panels/promotion/more_game_buttons.h"

#include "engine/arch/i_architecture.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/rounded_corners.h"
#include "engine/render/texture_2d.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "flow/launcher/qv_native.h"
#include "foundation/event_trigger_listener.h"
#include "foundation/i18n.h"
#include "panels/parent_control.h"
#include "panels/promotion/promote_manager.h"
#include "state/load_scene_system.h"
#include "sound/game_sound_manager.h"
#include "state/scene_model.h"

const char* MoreGameTypeName(MoreGameType type) {
  return type == MoreGameType::moregame_butt_main_entry ? "moregame_butt_main_entry" : "moregame_butt_game_own";
}

namespace OSTREL::CommonUI {

WebImage* EmbededMoreGameScript::rawImage() {
  if (!_rawImage) _rawImage = gameObject()->GetComponent<WebImage>();
  WebImage* image = _rawImage.Get();
  // Downloaded icons are cached; lookups stay with the client's own icon choice.
  if (image && !image->cacheImageAction) {
    image->cacheImageAction = [](engine::Texture2D* picture, const std::string& url, bool dispose) {
      if (PromoteManager* manager = PromoteManager::Instance()) manager->OnTextureFetched(picture, url, dispose);
    };
  }
  return image;
}

void EmbededMoreGameScript::Start() { StartCoroutine(StartRoutine()); }

engine::Routine EmbededMoreGameScript::StartRoutine() {
  // A plain picture is removed at once and a frame passes before the WebImage is added, so the two
  // are not on the object together.
  if (!gameObject()->GetComponent<WebImage>()) {
    if (auto* plain = gameObject()->GetComponent<engine::RawImage>()) engine::Object::DestroyImmediate(plain);
    co_await engine::NextFrame{};
    gameObject()->AddComponent<WebImage>();
    if (!gameObject()->GetComponent<WebImage>()) co_await engine::NextFrame{};
  }
  SetGameIcon();
  QVNative::Instance().ReportMoreGameShow(MoreGameTypeName(moreGameType));
  auto* listener = OSTREL::MODULE::EventTriggerListener::Get(gameObject());
  engine::Ref<EmbededMoreGameScript> self(this);
  listener->OnUp.Clear();
  listener->OnBeginDragging.Clear();
  listener->OnUp.Add([self](engine::GameObject* go, engine::PointerEventData& data) {
    if (EmbededMoreGameScript* live = self.Get()) live->OnUp(go, data);
  });
  listener->OnBeginDragging.Add([self](engine::GameObject* go, engine::PointerEventData& data) {
    if (EmbededMoreGameScript* live = self.Get()) live->OnBeginDragging(go, data);
  });
  if (IsShowAdCornerMark) SetCornerMark("ad", 15);
  // A list that arrives after the button started shows at once, not at the next change.
  if (PromoteManager* manager = PromoteManager::Instance(); manager && !manager->IsEntryDataReady()) {
    manager->OnMoreGameEntryDataFinished.Add([self](bool on) {
      if (EmbededMoreGameScript* live = self.Get(); live && on) live->SetGameIcon();
    });
  }
}

void EmbededMoreGameScript::SetGameIcon() {
  PromoteManager* manager = PromoteManager::Instance();
  WebImage* image = rawImage();
  if (!manager || !image) return;
  ::MoreGame::DisplayModel m = manager->GetRandomIcon(true);
  if (engine::Texture2D* icon = m.icon.Get())
    image->SetTexture(icon);
  else
    image->url = m.iconUrl;
  if (IsShowAdCornerMark && m.markType == "ad") SetCornerMark("ad", 15);
  if (!_RoundScript) _RoundScript = gameObject()->GetOrAddComponent<engine::RoundedCorners>();
  _RoundScript->SetRadius(static_cast<float>(m.roundAngle));
  if (m.link.empty()) {
    PromoteManager::Log("MoreGame Internal open default: " + mCurrentUrl);
  } else {
    PromoteManager::Log("MoreGame Internal open: " + m.link);
    mCurrentUrl = m.link;
  }
}

void EmbededMoreGameScript::SetCornerMark(const std::string& markType, int roundAngle) {
  auto* iconRect = gameObject()->GetComponent<engine::RectTransform>();
  if (!mMarker_) {
    if (!iconRect) {
      PromoteManager::LogError("No find ad conrner mark resource!");
      return;
    }
    engine::GameObject* mark = engine::GameObject::Create("AdCornerMark");
    mark->AddComponent<engine::RectTransform>();
    mark->transform()->SetParent(transform(), false);
    mMarker_ = mark->AddComponent<engine::RawImage>();
    mark->GetComponent<engine::RectTransform>()->SetPivot({0.0f, 0.0f});
  }
  engine::RawImage* marker = mMarker_.Get();
  auto* markRect = marker->gameObject()->GetComponent<engine::RectTransform>();
  auto* current = marker->texture<engine::Texture2D>();
  // The texture's name records which mark is loaded: it is set to markType after loading, even
  // when the Chinese picture was taken, so later calls with the same mark skip the load.
  if (!current || current->Name() != markType) {
    // The mark's picture is a built-in resource: "adcn" in Chinese, "ad" otherwise.
    engine::Texture2D* picture = nullptr;
    if (PromoteManager* manager = PromoteManager::Instance())
      picture = manager->LoadResourcePicture(I18N::isChinese() ? markType + "cn" : markType);
    if (picture) {
      picture->SetName(markType);
      marker->SetTexture(picture);
      markRect->SetSizeDelta({static_cast<float>(picture->Width()), static_cast<float>(picture->Height())});
    }
  }
  // The mark is CornerSizeScale of the icon's width and keeps its picture's proportions. For a 100
  // by 100 icon, scale 0.3 and a 60 by 40 picture, the width is 30, the height 30 * 40 / 60 = 20
  // and the position (-50, -50), the bottom-left corner of an icon pivoted at its centre. A later
  // call starts from 30 by 20 and gets the same size, and a zero width gives a square mark.
  const engine::Rect icon = iconRect->rect();
  const engine::Vector2 native = markRect->SizeDelta();
  markRect->transform()->SetLocalPosition({-icon.width / 2.0f, -icon.height / 2.0f, 0.0f});
  const float width = icon.width * CornerSizeScale;
  markRect->SetSizeDelta({width, native.x > 0.0f ? width * native.y / native.x : width});
  auto* rounding = marker->gameObject()->GetOrAddComponent<engine::RoundedCorners>();
  rounding->SetRadius(0.0f, 0.0f, 0.0f, static_cast<float>(roundAngle));
}

void EmbededMoreGameScript::OnBeginDragging(engine::GameObject*, engine::PointerEventData&) { isDragged = true; }

void EmbededMoreGameScript::OnUp(engine::GameObject* go, engine::PointerEventData& data) {
  if (isDragged) {
    isDragged = false;
    return;
  }
  if (takeOverIconClickOnce) {
    // The hook is emptied before it is called, because `own` leads back into OnUp: a hook still in
    // place would run again instead of letting the tap through. Its answer is written last and so
    // overrides the false that a tap passed on through `own` leaves in isClickable.
    auto hook = std::move(takeOverIconClickOnce);
    takeOverIconClickOnce = nullptr;
    engine::Ref<EmbededMoreGameScript> self(this);
    PointerUpHandler own = [self](engine::GameObject* g, engine::PointerEventData& d) {
      if (EmbededMoreGameScript* live = self.Get()) live->OnUp(g, d);
    };
    isClickable = hook(own, go, data);
    return;
  }
  if (!isClickable) return;
  SoundManager::PlaySound("button");
  if (ParentGate::Enabled() && showParentControllerCallBack) {
    showParentControllerCallBack();
  } else {
    engine::Ref<EmbededMoreGameScript> self(this);
    ParentGate::Guard([self] {
      if (EmbededMoreGameScript* live = self.Get()) live->OnMoreGameClicked();
    });
  }
  // Blocks further taps until Update next meets a frame number divisible by 60: after a tap on
  // frame 130 taps count again from frame 180, but after one on frame 179 the wait is a single
  // frame.
  isClickable = false;
}

void EmbededMoreGameScript::Update() {
  const int64_t frame = engine::Time::FrameCount();
  if (frame % 60 == 0) isClickable = true;
  // The global frame count is used, so icon buttons change on the same frames, whenever they
  // started. _rawImage is tested directly, so nothing changes here before the first successful
  // lookup.
  if (frame % 600 == 0 && _rawImage && PromoteManager::Instance()) SetGameIcon();
}

void EmbededMoreGameScript::OnMoreGameClicked() {
  QVNative::Instance().ShowMoreGameDialog("", "");
  PromoteManager* manager = PromoteManager::Instance();
  if (manager && manager->IsEntryDataReady()) QVNative::Instance().ReportMoreGameClick(MoreGameTypeName(moreGameType));
}

}  // namespace OSTREL::CommonUI

// ---- scene buttons

void MoreGameController::Awake() { _isBig = gameObject()->Name().find("Big") != std::string::npos; }

void MoreGameController::Start() {
  if (_isBig) PlayShakeRotateEffect(gameObject(), 1.5f, 5.0f, 12, 5.0f);
  StartCoroutine(Visibility());
}

bool MoreGameController::IsShownOn(bool big, PageNumber page) {
  const int number = static_cast<int>(page);
  return big ? (number == 0 || number == 1) : (number >= 3 && number <= 8);
}

// The button is hidden by a zero scale, so its object stays active while the routine waits. The
// page is read after loading ends and only once; without an architecture or a scene model the
// button stays at zero.
engine::Routine MoreGameController::Visibility() {
  const engine::Vector3 scale = transform()->LocalScale();
  transform()->SetLocalScale({0.0f, 0.0f, 0.0f});
  engine::arch::IArchitecture* architecture = GetArchitecture();
  if (!architecture) co_return;
  auto* loading = architecture->GetSystem<LoadSceneSystem>();
  if (loading) co_await engine::WaitWhile{[loading] { return loading->isLoading(); }};
  auto* scenes = architecture->GetModel<SceneModel>();
  if (scenes && IsShownOn(_isBig, scenes->currentScene())) transform()->SetLocalScale(scale);
}

void MoreGameController::PlayShakeRotateEffect(engine::GameObject* go, float duration, float power, int count,
                                               float delaytime) {
  if (!go) return;
  engine::Transform* t = go->transform();
  const engine::Quaternion rotation = t->LocalRotation();
  // The id is built from the object's address, so a repeated call replaces this object's shake
  // instead of stacking a second one.
  const std::string id = std::string(kShakeId) + std::to_string(reinterpret_cast<uintptr_t>(go) % 1000000007u);
  engine::Tweens::Kill(id);
  engine::Ref<engine::GameObject> target(go);
  engine::Sequence shake = engine::Tweens::Sequence();
  // Start's values give a punch of 5 * 6 = 30 degrees around z for 1.5 seconds, then a pause of 5,
  // so the endless loop repeats every 6.5 seconds.
  shake.Append(engine::DOPunchRotation(t, {0.0f, 0.0f, power * 6.0f}, duration, count, 1.0f));
  shake.AppendInterval(delaytime);
  shake.SetLoops(-1);
  shake.SetId(id);
  shake.OnKill([target, rotation] {
    if (engine::GameObject* live = target.Get()) live->transform()->SetLocalRotation(rotation);
  });
}

void MoreWonderfulController::Start() {
  auto* listener = OSTREL::MODULE::EventTriggerListener::Get(gameObject());
  listener->OnClick.Add([](engine::GameObject*, engine::PointerEventData&) {
    QVNative::Instance().CallAction_Void(7000, "");
  });
  gameObject()->SetActive(QVNative::Instance().GetChannelName() == kChannel);
}

// ---- labelled buttons

MoreGameButtonScript* MoreGameButtonScript::Show(std::function<void()>) {
  // Only picks the label by language; an object that Hide or Update has switched off is not
  // switched on here.
  const bool chinese = I18N::isChinese();
  if (zh) zh->gameObject()->SetActive(chinese);
  if (en) en->gameObject()->SetActive(!chinese);
  return this;
}

MoreGameButtonScript* MoreGameButtonScript::Hide() {
  gameObject()->SetActive(false);
  return this;
}

// Without a manager the button stays as it is, and once switched off nothing in this class
// switches it back on.
void MoreGameButtonScript::Update() {
  PromoteManager* manager = PromoteManager::Instance();
  if (manager && !manager->isMoreGameEnabled()) {
    PromoteManager::Log("execute closing command from server");
    gameObject()->SetActive(false);
  }
}

// Pairs with OnDestroy: true goes out when the button wakes and false when it is destroyed, not
// when Update merely hides it.
void MoreGameBigButton::Awake() { QVNative::Instance().InvokeMoreGameEvent(true); }

void MoreGameBigButton::Start() {
  const bool chinese = I18N::isChinese();
  if (zh) zh->gameObject()->SetActive(chinese);
  if (en) en->gameObject()->SetActive(!chinese);
}

void MoreGameBigButton::Update() {
  PromoteManager* manager = PromoteManager::Instance();
  if (manager && !manager->isMoreGameEnabled()) {
    PromoteManager::Log("execute close command from server");
    gameObject()->SetActive(false);
  }
}

void MoreGameBigButton::OnDestroy() { QVNative::Instance().InvokeMoreGameEvent(false); }
