#pragma once
// A pen of the station: dragged over its canvases, it claims the station at drag start and hands
// it its Pen row's colours, brush textures and settings; the station paints at its tip every
// frame while it holds it, and gets it back at release. It shows a particle at its tip while it
// is over a paintable part, plays a writing sound, reports each claim's first paint once, and a
// pen holder (a Scribble pen without a tip or key of its own) hands out a fresh pen each time one
// is taken.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/render/particle_system.h"
#include "painting/station/custom_texture_painting_manager.h"
#include "sandbox/i_behaviour_hooks.h"
#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"

class CustomP105PaintingManager;
struct PenTemplate;

class PaintingTool : public Sandbox::SandboxMonoBehaviour,
                     public Sandbox::ICustomActionDrag,
                     public Sandbox::ICustomActionWhenDrag {
 public:
  using PaintTypes = CustomTexturePaintingManager::PaintTypes;
  static constexpr const char* kWriteSound = "P105SnowPark_Write";
  static constexpr int kAnalyticsKind = 17;

  // Settings.
  engine::Ref<Sandbox::SandboxObject> sandboxObject;
  engine::Ref<Sandbox::SandboxSlot> main;
  PaintTypes type = PaintTypes::None;
  engine::Ref<engine::Transform> point;
  engine::Ref<engine::Transform> particle;
  std::string key;
  engine::Ref<engine::GameObject> paintBrush;

  // State.
  engine::Ref<CustomP105PaintingManager> paintingManager;
  bool tracked = false;
  bool active = false;
  std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;

  template <class V>
  void VisitFields(V& v) {
    v("sandboxObject", sandboxObject);
    v("main", main);
    v("type", type);
    v("point", point);
    v("particle", particle);
    v("key", key);
    v("paintBrush", paintBrush);
  }

  void StartCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                             Sandbox::SandboxBehaviour* behaviour) override;
  void EndCustomActionDrag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                           Sandbox::SandboxBehaviour* behaviour) override;
  void Drag(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
            Sandbox::SandboxBehaviour* behaviour) override;

  // A pen holder's next pen (only a holder makes one).
  void InitPaintBrush();
  // One analytics record per claim.
  void TrackYQ(int paintingIndex);
  // Plays or stops the tip particles on a change.
  void ShowParticle(bool show);

  // The Pen row's texts: colours "r,g,b,a|..." (0 to 255), brush textures by name under the
  // folder (one none per texture that cannot be loaded), and the scatter range "x,y" read with a
  // dot whatever the locale ((0, 0) when empty).
  static SkeletonPainter::ColorList GetPenColors(const std::string& text);
  static SkeletonPainter::TextureList GetPenTextures(const PenTemplate& row);
  static engine::Vector2 GetPenDiscrete(const std::string& text);

 protected:
  void Start() override;

 private:
  // Claims the station and applies the pen row; false when the station is held or has no parts.
  bool Claim();
};
