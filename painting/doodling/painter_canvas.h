#pragma once
// One part canvas of the doodling page ("skirt", "body", "armL", "armR"): the part's board, its
// paint (the brush engine on a child named after the part's file stem, "Skirt", "Body", "ArmL",
// "ArmR") and its line art. It turns the first finger into brush strokes after three frames,
// turns two fingers that land on it in that time into a move and zoom of all parts together,
// records an undo snapshot after each stroke, and at the end reads its pictures back and writes
// them as the part's three files.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "painting/engine/texture_painter_manager.h"

class DoodlingSceneManager;

class PainterCanvas : public engine::Behaviour {
 public:
  using TexturePainterManager = SkeletonPainter::TexturePainterManager;
  using PaintTypes = TexturePainterManager::PaintTypes;

  static constexpr const char* TargetLayer = "PaintTarget";
  static constexpr const char* BoardLayer = "PaintBoard";
  static constexpr const char* WaterMarkLayer = "WaterMark";
  static constexpr int ZoomDrawingInterval = 3;
  static constexpr float CanvasMinScale = 1.0f;
  static constexpr float CanvasMaxScale = 2.5f;
  static constexpr int LogoOffset = 24;
  // Two fingers further apart than this (pixels) start a zoom.
  static constexpr float kZoomFingerDistance = 10;
  static constexpr const char* kEraserType = "18";
  static constexpr const char* kStickerType = "20";

  // Settings.
  engine::Ref<engine::SpriteRenderer> board;
  engine::Ref<engine::SpriteRenderer> line;
  engine::Ref<TexturePainterManager> painterManager;
  engine::Ref<engine::Camera> camera;
  engine::Ref<engine::GameObject> ScaleBar;
  engine::Ref<engine::RectTransform> PenScaleMark;
  engine::Ref<engine::RectTransform> rtPainterSizeMark;
  std::vector<engine::Ref<engine::GameObject>> WaterMark;

  // State.
  engine::Ref<engine::BoxCollider2D> area;
  std::string key;
  engine::Ref<DoodlingSceneManager> manager;
  bool canPaint = true;
  bool AllowZoom = true;
  int zdFrame = 0;
  bool paintDown = false;
  bool onTouchArea = false;
  bool touched = false;
  bool isMouseDown = false;
  bool colorTest = false;
  engine::Vector3 prePos1;
  engine::Vector3 prePos2;
  std::string penTypeKey;
  engine::Ref<engine::GameObject> preDrawParticle;
  engine::Ref<engine::GameObject> drawParticle;
  engine::Ref<engine::Slider> slPainterSize;
  engine::Ref<engine::PolygonCollider2D> drawArea;
  bool isEnable = false;
  engine::Vector2 averageOffset;
  engine::Vector2 averageOriginSize;
  engine::Ref<engine::Texture2D> txSkirt;
  engine::Ref<engine::Texture2D> txMSkirt;
  engine::Ref<engine::Texture2D> txIcon;

  template <class V>
  void VisitFields(V& v) {
    v("board", board);
    v("line", line);
    v("painterManager", painterManager);
    v("camera", camera);
    v("ScaleBar", ScaleBar);
    v("PenScaleMark", PenScaleMark);
    v("rtPainterSizeMark", rtPainterSizeMark);
    v("WaterMark", WaterMark);
  }

  // Loads the part's board, mask and line pictures of the style and starts loading its saved
  // pictures; a part without a board picture deactivates itself and stays not enabled.
  void Init(const std::string& styleKey, DoodlingSceneManager* pageManager, const std::string& saveFolder);
  // Painting allowed, multi-touch input on.
  void StartGame();
  void OnClearClick();
  void SetWaterMark(bool show);
  // Shows or hides the language's watermark (element 0 for Chinese, else 1) in the board's upper
  // right corner.
  static void ShowWaterMark(const std::vector<engine::Ref<engine::GameObject>>& marks, bool show,
                            engine::SpriteRenderer* board, engine::Vector2 canvasSize);

  // The pen settings, each passed to the brush engine.
  void SetType(PaintTypes type);
  void SetPenColor(const SkeletonPainter::ColorList& colors);
  void SetWrittens(const SkeletonPainter::TextureList& textures);
  void SetSourceTex(engine::Texture* texture);
  void SetDrawLerpDamp(float damp);
  void SetDrawParticle(bool draw);
  void SetChangeRate(float rate);
  void SetDiscrete(engine::Vector2 range);
  void SetImgRotate(bool rotate);
  void SetIgnoreLv(bool ignore);
  // Re-applies the size slider's value (0.5 without a slider).
  void SetBrushScale();
  void SetTypeEffect(const std::string& typeKey);
  // The brush scale from a slider value (0 to 1), inside the pen bar's scale range.
  void OnScaleSliderValueChanged(float value);
  // The size slider's press and release: the size mark shows while it is held.
  void OnScaleSliderDown();
  void OnScaleSliderUp();

  void GetIcon();
  void GetAtlas();
  // Stamps a picture centred at a screen point with its own colours, whatever pen is chosen: the
  // line pen's paster mode takes it as its source picture for that one stamp.
  static void StampPicture(TexturePainterManager* painter, const engine::Vector3& screen, engine::Texture2D* picture,
                           engine::Camera* camera);
  // Whether a screen point lies on the part's drawing area.
  bool PositionTest(const engine::Vector3& screen) const;
  // The size of `area` (scene units, 100 pixels each).
  engine::Vector2 AreaSize() const;

  // The folder of this canvas's suit: basePath, "/", the style's save prefix, the dress index, "/".
  std::string SuitFolder(const std::string& basePath) const;
  // The name of the painter object, which is the stem of the part's files.
  std::string PartName() const;
  // False when a file of the last SaveTextures could not be written.
  bool LastSaveSucceeded() const { return lastSaveSucceeded_; }
  // Whether the last SaveTextures wrote the icon file.
  bool IconWritten() const { return iconWritten_; }

  engine::Routine _Func(std::string basePath);
  engine::Routine ReadTextures(std::string basePath);
  engine::Routine LoadAtlas(std::string basePath);
  engine::Routine RecordingCurDraw(bool init);
  engine::Routine CompleteDraw();
  engine::Routine CompleteTextures();
  engine::Routine SaveTextures(std::string basePath);
  engine::Routine SaveAtlas(std::string basePath);
  engine::Routine SaveIcon(std::string basePath);
  // Writes one PNG in a routine of the host's own (the writer fails by throwing, which would end
  // every routine waiting on it) and waits for it; `written` tells whether the file was written.
  static engine::Routine SavePartFile(engine::Behaviour& host, engine::Texture2D* texture, std::string path,
                                      std::shared_ptr<bool> written);

 protected:
  void Awake() override;
  void Update() override;

 private:
  // Writes one PNG; false when it could not be written.
  engine::Routine SaveOne(engine::Texture2D* texture, std::string path, std::shared_ptr<bool> written);
  void ZoomCheck();
  void Paint();
  void MoveAndZoom();
  void PlaceParticle(const engine::Vector3& screen, bool click);
  void EndStroke();
  void PlaySound(const std::string& eventName);
  engine::Vector3 World(const engine::Vector3& screen) const;

  bool lastSaveSucceeded_ = true;
  bool iconWritten_ = false;
};
