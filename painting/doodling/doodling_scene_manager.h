#pragma once
// The doodling page (page 8): the studio where the child paints the parts of one suit with the
// pens of the pen bar, undoes strokes, pastes a photo from the album, and leaves with the home
// button or finishes with the complete button. When something was painted either way writes the
// parts' pictures and the suit's index record, then the page returns to the page it came from.
// The static hand-over record is how other pages open it and how the returning page learns what
// happened.
//
// The same controller also hosts the pen bars of the snow village's painting board, where it is
// no page: only an object whose `pageScript` is set (the page's scene sets it) runs the page's
// life.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/rect_transform.h"
#include "flow/button_base.h"
#include "flow/pages/i_scene_required_assets.h"
#include "flow/pages/p_base.h"
#include "painting/doodling/doodling_data.h"
#include "painting/doodling/doodling_statistics.h"
#include "painting/doodling/painter_canvas.h"
#include "painting/engine/texture_painter_manager.h"

class PenTypeBar;
class Paster;
class DoButton;
class NextButton;

// The one hand-over record into and out of the doodling page.
struct DoodlingSceneInfo {
  // 1 a new suit, 2 a painted suit object repainted, 3 the painted suit an adult doll wears.
  int enterType = 1;
  std::string objectId;
  std::string style = "002";
  int64_t index = 0;
  // Something was painted or pasted on this visit; kept for the returning page only when it has
  // a magic mat.
  bool savePainterCanvas = false;
  // How the page was opened, for analytics: 1 the magic pen on the mat, 2 the mat, 3 the pen on a
  // suit or a doll.
  int colorStart = 0;
};

class DoodlingSceneManager : public PBase, public ISceneRequiredAssets {
 public:
  using TexturePainterManager = SkeletonPainter::TexturePainterManager;
  using PaintTypes = TexturePainterManager::PaintTypes;

  // The page's tallies that reveal the complete button.
  struct _Statistics {
    int typeNum;
    int itemNum;
    int poingtNum;
    int starNum;
  };

  static constexpr int kMaxSteps = 10;
  static constexpr const char* kDressIndexKey = "DoodlingDiyDressIndex";
  static constexpr const char* kDrawCountKey = "DrawCount";
  static constexpr const char* kShowCompleteGuideKey = "ShowCompleteGuide";
  static constexpr const char* kEnterKey = "EnterDoodlingSence";
  static constexpr const char* kNotificationKey = "isShowRegisterNotification";
  static constexpr const char* kSaveFolder = "Sandbox/P008Doodling";
  static constexpr const char* kPenTypeBarPrefab = "Contents/P008Doodling/Prefabs/PenTypeBar.prefab";
  static constexpr const char* kPasterPrefab = "Contents/P008Doodling/Prefabs/Paster.prefab";
  static constexpr const char* kPastersParent = "Game/Pasters";
  static constexpr const char* kFinishParticle = "Particles/Prefabs/P008Coloring/P008_Finish.prefab";
  static constexpr const char* kImportParticle = "Particles/Prefabs/P008Coloring/P008_ImportPic.prefab";
  static constexpr int kAlbumTag = 100;
  // The pen type the bar returns to after a photo.
  static constexpr const char* kStickerType = "20";
  // Pen rows above this sort order are not required by the page.
  static constexpr int kMaxRequiredPenSort = 223;

  static inline DoodlingSceneInfo doodlingSceneInfo;
  static inline _Statistics Statistics{};

  // Set by the page's scene: this object is page 8's scene script.
  bool pageScript = false;
  // 0 home, 1 complete, 2 clear, 3 undo, 4 import.
  std::vector<engine::Ref<engine::GameObject>> Btns;
  std::vector<engine::Ref<PainterCanvas>> painterCanvasList;
  engine::Ref<engine::Transform> PaintersTs;
  engine::Ref<engine::RectTransform> BG;
  engine::Ref<engine::GameObject> SafeAreaY;
  engine::Ref<engine::RectTransform> typebarBg2;
  engine::Ref<engine::GameObject> clickMask;
  bool autoUnloadAssets = true;
  float unloadDelay = 10;
  float unloadTime = 0;
  // The brush engines of the strokes that can be undone, oldest first.
  std::vector<engine::Ref<TexturePainterManager>> stepNodeList;
  std::string SavePath;
  std::string key;
  engine::Ref<ButtonBase> btnHome;
  engine::Ref<ButtonBase> btnClear;
  engine::Ref<ButtonBase> btnImport;
  engine::Ref<NextButton> btnComplete;
  engine::Ref<DoButton> btnUndo;
  engine::Ref<PenTypeBar> penTypeBar;
  engine::Ref<Paster> curPaster;
  engine::Ref<DoodlingStatistics> doodlingStatistics;
  bool typeStatisticsReady = false;
  bool itemStatisticsReady = false;
  bool isDraw = false;
  bool isDrawCanvas = false;
  engine::Vector3 oriPos;
  engine::Vector3 oriScale{1, 1, 1};

  template <class V>
  void VisitFields(V& v) {
    v("pageScript", pageScript);
    v("Btns", Btns);
    v("painterCanvasList", painterCanvasList);
    v("PaintersTs", PaintersTs);
    v("BG", BG);
    v("SafeAreaY", SafeAreaY);
    v("typebarBg2", typebarBg2);
    v("clickMask", clickMask);
    v("autoUnloadAssets", autoUnloadAssets);
    v("unloadDelay", unloadDelay);
  }

  // A new painted-suit index: the preference plus one, stored and saved at once; the first is 1.
  static int64_t DressIndex();
  std::string GetKey() const { return doodlingSceneInfo.style; }
  // Content paths of a part's designer pictures for a style.
  static std::string GetMaskPath(const std::string& styleKey, const std::string& part);
  static std::string GetTxPath(const std::string& styleKey, const std::string& part);
  static std::string GetBoardPath(const std::string& styleKey, const std::string& part);

  // ISceneRequiredAssets.
  void GetRequiredAssets(std::vector<std::string>& assets) override;
  std::string GetSceneName() override;

  // The pen settings, passed to every canvas in list order.
  virtual void SetType(PaintTypes type);
  virtual void SetPenColor(const SkeletonPainter::ColorList& colors);
  virtual void SetWrittens(const SkeletonPainter::TextureList& textures);
  virtual void SetSourceTex(engine::Texture* texture);
  virtual void SetChangeRate(float rate);
  virtual void SetBrushScale();
  virtual void SetDrawLerpDamp(float damp);
  virtual void SetDrawParticle(bool draw);
  virtual void SetDiscrete(engine::Vector2 range);
  virtual void SetImageRotate(bool rotate);
  virtual void SetIgnoreLv(bool ignore);
  virtual void SetTypeEffect(const std::string& penTypeKey);
  virtual void SetMaskPainterCanvas(bool canPaint);
  // Clears every part (the clear button); no undo step.
  virtual void OnClearClick();
  virtual void ShowTypeBarBg(bool show);
  void MaskBtns(bool mask);
  virtual void ZoomOriginSizeAndPos();
  virtual bool isLoadedSelectedItem() const;
  void TypeStatisticsReady() { typeStatisticsReady = true; }
  void ItemStatisticsReady() { itemStatisticsReady = true; }
  // Counts a stroke or a paste; the first reveals the complete button.
  void SetStatistics();

  // The undo list across the parts.
  void PushStep(TexturePainterManager* painterManager);
  void PopupStep();
  // Undoes one step; `more` tells whether steps remain.
  void OnUndoClick(bool& more);
  // True while a stroke's snapshot is still being taken: an undo then waits for it.
  bool SnapshotPending() const { return pendingSnapshots_ > 0; }
  void SnapshotStarted() { ++pendingSnapshots_; }
  void SnapshotEnded() { --pendingSnapshots_; }

  // Photo import.
  virtual void OnImport();
  // The album's reply: tag 100 with the picture's location loads it while an import is pending.
  void OnAlbumReply(int tag, const std::string& value);
  engine::Routine GetTexture(std::string url, std::function<void(bool, engine::Texture2D*)> downloadEnd);
  engine::Routine OnImportFromAlbum(engine::Texture2D* texture);
  engine::Routine DoPaster(engine::Vector3 screenPosition, engine::Texture2D* texture);
  void ClearPaster();
  bool CanCanvasZoom() const;
  // The photo scaled to the suit, kept for the stamp.
  engine::Texture2D* ImportedTexture() const { return tex_.Get(); }

  // Leave (home), complete, save and finish-all routines.
  engine::Routine Func2();
  engine::Routine Func3();
  engine::Routine Func4();
  engine::Routine DrawComplete();
  // The record of the suit as the canvases' last saves leave it; a canvas whose icon was not
  // written adds nothing.
  DoodlingData::DoodlingDataInfo SuitRecord() const;

  // The page's set-up steps, run by Preload.
  engine::Routine InitScene();
  engine::Routine Show();
  engine::Routine ShowStart();
  // Notifications are asked for once, on the visit after the second finished one.
  void GetInfo(const std::function<void()>& callback);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool isFocus) override;

 protected:
  void Initialize() override;
  engine::Routine Preload() override;
  void StartGame() override;
  PageNumber GetPageNumber() const override { return PageNumber::P008; }

 private:
  void WireButtons();
  void ReturnToLastPage();
  void ReportLeave(int how);
  engine::Routine WaitForSnapshots();
  engine::Routine UndoWhenSnapshotsEnd();

  int pendingSnapshots_ = 0;
  bool importPending_ = false;
  bool undoWaiting_ = false;
  bool undoResult_ = false;
  engine::Ref<engine::Texture2D> tex_;
  engine::Ref<PainterCanvas> skirtPainter_;
};
