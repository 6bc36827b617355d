/*
 * Runs a clothes painting station that steps through styles, keeps each style's unfinished suit
 * and puts a finished one on a mannequin in the cabinet. curPaintingIndex picks the style in the
 * parallel lists suitKey, dressIndex and painted, which Serialize and Deserialize carry in the
 * object's record. SwitchSuit builds the style's panel, a pen claims it through InitPaintingType,
 * Update draws, and ClearPaintingTool ends the stroke and may start a save. OnCompleteClick stores
 * the parts, moves on to the next style and dresses the mannequin. The fields paintingTool,
 * isChanging and canOperate keep these stages from overlapping.
 */
#include "painting/station/custom_p105_painting_manager.h"

#include <cstdio>

#include "assets/dynamic_texture.h"
#include "config/config_text.h"
#include "config/doodling_template.h"
#include "config/pen_template.h"
#include "dolls/deployers_generator.h"
#include "dolls/suit_deployer.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "flow/control_object.h"
#include "flow/launcher/qv_native.h"
#include "flow/pages/page_buttons.h"
#include "foundation/animation_curve_asset.h"
#include "foundation/function.h"
#include "foundation/transform_utility.h"
#include "foundation/utilities.h"
#include "painting/doodling/doodling_data.h"
#include "painting/doodling/doodling_scene_manager.h"
#include "painting/station/painting_tool.h"
#include "sandbox/sandbox_behaviour.h"
#include "sandbox/sandbox_behaviour_manager.h"
#include "sandbox/sandbox_drag_trigger.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "sandbox/sandbox_world.h"
#include "scene/auto_scroll.h"
#include "scene/sandbox_camera_controller.h"
#include "scene/sandbox_scroll_list_adaptor.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_analytics.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

using Sandbox::Extensions;

namespace {

constexpr const char* kTag = "CustomP105PaintingManager";

// "{index}_{painted}"; 0_0 (logged) for a text that does not read as two decimal integers.
std::pair<int, int> ParseSuitEntry(const std::string& text) {
  int index = 0, paintedFlag = 0;
  // The third conversion catches trailing text: "12_1" fills two fields and is taken, "12_1x"
  // fills three and is refused, as is "12", which fills one.
  char tail = 0;
  if (std::sscanf(text.c_str(), "%d_%d%c", &index, &paintedFlag, &tail) == 2) return {index, paintedFlag};
  engine::Log::Error(kTag, "\"" + text + "\" is not a saved suit; the style starts anew");
  return {0, 0};
}

}  // namespace

// ---- Lifecycle ----

void CustomP105PaintingManager::Awake() {
  Instance = this;
  // Called for its side effect, which is to fill the cached path early.
  PicSavePath();
}

const std::string& CustomP105PaintingManager::PicSavePath() {
  // The folder is asked for once and kept; as long as the answer is empty, each call asks again.
  if (picSavePath.empty())
    picSavePath = QVNative::Instance().GetWritableFolderPath(DoodlingData::kFolder, false);
  return picSavePath;
}

namespace {

// The button's picture: the pressed one while a finger is down on it.
void WireButtonPictures(Sandbox::SandboxSlot& button, const std::string& pressed,
                        const std::string& released) {
  auto* trigger = button.gameObject()->AddComponent<Sandbox::SandboxDragTrigger>();
  // The handlers hold a Ref and look the renderer up at each press, so a button destroyed in the
  // meantime is simply skipped.
  engine::Ref<engine::GameObject> object = button.gameObject();
  // The pictures are dynamic-texture documents: each is made into a sprite once, here, and a
  // missing one leaves the button's picture as it is.
  auto show = [object](engine::Ref<engine::Sprite> sprite) {
    engine::GameObject* go = object.Get();
    engine::SpriteRenderer* renderer = go ? go->GetComponentInChildren<engine::SpriteRenderer>() : nullptr;
    if (renderer && sprite) renderer->SetSprite(sprite.Get());
  };
  auto picture = [](const std::string& path) {
    return Utilities::ContainsAsset<QVLibraryUnityDynamicTexture::DynamicTexture>(path)
               ? engine::Ref<engine::Sprite>(PageButtons::WholeSprite(path))
               : engine::Ref<engine::Sprite>();
  };
  trigger->onPointerDown.Add([show, down = picture(pressed)](engine::PointerEventData&) { show(down); });
  trigger->onPointerUp.Add([show, up = picture(released)](engine::PointerEventData&) { show(up); });
}

}  // namespace

void CustomP105PaintingManager::Start() {
  const std::string folder = kButtonFolder;
  // The numbers follow the picture files and not the order of the buttons. The pressed picture
  // ends in _002 and the released one in _001, so the next button shows
  // Bu_P105_ClothShelfButton001_002.dyn while held. GetRequiredAssets spells out the pressed names
  // again and has to change along with this table.
  const struct {
    Sandbox::SandboxSlot* button;
    const char* number;
    void (CustomP105PaintingManager::*click)();
  } buttons[] = {{last.Get(), "002", &CustomP105PaintingManager::OnLastClick},
                 {next.Get(), "001", &CustomP105PaintingManager::OnNextClick},
                 {complete.Get(), "003", &CustomP105PaintingManager::OnCompleteButtonClick}};
  for (const auto& b : buttons) {
    if (!b.button) continue;
    auto click = b.click;
    b.button->onClick().AddListener([this, click] { (this->*click)(); });
    const std::string stem = folder + "Bu_P105_ClothShelfButton" + b.number;
    WireButtonPictures(*b.button, stem + "_002.dyn", stem + "_001.dyn");
  }
  // The button is hidden by a zero scale and stays active; ShowComplete grows it back to 1.
  if (Sandbox::SandboxSlot* s = complete.Get()) s->transform()->SetLocalScale({0, 0, 0});
}

void CustomP105PaintingManager::OnDestroy() {
  // The station's lock goes with it.
  ReleaseFinish();
  lock_.reset();
  // Cleared only while it still points here, so that a station which has since taken Instance over
  // keeps it.
  if (Instance.Get() == this) Instance.Reset();
}

// Undoes both holds of a finish, the control lock and the stopped auto scroll. It may run twice or
// with neither taken, since each is tested first. lock_ itself is kept for the next finish, while
// autoScroll_ is dropped.
void CustomP105PaintingManager::ReleaseFinish() {
  if (lock_) lock_->isLocked(false);
  if (Sandbox::AutoScroll* scroll = autoScroll_.Get()) scroll->SetAutoScrollEnable(true);
  autoScroll_.Reset();
}

// ---- Paths ----

std::string CustomP105PaintingManager::GetBoardPath(const std::string& K, const std::string& P) const {
  return DoodlingSceneManager::GetBoardPath(K, P);
}

std::string CustomP105PaintingManager::GetMaskPath(const std::string& K, const std::string& P) const {
  return DoodlingSceneManager::GetMaskPath(K, P);
}

std::string CustomP105PaintingManager::GetTxPath(const std::string& K, const std::string& P) const {
  return DoodlingSceneManager::GetTxPath(K, P);
}

// ---- Saved state ----

void CustomP105PaintingManager::SaveStation() {
  Sandbox::SandboxObject* obj = sandboxObject.Get();
  if (!obj) return;
  if (auto* system = GetSystem<SandboxObjectSystem>())
    system->SerializeObjectAndBehaviour(*obj, false, false, true);
}

// Writes the style index, and for each style one text under kSuitKeyPrefix plus its key: suit 12,
// painted far enough, becomes "12_1".
void CustomP105PaintingManager::Serialize() {
  Sandbox::SandboxObject* obj = sandboxObject.Get();
  if (!obj) return;
  Sandbox::SandboxObjectDataT& record = obj->objectSerializeInfo();
  Extensions::UpdateExtraData(record, kIndexKey, static_cast<int32_t>(curPaintingIndex));
  // Not restored yet: every style is written as never painted.
  if (dressIndex.empty()) {
    for (const std::string& k : suitKey)
      Extensions::UpdateExtraData(record, kSuitKeyPrefix + k, std::string("0_0"));
    return;
  }
  // Stops at the shortest of the three lists, so lists of different lengths are not read past
  // their end.
  for (size_t i = 0; i < suitKey.size() && i < dressIndex.size() && i < painted.size(); ++i)
    Extensions::UpdateExtraData(record, kSuitKeyPrefix + suitKey[i],
                                std::to_string(dressIndex[i]) + "_" + std::to_string(painted[i]));
}

// Refills dressIndex and painted to exactly the length of suitKey, which is what lets the other
// methods index them with curPaintingIndex. A style with no saved text starts as 0 and 0.
void CustomP105PaintingManager::Deserialize() {
  Sandbox::SandboxObject* obj = sandboxObject.Get();
  if (!obj) return;
  const Sandbox::SandboxObjectDataT& record = obj->objectSerializeInfo();
  int32_t index = 0;
  if (Extensions::GetExtraData(record, kIndexKey, index)) curPaintingIndex = index;
  dressIndex.clear();
  painted.clear();
  for (const std::string& k : suitKey) {
    std::string text;
    std::pair<int, int> entry{0, 0};
    if (Extensions::GetExtraData(record, kSuitKeyPrefix + k, text)) entry = ParseSuitEntry(text);
    dressIndex.push_back(entry.first);
    painted.push_back(entry.second);
  }
  if (suitKey.empty()) return;
  // An index saved when there were more styles, say 7 where five are left, falls back to the
  // first, because SwitchSuit indexes without a check.
  if (curPaintingIndex < 0 || curPaintingIndex >= static_cast<int>(suitKey.size())) curPaintingIndex = 0;
  StartCoroutine(SwitchSuit());
}

// ---- Buttons ----

bool CustomP105PaintingManager::Busy() const { return paintingTool || isChanging || !canOperate; }

void CustomP105PaintingManager::StepStyle(int step) {
  if (Busy() || suitKey.empty()) return;
  const int count = static_cast<int>(suitKey.size());
  // The remainder keeps the sign of its left side in C++, so count is added and the remainder
  // taken again. With five styles, a step of -1 from 0 gives -1, then 4; a step of 1 from 4 gives
  // 0, then 0 again.
  curPaintingIndex = ((curPaintingIndex + step) % count + count) % count;
  StartCoroutine(SwitchSuit());
}

void CustomP105PaintingManager::Bounce(Sandbox::SandboxSlot* button) {
  if (!button) return;
  Sandbox::SandboxObject* own = sandboxObject.Get();
  const AnimationCurveAsset* curve = own ? own->configs().click.CustomCurve.Get() : nullptr;
  Function::PlayQAction(button->transform(), {1, 1, 1}, curve, 1.2f, 0.4f, true, nullptr, false);
}

void CustomP105PaintingManager::OnLastClick() {
  // The bounce comes first and does not depend on Busy, so the button answers the finger even when
  // StepStyle refuses the step.
  Bounce(last.Get());
  StepStyle(-1);
}

void CustomP105PaintingManager::OnNextClick() {
  Bounce(next.Get());
  StepStyle(1);
}

void CustomP105PaintingManager::OnCompleteButtonClick() {
  if (isChanging || paintingTool) return;
  // Both are needed: the painted mark is set during a stroke, but the suit number is only taken
  // when the first save begins, after the pen lets go.
  if (curDressIndex < 1 || curDressPainted < 1) return;
  // canOperate is false for two reasons, told apart by savePic: a running save is stopped and its
  // work taken over, while a finish that is still storing its parts makes the click do nothing.
  if (!canOperate) {
    // A save after the last stroke is running: the finish saves every part itself.
    if (!savePic.IsRunning()) return;
    StopCoroutine(savePic);
  }
  finish_ = StartCoroutine(OnCompleteClick());
}

void CustomP105PaintingManager::ShowComplete() {
  if (Sandbox::SandboxSlot* s = complete.Get()) engine::DOScale(s->transform(), {1, 1, 1}, 0.25f);
}

void CustomP105PaintingManager::HideComplete() {
  if (Sandbox::SandboxSlot* s = complete.Get()) {
    // A growing tween left alive would go on writing the scale after it has been set to zero.
    engine::Tweens::KillTarget(s->transform());
    s->transform()->SetLocalScale({0, 0, 0});
  }
}

// ---- The panel ----

template <class F>
void CustomP105PaintingManager::ForEachCanvas(F f) {
  // The loop runs over a copy, so f may lead to changes in paintingCanvas without upsetting it.
  // Canvases that have been destroyed are skipped.
  std::vector<engine::Ref<CustomPaintingCanvas>> canvases = paintingCanvas;
  for (const engine::Ref<CustomPaintingCanvas>& ref : canvases)
    if (CustomPaintingCanvas* canvas = ref.Get()) f(*canvas);
}

// Builds the panel for the style at curPaintingIndex. The index must be in range and suitKey not
// empty, which the callers see to. isChanging stays true until the panel is in place, and the
// arrows and the complete button are refused meanwhile.
engine::Routine CustomP105PaintingManager::SwitchSuit() {
  isChanging = true;
  const size_t i = static_cast<size_t>(curPaintingIndex);
  curKey = suitKey[i];
  curDressIndex = dressIndex[i];
  curDressPainted = painted[i];
  // A style without a suit number cannot count as painted: a saved "0_1" becomes 0 both in the
  // current value and in the list, before SaveStation writes it back.
  if (curDressIndex == 0) curDressPainted = painted[i] = 0;
  if (curDressPainted == 0) HideComplete();
  SaveStation();
  // Destroyed at once, so the old panel is gone before its successor is made under the same
  // parent.
  if (engine::GameObject* old = panel.Get()) engine::Object::DestroyImmediate(old);
  panel.Reset();
  if (engine::GameObject* templ = paintingPanel.Get()) {
    panel = engine::Object::Instantiate(templ, transform());
    // The new panel is parked far off while its canvases load, and moved to its place only after
    // the last Init and a further quarter of a second.
    panel->transform()->SetLocalPosition({999, 999, 999});
  }
  Function::PlayParticleOnSandObject(kPanelParticle, transform(), engine::Vector3{0, 4.35f, 0}, 100, 0, true);
  paintingCanvas.clear();
  if (engine::GameObject* p = panel.Get())
    for (CustomPaintingCanvas* canvas : p->GetComponentsInChildren<CustomPaintingCanvas>()) {
      // A canvas may be destroyed while its Init is awaited, so it is asked for again through the
      // Ref. One that is not active and enabled stays off the list, and is therefore neither drawn
      // on nor saved.
      engine::Ref<CustomPaintingCanvas> ref = canvas;
      co_await canvas->Init(curKey, this, PicSavePath(), type);
      if (ref && ref->IsActiveAndEnabled()) paintingCanvas.push_back(ref);
    }
  // A pen that was painting lets go; its next drag step claims again.
  paintingTool.Reset();
  co_await engine::WaitForSeconds{0.25f};
  // A style with no entry in heights stands at height 0.
  const float height = i < heights.size() ? heights[i] : 0.0f;
  if (engine::GameObject* p = panel.Get()) p->transform()->SetLocalPosition({-0.02f, height, 0});
  isChanging = false;
  if (curDressPainted == 1) ShowComplete();
}

// ---- Pens ----

bool CustomP105PaintingManager::InitPaintingType(PaintingTool* tool, PaintTypes paintType) {
  // One pen at a time: a second is refused until ClearPaintingTool or SwitchSuit drops the first.
  // A claim also fails while no canvas has been listed yet, so a pen has to ask again later.
  if (paintingCanvas.empty() || paintingTool) return false;
  paintingTool = tool;
  ForEachCanvas([paintType](CustomPaintingCanvas& c) { c.SetType(paintType); });
  return true;
}

// Each use makes one station method that hands its value to every live canvas. Name is the
// station's method and CanvasOp the canvas's; they differ for SetImageRotate and SetImgRotate. The
// value is not stored here, so a panel built later has to be given it anew.
#define STATION_PASS(Name, Type, CanvasOp)                           \
  void CustomP105PaintingManager::Name(Type v) {                     \
    ForEachCanvas([&v](CustomPaintingCanvas& c) { c.CanvasOp(v); }); \
  }

STATION_PASS(SetPenColor, const SkeletonPainter::ColorList&, SetPenColor)
STATION_PASS(SetWrittens, const SkeletonPainter::TextureList&, SetWrittens)
STATION_PASS(SetSourceTex, engine::Texture*, SetSourceTex)
STATION_PASS(SetBrushScale, float, SetBrushScale)
STATION_PASS(SetDrawLerpDamp, float, SetDrawLerpDamp)
STATION_PASS(SetDrawParticle, bool, SetDrawParticle)
STATION_PASS(SetChangeRate, float, SetChangeRate)
STATION_PASS(SetDiscrete, engine::Vector2, SetDiscrete)
STATION_PASS(SetImageRotate, bool, SetImgRotate)
STATION_PASS(SetIgnoreLv, bool, SetIgnoreLv)

#undef STATION_PASS

void CustomP105PaintingManager::OnClearClick() {
  ForEachCanvas([](CustomPaintingCanvas& c) { c.OnClearClick(); });
}

void CustomP105PaintingManager::Update() {
  // Draws only while a pen holds the claim and no save or finish has taken canOperate away. The
  // tool's point is where it paints, or the tool's own position if it has none.
  PaintingTool* tool = paintingTool.Get();
  if (!tool || !canOperate) return;
  engine::Transform* tip = tool->point.Get();
  const engine::Vector3 at = tip ? tip->Position() : tool->transform()->Position();
  bool any = false;
  ForEachCanvas([&](CustomPaintingCanvas& c) {
    // Draw stands to the left of the || so that it runs for every canvas; the other way round, the
    // first one to return true would keep the remaining parts from being painted.
    any = c.Draw(at) || any;
    if (!c.colorTest()) return;
    tool->TrackYQ(curPaintingIndex + 1);
    // The first canvas to pass colorTest sets the mark, and later canvases and frames find it set,
    // so the button is shown and the station saved once for the style and not on every frame.
    if (curDressPainted == 0) {
      ShowComplete();
      curDressPainted = 1;
      painted[static_cast<size_t>(curPaintingIndex)] = 1;
      SaveStation();
    }
  });
  tool->ShowParticle(any);
}

void CustomP105PaintingManager::ClearPaintingTool(PaintingTool* tool) {
  // Only the pen that holds the claim can end it; a late call from another pen, or from one that
  // SwitchSuit has already dropped, changes nothing.
  if (!tool || tool != paintingTool.Get()) return;
  bool reached = false;
  ForEachCanvas([&reached](CustomPaintingCanvas& c) {
    reached = c.colorTest() || reached;
    c.EndDrawing();
  });
  paintingTool.Reset();
  // If no canvas passes colorTest the stroke is ended but no files are written.
  if (!reached) return;
  // The save of a newer stroke replaces one that is still running, so that two do not write the
  // same parts side by side.
  StopCoroutine(savePic);
  savePic = StartCoroutine(SavePicAfterEndDrawing());
}

engine::Routine CustomP105PaintingManager::SavePicAfterEndDrawing() {
  // The suit number is taken once, at the suit's first save, and stored with the station before
  // any picture is written. Later strokes keep it until a finish sets the style back to 0.
  if (curDressIndex == 0) {
    curDressIndex = static_cast<int>(DoodlingSceneManager::DressIndex());
    dressIndex[static_cast<size_t>(curPaintingIndex)] = curDressIndex;
    SaveStation();
  }
  // Stops Update from drawing and makes Busy refuse the arrows while the parts are written.
  canOperate = false;
  // Painting resumes however the save ends, also when the finish stops it.
  struct Resume {
    engine::Ref<CustomP105PaintingManager> station;
    ~Resume() {
      if (CustomP105PaintingManager* s = station.Get()) s->canOperate = true;
    }
  } resume{this};
  std::vector<engine::Ref<CustomPaintingCanvas>> canvases = paintingCanvas;
  for (const engine::Ref<CustomPaintingCanvas>& ref : canvases)
    if (CustomPaintingCanvas* canvas = ref.Get()) {
      canvas->CompleteDraw();
      co_await canvas->SaveTextures(PicSavePath());
    }
  engine::Resources::UnloadUnusedAssets();
}

// ---- Finishing ----

engine::Routine CustomP105PaintingManager::OnCompleteClick() {
  Sandbox::SandboxObject* own = sandboxObject.Get();
  // The style is reported counted from one, so index 0 is sent as "1".
  Sandbox::SandboxAnalytics::Track(
      "specialInteract",
      {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), std::to_string(kAnalyticsKind),
       own ? own->path() : "", std::to_string(curPaintingIndex + 1)});
  if (!lock_) lock_ = Framework::ControlObject::Create();
  lock_->isLocked(true);
  // The lock is let go on every way out of the finish, also when the routine is stopped.
  struct Release {
    engine::Ref<CustomP105PaintingManager> station;
    ~Release() {
      if (CustomP105PaintingManager* s = station.Get()) s->ReleaseFinish();
    }
  } release{this};
  SoundManager::PlaySound("Particle_Fullscreen", engine::Ref<engine::Transform>(transform()));

  // From here on the station's lists already describe the next round, while d, style and curKey
  // still stand for the finished suit. Finishing index 4 of five sets entry 4 to 0 and 0 and moves
  // curPaintingIndex to (4 + 1) % 5 = 0. curKey changes only in SwitchSuit, which is why the exits
  // further down start that routine.
  const int d = curDressIndex;
  const size_t style = static_cast<size_t>(curPaintingIndex);
  dressIndex[style] = 0;
  painted[style] = 0;
  curPaintingIndex = (curPaintingIndex + 1) % static_cast<int>(suitKey.size());
  canOperate = false;
  if (Sandbox::SandboxSlot* s = complete.Get()) {
    engine::Tweens::KillTarget(s->transform());
    engine::DOScale(s->transform(), {0, 0, 0}, 0.15f);
  }

  DoodlingData::DoodlingDataInfo record;
  record.style = curKey;
  const std::string prefix = DoodlingTemplateByte::TemOrDefault(curKey).linePicSavePath;
  std::vector<engine::Ref<CustomPaintingCanvas>> canvases = paintingCanvas;
  for (const engine::Ref<CustomPaintingCanvas>& ref : canvases) {
    CustomPaintingCanvas* canvas = ref.Get();
    if (!canvas) continue;
    canvas->CompleteDraw();
    co_await canvas->SaveTextures(PicSavePath());
    // The canvas may have been destroyed during the save, so the Ref is asked before the plain
    // pointer is used again.
    if (!ref) continue;
    // A part whose files could not be written stays out of the record.
    if (!canvas->IconWritten()) continue;
    DoodlingData::SetPart(record, canvas->gameObject()->Name(), PicSavePath(), prefix, d,
                          canvas->averageOffset, canvas->averageOriginSize);
  }
  // Stored before the cabinet is looked up, so the suit is on record even when the routine ends
  // early for want of a cabinet or a mannequin.
  DoodlingData::Instance()->UpdateDoodlingDataInfo(std::to_string(d), record);
  canOperate = true;

  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  engine::Ref<Sandbox::SandboxObject> cabinet =
      system ? system->FindObject(cabinetListId) : engine::Ref<Sandbox::SandboxObject>();
  if (!cabinet) {
    engine::Log::Error("没找到柜子列表");
    // The style moved on: its panel is built, so that painting never goes on into the finished
    // suit's folder.
    StartCoroutine(SwitchSuit());
    co_return;
  }

  if (Sandbox::SandboxCameraController* camera = Sandbox::SandboxCameraController::instance()) {
    engine::Ref<Sandbox::SandboxCameraController> ref = camera;
    const engine::Vector2 to = cabinetView;
    // If the camera goes away during the move, the getter returns the goal and the setter does
    // nothing, so the tween can still run out. The search starts only once the view has arrived.
    engine::Tween look =
        engine::Tweens::To<engine::Vector2>([ref, to] { return ref ? ref->normalizedPosition() : to; },
                                            [ref](const engine::Vector2& v) {
                                              if (ref) ref->SetNormalizedPosition(v);
                                            },
                                            to, 0.2f);
    while (look.IsActive() && !look.IsComplete()) co_await engine::NextFrame{};
  }

  // A free mannequin: the first of the list wearing nothing.
  std::string freeId;
  engine::Transform* view = TransformUtility::GetChildByNameRecursively(cabinet->transform(), "ScrollView");
  Sandbox::SandboxScrollListAdaptor* adaptor =
      view ? view->GetComponent<Sandbox::SandboxScrollListAdaptor>() : nullptr;
  // The list may go while the search waits a frame for each record.
  engine::Ref<Sandbox::SandboxScrollListAdaptor> list = adaptor;
  if (adaptor) {
    // The ids are copied because each turn of the loop waits a frame, in which the list may
    // change.
    const std::vector<std::string> ids = adaptor->objectList();
    for (size_t i = 0; i < ids.size(); ++i) {
      SandboxObjectSystem::RecordPtr data = system->DownloadData(ids[i], false);
      co_await engine::NextFrame{};
      // Something in SlotObjects means that the mannequin is dressed. A record that is missing
      // altogether counts as free; if its object then does not appear, the wait below ends with a
      // new mannequin.
      if (data && data->SlotObjects && !data->SlotObjects->empty()) continue;
      freeId = ids[i];
      if (list) list->ScrollToIndex(static_cast<int>(i));
      engine::Log::Message("--------------- 空的 model编号： " + std::to_string(i));
      break;
    }
    if (Sandbox::SandboxScrollListAdaptor* live = list.Get())
      autoScroll_ = live->GetComponent<Sandbox::AutoScroll>();
    // Keeps the list resting on the chosen mannequin; ReleaseFinish turns the scrolling on again.
    if (Sandbox::AutoScroll* scroll = autoScroll_.Get()) scroll->SetAutoScrollEnable(false);
  }
  // The cabinet may have gone during the search. The style has already moved on, so its panel is
  // still built before leaving.
  if (!cabinet) {
    StartCoroutine(SwitchSuit());
    co_return;
  }

  engine::Ref<Sandbox::SandboxObject> model;
  // The loop condition fetches the object as it tests it, so the wait ends in the frame the
  // mannequin appears, or once the summed frame times reach kMannequinWait.
  if (!freeId.empty()) {
    // A free mannequin that does not come to life in time is replaced by a new one.
    for (float waited = 0; !(model = system->FindObject(freeId)) && waited < kMannequinWait;
         waited += engine::Time::DeltaTime())
      co_await engine::NextFrame{};
    if (!model) engine::Log::Error(kTag, "mannequin " + freeId + " did not appear; a new one is made");
  }
  engine::Transform* world =
      Sandbox::SandboxWorld::instance() ? Sandbox::SandboxWorld::instance()->transform() : nullptr;
  const bool created = !model;
  if (created) {
    model = system->CreateObject(kModelPrefab, world);
    engine::Log::Message("--------------- new model");
    if (model) {
      // A new mannequin stays at zero scale, and so out of sight, until it has been handed to the
      // cabinet's container further down.
      model->transform()->SetLocalScale({0, 0, 0});
      engine::Vector3 at{0, 0, 0};
      if (Sandbox::SandboxSlot* main = cabinet ? cabinet->mainSlot() : nullptr)
        if (engine::Collider2D* box = main->GetComponent<engine::Collider2D>()) {
          // Two units in from the left edge of the cabinet's main slot, on its lower edge: a box
          // starting at x = -3 puts the mannequin at x = -1. Without a collider it stands at the
          // origin.
          const engine::Bounds b = box->bounds();
          at = engine::Vector3{b.Min().x + 2, b.Min().y, 0};
        }
      model->transform()->SetPosition(at);
    }
  }
  if (!model) {
    StartCoroutine(SwitchSuit());
    co_return;
  }

  Sandbox::SandboxSlot* s = nullptr;
  if (engine::Transform* t = TransformUtility::GetChildByNameRecursively(model->transform(), "Suit"))
    s = t->GetComponent<Sandbox::SandboxSlot>();
  // Held as a Ref because several waits lie between here and the moment the suit is put on.
  engine::Ref<Sandbox::SandboxSlot> slot = s;
  engine::Ref<Sandbox::SandboxObject> suit = system->CreateObject(kSuitPrefab, world);
  co_await engine::NextFrame{};
  if (suit && suit->mainSlot())
    if (DeployersGenerator* generator = suit->mainSlot()->GetComponent<DeployersGenerator>()) {
      engine::Ref<DeployersGenerator> g = generator;
      SuitDeployer* deployer = nullptr;
      // The generator may not have its suit deployer yet, so it is asked once a frame until one
      // turns up or the generator is gone. There is no wait between finding the deployer and
      // SuitInit, so the plain pointer is still good there.
      while (g && !deployer) {
        for (Deployer* each : g->Deployers())
          if ((deployer = dynamic_cast<SuitDeployer*>(each))) break;
        if (!deployer) co_await engine::NextFrame{};
      }
      if (deployer) deployer->SuitInit(d, false);
    }
  co_await engine::WaitForSeconds{0.75f};

  // The suit is new each time, but a mannequin that was already in the list keeps the mark it has.
  if (created && model) system->MarkObjectCreatedType(*model, Sandbox::CreatedType::New);
  if (suit) system->MarkObjectCreatedType(*suit, Sandbox::CreatedType::New);
  if (created && model && cabinet) {
    engine::Log::Message("--------------- objId: " + model->objectSerializeInfo().ObjectId.value_or(""));
    if (Sandbox::SandboxBehaviour* put = Sandbox::SandboxBehaviourManager::GetBehaviour(
            Sandbox::BehaviourType::ScrollList, cabinet->FindSlot("Container"), model.Get()))
      put->Start();
    // The initial scale is used because the current one was set to zero when the mannequin was
    // made.
    const engine::Vector2 scale = model->initialLocalScale();
    model->transform()->SetLocalScale({scale.x, scale.y, 0});
  }

  // Started and not awaited: the next style's panel is built while the light is still flying.
  StartCoroutine(SwitchSuit());

  // A light flies from the station to the mannequin's suit slot.
  engine::Ref<engine::GameObject> light;
  // Without the light's prefab the flight is left out, but the waits below still run, so the
  // dressing comes at the same moment.
  if (const auto* spot = Utilities::LoadByRelativePathIfExists<engine::GameObject>(kLightSpot)) {
    light = engine::Object::Instantiate(spot, world);
    light->transform()->SetPosition(transform()->Position() + engine::Vector3{0, 4.5f, 0});
    light->transform()->SetLocalScale({1, 1, 1});
  }
  const engine::Vector3 target = slot ? slot->transform()->Position() : transform()->Position();
  engine::Log::Message("--------------------" + std::to_string(target.x) + "," + std::to_string(target.y) +
                       "," + std::to_string(target.z));
  if (engine::GameObject* l = light.Get()) {
    engine::Transform* parent = l->transform()->Parent();
    // The jump works in the parent's space, so the world target is converted first; without a
    // parent the two are the same.
    const engine::Vector3 local = parent ? parent->InverseTransformPoint(target) : target;
    engine::Ref<Sandbox::SandboxObject> wearer = model;
    engine::DOLocalJump(l->transform(), local, 1.5f, 1, 1.0f)
        .SetEase(engine::Ease::Linear)
        .OnComplete([wearer] {
          if (Sandbox::SandboxObject* m = wearer.Get())
            if (engine::Transform* sounds =
                    TransformUtility::GetChildByNameRecursively(m->transform(), "Sounds"))
              SoundManager::PlaySound("Particle_Lightspot", engine::Ref<engine::Transform>(sounds));
        });
  }
  // As long as the jump above, so the light is removed when it lands and the suit goes on only
  // then.
  co_await engine::WaitForSeconds{1.0f};
  if (engine::GameObject* l = light.Get()) engine::Object::Destroy(l);
  if (suit) Function::PlayParticleOnSandObject(kChangeStyle, suit->transform(), 999, 2, true);
  if (model)
    if (engine::Transform* sounds = TransformUtility::GetChildByNameRecursively(model->transform(), "Sounds"))
      SoundManager::PlaySound("Particle_DressUp", engine::Ref<engine::Transform>(sounds));
  if (slot && suit)
    if (Sandbox::SandboxBehaviour* wear = Sandbox::SandboxBehaviourManager::GetBehaviour(
            Sandbox::BehaviourType::Wear, slot.Get(), suit.Get()))
      wear->Start();
  // Holds the routine for one more second, and with it the Release guard, so the controls stay
  // locked and the list still until the dressing has been seen.
  co_await engine::WaitForSeconds{1.0f};
}

// ---- Required assets ----

void CustomP105PaintingManager::GetRequiredAssets(std::vector<std::string>& assets) {
  // Paths are added to whatever the caller's list already holds.
  for (const char* button : {"Bu_P105_ClothShelfButton001_002.dyn", "Bu_P105_ClothShelfButton002_002.dyn",
                             "Bu_P105_ClothShelfButton003_002.dyn"})
    assets.push_back(std::string(kButtonFolder) + button);
  assets.emplace_back(kModelPrefab);
  assets.emplace_back(kSuitPrefab);
  // Searches the whole list so far, the caller's entries included, so that a source texture shared
  // by several pens is added once.
  auto listed = [&assets](const std::string& path) {
    for (const std::string& a : assets)
      if (a == path) return true;
    return false;
  };
  // Asked of the content catalogue through the asset helper, which the catalogue fills.
  for (const PenTemplate& pen : PenTemplateByte::Instance().data()) {
    // Pens sorted before kFirstPenSort are left out.
    if (pen.sort < kFirstPenSort) continue;
    for (const std::string& path : ConfigText::StampTextures(pen.penTexturesDic, pen.penTexturesName))
      if (Utilities::ContainsAsset<QVLibraryUnityDynamicTexture::DynamicTexture>(path))
        assets.push_back(path);
    if (!pen.sourceTexPath.empty() && !listed(pen.sourceTexPath)) assets.push_back(pen.sourceTexPath);
  }
  // The styles the station's template may offer: "001" to "030".
  for (const char* part : {"armL", "armR", "body", "skirt"})
    for (int n = 1; n <= 30; ++n) {
      // The number is padded to three digits, so 7 becomes "007". Four parts, 30 styles and three
      // pictures make 360 paths to ask for, and only those found in the catalogue are added.
      char style[12];
      std::snprintf(style, sizeof style, "%03d", n);
      for (const std::string& path :
           {GetTxPath(style, part), GetBoardPath(style, part), GetMaskPath(style, part)})
        if (Utilities::ContainsAsset<QVLibraryUnityDynamicTexture::DynamicTexture>(path))
          assets.push_back(path);
    }
}
