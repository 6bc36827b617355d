#pragma once
// A board to paint on in a sandbox scene: a canvas painted with the line pen through its painter
// manager, the picture's line art shown over it, and an undo button. A touch that starts on a
// region of the picture paints that region; a touch on the undo button takes the last stroke
// back. Set up from content: the pictures by content path, the child that is the undo button.
// A touch on the board's pen brings in the doodling page's two pen bars, on a screen canvas of
// their own, from which the board takes its pens (a second touch puts them away); a touch on its
// sticker button lays the sticker over it as a paster, stamped into the picture by the paster's
// stamp button.

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/render/texture_2d.h"
#include "painting/engine/texture_painter_manager.h"

class DoodlingSceneManager;
class Paster;
class PainterCanvas;

namespace SkeletonPainter {

class PaintingBoard : public engine::Behaviour {
 public:
  template <class V>
  void VisitFields(V& v) {
    v("maskPicture", maskPicture);
    v("linePicture", linePicture);
    v("stampPicture", stampPicture);
    v("canvasSize", canvasSize);
    v("sortingOrder", sortingOrder);
    v("undoButton", undoButton);
    v("undoRadius", undoRadius);
    v("stickerPicture", stickerPicture);
    v("stickerButton", stickerButton);
    v("penBars", penBars);
    v("penButton", penButton);
  }

  // Pictures by content path.
  engine::Ref<engine::Texture2D> maskPicture;
  engine::Ref<engine::Texture2D> linePicture;
  engine::Ref<engine::Texture2D> stampPicture;
  engine::Vector2 canvasSize{264, 264};
  int sortingOrder = 3;
  // The name of the child that is the undo button, and its radius in world units.
  std::string undoButton = "Undo";
  float undoRadius = 0.2f;
  // The sticker the sticker button lays over the board, and the child that is that button (of the
  // undo button's radius).
  engine::Ref<engine::Texture2D> stickerPicture;
  std::string stickerButton = "Sticker";
  // The screen canvas the pen bars hang in (none shows no bars), and the child that is the pen
  // that brings them in and puts them away.
  std::string penBars;
  std::string penButton = "Pen";

  TexturePainterManager* Manager() const { return manager_.Get(); }
  bool Painting() const { return painting_; }
  DoodlingSceneManager* Page() const { return page_.Get(); }
  Paster* ShownPaster() const { return paster_.Get(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  void Press(const engine::Vector3& screen);
  void Hold(const engine::Vector3& screen);
  void Release();
  bool OnButton(const engine::Transform* button, const engine::Vector3& screen) const;
  void SetUpPage();
  engine::Routine ShowBars();
  void ToggleBars();
  void LayOutSticker();
  void StampSticker(Paster* paster);

  engine::Ref<TexturePainterManager> manager_;
  engine::Ref<engine::Transform> undo_;
  engine::Ref<engine::Transform> sticker_;
  engine::Ref<engine::Transform> pen_;
  engine::Ref<engine::GameObject> bars_;
  bool barsBuilding_ = false;
  engine::Ref<DoodlingSceneManager> page_;
  engine::Ref<PainterCanvas> canvas_;
  engine::Ref<Paster> paster_;
  bool painting_ = false;
  bool snapshotting_ = false;
};

}  // namespace SkeletonPainter
