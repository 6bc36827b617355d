#include "scenes/p154_salon/salon_kit.h"

#include <fmt/format.h>

#include <utility>

#include "assets/dynamic_texture.h"
#include "engine/arch/i_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_2d.h"
#include "foundation/utilities.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "state/sandbox_analytics.h"

void SalonKit::Track(engine::arch::IController& controller, const std::string& eventName, int code,
                     std::vector<std::string> values) {
  std::vector<std::string> line{Sandbox::SandboxAnalytics::CurrentPage(controller.GetArchitecture()), std::to_string(code)};
  for (std::string& value : values) line.push_back(std::move(value));
  Sandbox::SandboxAnalytics::Track(eventName, line);
}

std::string SalonKit::PathOf(const Sandbox::SandboxObject* obj) { return obj ? obj->path() : std::string(); }

bool SalonKit::ShowPicture(engine::SpriteRenderer* renderer, const std::string& path) {
  const auto* sheet = Utilities::LoadByRelativePathIfExists<QVLibraryUnityDynamicTexture::DynamicTexture>(path);
  engine::Texture2D* texture = sheet ? sheet->texture.Get() : nullptr;
  if (renderer == nullptr || texture == nullptr) {
    engine::Log::Error("SalonKit", "no picture " + path);
    return false;
  }
  const engine::Rect whole(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  renderer->SetSprite(engine::Sprite::Create(texture, whole, {0.5f, 0.5f}, sheet->pixelsPerUnit > 0 ? sheet->pixelsPerUnit : 100.0f));
  return true;
}

std::string SalonKit::Numbered(const char* pattern, int n) { return fmt::format(fmt::runtime(pattern), n); }

bool SalonKit::IsDollHair(const Sandbox::SandboxSlot* slot) {
  const Sandbox::SandboxObject* doll = slot ? slot->sandboxObject() : nullptr;
  return doll && slot->gameObject()->Name() == "ParticleHair" && doll->variety() == "Adult";
}
