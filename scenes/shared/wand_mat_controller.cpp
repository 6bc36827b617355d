/*
 * Cycles the designs on a mat, turns a tap into a trip to the doodling page, and on return shows
 * the result in the scene. The two halves meet in the static
 * DoodlingSceneManager::doodlingSceneInfo: GotoNextScene writes the style, enter type and suit
 * index there, and CheckRoutine later reads it to choose between a sparkle and DressNewSuit. The
 * spell and the dressing are coroutines that take an input lock first, and the icon handlers
 * ignore taps under a lock. Objects can vanish during a wait, so the coroutines hold Refs and test
 * them again after several of the suspensions.
 */
#include "scenes/shared/wand_mat_controller.h"

#include <fmt/format.h>

#include <limits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics2d/collider2d.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "flow/clickable.h"
#include "flow/control_manager.h"
#include "flow/control_object.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "painting/doodling/doodling_scene_manager.h"
#include "pets/actions/switch_active_child.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scenes/shared/painted_suit_services.h"
#include "scenes/shared/toy_kit.h"
#include "state/load_scene_system.h"
#include "state/sandbox_object_system.h"
#include "state/scene_model.h"

using Sandbox::SandboxObject;
using Sandbox::SandboxSlot;

namespace {

constexpr const char* kTag = "WandMatController";
constexpr const char* kMagicSound = "Particle_Magic";
constexpr int kParticleOrder = 999;
constexpr float kCastMagicSeconds = 2.5f;
constexpr float kCastWaitSeconds = 3.0f;
constexpr float kChangeStyleSeconds = 2.0f;
constexpr float kCameraSeconds = 0.5f;

// Parent for the objects created here; null when no world exists.
engine::Transform* WorldRoot() {
  Sandbox::SandboxWorld* world = Sandbox::SandboxWorld::instance();
  return world ? world->transform() : nullptr;
}

// The caller keeps the returned handle, since the lock is lifted later through isLocked(false) on
// that same handle.
std::shared_ptr<Framework::ControlObject> LockInput() {
  std::shared_ptr<Framework::ControlObject> lock = Framework::ControlObject::Create();
  lock->isLocked(true);
  return lock;
}

// Counts the frames of a bounded wait: true while `seconds` of frames have not yet passed.
struct GiveUpClock {
  // Sum of frame times: with frames of 0.5 s, six ticks bring it to 3.0 and Running turns false.
  float waited = 0.0f;
  bool Running() const { return waited < WandMatController::kGiveUpSeconds; }
  void Tick() { waited += engine::Time::DeltaTime(); }
};

}  // namespace

// ---- Set-up and switching ----------------------------------------------------------------------

void WandMatController::Awake() { instance = this; }

// The pin swings loop without end, so they are killed here by the id that ShakePin built from the
// icon's name. The prefix and the names must match in both places, or a swing would outlive its
// pin.
void WandMatController::OnDestroy() {
  if (engine::Transform* small = SmallIcon.Get()) {
    for (int i = 0; i < small->ChildCount(); ++i) engine::Tweens::Kill("PinShake" + small->GetChild(i)->gameObject()->Name());
  }
  // Another mat may have registered itself in Awake before this one goes, and its entry must
  // survive.
  if (instance.Get() == this) instance = nullptr;
}

// The interval restarts on switching off as well, so no partly elapsed time is left for the next
// start.
void WandMatController::SetBeginSwitch(bool on) {
  _beginswitch = on;
  gametime = 0.0f;
}

// Reads the active flags of the children and not the switcher's state, so it has to run after a
// switch to pick up the new design.
void WandMatController::SetCurrentIcon() {
  engine::Transform* big = BigIcon.Get();
  if (big == nullptr) return;
  for (int i = 0; i < big->ChildCount(); ++i) {
    engine::Transform* design = big->GetChild(i);
    if (design->gameObject()->ActiveSelf()) {
      CurrentIcon = design;
      return;
    }
  }
}

void WandMatController::Start() {
  // A second run would add the slot listeners again, and one tap would then be handled twice.
  if (_setUp) return;
  _setUp = true;
  SetBeginSwitch(true);
  SetCurrentIcon();
  // The click handlers capture a Ref instead of this, so a click that arrives after the mat is
  // gone finds null and does nothing.
  engine::Ref<WandMatController> self = this;

  SandboxSlot* board = BigIcon ? BigIcon->GetComponent<SandboxSlot>() : nullptr;
  if (board) {
    board->onClick().AddListener([self] {
      if (WandMatController* mat = self.Get()) mat->OnBigIconClick();
    });
  } else {
    engine::Log::Warning(kTag, "the board has no slot");
  }

  if (engine::Transform* small = SmallIcon.Get()) {
    for (int i = 0; i < small->ChildCount(); ++i) {
      engine::Transform* icon = small->GetChild(i);
      ShakePin(icon);
      if (SandboxSlot* slot = icon->GetComponent<SandboxSlot>()) {
        // The name is copied into the handler because it is the key by which OnSmallIconClick
        // finds the matching big design; both children need the same name.
        slot->onClick().AddListener([self, name = icon->gameObject()->Name()] {
          if (WandMatController* mat = self.Get()) mat->OnSmallIconClick(name);
        });
      }
    }
  }

  if (Clickable* last = SwitchLast.Get()) {
    last->OnClick = [self] {
      if (WandMatController* mat = self.Get()) mat->StepDesign(false);
    };
  }
  if (Clickable* next = SwitchNext.Get()) {
    next->OnClick = [self] {
      if (WandMatController* mat = self.Get()) mat->StepDesign(true);
    };
  }
}

// Quarter, half and quarter of shaketime keep the speed even over the three legs. With angle 10
// and shaketime 2, the pin turns 10 degrees in 0.5 s, 20 in 1 s and 10 in 0.5 s, which is 20
// degrees a second throughout. An icon without a child named "pin" stays still.
void WandMatController::ShakePin(engine::Transform* smallIcon) {
  engine::Transform* pin = TransformUtility::GetChildByName(smallIcon, "pin");
  if (pin == nullptr) return;
  const engine::Vector3 e = pin->LocalEulerAngles();
  const engine::Vector3 down{e.x, e.y, e.z - angle};
  // The second leg turns by twice the swing from where the first ended: an even swing about E.
  const engine::Vector3 up{e.x, e.y, e.z + angle};
  engine::Sequence swing = engine::Tweens::Sequence();
  swing.Append(engine::DOLocalRotate(pin, down, shaketime * 0.25f).SetEase(engine::Ease::Linear));
  swing.Append(engine::DOLocalRotate(pin, up, shaketime * 0.5f).SetEase(engine::Ease::Linear));
  swing.Append(engine::DOLocalRotate(pin, e, shaketime * 0.25f).SetEase(engine::Ease::Linear));
  swing.SetLoops(-1).SetId("PinShake" + smallIcon->gameObject()->Name());
}

void WandMatController::Update() {
  if (!_beginswitch) return;
  gametime += engine::Time::DeltaTime();
  if (gametime < SwitchTime) return;
  // The interval starts over from zero and drops the overshoot: with SwitchTime 3, a frame that
  // reaches 3.02 does not shorten the next interval by 0.02.
  gametime = 0.0f;
  if (Sandbox::SwitchActiveChild* switcher = m_switch.Get()) switcher->Switch();
  SetCurrentIcon();
}

void WandMatController::StepDesign(bool forward) {
  // A step by hand gives the chosen design a full interval before the automatic switch moves on.
  gametime = 0.0f;
  if (Sandbox::SwitchActiveChild* switcher = m_switch.Get()) {
    if (forward)
      switcher->Switch();
    else
      switcher->SwitchLast();
  }
  SetCurrentIcon();
}

void WandMatController::OnBigIconClick() {
  // The spell holds the input lock from its first step: a tap while it runs is no tap.
  if (Framework::ControlManager::isLocked()) return;
  ToyKit::PlayAtSounds(transform(), kMagicSound);
  StartCoroutine(GotoNextScene());
}

void WandMatController::OnSmallIconClick(const std::string& name) {
  if (Framework::ControlManager::isLocked()) return;
  ToyKit::PlayAtSounds(transform(), kMagicSound);
  if (engine::Transform* big = BigIcon.Get()) {
    // All designs are hidden first so that a single one ends up active; SetCurrentIcon takes the
    // first active child and would otherwise find the old one.
    for (int i = 0; i < big->ChildCount(); ++i) big->GetChild(i)->gameObject()->SetActive(false);
    if (engine::Transform* design = TransformUtility::GetChildByName(big, name)) {
      CurrentIcon = design;
      design->gameObject()->SetActive(true);
    }
  }
  StartCoroutine(GotoNextScene());
}

// ---- The spell ------------------------------------------------------------------------------------

engine::Routine WandMatController::GotoNextScene() {
  std::shared_ptr<Framework::ControlObject> lock = LockInput();
  // Cycling stops before the first wait, so Update cannot replace the tapped design before its
  // name is read as the style.
  SetBeginSwitch(false);
  co_await engine::NextFrame{};

  DoodlingSceneInfo& info = DoodlingSceneManager::doodlingSceneInfo;
  if (engine::Transform* icon = CurrentIcon.Get()) info.style = icon->gameObject()->Name();
  // Enter type 1 is the value CheckRoutine later takes to mean a new suit for a mannequin. The
  // index is the number DressNewSuit will pass to suitInit.
  info.enterType = 1;
  info.index = DoodlingSceneManager::DressIndex();
  info.colorStart = 2;
  Function::PlayParticleOnSandObject(kCastMagicPath, BigIcon.Get(), kParticleOrder, kCastMagicSeconds);
  // The wait is 0.5 s longer than the 2.5 s given to the particle, so the effect can end before
  // the page changes.
  co_await engine::WaitForSeconds{kCastWaitSeconds};

  lock->isLocked(false);
  if (LoadSceneSystem* scenes = GetSystem<LoadSceneSystem>())
    scenes->GotoScene(PageNumber::P008, kDoodlingEntryMode, true);
}

// ---- The completion check ------------------------------------------------------------------------

std::optional<std::string> WandMatController::WardrobeListId(PageNumber page) {
  // These strings are lookup keys for FindObject and must match the saved ids exactly. A page
  // without an entry makes CheckDiyIsComplete call back at once.
  switch (page) {
    case PageNumber::P102:
      return "Contents/P102Snow/Prefabs/Buildings/SandboxScrollList_P102_002.prefab_P102_-1";
    case PageNumber::P103:
      return "Contents/P103Planting/Prefabs/Buildings/SandboxScrollList_P103_P001.prefab_P103_-1";
    case PageNumber::P104:
      return "Contents/P104Sweets/Prefabs/Buildings/SandboxScrollList_P104_P001.prefab_P104_-1";
    case PageNumber::P152:
      return "Contents/P152Cloth/Prefabs/Buildings/SandboxScrollList_P152_002.prefab_P152_-1";
    default:
      return std::nullopt;
  }
}

float WandMatController::WardrobeCameraX(PageNumber page) {
  switch (page) {
    case PageNumber::P102:
      // The snow village's wardrobe stands under the table on the page's first screen.
      return 0.0f;
    case PageNumber::P103:
      return 0.06f;
    case PageNumber::P104:
      return 0.35f;
    default:
      // Page 152 has a wardrobe list but no case here, so it uses this value.
      return 0.1f;
  }
}

void WandMatController::CheckDiyIsComplete(std::function<void()> callback) {
  SceneModel* scenes = GetModel<SceneModel>();
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  const std::optional<std::string> id = WardrobeListId(scenes ? scenes->currentScene() : PageNumber::None);
  engine::Ref<SandboxObject> list = id && system ? system->FindObject(*id) : engine::Ref<SandboxObject>();
  if (!list) {
    engine::Log::Message(kNoListLog);
    if (callback) callback();
    return;
  }
  // The callback runs before auto-scroll is switched back on, and it may remove the list, hence
  // the Ref test between the two.
  auto finish = [list, callback = std::move(callback)] {
    if (callback) callback();
    if (SandboxObject* obj = list.Get())
      PaintedSuitServices::Current().setAutoScroll(
          TransformUtility::GetChildByNameRecursively(obj->transform(), "ScrollView"), true);
  };
  // The finish step is moved into the routine's own parameter, so it stays alive across the waits
  // after this function has returned.
  StartCoroutine(CheckRoutine(list, std::move(finish)));
}

engine::Routine WandMatController::CheckRoutine(engine::Ref<SandboxObject> list, std::function<void()> finish) {
  DoodlingSceneInfo& info = DoodlingSceneManager::doodlingSceneInfo;
  if (!info.savePainterCanvas) {
    finish();
    co_return;
  }
  // Cleared before any wait, so one saved painting is handled once even if the check is called
  // again meanwhile.
  info.savePainterCanvas = false;

  if (info.enterType != 1) {
    SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
    engine::Ref<SandboxObject> painted = system ? system->FindObject(info.objectId) : engine::Ref<SandboxObject>();
    if (SandboxObject* obj = painted.Get()) {
      engine::GameObject* sparkle =
          Function::PlayParticleOnSandObject(kChangeStylePath, obj->transform(), kParticleOrder, kChangeStyleSeconds);
      // The suit a doll wears sparkles where it sits on her.
      engine::Transform* suit =
          info.enterType == 2 ? nullptr : TransformUtility::GetChildByNameRecursively(obj->transform(), "Suit");
      if (sparkle && suit) sparkle->transform()->SetPosition(suit->Position());
    }
    // The wait covers the sparkle's duration, and it also runs when the painted object was not
    // found.
    co_await engine::WaitForSeconds{kChangeStyleSeconds};
    finish();
    co_return;
  }

  // DressNewSuit has several early exits, but each returns here, so the finish step still runs.
  co_await DressNewSuit(list);
  finish();
}

engine::Routine WandMatController::DressNewSuit(engine::Ref<SandboxObject> list) {
  std::shared_ptr<Framework::ControlObject> lock = LockInput();
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  SceneModel* scenes = GetModel<SceneModel>();
  const PageNumber page = scenes ? scenes->currentScene() : PageNumber::None;
  // Copied before the first suspension, so later writes to the shared info do not change which
  // suit is made.
  const int64_t suitNumber = DoodlingSceneManager::doodlingSceneInfo.index;

  // The camera slides to the wardrobe.
  if (PaintedSuitServices::Current().cameraPosition()) {
    const engine::Vector2 target{WardrobeCameraX(page), 1.0f};
    // The flag is shared with the tween callbacks, which may run after this routine's frame is
    // gone. A killed tween sets it too, since a wait for completion alone would then never end.
    auto done = std::make_shared<bool>(false);
    engine::Tweens::To<engine::Vector2>(
        [target] { return PaintedSuitServices::Current().cameraPosition().value_or(target); },
        [](const engine::Vector2& at) { PaintedSuitServices::Current().setCameraPosition(at); }, target,
        kCameraSeconds)
        .OnComplete([done] { *done = true; })
        .OnKill([done] { *done = true; });
    while (!*done) co_await engine::NextFrame{};
  }
  if (!list || system == nullptr) co_return;

  // The first undressed mannequin of the list, in list order.
  engine::Transform* scrollView = TransformUtility::GetChildByNameRecursively(list->transform(), "ScrollView");
  const std::vector<std::string> ids =
      PaintedSuitServices::Current().listIds(scrollView).value_or(std::vector<std::string>{});
  std::optional<std::string> undressed;
  // Counts dressed and unreadable entries as well, so it stays equal to the position in the list.
  // If the first is dressed, the second has no record and the third is empty, the scroll goes to
  // index 2.
  int index = 0;
  for (const std::string& id : ids) {
    SandboxObjectSystem::RecordPtr record = system->DownloadData(id, false);
    // One frame per record spreads the loading of a long list.
    co_await engine::NextFrame{};
    if (!record) {
      engine::Log::Message(kTag, "no saved record of " + id + ", counted as dressed");
      ++index;
      continue;
    }
    if (!record->SlotObjects || record->SlotObjects->empty()) {
      undressed = id;
      if (list) PaintedSuitServices::Current().scrollToIndex(scrollView, index);
      engine::Log::Message(fmt::format("--------------- 空的 model编号： {0}", index));
      break;
    }
    ++index;
  }

  // Stays null when no mannequin is free or the wait runs out; both cases lead to a new one. The
  // lookup comes before the clock test, so there is one last try after the time is up.
  engine::Ref<SandboxObject> model;
  if (undressed) {
    // The list creates the mannequin's object once its item is in view.
    for (GiveUpClock clock; !(model = system->FindObject(*undressed)) && clock.Running(); clock.Tick())
      co_await engine::NextFrame{};
    if (!model) engine::Log::Warning(kTag, "the mannequin " + *undressed + " never showed up; a new one is made");
  }
  // Remembered now because model is assigned below, and the marking and the insertion into the
  // list apply to a new mannequin only.
  const bool madeNew = !model;
  if (madeNew) {
    model = system->CreateObject(kModelPath, WorldRoot());
    engine::Log::Message("--------------- new model");
    if (!model || !list) {
      engine::Log::Error(kTag, std::string("no mannequin from ") + kModelPath);
      co_return;
    }
    // Scaled to zero, the new mannequin stays invisible until it has been inserted into the list.
    // It waits 2 units left of the list's collider: a lower corner at x = 1 puts it at x = -1.
    model->transform()->SetLocalScale(engine::Vector3::Zero());
    SandboxSlot* listMain = list->mainSlot();
    engine::Collider2D* area = listMain ? listMain->GetComponent<engine::Collider2D>() : nullptr;
    engine::Vector3 at = engine::Vector3::Zero();
    if (area) at = area->bounds().Min() - engine::Vector3{2.0f, 0.0f, 0.0f};
    model->transform()->SetPosition(at);
  }

  engine::Transform* suitPlace = TransformUtility::GetChildByNameRecursively(model->transform(), "Suit");
  // Held as a Ref because the slot is used again after several waits.
  engine::Ref<SandboxSlot> suitSlot = suitPlace ? suitPlace->GetComponent<SandboxSlot>() : nullptr;
  engine::Ref<SandboxObject> suit = system->CreateObject(kSuitPath, WorldRoot());
  co_await engine::NextFrame{};
  if (!suit || !model) {
    engine::Log::Error(kTag, std::string("no painted suit from ") + kSuitPath);
    co_return;
  }

  engine::Ref<SandboxSlot> suitMain = suit->mainSlot();
  bool deployed = false;
  // The deployer may appear some frames after the suit is created, and suitInit is called only
  // once it has been found. Without a main slot the loop is skipped.
  for (GiveUpClock clock; suitMain && clock.Running(); clock.Tick()) {
    if ((deployed = PaintedSuitServices::Current().hasSuitDeployer(suitMain.Get()))) break;
    co_await engine::NextFrame{};
  }
  if (!deployed) {
    engine::Log::Warning(kTag, "the painted suit's deployer never appeared; the suit stays undressed");
  } else if (suitNumber < std::numeric_limits<int32_t>::min() || suitNumber > std::numeric_limits<int32_t>::max()) {
    engine::Log::Error(kTag, "painted suit index out of range: " + std::to_string(suitNumber));
  } else {
    PaintedSuitServices::Current().suitInit(suitMain.Get(), static_cast<int>(suitNumber), false);
  }

  if (madeNew) system->MarkObjectCreatedType(*model, Sandbox::CreatedType::New);
  system->MarkObjectCreatedType(*suit, Sandbox::CreatedType::New);
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  // Both objects are tested again because they may have been removed during the two frames.
  if (!model || !suit) co_return;

  if (madeNew) {
    engine::Log::Message("--------------- objId: ");
    // The list's ScrollList behaviour takes the mannequin in through the "Container" slot; the
    // scale set to zero above is restored afterwards.
    SandboxSlot* container = list ? list->FindSlot("Container") : nullptr;
    if (Sandbox::SandboxBehaviour* insert =
            Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::ScrollList, container, model.Get()))
      insert->Start();
    const engine::Vector2 scale = model->initialLocalScale();
    model->transform()->SetLocalScale({scale.x, scale.y, 0.0f});
  }
  co_await engine::WaitForSeconds{2.0f};

  // A light spot flies from the mat to the mannequin.
  engine::Ref<engine::GameObject> spot;
  if (const auto* spotTemplate = Utilities::LoadByRelativePath<engine::GameObject>(kLightSpotPath, "")) {
    spot = engine::Object::Instantiate(spotTemplate, WorldRoot());
    spot->transform()->SetPosition(transform()->Position() + LightSpotOffset);
    spot->transform()->SetLocalScale(engine::Vector3::One());
    // The landing point is read once, at take-off, and falls back to the mannequin's own position
    // if it has no suit slot.
    const engine::Vector3 to = suitSlot ? suitSlot->transform()->Position() : model->transform()->Position();
    engine::Ref<engine::Transform> sounds = model->transform();
    engine::DOJump(spot->transform(), to, 1.5f, 1, 1.0f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([sounds] { ToyKit::PlayAtSounds(sounds.Get(), "Particle_Lightspot"); });
  }
  // Equal to the jump's duration, so the spot is removed as it lands.
  co_await engine::WaitForSeconds{1.0f};

  if (spot) engine::Object::Destroy(spot.Get());
  if (!model || !suit) co_return;
  Function::PlayParticleOnSandObject(kChangeStylePath, suit->transform(), kParticleOrder, kChangeStyleSeconds);
  ToyKit::PlayAtSounds(model->transform(), "Particle_DressUp");
  // The suit has stood under the world root so far; the Wear behaviour is what joins it to the
  // mannequin's slot.
  if (Sandbox::SandboxBehaviour* wear =
          Sandbox::SandboxBehaviourManager::GetBehaviour(Sandbox::BehaviourType::Wear, suitSlot.Get(), suit.Get()))
    wear->Start();
  // Input stays locked for as long as the 2 s sparkle lasts.
  co_await engine::WaitForSeconds{2.0f};
  lock->isLocked(false);
}
