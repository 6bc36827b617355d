/*
 * Builds and runs the curtain between two pages. The constructor supplies only a loader for the
 * prefab; Initialize finds the prefab's parts, subscribes to the scene model's progress, dresses
 * the curtain for the page being entered and starts an endless icon tween and a per-frame touch
 * listener. Progress values then arrive through ProgressChanged, which moves the bar and ends the
 * tween at the first value of at least 1. Deinitialize ends both subscriptions and the tween.
 * InitIcon has to run before StartPlayTween, because the tween works on a copy of the icon list.
 */
#include "flow/pages/loading_curtain.h"

#include <cmath>

#include "config/loading_template.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "flow/lifecycle.h"
#include "flow/pages/page_buttons.h"
#include "flow/pages/references_loading_curtain.h"
#include "flow/resources_loader.h"
#include "foundation/function.h"
#include "foundation/transform_extensions.h"
#include "sound/game_sound_manager.h"
#include "sound/sound_manager.h"
#include "state/audio_system.h"
#include "state/scene_model.h"

namespace {

// Passes a missing parent on as null, so that lookups can be chained and an absent prefab part
// gives a null result.
engine::Transform* Child(engine::Transform* parent, const char* name) {
  return parent ? TransformExtensions::GetChildByNameRecursively(parent, name) : nullptr;
}

template <class C>
C* ComponentOf(engine::Transform* transform) {
  return transform ? transform->gameObject()->GetComponent<C>() : nullptr;
}

// In an icon slot child 0 holds the row's default picture and child 1 the element's own picture. A
// slot without the asked child is left alone.
void SetActive(engine::Transform* icon, int child, bool active) {
  if (icon && icon->ChildCount() > child) icon->GetChild(child)->gameObject()->SetActive(active);
}

void SetScale(engine::Transform* icon, int child, float scale) {
  if (icon && icon->ChildCount() > child) icon->GetChild(child)->SetLocalScale(engine::Vector3(scale, scale, scale));
}

}  // namespace

LoadingCurtain::LoadingCurtain() {
  loader(std::make_shared<Framework::ResourcesLoader>(kPrefabPath, static_cast<engine::GameObject*>(nullptr)));
}

void LoadingCurtain::Initialize() {
  ObjectBase::Initialize();
  if (auto* audio = GetSystem<AudioSystem>()) audio->StartLoadingCurtain();
  engine::GameObject* go = target();
  if (!go) return;
  engine::Object::DontDestroyOnLoad(go);
  hadshowall = false;
  // Stays transparent until DidLoad sets alpha to 1, so the curtain is not seen while its parts
  // are still being filled in.
  go->GetOrAddComponent<engine::CanvasGroup>()->alpha = 0.0f;

  engine::Transform* root = go->transform();
  _progressBarTrans = Child(root, "ProgressBar");
  _handle = Child(_progressBarTrans.Get(), "Handle");
  _value = Child(_progressBarTrans.Get(), "ProgressValue");
  _iconPanel = Child(root, "IconPanel");
  _bg = Child(root, "BG");
  _loadingCamera = ComponentOf<engine::Camera>(Child(root, "Camera"));
  _pointParticleParentTrans = Child(root, "PointParticle");

  auto* scenes = GetModel<SceneModel>();
  if (scenes) {
    // The callback captures a plain `this`, so the registration is kept and has to be ended in
    // Deinitialize.
    _progressListener = scenes->progress.Register([this](const float& value) { ProgressChanged(value); });
    SetProgress(scenes->progress.Value());
  }
  // The upper bound is exclusive, so the variant is 1, 2 or 3 and picks one of the page's looks
  // through the key.
  const int variant = engine::Random::Range(1, 4);
  const PageNumber page = scenes ? scenes->willGotoScene() : PageNumber::None;
  Log("Loading: WillGotoPage ========== " + PageNumberName(page));
  InitIcon(LoadingTemplateByte::Key(PageNumberName(page), variant));
  // Straight to the library: the gate is closed now.
  QVLibraryUnitySound::SoundManager::ExecuteEvent("BGM_Stop", {}, nullptr);
  StartPlayTween();
  if (Lifecycle* hub = Lifecycle::instance()) _updateListener = hub->update.Add([this] { UpdateListener(); });
}

void LoadingCurtain::DidLoad() {
  ObjectBase::DidLoad();
  if (engine::GameObject* go = target()) go->GetOrAddComponent<engine::CanvasGroup>()->alpha = 1.0f;
}

void LoadingCurtain::Deinitialize() {
  ObjectBase::Deinitialize();
  _progressListener.UnRegister();
  // -1 means no listener is registered, so a second call removes nothing. The hub may already be
  // gone, hence its own check.
  if (_updateListener >= 0) {
    if (Lifecycle* hub = Lifecycle::instance()) hub->update.Remove(_updateListener);
    _updateListener = -1;
  }
  // The tween loops forever and its callbacks use this curtain, so it must not outlive it.
  engine::Tweens::Kill(kTweenId);
}

void LoadingCurtain::InitIcon(const std::string& key) {
  const LoadingTemplate* row = LoadingTemplateByte::Instance().Tem(key.starts_with("P100") ? std::string(LoadingTemplateByte::kWelcomeKey) : key);
  // A key without a row takes the welcome looks, so the rest of the method needs no null checks on
  // the row.
  const LoadingTemplate& look = row ? *row : LoadingTemplateByte::TemOrDefault(LoadingTemplateByte::kWelcomeKey);
  // The bar's width is the distance the handle travels: with a width of 600, progress 0.25 puts
  // the handle at x 150.
  if (auto* bar = _progressBarTrans ? _progressBarTrans->gameObject()->GetComponent<engine::RectTransform>() : nullptr)
    _length = bar->SizeDelta().x;

  _icons.clear();
  const std::vector<std::string_view> names = look.ElementIcons();
  const int slots = _iconPanel ? _iconPanel->ChildCount() : 0;
  if (static_cast<int>(names.size()) > slots)
    LogError("ElementIcon of " + look.key + " names " + std::to_string(names.size()) + " icons, IconPanel has " +
             std::to_string(slots) + " slots: the rest are not shown");
  // The smaller count wins: 5 names and 4 slots fill four slots, 3 names and 5 slots leave the
  // last two as the prefab has them. Only filled slots enter _icons, so its size is the number of
  // icons shown.
  for (int i = 0; i < slots && i < static_cast<int>(names.size()); ++i) {
    engine::Transform* slot = _iconPanel->GetChild(i);
    _icons.emplace_back(slot);
    slot->gameObject()->SetActive(true);
    if (slot->ChildCount() > 0)
      PageButtons::ShowDynamicTexture(ComponentOf<engine::Image>(slot->GetChild(0)), LoadingTemplate::IconPath(look.Default), true);
    if (slot->ChildCount() > 1)
      PageButtons::ShowDynamicTexture(ComponentOf<engine::Image>(slot->GetChild(1)), LoadingTemplate::IconPath(names[i]), true);
  }
  if (auto* bg = ComponentOf<engine::Image>(_bg.Get())) {
    const ConfigColor colour = look.BackgroundColor();
    // Only red, green and blue come from the table; alpha is fixed at 1 so that the background
    // covers the page behind it.
    bg->color = engine::Color(colour.r, colour.g, colour.b, 1.0f);
  }
  PageButtons::ShowDynamicTexture(ComponentOf<engine::Image>(_handle.Get()), LoadingTemplate::IconPath(look.LoadingIcon), true);
}

void LoadingCurtain::SetProgress(float value) {
  if (auto* bar = ComponentOf<engine::Image>(_progressBarTrans.Get())) bar->fillAmount = value;
  if (auto* handle = ComponentOf<engine::RectTransform>(_handle.Get()))
    handle->SetAnchoredPosition(engine::Vector2(_length * value, 0.0f));
  if (auto* text = ComponentOf<engine::Text>(_value.Get()))
    text->text = std::to_string(static_cast<int>(std::floor(value * 100.0f))) + "%";
}

// One round first shrinks every element picture to 0, then gives each icon a note, a pop of 0.5 s
// and a pause of 0.2 s, and ends with 1.3 s of rest. Four icons make a round of 4 * 0.7 + 1.3 =
// 4.1 s.
void LoadingCurtain::StartPlayTween() {
  engine::Sequence sequence = engine::Tweens::Sequence();
  std::vector<engine::Ref<engine::Transform>> icons = _icons;
  sequence.AppendCallback([icons] {
    for (const auto& icon : icons) {
      SetActive(icon.Get(), 0, true);
      SetScale(icon.Get(), 1, 0.0f);
    }
  });
  const int count = static_cast<int>(icons.size());
  for (const auto& icon : icons) {
    engine::Transform* slot = icon.Get();
    sequence.AppendCallback([this, icon, count] {
      ReferencesLoadingCurtain::PlayNoteStep(icon.Get(), count, isLastSoundPlayed);
    });
    // A slot without an element picture still gets its note step and pause, so the rhythm stays
    // the same.
    if (slot && slot->ChildCount() > 1)
      sequence.Append(engine::DOScale(slot->GetChild(1), 1.0f, 0.5f).SetEase(engine::Ease::OutBack));
    sequence.AppendInterval(0.2f);
  }
  sequence.AppendInterval(1.3f);
  // The id is how ProgressChanged and Deinitialize find this tween again.
  sequence.SetLoops(-1).SetId(kTweenId);
}

void LoadingCurtain::ProgressChanged(float value) {
  SetProgress(value);
  // The bar follows every value, but the finish below runs once, even if the progress reports 1
  // again.
  if (value < 1.0f || hadshowall) return;
  hadshowall = true;
  // The tween goes first; otherwise its next round would shrink the icons that are set to full
  // size below.
  engine::Tweens::Kill(kTweenId);
  for (const auto& icon : _icons) {
    SetActive(icon.Get(), 0, false);
    SetActive(icon.Get(), 1, true);
    SetScale(icon.Get(), 1, 1.0f);
  }
  // Plays the note of the last icon if the tween had not reached it: with 4 icons that is index 3.
  if (!_icons.empty() && !isLastSoundPlayed)
    SoundManager::PlaySound(ReferencesLoadingCurtain::NoteSoundName(static_cast<int>(_icons.size()) - 1), {}, true);
  if (auto* audio = GetSystem<AudioSystem>()) {
    audio->ResetBGM();
    audio->SceneLoadedCanPlaySound = true;
  }
}

void LoadingCurtain::UpdateListener() {
  if (!engine::Input::GetMouseButtonDown(0) || !_loadingCamera || !_pointParticleParentTrans) return;
  const engine::Vector3 point = _loadingCamera->ScreenToWorldPoint(engine::Input::MousePosition());
  engine::GameObject* particle =
      Function::PlayParticleOnSandObject(ReferencesLoadingCurtain::kFingerClick, _pointParticleParentTrans.Get(), 100, 0.0f, true);
  // Takes x and y from the touch and sets z to 0, whatever depth the camera's conversion gives.
  if (particle) particle->transform()->SetPosition(engine::Vector3(point.x, point.y, 0.0f));
}
