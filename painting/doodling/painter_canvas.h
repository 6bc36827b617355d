#pragma once
// One part canvas of the doodling page ("skirt", "body", "armL", "armR"): its painter manager
// sits on a child object named after the part's file stem ("Skirt", "Body", "ArmL", "ArmR").
// Here: the set-up and the routines that capture the part, write its three files, read them back
// into the canvas and take undo snapshots.

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/render/texture_2d.h"
#include "painting/engine/texture_painter_manager.h"

class DoodlingSceneManager;

class PainterCanvas : public engine::Behaviour {
 public:
  using TexturePainterManager = SkeletonPainter::TexturePainterManager;

  std::string key;
  engine::Ref<DoodlingSceneManager> manager;
  engine::Ref<TexturePainterManager> painterManager;
  bool canPaint = true;
  engine::Ref<engine::Texture2D> txSkirt;
  engine::Ref<engine::Texture2D> txMSkirt;
  engine::Ref<engine::Texture2D> txIcon;
  engine::Vector2 averageOffset;
  engine::Vector2 averageOriginSize;
  // The painting particle's content path and the painting sound of the chosen pen type.
  std::string paintParticle;
  std::string paintSoundKey;

  // Loads the part's board, mask and line pictures of the style, sets the painter manager up with
  // the line pen at the mask's size, measures the means of the pictures' centre offsets and origin
  // sizes and starts `_Func`.
  void Init(const std::string& styleKey, DoodlingSceneManager* pageManager, const std::string& saveFolder);
  void GetIcon();
  void GetAtlas();
  // The brush scale from the page's size slider (0 to 1), inside the current pen's range.
  void OnScaleSliderValueChanged(float value);

  // The folder of this canvas's suit: basePath, "/", the style's save prefix, the dress index, "/".
  std::string SuitFolder(const std::string& basePath) const;
  // The name of the painter object, which is the stem of the part's files.
  std::string PartName() const;
  // False when a file of the last SaveTextures could not be written.
  bool LastSaveSucceeded() const { return lastSaveSucceeded_; }

  engine::Routine _Func(std::string basePath);
  engine::Routine ReadTextures(std::string basePath);
  engine::Routine LoadAtlas(std::string basePath);
  engine::Routine RecordingCurDraw(bool init);
  engine::Routine CompleteDraw();
  engine::Routine CompleteTextures();
  engine::Routine SaveTextures(std::string basePath);
  engine::Routine SaveAtlas(std::string basePath);
  engine::Routine SaveIcon(std::string basePath);

 private:
  // Writes one PNG; a failed write ends only that save, and marks the canvas's save as failed.
  engine::Routine SaveOne(engine::Texture2D* texture, std::string path);

  bool lastSaveSucceeded_ = true;
};
