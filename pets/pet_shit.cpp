/*
 * Shows a dropping's picture by name and carries that name through saving and loading. SetPoopShit
 * and Deserialize both store the name first and then call UpdateShit, which builds the path from
 * it and swaps the sprite in the object's main slot. Awake must have found the sandbox object
 * before either can show or load anything.
 */
#include "pets/pet_shit.h"

#include "assets/dynamic_texture.h"
#include "engine/core/log.h"
#include "engine/math/rect.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "foundation/utilities.h"
#include "pets/pet_saving.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "state/sandbox_extensions.h"
#include "state/sandbox_object_system.h"

void PetShit::Awake() { _sandboxObject = GetComponent<Sandbox::SandboxObject>(); }

std::string PetShit::SaveKey() const { return PetSaving::Key(_sandboxObject.Get(), "PetShit"); }

void PetShit::SetPoopShit(const std::string& name) {
  // The name is kept even when its picture cannot be loaded, so it is still saved.
  _poopShit = name;
  UpdateShit();
}

void PetShit::UpdateShit() {
  using QVLibraryUnityDynamicTexture::DynamicTexture;
  const DynamicTexture* picture =
      Utilities::LoadByRelativePathIfExists<DynamicTexture>(kPictureRoot + _poopShit + ".dyn");
  engine::Texture2D* texture = picture ? picture->texture.Get() : nullptr;
  // Without its picture the dropping keeps the one its template shows.
  if (texture == nullptr) {
    engine::Log::Warning("PetShit", "no picture \"" + _poopShit + "\"; the dropping keeps its own");
    return;
  }
  Sandbox::SandboxSlot* main = _sandboxObject ? _sandboxObject->mainSlot() : nullptr;
  auto* renderer = main ? main->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
  if (renderer == nullptr) return;
  // The sprite covers the whole texture, with its pivot in the middle.
  const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  renderer->SetSprite(engine::Sprite::Create(texture, whole, engine::Vector2(0.5f, 0.5f)));
}

// This touches the saved record alone; the object and its picture name stay until the caller
// destroys the object.
void PetShit::ClearData() {
  SandboxObjectSystem* system = GetSystem<SandboxObjectSystem>();
  if (system != nullptr && _sandboxObject) system->ResetObjectData(*_sandboxObject, true, true);
}

void PetShit::Serialize() {
  // An unnamed dropping writes no entry, so loading it later leaves the picture as it is.
  if (!_sandboxObject || _poopShit.empty()) return;
  Sandbox::Extensions::UpdateExtraData(_sandboxObject->objectSerializeInfo(), SaveKey(), _poopShit);
}

void PetShit::Deserialize() {
  if (!_sandboxObject) return;
  Sandbox::ExtraValue value;
  if (!Sandbox::Extensions::GetExtraData(_sandboxObject->objectSerializeInfo(), SaveKey(), value)) return;
  const std::string* name = std::get_if<std::string>(&value);
  // An entry that holds something other than text gives an empty name, and the shown picture is
  // not touched.
  _poopShit = name ? *name : std::string();
  if (!_poopShit.empty()) UpdateShit();
}
