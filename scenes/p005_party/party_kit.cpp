/*
 * Passes two small jobs on to shared services: Save reaches the object system through the
 * controller, and Interact sends an event to the analytics.
 */
#include "scenes/p005_party/party_kit.h"

#include "sandbox/sandbox_mono_behaviour.h"
#include "sandbox/sandbox_object.h"
#include "state/sandbox_analytics.h"
#include "state/sandbox_object_system.h"

void PartyKit::Save(engine::arch::IController& controller, Sandbox::SandboxObject* obj) {
  SandboxObjectSystem* system = controller.GetSystem<SandboxObjectSystem>();
  // Without a system or an object nothing is written, and the caller isn't told.
  if (system != nullptr && obj != nullptr) system->SerializeObjectAndBehaviour(*obj, false, false, true);
}

void PartyKit::Interact(engine::arch::IController& controller, const Sandbox::SandboxObject* actor,
                        const std::string& second) {
  // A null actor gives an empty path, so the event still carries four values.
  Sandbox::SandboxAnalytics::Track("interact", {Sandbox::SandboxAnalytics::CurrentPage(controller.GetArchitecture()),
                                                "2", actor ? actor->path() : std::string(), second});
}
