#pragma once
// A fresh engine run and shared container per test, and sandbox objects built in code: an object
// is made inactive, given its components and fields, then activated so that its creation hooks
// run as they do for an object from a template.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/json_fields.h"
#include "engine/core/ref_json.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/testing/test_host.h"
#include "sandbox/sandbox_hooks.h"
#include "sandbox/sandbox_object.h"
#include "sandbox/sandbox_slot.h"
#include "state/archive_manager.h"
#include "state/game_architecture.h"
#include "state/game_data_host.h"
#include "state/mossfold.h"
#include "state/mossfold_dhe.h"
#include "state/sandbox_object_system.h"

class SandboxTest : public ::testing::Test {
 protected:
  using GameObject = engine::GameObject;
  using Vector2 = engine::Vector2;
  using Vector3 = engine::Vector3;
  using Json = engine::Json;
  using SandboxObject = Sandbox::SandboxObject;
  using SandboxSlot = Sandbox::SandboxSlot;

  SandboxTest() {
    Reset();
    Mossfold::Interface();
    MossfoldDHE::Interface();
  }
  ~SandboxTest() override { Reset(); }

  static void Reset() {
    GameArchitecture::ResetForTests();
    ArchiveManager::ResetRootPath();
    Mossfold::isReady = false;
    Mossfold::timer = nullptr;
    MossfoldDHE::isDHEReady = false;
    MossfoldDHE::timer = nullptr;
    GameDataHost::SetReachabilityProvider(nullptr);
    Sandbox::SandboxHooks::dropBehaviours = nullptr;
    Sandbox::SandboxHooks::applyMaskOnStart = nullptr;
    Sandbox::SandboxHooks::addFoodComponents = nullptr;
    Sandbox::SandboxHooks::addClipper = nullptr;
    Sandbox::SandboxHooks::removeClipper = nullptr;
    Sandbox::SandboxHooks::isGroundBehaviour = nullptr;
    Sandbox::SandboxHooks::markObjectCreatedType = nullptr;
    Sandbox::SandboxHooks::resetObjectData = nullptr;
    Sandbox::SandboxHooks::setDirty = nullptr;
    Sandbox::SandboxHooks::deserializeObjectAndBehaviour = nullptr;
  }

  static SandboxObjectSystem* System() { return MossfoldDHE::Interface()->GetSystem<SandboxObjectSystem>(); }

  // Sets the named template fields of a component; references are paths below `root`.
  template <class T>
  static void Configure(T* component, const GameObject* root, const Json& fields) {
    engine::RefJsonScope scope(root);
    engine::OverwriteFromJson(fields, *component);
  }

  // An inactive object with a SandboxObject, at `position` below `parent`.
  static SandboxObject* NewObject(std::string_view name, Vector3 position, engine::Transform* parent = nullptr,
                                  const Json& fields = Json::object()) {
    GameObject* go = parent ? GameObject::Create(name, parent) : GameObject::Create(name);
    go->SetActive(false);
    go->transform()->SetLocalPosition(position);
    auto* obj = go->AddComponent<SandboxObject>();
    Configure(obj, go, fields);
    return obj;
  }

  // A child slot of `owner` with a box collider of `size` (none for a zero size) before it.
  static SandboxSlot* NewSlot(SandboxObject* owner, std::string_view name, Vector3 position, Vector2 size,
                              const Json& fields = Json::object()) {
    GameObject* go = GameObject::Create(name, owner->transform());
    go->transform()->SetLocalPosition(position);
    if (size.x > 0.0f || size.y > 0.0f) go->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    auto* slot = go->AddComponent<SandboxSlot>();
    Configure(slot, owner->gameObject(), fields);
    return slot;
  }

  static void Activate(SandboxObject* obj) { obj->gameObject()->SetActive(true); }

  // A live object whose main slot "Body" is a box of `size` centred on the object.
  static SandboxObject* Toy(std::string_view name, Vector3 position, Vector2 size = {1, 1},
                            engine::Transform* parent = nullptr, const Json& objectFields = Json::object()) {
    SandboxObject* obj = NewObject(name, position, parent, objectFields);
    NewSlot(obj, "Body", {0, 0, 0}, size, {{"_isMain", true}});
    Activate(obj);
    return obj;
  }

  engine::testing::TestHost host;
};
