#pragma once
// A sandbox test with a scene light: content materials served from a table, the global light
// colour reset, and helpers for a sun and moon whose day value the test sets.

#include <map>
#include <string>

#include "engine/core/prefs.h"
#include "engine/render/light_2d.h"
#include "engine/render/material.h"
#include "foundation/utilities.h"
#include "sandbox/tests/sandbox_fixture.h"
#include "scene/global_light.h"
#include "scene/sun_and_moon.h"

class SceneLightTest : public SandboxTest {
 protected:
  SceneLightTest() {
    engine::Light2DRenderFeature::Reset();
    Utilities::SetAssetAccess({[this](std::string_view name, std::string_view, std::type_index) -> engine::Object* {
                                 auto it = assets.find(std::string(name));
                                 return it == assets.end() ? nullptr : it->second;
                               },
                               [this](std::string_view name) { return assets.count(std::string(name)) > 0; }});
  }
  ~SceneLightTest() override {
    Utilities::SetAssetAccess({});
    engine::Light2DRenderFeature::Reset();
  }

  static Sandbox::GlobalLight* MakeLight() {
    return GameObject::Create("GlobalLight")->AddComponent<Sandbox::GlobalLight>();
  }

  // A sun and moon that never switches by itself, started at night when `night` holds.
  Sandbox::SunAndMoon* MakeSun(bool night = false) {
    engine::Prefs::SetInt(Sandbox::SunAndMoon::kIsNightKey, night ? 1 : 0);
    GameObject* go = GameObject::Create("SunAndMoon");
    go->SetActive(false);
    auto* sun = go->AddComponent<Sandbox::SunAndMoon>();
    sun->SetDayLength(0.0f);
    go->SetActive(true);
    host.Step();
    return sun;
  }

  static engine::Material* NewMaterial() { return engine::AssetStore::Create<engine::Material>(nullptr); }

  std::map<std::string, engine::Object*> assets;
};
