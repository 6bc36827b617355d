#pragma once
// What the display board's pencil and eraser share: found by the board while dragged, a particle
// and a drag sound while they touch the board, and the picture saved when they leave it. A tool
// released over the board drops where it is, like any object.

#include <string>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class DisplayBoardPaintingManager;

class DisplayBoardTool : public Sandbox::SandboxMonoBehaviour,
                         public Sandbox::ICustomActionDrag,
                         public Sandbox::ICustomActionWhenDrag,
                         public Sandbox::ICustomActionContact {
 public:
  static constexpr const char* kBoardVariety = "P103_DisplayBoard";

  // Settings of the template.
  float scale = 0.25f;
  engine::Ref<engine::Transform> point;
  engine::Ref<engine::GameObject> par;
  std::string draggingSound;

  engine::Ref<DisplayBoardPaintingManager> dbp;
  bool isContacting = false;

  float Scale() const { return scale; }
  // The colour of this frame's stamps (once per drawn frame).
  virtual engine::Color UpdateDrawingSate() = 0;

  void StartCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                           Sandbox::SandboxBehaviour* behaviour) override;
  void Drag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver, Sandbox::SandboxBehaviour* behaviour) override;
  void EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                              Sandbox::SandboxBehaviour* behaviour) override;

 protected:
  // Registers or clears the tool on the board.
  virtual void Register(DisplayBoardPaintingManager& board, bool on) = 0;

  template <class V>
  void VisitToolFields(V& v) {
    v("scale", scale);
    v("point", point);
    v("par", par);
    v("draggingSound", draggingSound);
  }
};

class CustomActionAfterDragPencil : public DisplayBoardTool {
 public:
  float changeRate = 1.0f;
  std::vector<engine::Color> penColors;

  engine::Color UpdateDrawingSate() override;
  const engine::Color& penColor() const { return m_penColor; }
  int colorfulIndex() const { return m_colorfulIndex; }

  template <class V>
  void VisitFields(V& v) {
    VisitToolFields(v);
    v("changeRate", changeRate);
    v("penColors", penColors);
  }

 protected:
  void Register(DisplayBoardPaintingManager& board, bool on) override;

 private:
  engine::Color m_penColor = engine::Color(0, 0, 0, 1);
  int m_colorfulIndex = 0;
  float m_colorfulTime = 0.0f;
};

class CustomActionAfterDragEraser : public DisplayBoardTool {
 public:
  engine::Color eraserColor = engine::Color(1, 1, 1, 1);

  engine::Color UpdateDrawingSate() override { return eraserColor; }

  template <class V>
  void VisitFields(V& v) {
    VisitToolFields(v);
    v("eraserColor", eraserColor);
  }

 protected:
  void Register(DisplayBoardPaintingManager& board, bool on) override;
};
