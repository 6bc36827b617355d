#pragma once
// The doodling page's controller as its parts use it: the suit being painted, the part canvases,
// the pen bar, the undo steps, the pen settings passed to every canvas, the photo import and the
// save step that writes the suit's files and its index record.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"
#include "painting/doodling/doodling_data.h"
#include "painting/doodling/doodling_statistics.h"
#include "painting/doodling/painter_canvas.h"
#include "painting/engine/texture_painter_manager.h"

class PenTypeBar;
class Paster;

// The suit the page paints and how the page was entered.
struct DoodlingSceneInfo {
  std::string style = "002";
  int64_t index = 0;
  int enterType = 0;
  std::string objectId;
  bool savePainterCanvas = false;
  bool colorStart = false;
};

class DoodlingSceneManager : public engine::Behaviour {
 public:
  using TexturePainterManager = SkeletonPainter::TexturePainterManager;
  using PaintTypes = TexturePainterManager::PaintTypes;

  static constexpr int kMaxSteps = 10;
  static constexpr const char* kDressIndexKey = "DoodlingDiyDressIndex";
  static constexpr const char* kPasterPrefab = "Contents/P008Doodling/Prefabs/Paster.prefab";
  static constexpr const char* kPastersParent = "Game/Pasters";

  static inline DoodlingSceneInfo doodlingSceneInfo;

  std::vector<engine::Ref<PainterCanvas>> painterCanvasList;
  engine::Ref<PenTypeBar> penTypeBar;
  DoodlingStatistics doodlingStatistics;
  // The painter managers of the strokes that can be undone, oldest first.
  std::vector<engine::Ref<TexturePainterManager>> steps;
  engine::Ref<engine::GameObject> undoButton;
  // The pen-type bar's background, slid in while a pen list shows.
  engine::Ref<engine::RectTransform> typeBarBg;
  // The canvases' parent, which the page zooms.
  engine::Ref<engine::Transform> canvasParent;
  engine::Ref<Paster> paster;
  // The page's brush-size slider, 0 to 1.
  float sizeSliderValue = 0.5f;

  // The next dress index: the preference plus one, stored; the first is 1.
  static int64_t DressIndex();
  // An undo step on that canvas (the oldest of ten is dropped with its canvas's oldest snapshot).
  void PushStep(TexturePainterManager* painterManager);

  // The pen settings, passed to every canvas's painter manager.
  virtual void SetType(PaintTypes type);
  virtual void SetPenColor(const SkeletonPainter::ColorList& colors);
  virtual void SetWrittens(const SkeletonPainter::TextureList& textures);
  virtual void SetSourceTex(engine::Texture* texture);
  virtual void SetChangeRate(float rate);
  // The slider's value mapped into the current pen's range, on every canvas.
  virtual void SetBrushScale();
  virtual void SetDrawLerpDamp(float damp);
  virtual void SetDrawParticle(bool draw);
  virtual void SetDiscrete(engine::Vector2 range);
  virtual void SetImageRotate(bool rotate);
  virtual void SetIgnoreLv(bool ignore);
  virtual void SetTypeEffect(const std::string& penTypeKey);
  virtual void SetMaskPainterCanvas(bool canPaint);
  virtual void ShowTypeBarBg(bool show);
  virtual void ZoomOriginSizeAndPos();
  void TypeStatisticsReady() { doodlingStatistics.typeReady = true; }
  void ItemStatisticsReady() { doodlingStatistics.itemReady = true; }

  // Opens the photo album; a returned picture becomes a paster, none selects the pen type "20".
  virtual void OnImport();
  void OnImportFromAlbum(engine::Sprite* sprite);

  // The save step: every canvas's files in list order, then the suit's record in the index.
  engine::Routine SaveSuitFiles(std::string folder);
  // The record of the suit as the canvases' last saves leave it; a canvas whose save failed adds
  // nothing.
  DoodlingData::DoodlingDataInfo SuitRecord(const std::string& folder) const;

 protected:
  void Awake() override;

 private:
  engine::Vector3 originPosition_;
  engine::Vector3 originScale_{1, 1, 1};
};
