/*
 * Ties a dragged pen to the painting station. Claim runs at drag start and again at each drag
 * step, and pushes the Pen row's settings once the station has accepted the pen; the release goes
 * back through ClearPaintingTool. Both work on paintingManager, which Start fills in, and do
 * nothing while it is empty. The flags tracked and active limit analytics to one record per claim
 * and particle calls to real changes. A holder takes a separate path, where InitPaintBrush clones
 * a pen whose first drag clones the next.
 */
#include "painting/station/painting_tool.h"

#include "config/config_text.h"
#include "config/pen_template.h"
#include "engine/core/game_object.h"
#include "engine/render/texture_2d.h"
#include "foundation/utilities.h"
#include "painting/station/custom_p105_painting_manager.h"
#include "pets/actions/custom_action_after_drag_item.h"
#include "sandbox/sandbox_object.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_analytics.h"

void PaintingTool::Start() {
  if (CustomP105PaintingManager* station = CustomP105PaintingManager::Instance.Get())
    paintingManager = station;
  else if (engine::Transform* p = particle.Get())
    p->gameObject()->SetActive(false);
  InitPaintBrush();
  if (engine::Transform* p = particle.Get())
    for (int i = 0; i < p->ChildCount(); ++i)
      if (auto* system = p->GetChild(i)->GetComponent<engine::ParticleSystem>()) {
        // Stopped here to agree with active, which begins false: ShowParticle acts on a change, so
        // a system already playing would run on until the pen had been shown and hidden once.
        system->Stop();
        particleSystems.emplace_back(system);
      }
}

SkeletonPainter::ColorList PaintingTool::GetPenColors(const std::string& text) {
  SkeletonPainter::ColorList colors;
  for (const ConfigColor& c : ConfigText::PenColors(text)) colors.emplace_back(c.r, c.g, c.b, c.a);
  return colors;
}

SkeletonPainter::TextureList PaintingTool::GetPenTextures(const PenTemplate& row) {
  SkeletonPainter::TextureList textures;
  for (const std::string& path : ConfigText::StampTextures(row.penTexturesDic, row.penTexturesName))
    textures.emplace_back(Utilities::LoadByRelativePath<engine::Texture2D>(path, ""));
  return textures;
}

engine::Vector2 PaintingTool::GetPenDiscrete(const std::string& text) {
  const ConfigVector2 range = ConfigText::ScatterRange(text);
  return {range.x, range.y};
}

bool PaintingTool::Claim() {
  CustomP105PaintingManager* station = paintingManager.Get();
  // Asked before any setting is handed over, so a refused pen leaves the colours and brush of the
  // pen that holds the station untouched.
  if (!station || !station->InitPaintingType(this, type)) return false;
  // Cleared after a successful claim and not before: the refused claims of ordinary drag steps
  // would otherwise let TrackYQ report the same claim again.
  tracked = false;
  const PenTemplate* row = PenTemplateByte::Instance().Tem(key);
  // A pen without a row still holds the station; it just hands over no settings.
  if (!row) return true;
  station->SetPenColor(GetPenColors(row->penColors));
  station->SetWrittens(GetPenTextures(*row));
  station->SetChangeRate(row->changeRate);
  station->SetBrushScale(row->brushScale);
  station->SetDrawLerpDamp(row->drawLerpDamp);
  station->SetDrawParticle(row->drawParticle);
  station->SetDiscrete(GetPenDiscrete(row->discrete));
  // A row without a source picture leaves the previous pen's in place.
  if (!row->sourceTexPath.empty())
    station->SetSourceTex(Utilities::LoadByRelativePath<engine::Texture2D>(row->sourceTexPath, ""));
  return true;
}

void PaintingTool::StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                         Sandbox::SandboxBehaviour*) {
  Claim();
}

void PaintingTool::Drag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) {
  if (active) SoundManager::PlaySound(kWriteSound, engine::Ref<engine::Transform>(transform()));
  // Fails while this pen holds the station; succeeds again once the station let go mid-drag.
  Claim();
}

void PaintingTool::EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*,
                                       Sandbox::SandboxBehaviour*) {
  // A refused pen gets here at its release too, so it passes itself along and the station can tell
  // it from the holder.
  if (CustomP105PaintingManager* station = paintingManager.Get()) station->ClearPaintingTool(this);
}

void PaintingTool::TrackYQ(int paintingIndex) {
  if (tracked) return;
  tracked = true;
  Sandbox::SandboxObject* own = sandboxObject.Get();
  Sandbox::SandboxAnalytics::Track(
      "specialInteract",
      {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), std::to_string(kAnalyticsKind),
       own ? own->path() : "", std::to_string(paintingIndex)});
}

void PaintingTool::ShowParticle(bool show) {
  if (particle && show != active)
    for (const engine::Ref<engine::ParticleSystem>& ref : particleSystems)
      if (engine::ParticleSystem* system = ref.Get()) show ? system->Play() : system->Stop();
  // Updated even without a particle, because Drag reads the flag to decide on the writing sound.
  active = show;
}

void PaintingTool::InitPaintBrush() {
  // Only a holder, a Scribble pen with no tip and no row of its own, hands out pens.
  if (type != PaintTypes::Scribble || point || !key.empty() || !paintBrush) return;
  engine::GameObject* pen = engine::Object::Instantiate(paintBrush.Get(), transform());
  engine::Ref<engine::GameObject> grandchild;
  // Both levels are checked first; a template with less depth leaves the reference empty and the
  // pen works without the part that is switched on when it is taken.
  if (pen->transform()->ChildCount() > 0 && pen->transform()->GetChild(0)->ChildCount() > 0)
    grandchild = pen->transform()->GetChild(0)->GetChild(0)->gameObject();
  if (engine::GameObject* g = grandchild.Get()) g->SetActive(false);
  auto* notices = pen->AddComponent<Sandbox::CustomActionAfterDragItem>();
  // The callbacks run later, when the holder or the pen may be gone, so they keep references and
  // test them instead of using raw pointers.
  engine::Ref<PaintingTool> holder = this;
  engine::Ref<engine::GameObject> taken = pen;
  notices->onFirstStartDrag.Add([holder, grandchild](Sandbox::SandboxObject*) {
    if (engine::GameObject* g = grandchild.Get()) g->SetActive(true);
    if (PaintingTool* h = holder.Get()) h->InitPaintBrush();
  });
  notices->onFirstEndDrag.Add([taken](Sandbox::SandboxObject*) {
    if (engine::GameObject* p = taken.Get()) {
      // Destroy takes effect later than this call, so the pen is moved far away for the time it
      // still exists.
      p->transform()->SetPosition({999, 999, 999});
      engine::Object::Destroy(p);
    }
  });
}
