/*
 * Runs the painting page from loading to the saved suit. InitScene builds the pen bar, prepares
 * the canvases of the suit's parts and wires the buttons; ShowStart then lifts the click blocker
 * and starts the canvases. Pen settings are handed on to each canvas, finished steps are queued in
 * stepNodeList for undo, and a photo becomes a sticker that is stamped on the canvases. The home
 * button leaves through Func2 and the complete button through Func3; both save only when
 * doodlingSceneInfo.savePainterCanvas is set, first finishing the drawings, then writing the
 * pictures, then the index record.
 */
#include "painting/doodling/doodling_scene_manager.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

#include "assets/addressable_helper.h"
#include "assets/dynamic_texture.h"
#include "config/doodling_template.h"
#include "config/pen_template.h"
#include "config/pen_type_template.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/net/web_request.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/ui_tween_shortcuts.h"
#include "flow/control_object.h"
#include "flow/launcher/qv_native.h"
#include "flow/pages/page_number_scene_name_dict.h"
#include "foundation/zrq_util.h"
#include "painting/doodling/canvas_setting.h"
#include "painting/doodling/do_button.h"
#include "painting/doodling/next_button.h"
#include "painting/doodling/paster.h"
#include "painting/doodling/pen_type_bar.h"
#include "painting/engine/texture2d_io.h"
#include "state/sandbox_analytics.h"
#include "sound/game_sound_manager.h"
#include "state/load_scene_system.h"
#include "state/mossfold_dhe.h"
#include "state/scene_model.h"

namespace {

constexpr const char* kTag = "DoodlingSceneManager";

SceneModel* Scenes() { return MossfoldDHE::Interface()->GetModel<SceneModel>(); }

// Without a scene model the name falls back to that of P008.
std::string CurrentPageName() {
  SceneModel* scenes = Scenes();
  return PageNumberName(scenes ? scenes->currentScene() : PageNumber::P008);
}

// The page's play time in whole seconds, through the page-change services.
int PagePlayTime() {
  IPageChangeServices* services = LoadSceneSystem::services();
  return services ? services->GetPagePlayTime(CurrentPageName()) : 0;
}

// The pages with a magic mat, which consume the painted suit on their start.
bool KeepsPaintedSuit(PageNumber page) {
  return page == PageNumber::P102 || page == PageNumber::P103 || page == PageNumber::P104 ||
         page == PageNumber::P152;
}

void AddOnce(std::vector<std::string>& assets, const std::string& path) {
  if (path.empty() || std::find(assets.begin(), assets.end(), path) != assets.end()) return;
  assets.push_back(path);
}

// Skips a path the asset store does not hold, so callers may try names that might not exist.
// Unlike AddOnce, it does not look for duplicates.
void AddIfExists(std::vector<std::string>& assets, const std::string& path) {
  if (OSTREL::Addressable::AddressableHelper::ContainsAsset<QVLibraryUnityDynamicTexture::DynamicTexture>(path))
    assets.push_back(path);
}

// A content path that the album may hand over: a bare path or a local file. Anything else
// (another scheme) is refused.
bool IsLocalPicture(const std::string& url) {
  const std::string_view file = engine::WebRequest::kFileScheme;
  // A url shorter than the scheme compares unequal and falls through to the next test, where a
  // bare path passes because it has no "://".
  if (url.compare(0, file.size(), file) == 0) return true;
  return url.find("://") == std::string::npos;
}

}  // namespace

// ---- Life of the page ------------------------------------------------------------------------

void DoodlingSceneManager::Awake() {
  // Without pageScript the base class's life cycle is not run at all; the callbacks below and
  // Update test the same flag.
  if (pageScript) PBase::Awake();
}

void DoodlingSceneManager::Start() {
  if (pageScript) PBase::Start();
}

void DoodlingSceneManager::OnDestroy() {
  if (pageScript) PBase::OnDestroy();
}

void DoodlingSceneManager::OnApplicationFocus(bool isFocus) {
  if (pageScript) PBase::OnApplicationFocus(isFocus);
}

void DoodlingSceneManager::Initialize() {
  PBase::Initialize();
  if (engine::GameObject* camera = engine::GameObject::Find("Main Camera")) camera->SetTag("MainCamera");
  // Resolved once for the canvases and the save; SuitRecord and Func4 ask for the folder again if
  // this is still empty.
  SavePath = QVNative::Instance().GetWritableFolderPath(kSaveFolder);
  Statistics = _Statistics{};
}

engine::Routine DoodlingSceneManager::Preload() {
  co_await engine::NextFrame{};
  co_await InitScene();
  // Set only after InitScene has ended, which includes its early end when the pen bar cannot be
  // made.
  if (SceneModel* scenes = Scenes()) scenes->progress.SetValue(1.0f);
}

engine::Routine DoodlingSceneManager::InitScene() {
  engine::Prefs::SetInt(kEnterKey, engine::Prefs::GetInt(kEnterKey, 0) + 1);
  // Must be known before the canvases and the statistics are initialised below, as both are given
  // it.
  key = GetKey();
  // Btns is read by position: 0 home, 1 complete, 2 clear, 3 undo, 4 import. A short list or an
  // empty slot leaves that button null, which is why each use of a button tests it first.
  auto button = [this](size_t i) { return i < Btns.size() ? Btns[i].Get() : nullptr; };
  if (engine::GameObject* b = button(0)) btnHome = b->GetComponent<ButtonBase>();
  if (engine::GameObject* b = button(1)) btnComplete = b->GetComponent<NextButton>();
  if (engine::GameObject* b = button(2)) btnClear = b->GetComponent<ButtonBase>();
  if (engine::GameObject* b = button(3)) btnUndo = b->GetComponent<DoButton>();
  if (engine::GameObject* b = button(4)) btnImport = b->GetComponent<ButtonBase>();
  // Stays hidden until SetStatistics counts the first painted point.
  if (NextButton* complete = btnComplete.Get()) complete->Hide();
  co_await engine::NextFrame{};

  engine::GameObject* made = ZRQUtil::InstantiateDump(kPenTypeBarPrefab, SafeAreaY.Get());
  PenTypeBar* bar = made ? made->GetComponent<PenTypeBar>() : nullptr;
  if (!bar) {
    engine::Log::Error(kTag, std::string("no pen bar in ") + kPenTypeBarPrefab);
    co_return;
  }
  // The bar keeps its template's own place in `SafeAreaY`: the template is laid out for the
  // upper right corner that the snow village's painting board shares.
  penTypeBar = bar;
  co_await bar->Init(this);
  co_await engine::NextFrame{};

  CanvasSetting* setting = GetComponent<CanvasSetting>();
  // Init decides whether a canvas takes part. Those that do not are only noted here and removed
  // after the loop, since erasing now would break the iteration over the list.
  std::vector<PainterCanvas*> disabled;
  for (const engine::Ref<PainterCanvas>& canvasRef : painterCanvasList) {
    PainterCanvas* canvas = canvasRef.Get();
    if (!canvas) continue;
    if (setting) setting->SetCanvas(canvas, BG.Get());
    canvas->Init(key, this, SavePath);
    if (!canvas->isEnable) disabled.push_back(canvas);
  }
  co_await engine::NextFrame{};

  // Empty references go as well. From here on the list holds just the canvases that are painted on
  // and saved, so settings, stamps and the suit's record pass over the others.
  std::erase_if(painterCanvasList, [&](const engine::Ref<PainterCanvas>& c) {
    return !c || std::find(disabled.begin(), disabled.end(), c.Get()) != disabled.end();
  });
  WireButtons();
  doodlingStatistics = GetComponent<DoodlingStatistics>();
  if (DoodlingStatistics* record = doodlingStatistics.Get()) record->Init(key);
  co_await Show();
  if (engine::Transform* parent = PaintersTs.Get()) {
    // The resting place and scale of the canvases' parent, taken once the first pens are loaded;
    // ZoomOriginSizeAndPos goes back to these values before the pictures are made.
    oriPos = parent->LocalPosition();
    oriScale = parent->LocalScale();
  }
}

void DoodlingSceneManager::WireButtons() {
  // The handlers hold a checked reference instead of `this`, as a press or the end of an animation
  // may arrive after the page is destroyed. For home and complete, the click handler raises the
  // blocker and the after-animation handler starts the leaving routine.
  engine::Ref<DoodlingSceneManager> self = this;
  if (ButtonBase* home = btnHome.Get())
    home->InitListeners(
        [self](engine::GameObject*, bool) {
          DoodlingSceneManager* page = self.Get();
          if (!page) return;
          page->MaskBtns(true);
          // Counts only visits on which something was painted; GetInfo reads this count at a later
          // start.
          if (page->isDraw) engine::Prefs::SetInt(kDrawCountKey, engine::Prefs::GetInt(kDrawCountKey, 0) + 1);
        },
        [self](engine::GameObject*) {
          if (DoodlingSceneManager* page = self.Get()) page->StartCoroutine(page->Func2());
        },
        ButtonBase::EventTypes::BUTTON, "Common_Button");
  if (NextButton* complete = btnComplete.Get())
    complete->InitListeners(
        [self](engine::GameObject*, bool) {
          DoodlingSceneManager* page = self.Get();
          if (!page) return;
          if (engine::Prefs::GetInt(kShowCompleteGuideKey, 1) == 1) engine::Prefs::SetInt(kShowCompleteGuideKey, 0);
          page->MaskBtns(true);
          // The blocker is a separate object, so the canvases are told through canPaint as well.
          page->SetMaskPainterCanvas(false);
          if (page->isDraw) engine::Prefs::SetInt(kDrawCountKey, engine::Prefs::GetInt(kDrawCountKey, 0) + 1);
        },
        [self](engine::GameObject*) {
          if (DoodlingSceneManager* page = self.Get()) page->StartCoroutine(page->Func3());
        },
        ButtonBase::EventTypes::BUTTON, "Common_Button", nullptr);
  // The two empty handlers belong to the disabled look, and `false` starts the button disabled,
  // since there is no step to undo yet.
  if (DoButton* undo = btnUndo.Get())
    undo->InitListeners(
        [self](engine::GameObject*, bool) {
          // OnUndoClick writes its answer into undoResult_ through the reference; the
          // after-animation handler then reads it to choose the button's look.
          if (DoodlingSceneManager* page = self.Get()) page->OnUndoClick(page->undoResult_);
        },
        [self](engine::GameObject*) {
          DoodlingSceneManager* page = self.Get();
          if (!page) return;
          if (DoButton* button = page->btnUndo.Get()) button->SetEnable(page->undoResult_);
        },
        {}, {}, false, ButtonBase::EventTypes::BUTTON);
  // The page leaves the clear and import buttons to the scene: clear runs the clear of every part
  // and counts it, import selects the photo pen type, whose permission check opens the album.
  if (ButtonBase* clear = btnClear.Get())
    clear->InitListeners(
        [self](engine::GameObject*, bool) {
          DoodlingSceneManager* page = self.Get();
          if (!page) return;
          page->OnClearClick();
          if (DoodlingStatistics* record = page->doodlingStatistics.Get()) record->RecordClear();
        },
        {}, ButtonBase::EventTypes::BUTTON, "Common_Button");
  if (ButtonBase* import = btnImport.Get())
    import->InitListeners(
        [self](engine::GameObject*, bool) {
          DoodlingSceneManager* page = self.Get();
          PenTypeBar* bar = page ? page->penTypeBar.Get() : nullptr;
          if (!bar) return;
          // The photo type is looked up by name and selected by its key, so its place in the table
          // may change but its name may not.
          for (const PenTypeTemplate& type : PenTypeTemplateByte::Instance().data())
            if (type.Name == "photo") {
              bar->SetPenBarTypeSelect(type.key);
              return;
            }
          engine::Log::Error(kTag, "no pen type named \"photo\"");
        },
        {}, ButtonBase::EventTypes::BUTTON, "Common_Button");
}

// Asks the bar once a frame until the pens of type "1", or "2" when the default is not loaded, are
// ready.
engine::Routine DoodlingSceneManager::Show() {
  co_await engine::NextFrame{};
  for (;;) {
    // Fetched anew on each turn, because the bar may be destroyed while this routine waits; the
    // wait then ends.
    PenTypeBar* bar = penTypeBar.Get();
    if (!bar) co_return;
    if (bar->IsLoadPenItem(bar->IsLoadedDefault() ? "1" : "2")) co_return;
    co_await engine::NextFrame{};
  }
}

void DoodlingSceneManager::StartGame() {
  SoundManager::PlaySound("BGM_Dooding");
  StartCoroutine(ShowStart());
}

// The blocker is lifted and the canvases are started in the bar's callback, so nothing is painted
// before the bar reports back. The start event does not depend on that callback and is sent even
// without a bar.
engine::Routine DoodlingSceneManager::ShowStart() {
  co_await engine::WaitForSeconds{1.0f};
  engine::Ref<DoodlingSceneManager> self = this;
  if (PenTypeBar* bar = penTypeBar.Get())
    bar->Show(this, [self] {
      DoodlingSceneManager* page = self.Get();
      if (!page) return;
      page->MaskBtns(false);
      page->GetInfo([self] {
        if (DoodlingSceneManager* p = self.Get())
          for (const engine::Ref<PainterCanvas>& canvas : p->painterCanvasList)
            if (PainterCanvas* c = canvas.Get()) c->StartGame();
      });
    });
  Sandbox::SandboxAnalytics::Track("colorStart", {key, std::to_string(doodlingSceneInfo.colorStart)});
}

// The callback runs on either path. The notification is registered only when the draw count is
// exactly 2, and only once, as kNotificationKey is set before the call: counts of 0, 1 or 3 return
// early.
void DoodlingSceneManager::GetInfo(const std::function<void()>& callback) {
  if (engine::Prefs::GetInt(kDrawCountKey, 0) != 2) {
    if (callback) callback();
    return;
  }
  if (callback) callback();
  if (engine::Prefs::GetInt(kNotificationKey, 0) != 0) return;
  engine::Prefs::SetInt(kNotificationKey, 1);
  QVNative::Instance().RegisterNotification();
}

void DoodlingSceneManager::Update() {
  if (!pageScript || !autoUnloadAssets) return;
  unloadTime += engine::Time::DeltaTime();
  // The unload runs on the first frame past the delay and the count restarts from zero. With a
  // delay of 10, reaching 10.3 unloads and goes on from 0, not from 0.3.
  if (unloadTime <= unloadDelay) return;
  engine::Resources::UnloadUnusedAssets();
  unloadTime = 0;
}

// ---- Statics and paths -----------------------------------------------------------------------

int64_t DoodlingSceneManager::DressIndex() {
  // Each call uses up a number: a stored 4 becomes 5, and 5 is returned. It is saved to disk
  // before it is returned, so that a number already given out does not come back after a sudden
  // exit.
  const int64_t next = static_cast<int64_t>(engine::Prefs::GetInt(kDressIndexKey, 0)) + 1;
  engine::Prefs::SetInt(kDressIndexKey, static_cast<int>(next));
  engine::Prefs::Save();
  return next;
}

std::string DoodlingSceneManager::GetMaskPath(const std::string& styleKey, const std::string& part) {
  return DoodlingTemplateByte::TemOrDefault(styleKey).DesignTexturePath(part, DoodlingTemplate::DesignTexture::Mask);
}

std::string DoodlingSceneManager::GetTxPath(const std::string& styleKey, const std::string& part) {
  return DoodlingTemplateByte::TemOrDefault(styleKey).DesignTexturePath(part,
                                                                        DoodlingTemplate::DesignTexture::LineDrawing);
}

std::string DoodlingSceneManager::GetBoardPath(const std::string& styleKey, const std::string& part) {
  return DoodlingTemplateByte::TemOrDefault(styleKey).DesignTexturePath(part, DoodlingTemplate::DesignTexture::Board);
}

// Collects what the page needs loaded beforehand. The fixed paths go in as they are, paths from
// the pen tables go in once, and paths built from names are added only if the store holds them.
void DoodlingSceneManager::GetRequiredAssets(std::vector<std::string>& assets) {
  for (const char* path :
       {kPenTypeBarPrefab, kPasterPrefab, kFinishParticle, kImportParticle, "Contents/P008Doodling/Prefabs/PenItemRoot.prefab",
        "Contents/P008Doodling/Prefabs/PenItem.prefab", "Contents/P008Doodling/Prefabs/PenTypeItem.prefab",
        "Contents/P008Doodling/UI/EraserChoose.dyn", "Contents/P008Doodling/UI/PenChoose_002.dyn",
        "Contents/P008Doodling/SpineParticleSetting.asset", "Particles/Prefabs/Common/MagicPen/CastMagic.prefab",
        "Contents/Common/Prefabs/Suit/Diy/Suit.prefab", "Particles/Prefabs/Common/MagicPen/LightSpot.prefab",
        "Particles/Prefabs/Common/MagicPen/ChangeStyle.prefab"})
    assets.emplace_back(path);
  for (const PenTypeTemplate& type : PenTypeTemplateByte::Instance().data()) {
    AddOnce(assets, type.PaintParticle);
    AddOnce(assets, type.IconParticle);
  }
  for (const PenTemplate& pen : PenTemplateByte::Instance().data()) {
    // A pen whose sort equals the limit is still included; those beyond it are left out of this
    // list.
    if (pen.sort > kMaxRequiredPenSort) continue;
    AddOnce(assets, pen.penIcon);
    // Names are separated by '|'. For "a|b" the first turn takes "a" and moves start to 2, the
    // second finds no bar, takes "b" and moves start to 4, past the size of 3, which ends the
    // loop. Empty names, as in "a||b", add nothing.
    size_t start = 0;
    while (start <= pen.penTexturesName.size()) {
      size_t bar = pen.penTexturesName.find('|', start);
      if (bar == std::string::npos) bar = pen.penTexturesName.size();
      const std::string name = pen.penTexturesName.substr(start, bar - start);
      if (!name.empty()) AddIfExists(assets, pen.penTexturesDic + name);
      start = bar + 1;
    }
    AddOnce(assets, pen.sourceTexPath);
  }
  for (const char* part : {"armL", "armR", "body", "skirt"})
    for (int n = 1; n <= 30; ++n) {
      // Styles are numbered with three digits, from "001" to "030"; twelve bytes hold even the
      // longest int and its terminator. Not each style has each part, so the paths are tried one
      // by one.
      char style[12];
      std::snprintf(style, sizeof style, "%03d", n);
      AddIfExists(assets, GetTxPath(style, part));
      AddIfExists(assets, GetBoardPath(style, part));
      AddIfExists(assets, GetMaskPath(style, part));
    }
}

std::string DoodlingSceneManager::GetSceneName() { return PageNumberSceneNameDict::GetSceneName(PageNumber::P008); }

// ---- Pen settings ----------------------------------------------------------------------------

#define FOR_EACH_CANVAS(statement)                                      \
  for (const engine::Ref<PainterCanvas>& canvasRef : painterCanvasList) \
    if (PainterCanvas* canvas = canvasRef.Get()) {                      \
      statement;                                                        \
    }

// Each of these setters passes its value to the canvases alive at the moment of the call and skips
// destroyed ones. The page keeps no copy of the value.
void DoodlingSceneManager::SetType(PaintTypes type) { FOR_EACH_CANVAS(canvas->SetType(type)) }
void DoodlingSceneManager::SetPenColor(const SkeletonPainter::ColorList& colors) {
  FOR_EACH_CANVAS(canvas->SetPenColor(colors))
}
void DoodlingSceneManager::SetWrittens(const SkeletonPainter::TextureList& textures) {
  FOR_EACH_CANVAS(canvas->SetWrittens(textures))
}
// Source pictures are content assets shared through the asset store: a canvas lets go of the one
// it held but does not destroy it.
void DoodlingSceneManager::SetSourceTex(engine::Texture* texture) { FOR_EACH_CANVAS(canvas->SetSourceTex(texture)) }
void DoodlingSceneManager::SetChangeRate(float rate) { FOR_EACH_CANVAS(canvas->SetChangeRate(rate)) }
void DoodlingSceneManager::SetBrushScale() { FOR_EACH_CANVAS(canvas->SetBrushScale()) }
void DoodlingSceneManager::SetDrawLerpDamp(float damp) { FOR_EACH_CANVAS(canvas->SetDrawLerpDamp(damp)) }
void DoodlingSceneManager::SetDrawParticle(bool draw) { FOR_EACH_CANVAS(canvas->SetDrawParticle(draw)) }
void DoodlingSceneManager::SetDiscrete(engine::Vector2 range) { FOR_EACH_CANVAS(canvas->SetDiscrete(range)) }
void DoodlingSceneManager::SetImageRotate(bool rotate) { FOR_EACH_CANVAS(canvas->SetImgRotate(rotate)) }
void DoodlingSceneManager::SetIgnoreLv(bool ignore) { FOR_EACH_CANVAS(canvas->SetIgnoreLv(ignore)) }
void DoodlingSceneManager::SetTypeEffect(const std::string& penTypeKey) {
  FOR_EACH_CANVAS(canvas->SetTypeEffect(penTypeKey))
}
void DoodlingSceneManager::SetMaskPainterCanvas(bool canPaint) { FOR_EACH_CANVAS(canvas->canPaint = canPaint) }
void DoodlingSceneManager::OnClearClick() { FOR_EACH_CANVAS(canvas->OnClearClick()) }
#undef FOR_EACH_CANVAS

void DoodlingSceneManager::ShowTypeBarBg(bool show) {
  engine::RectTransform* bg = typebarBg2.Get();
  if (!bg) return;
  // Ends a slide still running, so that a quick show and hide do not leave two tweens pulling at
  // the same position.
  engine::DOKill(bg);
  engine::DOAnchorPosX(bg, show ? -240.0f : 100.0f, 0.1f);
}

void DoodlingSceneManager::MaskBtns(bool mask) {
  if (engine::GameObject* blocker = clickMask.Get()) blocker->SetActive(mask);
}

// Relies on the values stored at the end of InitScene, so it must not be called before that.
void DoodlingSceneManager::ZoomOriginSizeAndPos() {
  if (engine::Transform* parent = PaintersTs.Get()) {
    parent->SetLocalPosition(oriPos);
    parent->SetLocalScale(oriScale);
  }
}

bool DoodlingSceneManager::isLoadedSelectedItem() const {
  PenTypeBar* bar = penTypeBar.Get();
  return bar && bar->isLoadedSelectedItem();
}

// Each call counts one painted point. The type and the item are counted only when their ready flag
// is up, and the flag is then lowered, so several points with the same choice count it once.
void DoodlingSceneManager::SetStatistics() {
  if (typeStatisticsReady) {
    ++Statistics.typeNum;
    typeStatisticsReady = false;
  }
  if (itemStatisticsReady) {
    ++Statistics.itemNum;
    itemStatisticsReady = false;
  }
  ++Statistics.poingtNum;
  // Everything below runs once per visit: the first point raises starNum to 1, shows the complete
  // button and marks the page as drawn on, and later calls end here.
  if (Statistics.starNum != 0) return;
  if (Statistics.typeNum <= 0 && Statistics.itemNum <= 0 && Statistics.poingtNum <= 0) return;
  Statistics.starNum = 1;
  if (NextButton* complete = btnComplete.Get()) complete->Show();
  isDraw = true;
}

// ---- Undo ------------------------------------------------------------------------------------

void DoodlingSceneManager::PushStep(TexturePainterManager* painterManager) {
  // An entry names the engine that holds the recording of one step, oldest first, and the same
  // engine may appear many times. The list and the engines' recordings have to change together, or
  // an undo would reach the wrong canvas.
  if (!painterManager) return;
  // When the list is full, the oldest step leaves before the new one joins, so it never grows past
  // kMaxSteps. Its engine is told first, while the front entry still names it.
  if (static_cast<int>(stepNodeList.size()) >= kMaxSteps) {
    if (TexturePainterManager* oldest = stepNodeList.front().Get()) oldest->RemoveLastRecording();
    stepNodeList.erase(stepNodeList.begin());
  }
  stepNodeList.emplace_back(painterManager);
  if (DoButton* undo = btnUndo.Get()) undo->SetEnable(!stepNodeList.empty());
}

void DoodlingSceneManager::PopupStep() {
  if (!stepNodeList.empty()) {
    // Copied before the pop, which destroys the entry. If the engine is gone, the step is simply
    // dropped.
    engine::Ref<TexturePainterManager> last = stepNodeList.back();
    stepNodeList.pop_back();
    if (TexturePainterManager* engineOfStep = last.Get()) engineOfStep->PopUndoRecording();
  }
  if (DoButton* undo = btnUndo.Get()) undo->SetEnable(!stepNodeList.empty());
}

void DoodlingSceneManager::OnUndoClick(bool& more) {
  // A press while a stroke's snapshot is still being taken would restore the snapshot before the
  // previous stroke and then store that as the new one: the press waits for the snapshot.
  if (SnapshotPending() || undoWaiting_) {
    // Nothing has been popped yet, so the answer looks one step ahead: with 2 steps one will
    // remain and the button stays enabled, with 1 it does not. PopupStep sets the button again
    // when the wait is over.
    more = stepNodeList.size() > 1;
    StartCoroutine(UndoWhenSnapshotsEnd());
  } else {
    PopupStep();
    more = !stepNodeList.empty();
  }
  if (DoodlingStatistics* record = doodlingStatistics.Get()) record->RecordUndo();
}

engine::Routine DoodlingSceneManager::UndoWhenSnapshotsEnd() {
  // Presses queued behind the same snapshots are taken back in the order they came.
  while (undoWaiting_) co_await engine::NextFrame{};
  // Lets one press at a time wait for the snapshots, and makes OnUndoClick and WaitForSnapshots
  // treat the undo as unfinished.
  undoWaiting_ = true;
  while (SnapshotPending()) co_await engine::NextFrame{};
  // Lowered with no wait before PopupStep, so no other routine can run between the two and find
  // the flag down with the step still to be undone.
  undoWaiting_ = false;
  PopupStep();
}

// A queued undo counts as well, since it would still change a canvas after its picture had been
// read back.
engine::Routine DoodlingSceneManager::WaitForSnapshots() {
  while (SnapshotPending() || undoWaiting_) co_await engine::NextFrame{};
}

// ---- Photo import ----------------------------------------------------------------------------

void DoodlingSceneManager::OnImport() {
  engine::Log::Error("-------------OnImport-----------");
  // Raised before the album is opened, so that an answer arriving during the call itself is
  // already expected.
  importPending_ = true;
  engine::Ref<DoodlingSceneManager> self = this;
  QVNative::Instance().ShowARCamera(
      kAlbumTag, "", false, false, false, false,
      [self](int tag, const std::string& value) {
        if (DoodlingSceneManager* page = self.Get()) page->OnAlbumReply(tag, value);
      },
      false, "OPEN_ALBUM,0");
}

void DoodlingSceneManager::OnAlbumReply(int tag, const std::string& value) {
  engine::Log::Error("-------------callbackTag:" + std::to_string(tag));
  // Reads and lowers the flag in one step, so one import accepts one answer. A further answer
  // finds it down and is refused below, and a reply with another tag uses it up too.
  const bool pending = std::exchange(importPending_, false);
  if (tag != kAlbumTag) {
    if (PenTypeBar* bar = penTypeBar.Get()) bar->SetPenBarTypeSelect(kStickerType);
    return;
  }
  std::string url = value;
  // A bare path gets the file scheme here; a url that already names a scheme is left alone, so
  // that IsLocalPicture can refuse any but a local one.
  if (url.find("://") == std::string::npos) url = std::string(engine::WebRequest::kFileScheme) + url;
  engine::Ref<DoodlingSceneManager> self = this;
  auto done = [self](bool ok, engine::Texture2D* texture) {
    DoodlingSceneManager* page = self.Get();
    if (!page) return;
    if (!ok) {
      engine::Log::Error("获取系统相册图片失败");
      return;
    }
    page->StartCoroutine(page->OnImportFromAlbum(texture));
  };
  // Only a picture of the device, and only the answer to an import the child asked for, is read.
  if (!pending || !IsLocalPicture(url)) {
    engine::Log::Error(kTag, "the album's answer is not a local picture of a pending import: " + url);
    done(false, nullptr);
    return;
  }
  StartCoroutine(GetTexture(url, done));
}

// The url and the callback are taken by value, because the routine runs on over several frames
// after OnAlbumReply and its locals are gone. The callback is called once at the end, with a
// texture or with null.
engine::Routine DoodlingSceneManager::GetTexture(std::string url,
                                                 std::function<void(bool, engine::Texture2D*)> downloadEnd) {
  auto request = std::make_unique<engine::WebRequest>(url);
  request->Send();
  // The request's outcome reaches the main thread through the client's poll.
  while (!request->IsDone()) {
    engine::HttpClient::Default().Poll();
    // Asked again after the poll, so a request that has just finished does not cost another frame.
    if (!request->IsDone()) co_await engine::NextFrame{};
  }
  engine::Texture2D* texture = nullptr;
  std::string error = request->Error();
  if (request->GetResult() == engine::WebRequest::Result::Success) {
    texture = engine::AssetStore::Create<engine::Texture2D>(2, 2, engine::TextureFormat::RGBA32, false);
    if (!texture->LoadImage(request->Body())) {
      // Nobody else holds the texture yet, so it has to be destroyed here when the body cannot be
      // decoded.
      engine::Object::DestroyImmediate(texture);
      texture = nullptr;
      error = "not a picture: " + url;
    }
  }
  // Frees the request and its body before the callback starts further work; the error text was
  // copied out above and is still valid.
  request.reset();
  if (texture) {
    downloadEnd(true, texture);
  } else {
    engine::Log::Error(kTag, error);
    downloadEnd(false, nullptr);
  }
}

engine::Routine DoodlingSceneManager::OnImportFromAlbum(engine::Texture2D* texture) {
  engine::Log::Error("-----------OnImportFromAlbum-------------");
  // The raw pointer may be stale after the wait for the next frame, so a checked reference is
  // taken first and read again below.
  engine::Ref<engine::Texture2D> photo = texture;
  ClearPaster();
  co_await engine::NextFrame{};
  engine::Transform* parent = PaintersTs.Get();
  engine::Transform* bodyT = parent ? parent->Find("body") : nullptr;
  engine::Transform* skirtT = parent ? parent->Find("skirt") : nullptr;
  PainterCanvas* body = bodyT ? bodyT->GetComponent<PainterCanvas>() : nullptr;
  PainterCanvas* skirt = skirtT ? skirtT->GetComponent<PainterCanvas>() : nullptr;
  engine::Transform* skirtArt = skirtT ? skirtT->Find("Skirt") : nullptr;
  engine::Transform* bodyArt = bodyT ? bodyT->Find("Body") : nullptr;
  engine::Texture2D* picture = photo.Get();
  // Both parts are needed, because the photo's size and place are worked out from the skirt and
  // the body together.
  if (!body || !skirt || !skirtArt || !bodyArt || !picture || !skirt->area || !body->area) {
    engine::Log::Error(kTag, "the photo needs the body and the skirt");
    co_return;
  }
  skirtPainter_ = skirt;
  const engine::Vector2 skirtSize = skirt->AreaSize(), bodySize = body->AreaSize();
  const float ws = skirtSize.x, hs = skirtSize.y, hb = bodySize.y;
  // The height from the skirt's lower edge to the body's upper edge: half of each part plus the
  // distance between their centres. With a skirt 4 high, a body 3 high and centres 3 apart, that
  // is 2 + 1.5 + 3 = 6.5.
  const float h = hs / 2 + hb / 2 + (bodyArt->Position().y - skirtArt->Position().y);
  // World units become pixels at 100 to the unit, the same figure the sprite is created with. The
  // smaller ratio fits the whole photo in: for a width of 5 and a height of 6.5, a photo of 1000
  // by 2000 gives 0.5 and 0.325, so it is scaled to 325 by 650.
  const float factor = std::min(ws * 100 / static_cast<float>(picture->Width()),
                                h * 100 / static_cast<float>(picture->Height()));
  tex_ = SkeletonPainter::Texture2DIO::ZoomTexture2D(picture, factor);
  engine::Texture2D* scaled = tex_.Get();
  if (!scaled) co_return;
  engine::Sprite* sprite = engine::Sprite::Create(
      scaled, engine::Rect(0, 0, static_cast<float>(scaled->Width()), static_cast<float>(scaled->Height())),
      {0.5f, 0.5f}, 100.0f);
  engine::GameObject* made = ZRQUtil::InstantiateDump(kPasterPrefab, engine::GameObject::Find(kPastersParent));
  Paster* created = made ? made->GetComponent<Paster>() : nullptr;
  if (!created) {
    engine::Log::Error(kTag, std::string("no paster in ") + kPasterPrefab);
    co_return;
  }
  // The middle of the covered area: from the skirt's lower edge up by half the height. With the
  // skirt's centre at 0 and the sizes above, y is 0 - 2 + 3.25 = 1.25.
  engine::Vector3 place((skirtArt->Position().x + bodyArt->Position().x) / 2, skirtArt->Position().y - hs / 2 + h / 2,
                        0);
  if (engine::Camera* camera = engine::Camera::main()) {
    engine::Vector3 screen = camera->WorldToScreenPoint(place);
    place = camera->ScreenToWorldPoint(screen);
    place.z = 0;
  }
  made->transform()->SetPosition(place);
  curPaster = created;
  std::vector<engine::Ref<engine::GameObject>> canvases;
  for (const engine::Ref<PainterCanvas>& canvasRef : painterCanvasList)
    if (PainterCanvas* canvas = canvasRef.Get()) canvases.emplace_back(canvas->gameObject());
  created->Init(sprite, 1.5f, 0.5f, canvases);
  engine::Ref<DoodlingSceneManager> self = this;
  // With `draw` set the sticker is stamped on the canvases, otherwise it is dropped; the bar goes
  // back to the sticker type in both cases. The handler reads the scaled photo from the page, so
  // tex_ has to stay the one this sticker shows.
  created->onDestroy = [self](Paster* shown, bool draw) {
    DoodlingSceneManager* page = self.Get();
    if (!page) return;
    engine::Texture2D* stamp = page->tex_.Get();
    PainterCanvas* skirtCanvas = page->skirtPainter_.Get();
    engine::Camera* camera = engine::Camera::main();
    if (draw && stamp && shown && camera) {
      // The canvases' zoom is taken back out, so the stamp lands at the size seen on the screen.
      const float zoom = skirtCanvas && skirtCanvas->transform()->Parent()
                             ? skirtCanvas->transform()->Parent()->LocalScale().x
                             : 1.0f;
      // A sticker scaled to 1.2 over canvases zoomed to 2 is resized by 0.6. A zoom of zero counts
      // as 1, which avoids a division by zero.
      engine::Texture2D* sized =
          SkeletonPainter::Texture2DIO::ZoomTexture2D(stamp, shown->curScale / (zoom != 0 ? zoom : 1.0f));
      // The position is taken now, as DoPaster runs over several frames and the sticker may be
      // gone by then.
      const engine::Vector3 screen = camera->WorldToScreenPoint(shown->transform()->Position());
      if (sized) page->StartCoroutine(page->DoPaster(screen, sized));
    }
    if (PenTypeBar* bar = page->penTypeBar.Get()) bar->SetPenBarTypeSelect(kStickerType);
  };
  ZRQUtil::AddOnceParticle(kImportParticle, made->transform());
}

engine::Routine DoodlingSceneManager::DoPaster(engine::Vector3 screenPosition, engine::Texture2D* texture) {
  engine::Ref<engine::Texture2D> stamp = texture;
  PenTypeBar* bar = penTypeBar.Get();
  Sandbox::SandboxAnalytics::Track("useItem", {key, bar ? bar->yqShowGroup : "", bar ? bar->yqPenIndex : ""});
  // A copy, because the waits in the loop let other code run, and a change to the page's list
  // would break the iteration.
  std::vector<engine::Ref<PainterCanvas>> canvases = painterCanvasList;
  for (const engine::Ref<PainterCanvas>& canvasRef : canvases) {
    PainterCanvas* canvas = canvasRef.Get();
    if (!canvas) continue;
    // The photo keeps its own colours whatever pen is chosen.
    PainterCanvas::StampPicture(canvas->painterManager.Get(), screenPosition, stamp.Get(), nullptr);
    // Each canvas finishes its recording before the next one is stamped.
    co_await canvas->RecordingCurDraw(false);
  }
  // Without this flag Func2 and Func3 would leave without saving the stamped photo.
  doodlingSceneInfo.savePainterCanvas = true;
  SetStatistics();
}

void DoodlingSceneManager::ClearPaster() {
  // A sticker already fading out was committed or dropped before.
  if (Paster* shown = curPaster.Get(); shown && !shown->isDestory) shown->DestroyPaster(true);
}

// Zooming is held back while a sticker is on show; one already on its way out no longer counts.
bool DoodlingSceneManager::CanCanvasZoom() const {
  Paster* shown = curPaster.Get();
  return !shown || shown->isDestory;
}

// ---- Leave, complete and save ----------------------------------------------------------------

void DoodlingSceneManager::ReportLeave(int how) {
  IPageChangeServices* services = LoadSceneSystem::services();
  // The play time is settled before it is read and reset only after both events are sent, so the
  // two carry the same seconds. `how` is 2 from the home button and 1 from the complete button.
  if (services) services->SettlePagePlayTime();
  const std::string time = std::to_string(PagePlayTime());
  Sandbox::SandboxAnalytics::Track("colorEnd", {key, time, std::to_string(how)});
  Sandbox::SandboxAnalytics::Track("leave", {CurrentPageName(), time});
  if (services) services->ResetPagePlayTime();
}

void DoodlingSceneManager::ReturnToLastPage() {
  SceneModel* scenes = Scenes();
  const PageNumber last = scenes ? scenes->lastScene() : PageNumber::None;
  // The flag stays up only for the pages that use the painted suit on their start; for any other
  // page it is lowered here, so it does not carry over.
  if (!KeepsPaintedSuit(last)) doodlingSceneInfo.savePainterCanvas = false;
  auto* pageChange = MossfoldDHE::Interface()->GetSystem<LoadSceneSystem>();
  ENGINE_FAIL_COND_MSG(!pageChange, kTag, "no LoadSceneSystem");
  pageChange->GotoScene(last, 2, true);
}

engine::Routine DoodlingSceneManager::Func2() {
  std::shared_ptr<Framework::ControlObject> lock = Framework::ControlObject::Create();
  lock->isLocked(true);
  MaskBtns(true);
  ReportLeave(2);
  if (doodlingSceneInfo.savePainterCanvas) {
    co_await engine::NextFrame{};
    if (NextButton* complete = btnComplete.Get()) complete->Hide();
    // The order matters: DrawComplete finishes the drawings that Func4 then writes to disk. The
    // complete button is hidden before either begins.
    co_await DrawComplete();
    co_await Func4();
    co_await engine::NextFrame{};
  } else {
    co_await engine::NextFrame{};
  }
  lock->isLocked(false);
  ReturnToLastPage();
}

// Unlike Func2, this reports the leave only when there is something to save, plays the finishing
// particle and sound, and waits a second after saving. With nothing to save it goes straight to
// the last page.
engine::Routine DoodlingSceneManager::Func3() {
  std::shared_ptr<Framework::ControlObject> lock = Framework::ControlObject::Create();
  lock->isLocked(true);
  MaskBtns(true);
  if (doodlingSceneInfo.savePainterCanvas) {
    ReportLeave(1);
    ZRQUtil::AddOnceParticle(kFinishParticle, nullptr);
    SoundManager::PlaySound("Particle_Fullscreen");
    co_await engine::NextFrame{};
    if (NextButton* complete = btnComplete.Get()) complete->Hide();
    co_await DrawComplete();
    co_await Func4();
    co_await engine::WaitForSeconds{1.0f};
  }
  lock->isLocked(false);
  ReturnToLastPage();
}

engine::Routine DoodlingSceneManager::DrawComplete() {
  // Any zoom is taken back first, so the canvases are at their resting place and scale when they
  // are completed.
  ZoomOriginSizeAndPos();
  // A stroke's snapshot still being taken finishes first: the pictures read back are the last.
  co_await WaitForSnapshots();
  std::vector<engine::Ref<PainterCanvas>> canvases = painterCanvasList;
  for (const engine::Ref<PainterCanvas>& canvasRef : canvases)
    if (PainterCanvas* canvas = canvasRef.Get()) co_await canvas->CompleteDraw();
}

// Built from the canvases after they have saved their textures, since IconWritten and the average
// offset and size are read from them.
DoodlingData::DoodlingDataInfo DoodlingSceneManager::SuitRecord() const {
  DoodlingData::DoodlingDataInfo record;
  const std::string style = key.empty() ? doodlingSceneInfo.style : key;
  record.style = style;
  const std::string prefix = DoodlingTemplateByte::TemOrDefault(style).linePicSavePath;
  const std::string basePath = SavePath.empty() ? QVNative::Instance().GetWritableFolderPath(kSaveFolder) : SavePath;
  for (const engine::Ref<PainterCanvas>& canvasRef : painterCanvasList) {
    PainterCanvas* canvas = canvasRef.Get();
    // A part whose icon was not written keeps its members null, so the record does not point to a
    // picture this save failed to make.
    if (!canvas || !canvas->IconWritten()) continue;
    DoodlingData::SetPart(record, canvas->gameObject()->Name(), basePath, prefix, doodlingSceneInfo.index,
                          canvas->averageOffset, canvas->averageOriginSize);
  }
  return record;
}

engine::Routine DoodlingSceneManager::Func4() {
  const std::string folder = SavePath.empty() ? QVNative::Instance().GetWritableFolderPath(kSaveFolder) : SavePath;
  std::vector<engine::Ref<PainterCanvas>> canvases = painterCanvasList;
  bool anyIcon = false;
  for (const engine::Ref<PainterCanvas>& canvasRef : canvases)
    if (PainterCanvas* canvas = canvasRef.Get()) {
      // One canvas after another, on a copy of the list, as each save may take several frames.
      co_await canvas->SaveTextures(folder);
      anyIcon = anyIcon || canvas->IconWritten();
    }
  // A suit none of whose parts could be written keeps whatever record its index had.
  if (!anyIcon) {
    engine::Log::Error(kTag, "no part of suit " + std::to_string(doodlingSceneInfo.index) +
                                 " was written; its index record is left as it was");
    co_return;
  }
  // Updated last, when the pictures are already written, so the index does not name files still to
  // come. The key is the suit's number in decimal: suit 12 replaces the record under "12" or adds
  // it.
  DoodlingData::Instance()->UpdateDoodlingDataInfo(std::to_string(doodlingSceneInfo.index), SuitRecord());
}
