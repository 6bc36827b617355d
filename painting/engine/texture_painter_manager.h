#pragma once
// The component the doodling page paints one canvas through: the painter manager of the brush
// engine's painters, choosing the painter's class by paint kind among all 19, and keeping the
// canvas's undo snapshots.

#include <vector>

#include "engine/core/routine.h"
#include "painting/engine/basic_painter_manager.h"
#include "painting/engine/cache_node.h"
#include "painting/engine/texture_painter.h"

namespace SkeletonPainter {

class TexturePainterManager : public BasicPainterManager<TexturePainter> {
 public:
  using Base = BasicPainterManager<TexturePainter>;
  using Base::InitPainterType;

  // Sets up a painter of the kind unless it is the current one. None or a value outside the
  // kinds is logged and changes nothing.
  void SetPType(PaintTypes type);
  // A painter of the kind (the current one when the kind is the chosen one); the chosen kind
  // stays as it was.
  TexturePainter* InitPainterType(PaintTypes type);

  // A snapshot of the canvas over three frames (undone snapshots and, at the cap, the oldest are
  // dropped first).
  engine::Routine PushRecording();
  // Shows the snapshot before the current one; nothing at the first.
  void PopUndoRecording();
  // Drops the oldest snapshot and points the cursor at the newest.
  void RemoveLastRecording();

  int Cursor() const { return cursor; }
  int RecordingMaxNum() const { return recordingMaxNum; }
  void SetRecordingMaxNum(int max) { recordingMaxNum = max; }
  const std::vector<CacheNode>& RenderCache() const { return _renderCache; }

 protected:
  void OnDestroy() override;

 private:
  void DropSnapshot(size_t index);
  // A new painter of the kind's class; none (logged) for None.
  TexturePainter* CreatePainter(PaintTypes type);

  int cursor = -1;
  int recordingMaxNum = 10;
  std::vector<CacheNode> _renderCache;
};

}  // namespace SkeletonPainter
