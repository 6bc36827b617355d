/*
 * Switches a food between its looks and browns it over time while it is on the grill.
 * SetCurrentState picks the material and, on entering BBQ, takes the starting progress from it;
 * Update then feeds Grill, which raises the two progress values and writes them to the renderer's
 * material. Serialize stores the state and the progress, and Deserialize goes back through
 * SetCurrentState before it restores the saved numbers. The food object and its renderer are held
 * by references that may be empty, so they are checked at each use.
 */
#include "scenes/shared/change_food_state.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "scenes/shared/toy_kit.h"
#include "state/sandbox_extensions.h"

namespace {
constexpr const char* kTypeName = "ChangeFoodState";
constexpr const char* kProgress0 = "_Progress0";
constexpr const char* kProgress1 = "_Progress1";
// The food template's file name is the 20 characters that begin 27 before the end of its content
// path (a 7-character extension follows it).
constexpr size_t kNameFromEnd = 27;
constexpr size_t kNameLength = 20;
}  // namespace

// Expects to sit on the scene object that carries the slot; without a slot there the food stays
// unset, and Serialize and Deserialize do nothing.
void ChangeFoodState::Init() {
  if (auto* slot = GetComponent<Sandbox::SandboxSlot>()) _sandobj = slot->sandboxObject();
  if (Sandbox::SandboxObject* obj = _sandobj.Get()) _sp = obj->GetComponentInChildren<engine::SpriteRenderer>();
}

engine::SpriteRenderer* ChangeFoodState::Renderer() {
  // A template's pictures may be built after its main slot: look again until one is found.
  if (!_sp)
    if (Sandbox::SandboxObject* obj = _sandobj.Get()) _sp = obj->GetComponentInChildren<engine::SpriteRenderer>();
  return _sp.Get();
}

void ChangeFoodState::LoadLook(const std::string& path) {
  // A material that is not found leaves the present look in place.
  auto* mat = Utilities::LoadByRelativePath<engine::Material>(path, "");
  if (engine::SpriteRenderer* renderer = Renderer()) {
    if (mat != nullptr)
      renderer->SetSharedMaterial(mat);
    else
      engine::Log::Warning("Food", "the food look " + path + " was not found");
  }
}

void ChangeFoodState::SetCurrentState(FoodState value) {
  Sandbox::SandboxObject* obj = _sandobj.Get();
  if (obj != nullptr && !obj->configs().feed.canEat) return;
  _currentState = value;
  if (value == FoodState::BBQ) {
    // Setting BBQ on a food that is already grilled keeps its browning; only a change into BBQ
    // reloads the material and starts from that material's own values.
    if (_lastState != FoodState::BBQ) {
      _path = kOverCookMaterial;
      LoadLook(_path);
      if (engine::SpriteRenderer* renderer = Renderer()) {
        if (engine::Material* own = renderer->material()) {
          // Read after LoadLook, so the numbers belong to the new material and not to the look
          // before it.
          _progress1 = own->GetFloat(kProgress0);
          _progress2 = own->GetFloat(kProgress1);
        }
      }
    }
  } else if (value == FoodState::Chocolate) {
    if (_lastState == FoodState::BBQ) {
      // A grilled food cannot be coated.
      _currentState = FoodState::BBQ;
      // Returns before the material is touched, so look, progress and _lastState stay those of the
      // grilled food.
      return;
    }
    _path = kCommonChocolateMaterial;
    if (obj != nullptr && (obj->variety() == "Skewer" || obj->Name() == kOwnChocolateFood)) {
      const std::string& content = obj->path();
      if (content.size() >= kNameFromEnd) {
        // For a path ending in "Food_P005_ManFood001.prefab" the last 27 characters are 20 of name
        // and 7 of ".prefab", which gives "Materials/FoodCook/Food_P005_ManFood001.mat". The size
        // check above keeps the subtraction from wrapping below zero.
        _path = "Materials/FoodCook/" + content.substr(content.size() - kNameFromEnd, kNameLength) + ".mat";
      } else {
        engine::Log::Warning("Food", "the content path \"" + content +
                                         "\" is too short to name its own chocolate look; the common one is used");
      }
    }
    if (!_path.empty()) LoadLook(_path);
  }
  // Up to here _lastState still held the state from the previous call, which the checks above rely
  // on; it has to be updated last.
  _lastState = _currentState;
}

void ChangeFoodState::Grill(int64_t frame, float deltaTime) {
  // Time on even frames is not counted. With frames of 1/60 s a phase that starts at 0 needs about
  // 90 odd frames, so roughly 3 s pass for 1.5 s of counted time.
  if (frame % 2 == 0 || !_beginBBQ) return;
  engine::SpriteRenderer* renderer = Renderer();
  engine::Material* own = renderer ? renderer->material() : nullptr;
  if (_progress1 < 1.0f) {
    // Progress advances even without a renderer, and may end slightly above 1, since it is not
    // clamped.
    _progress1 += deltaTime / kPhaseSeconds;
    if (own) own->SetFloat(kProgress0, _progress1);
  } else if (_progress2 < 1.0f) {
    _progress2 += deltaTime / kPhaseSeconds;
    if (own) own->SetFloat(kProgress1, _progress2);
  } else {
    // Reached on the first counted frame after both phases are full: grilling switches itself off
    // and the food turns bad.
    _beginBBQ = false;
    if (Sandbox::SandboxObject* obj = _sandobj.Get()) obj->configs().feed.isBadFood = true;
  }
}

void ChangeFoodState::Update() { Grill(engine::Time::FrameCount(), engine::Time::DeltaTime()); }

// The name of this scene object is part of the key, so a food renamed after saving would not find
// its values again.
std::string ChangeFoodState::Key(const char* suffix) const {
  return ToyKit::SaveKey(gameObject()->Name(), kTypeName, suffix);
}

void ChangeFoodState::Serialize() {
  Sandbox::SandboxObject* obj = _sandobj.Get();
  if (obj == nullptr) return;
  auto& record = obj->objectSerializeInfo();
  Sandbox::Extensions::UpdateExtraData(record, Key("FoodState"), static_cast<int32_t>(_currentState));
  // Progress means something only for a grilled food. _beginBBQ is not stored, so a loaded food
  // browns no further until SetBeginBBQ is called.
  if (_currentState == FoodState::BBQ) {
    Sandbox::Extensions::UpdateExtraData(record, Key("FoodStatePro1"), _progress1);
    Sandbox::Extensions::UpdateExtraData(record, Key("FoodStatePro2"), _progress2);
  }
}

void ChangeFoodState::Deserialize() {
  Sandbox::SandboxObject* obj = _sandobj.Get();
  if (obj == nullptr) return;
  const auto& record = obj->objectSerializeInfo();
  int32_t state = 0;
  // The state goes first: entering BBQ loads the material and overwrites both progress values with
  // that material's own, so the saved ones must be read afterwards.
  if (Sandbox::Extensions::GetExtraData(record, Key("FoodState"), state)) SetCurrentState(static_cast<FoodState>(state));
  // Also ends here when SetCurrentState refused the saved state because the food cannot be eaten.
  if (_currentState != FoodState::BBQ) return;
  Sandbox::Extensions::GetExtraData(record, Key("FoodStatePro1"), _progress1);
  Sandbox::Extensions::GetExtraData(record, Key("FoodStatePro2"), _progress2);
  if (engine::SpriteRenderer* renderer = Renderer()) {
    if (engine::Material* own = renderer->material()) {
      // The freshly loaded material still shows its own values, so the restored ones are written
      // to it.
      own->SetFloat(kProgress0, _progress1);
      own->SetFloat(kProgress1, _progress2);
    }
  }
  if (_progress2 >= 1.0f) obj->configs().feed.isGiver = false;
}

void CustomActionFoodFall::StartCustomActionContact(Sandbox::SandboxSlot* receiver, Sandbox::SandboxObject* giver,
                                                    Sandbox::SandboxBehaviour* behaviour) {
  // The hook also runs when this food is the one touched; only the food that touches falls.
  if (receiver == nullptr || giver == nullptr || giver != GetComponent<Sandbox::SandboxObject>()) return;
  if (receiver->configs().contact.autoFall) ToyKit::DropWhereItIs(giver, behaviour);
}
