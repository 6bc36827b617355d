/*
 * Handles the drag and contact callbacks of the board's two drawing tools. Starting a drag finds
 * the board and puts the tool in its own field there; ending it empties that field. Touching the
 * board's slot turns on the particle and the sound flag, and leaving it turns them off and saves
 * the picture. The pencil's colour cycle moves on with each query.
 */
#include "scenes/p103_farm/display_board_tool.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p103_farm/display_board_painting_manager.h"
#include "scenes/shared/toy_kit.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_analytics.h"

namespace {

// A null receiver or a slot without an object gives false, so after a true the caller can use the
// receiver's object unchecked.
bool IsBoard(const Sandbox::SandboxSlot* receiver) {
  const Sandbox::SandboxObject* obj = receiver ? receiver->sandboxObject() : nullptr;
  return obj != nullptr && obj->variety() == DisplayBoardTool::kBoardVariety;
}

}  // namespace

void DisplayBoardTool::StartCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) {
  // The board is looked up once and kept; if none was found, the next drag looks again.
  if (!dbp) dbp = DisplayBoardPaintingManager::Find();
  if (DisplayBoardPaintingManager* board = dbp.Get()) Register(*board, true);
}

void DisplayBoardTool::EndCustomActionDrag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) {
  if (DisplayBoardPaintingManager* board = dbp.Get()) Register(*board, false);
}

void DisplayBoardTool::Drag(Sandbox::SandboxSlot*, Sandbox::SandboxObject*, Sandbox::SandboxBehaviour*) {
  if (isContacting) SoundManager::PlaySound(draggingSound, transform());
}

void DisplayBoardTool::EnterCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                                Sandbox::SandboxBehaviour*) {
  if (!IsBoard(receiver)) return;
  if (engine::GameObject* p = par.Get()) p->SetActive(true);
  isContacting = true;
  Sandbox::SandboxAnalytics::Track("interact", {Sandbox::SandboxAnalytics::CurrentPage(GetArchitecture()), "2",
                                                giver ? giver->path() : "", receiver->sandboxObject()->path()});
}

void DisplayBoardTool::StartCustomActionContact(Sandbox::SandboxSlot*, Sandbox::SandboxObject* giver,
                                                Sandbox::SandboxBehaviour* behaviour) {
  ToyKit::DropWhereItIs(giver, behaviour);
}

void DisplayBoardTool::EndCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject*,
                                              Sandbox::SandboxBehaviour*) {
  if (!IsBoard(receiver)) return;
  if (engine::GameObject* p = par.Get()) p->SetActive(false);
  isContacting = false;
  // The end of a drag leaves dbp set, so the picture is still written when the contact ends after
  // the drag.
  if (DisplayBoardPaintingManager* board = dbp.Get()) board->SaveTexture();
}

// ---- The pencil ------------------------------------------------------------------------------------

void CustomActionAfterDragPencil::Register(DisplayBoardPaintingManager& board, bool on) {
  board.Pencil = on ? engine::Ref<CustomActionAfterDragPencil>(this) : engine::Ref<CustomActionAfterDragPencil>();
}

engine::Color CustomActionAfterDragPencil::UpdateDrawingSate() {
  // Cycling needs two colours: a single one is returned as it is, and an empty list gives the
  // starting black.
  if (penColors.size() < 2) return penColors.empty() ? m_penColor : penColors.front();
  const float dt = engine::Time::DeltaTime();
  const float k = std::clamp(dt * changeRate, 0.0f, 1.0f);
  // The blend starts from the current colour, so it slows as it nears the target: at rate 1 with
  // 0.02 s frames each call closes 2% of the gap, about 64% after one second.
  m_penColor = engine::Color::Lerp(m_penColor, penColors[static_cast<size_t>(m_colorfulIndex)], k);
  m_colorfulTime += dt * changeRate;
  if (m_colorfulTime > 1.0f) {
    m_colorfulIndex = m_colorfulIndex + 1 >= static_cast<int>(penColors.size()) ? 0 : m_colorfulIndex + 1;
    m_colorfulTime = 0.0f;
  }
  return m_penColor;
}

// ---- The eraser ------------------------------------------------------------------------------------

void CustomActionAfterDragEraser::Register(DisplayBoardPaintingManager& board, bool on) {
  board.Eraser = on ? engine::Ref<CustomActionAfterDragEraser>(this) : engine::Ref<CustomActionAfterDragEraser>();
}
