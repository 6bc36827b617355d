/*
 * Waters the pits. Start gathers them once and measures the reach of the spray polygon; Update
 * then keeps a timer for each pit and calls SeedGrowing when it fills. Taps, saving and loading
 * all meet in _isOpen, which Update checks first. The list is built only in Start, so a pit
 * created later is not watered.
 */
#include "scenes/p103_farm/sprinkler_controller.h"

#include <array>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "foundation/transform_utility.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/p103_farm/pit_controller.h"
#include "sound/game_sound_manager.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

using Runtime::P103::PitController;

void SprinklerController::Start() {
  if (Sandbox::SandboxSlot* main = mainSlot.Get()) _clickHandler = main->onClick().AddListener([this] { SwitchState(); });
  if (engine::Transform* pits = TransformUtility::Find("Pits")) {
    for (int i = 0; i < pits->ChildCount(); ++i)
      if (auto* pit = pits->GetChild(i)->GetComponent<PitController>()) _pits.emplace_back(pit);
  }
  // The pot is searched at any depth, inactive objects included, while under Pits only direct
  // children count.
  if (engine::Transform* pot = TransformUtility::Find("Obj_P103_PlantingPot")) {
    for (PitController* pit : pot->gameObject()->GetComponentsInChildren<PitController>(true)) _pits.emplace_back(pit);
  }
  for (const engine::Ref<PitController>& pit : _pits) _wateringTime[pit.Get()] = 0.0f;
  // The reach is the distance from the collider's origin to its farthest point: (3, 4) and (1, 2)
  // give 5. Without a collider it stays 0.
  _maxDis = 0.0f;
  if (const engine::PolygonCollider2D* area = col.Get())
    for (const engine::Vector2& point : area->points())
      _maxDis = std::max(_maxDis, std::sqrt(point.x * point.x + point.y * point.y));
}

void SprinklerController::OnDestroy() {
  if (Sandbox::SandboxSlot* main = mainSlot.Get()) main->onClick().RemoveListener(_clickHandler);
}

float SprinklerController::WateringTime(const PitController* pit) const {
  // A lookup with find adds no entry, so an unknown pit simply reads as 0.
  auto it = _wateringTime.find(pit);
  return it == _wateringTime.end() ? 0.0f : it->second;
}

void SprinklerController::SwitchState() {
  if (_isOpen)
    StartCoroutine(TurnOff());
  else
    TurnOn();
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  if (system != nullptr && sandbox) system->SerializeObjectAndBehaviour(*sandbox);
}

void SprinklerController::TurnOn() {
  if (_isOpen) return;
  if (engine::GameObject* spray = par.Get()) spray->SetActive(true);
  _isOpen = true;
  SoundManager::PlaySound(sound, transform());
}

engine::Routine SprinklerController::TurnOff() {
  if (!_isOpen) co_return;
  if (engine::GameObject* spray = par.Get()) spray->SetActive(false);
  _isOpen = false;
  co_await engine::NextFrame{};
  for (auto& [pit, seconds] : _wateringTime) seconds = 0.0f;
}

bool SprinklerController::InSpray(const PitController& pit) const {
  engine::PolygonCollider2D* area = col.Get();
  if (area == nullptr) return false;
  const engine::Vector3 from = area->transform()->Position();
  const engine::Vector3 at = pit.transform()->Position();
  // A cheap box test spares the physics query for distant pits. With a reach of 5, an offset of
  // (6, 0) is dropped, while (4, 4) passes and is left to the query.
  if (std::fabs(from.x - at.x) > _maxDis || std::fabs(from.y - at.y) > _maxDis) return false;
  std::array<engine::Collider2D*, kMaxHits> hits{};
  const int count =
      engine::Physics2D::OverlapPointNonAlloc({at.x, at.y}, hits, kQueryLayerMask, -kQueryDepth, kQueryDepth);
  // Other colliders can lie at the same point, so only a hit on the sprinkler's own area counts.
  for (int i = 0; i < count; ++i)
    if (hits[static_cast<size_t>(i)] == area) return true;
  return false;
}

void SprinklerController::Update() {
  if (!_isOpen) return;
  const float dt = engine::Time::DeltaTime();
  for (const engine::Ref<PitController>& ref : _pits) {
    PitController* pit = ref.Get();
    if (pit == nullptr) continue;
    float& seconds = _wateringTime[pit];
    // Spray time must be unbroken: leaving the area or becoming unable to grow starts the count
    // again from zero.
    if (!pit->CanGrowing() || !InSpray(*pit)) {
      seconds = 0.0f;
      continue;
    }
    seconds += dt;
    // With dur 1.5 and frames of 0.5, the third frame reaches 1.5 and grows the plant. Any excess
    // is dropped by the reset, so a pit entry gains at most one step per frame.
    if (seconds < dur) continue;
    seconds = 0.0f;
    pit->SeedGrowing();
  }
}

void SprinklerController::Serialize() {
  if (Sandbox::SandboxObject* obj = sandbox.Get())
    Sandbox::Extensions::UpdateExtraData(obj->objectSerializeInfo(), kSaveKey, _isOpen);
}

void SprinklerController::Deserialize() {
  Sandbox::SandboxObject* obj = sandbox.Get();
  bool open = false;
  // A missing key or a saved false changes nothing; a saved true goes through TurnOn, so the spray
  // and sound start too.
  if (obj && Sandbox::Extensions::GetExtraData(obj->objectSerializeInfo(), kSaveKey, open) && open) TurnOn();
}
