#pragma once
// A board to paint on in a sandbox scene: a canvas painted with the line pen through its painter
// manager, the picture's line art shown over it, and an undo button. A touch that starts on a
// region of the picture paints that region; a touch on the undo button takes the last stroke
// back. Set up from content: the pictures by content path, the child that is the undo button.
// The board takes its pens from the doodling page's two pen bars, shown on a screen canvas of
// their own, and a touch on its sticker button lays the sticker over it as a paster, stamped into
// the picture by the paster's stamp button.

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
  // The screen canvas the pen bars hang in; none shows no bars.
  std::string penBars;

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
  void LayOutSticker();
  void StampSticker(Paster* paster);

  engine::Ref<TexturePainterManager> manager_;
  engine::Ref<engine::Transform> undo_;
  engine::Ref<engine::Transform> sticker_;
  engine::Ref<DoodlingSceneManager> page_;
  engine::Ref<PainterCanvas> canvas_;
  engine::Ref<Paster> paster_;
  bool painting_ = false;
  bool snapshotting_ = false;
};

}  // namespace SkeletonPainter
