#pragma once
// One part of a suit on the station ("skirt", "body", "armL" or "armR"): the part's board and
// line art as sprites, and the painter manager on the child named after the part's file stem
// ("Skirt", "Body", "ArmL", "ArmR"). It restores the part's saved picture when it is set up,
// answers the pen's paint requests with a colour test and a stroke, and captures and writes the
// part's three files into the painted suit's folder.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "painting/station/custom_texture_painting_manager.h"
#include "sandbox/sandbox_mono_behaviour.h"

class CustomP105PaintingManager;

class CustomPaintingCanvas : public Sandbox::SandboxMonoBehaviour {
 public:
  using PaintTypes = CustomTexturePaintingManager::PaintTypes;
  using IgnoreReferenceColorType = CustomTexturePainting::IgnoreReferenceColorType;

  static constexpr const char* BoardLayer = "PaintBoard";
  static constexpr const char* TargetLayer = "PaintTarget";
  static constexpr const char* WaterMarkLayer = "WaterMark";
  static constexpr int LogoOffset = 24;
  static constexpr float CanvasMinScale = 1.0f;
  static constexpr float CanvasMaxScale = 2.5f;

  CustomPaintingCanvas();

  // Settings.
  engine::Ref<engine::SpriteRenderer> board;
  engine::Ref<engine::SpriteRenderer> line;
  engine::Ref<CustomTexturePaintingManager> paintingManager;
  engine::Ref<engine::GameObject> preDrawParticle;
  std::vector<engine::Ref<engine::GameObject>> WaterMark;

  // State.
  std::string key;
  engine::Ref<CustomP105PaintingManager> manager;
  float time = 0;
  std::string penTypeKey;
  engine::Ref<engine::GameObject> drawParticle;
  float drawTimeCount = 0;
  std::vector<engine::Ref<engine::Texture2D>> txAtlases;
  std::vector<engine::Ref<engine::Texture2D>> txMAtlases;
  engine::Ref<engine::Texture2D> txBoard;
  engine::Ref<engine::Texture2D> txMBoard;
  engine::Ref<engine::Texture2D> txIcon;
  engine::Ref<engine::Texture2D> txIconBg;
  int zdFrame = 0;
  engine::Ref<engine::Texture> SourceTex;
  engine::Ref<engine::GameObject> anim;
  engine::Ref<engine::Texture2D> txSkirt;
  engine::Ref<engine::Texture2D> txMSkirt;
  bool isEnable = false;
  engine::Vector2 averageOffset;
  engine::Vector2 averageOriginSize;
  std::vector<std::string> mDrawPenList;
  engine::Ref<engine::Texture2D> texture2D;
  engine::Ref<engine::Texture2D> maskTexture2D;
  engine::Vector2 StandardIconSize{204, 197};

  template <class V>
  void VisitFields(V& v) {
    v("board", board);
    v("line", line);
    v("paintingManager", paintingManager);
    v("preDrawParticle", preDrawParticle);
    v("WaterMark", WaterMark);
  }

  // The colour test has succeeded during the current stroke: the pen is painting this part.
  bool colorTest() const { return _colorTest; }

  // Sets the part up for the style (board, mask, line art, saved picture); a part whose board,
  // mask or line art is missing deactivates itself and never becomes enabled.
  engine::Routine Init(std::string Key, CustomP105PaintingManager* Manager, std::string basePath,
                       IgnoreReferenceColorType type);
  // One paint request at the pen's tip; true when the colour test succeeded.
  bool Draw(const engine::Vector3& position);
  void EndDrawing();

  void SetType(PaintTypes type);
  void SetPenColor(const SkeletonPainter::ColorList& colors);
  void SetWrittens(const SkeletonPainter::TextureList& textures);
  void SetBrushScale(float scale);
  void SetDrawParticle(bool draw);
  void SetChangeRate(float rate);
  void SetDiscrete(engine::Vector2 range);
  void SetImgRotate(bool rotate);
  void SetDrawLerpDamp(float damp);
  void SetSourceTex(engine::Texture* texture);
  void SetIgnoreLv(bool ignore);
  void OnClearClick();

  // Captures: the clipped icon, then the paint picture and particle mask, in one call.
  void GetAtlas();
  void GetIcon();
  void CompleteTextures();
  void CompleteDraw();

  // The part's ".png" and "_mask.png", then its "_icon.png", with no frame between them.
  engine::Routine SaveTextures(std::string basePath);
  engine::Routine SaveAtlas(std::string basePath);
  engine::Routine SaveIcon(std::string basePath);
  engine::Routine ReadTextures(std::string basePath);
  engine::Routine LoadAtlas(std::string basePath);
  engine::Routine _Func(std::string basePath);

  // Shows or hides the language's watermark; nothing in the station calls it.
  void SetWaterMark(bool show);
  int GetDrawPenCount() const { return static_cast<int>(mDrawPenList.size()); }

  // The painted suit's folder: basePath, "/", the style's save prefix, the station's dress index,
  // "/".
  std::string SuitFolder(const std::string& basePath) const;
  // The name of the painter object, which is the stem of the part's files.
  std::string PartName() const;
  // Whether the last SaveTextures wrote every file it had a capture for, and the icon.
  bool LastSaveSucceeded() const { return _lastSaveSucceeded; }
  bool IconWritten() const { return _iconWritten; }

 protected:
  void OnDestroy() override;

 private:
  void SetParticlePos(const engine::Vector3& position, bool clickPlay);
  engine::Routine SaveOne(engine::Texture2D* texture, std::string path, bool icon);
  // Releases a picture of the canvas's own at once.
  static void Release(engine::Ref<engine::Texture2D>& texture);

  bool _colorTest = false;
  bool _lastSaveSucceeded = true;
  bool _iconWritten = false;
};
