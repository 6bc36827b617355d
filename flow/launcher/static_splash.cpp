#include "flow/launcher/static_splash.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/asset_store.h"
#include "engine/core/file_io.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/texture_2d.h"
#include "engine/tween/tweens.h"

namespace QVLibraryUnity {
namespace {

constexpr const char* kShader = "QVShader/Color";

engine::Shader* ColorShader() {
  if (engine::Shader* shader = engine::Shader::Find(kShader)) return shader;
  // The packaged shader: the texture tinted by the material colour, whose alpha fades.
  return engine::Shader::Register(kShader, [](const engine::FragmentInput& in) {
    return in.SampleMain() * in.material->GetColor();
  });
}

}  // namespace

void StaticSplash::Show(const std::string& splashPath) {
  if (sLastStaticSplash) {
    engine::Log::Error("仅能存在一个静态Splash!");
    return;
  }
  sLastSplashPath = splashPath;
  engine::GameObject* go = engine::GameObject::Create("__StaticSplash__");
  sLastStaticSplash = go->AddComponent<StaticSplash>();
}

void StaticSplash::Hide() {
  if (!sLastStaticSplash) {
    engine::Log::Error("需要先调用StaticSplash.Show");
    return;
  }
  StaticSplash* splash = sLastStaticSplash;
  sLastStaticSplash = nullptr;
  splash->FadeOut();
}

engine::Vector3 StaticSplash::CoverScale(float viewWidth, float viewHeight, int pictureWidth, int pictureHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0) return {viewWidth, viewHeight, 1.0f};
  float s = std::max(viewHeight / static_cast<float>(pictureHeight), viewWidth / static_cast<float>(pictureWidth));
  return {s * static_cast<float>(pictureWidth), s * static_cast<float>(pictureHeight), 0.0f};
}

std::string StaticSplash::PicturePath() {
  const char* name = engine::Screen::Width() > engine::Screen::Height() ? "Default-Landscape" : "Default-Portrait";
  return engine::Application::StreamingAssetsPath() + "/" + sLastSplashPath + "/" + name + ".png";
}

engine::Texture2D* StaticSplash::LoadPicture() {
  std::string path = PicturePath();
  std::optional<std::string> bytes;
  if (path.find("://") != std::string::npos) {
    // An address inside the installed archive: this build has no such package, so it is read as
    // missing after the same time limit a web read would be given.
    engine::Log::Warning("StaticSplash", "no reader for " + path);
  } else {
    bytes = engine::ReadFile(path);
  }
  if (!bytes) return nullptr;
  auto* texture = engine::AssetStore::Create<engine::Texture2D>(2, 2, engine::TextureFormat::RGB24, false);
  if (!texture->LoadImage(*bytes)) {
    engine::Object::DestroyImmediate(texture);
    return nullptr;
  }
  return texture;
}

void StaticSplash::Awake() {
  engine::GameObject* go = gameObject();
  engine::Object::DontDestroyOnLoad(go);
  go->transform()->SetPosition({1000.0f, 1000.0f, 1000.0f});
  auto* camera = go->AddComponent<engine::Camera>();
  camera->SetClearFlags(engine::CameraClearFlags::Depth);
  camera->SetDepth(99.0f);

  auto* mesh = engine::AssetStore::Create<engine::Mesh>();
  mesh->SetVertices({{-0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  mesh->SetUV({{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}});

  engine::Vector3 corner = go->transform()->InverseTransformPoint(camera->ViewportToWorldPoint({1.0f, 1.0f, 1.0f}));
  float width = corner.x * 2.0f;
  float height = corner.y * 2.0f;

  engine::GameObject* quad = engine::GameObject::Create("__splashQuad", go->transform());
  mSplashQuad = quad;
  quad->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
  auto* material = engine::AssetStore::Create<engine::Material>(ColorShader());
  quad->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
  quad->transform()->SetLocalPosition({0.0f, 0.0f, 1.0f});

  engine::Texture2D* picture = LoadPicture();
  texture_ = picture;
  material->SetMainTexture(picture);
  quad->transform()->SetLocalScale(picture ? CoverScale(width, height, picture->Width(), picture->Height())
                                           : CoverScale(width, height, 0, 0));
}

void StaticSplash::FadeOut() {
  engine::GameObject* quad = mSplashQuad.Get();
  auto* renderer = quad ? quad->GetComponent<engine::MeshRenderer>() : nullptr;
  engine::Material* material = renderer ? renderer->sharedMaterial() : nullptr;
  engine::Ref<engine::GameObject> self = gameObject();
  engine::Ref<engine::Texture2D> texture = texture_;
  auto finish = [self, texture] {
    if (engine::Texture2D* t = texture.Get()) engine::Object::Destroy(t);
    if (engine::GameObject* go = self.Get()) engine::Object::Destroy(go);
  };
  if (!material) {
    finish();
    return;
  }
  engine::Ref<engine::Material> materialRef = material;
  engine::Tweens::To<float>(
      [materialRef] { return materialRef ? materialRef->GetColor().a : 0.0f; },
      [materialRef](const float& alpha) {
        if (engine::Material* m = materialRef.Get()) {
          engine::Color color = m->GetColor();
          color.a = alpha;
          m->SetColor(color);
        }
      },
      0.0f, kFadeDuration)
      .SetDelay(kFadeDelay)
      .SetEase(engine::Ease::Linear)
      .OnComplete(finish);
}

void StaticSplash::OnDestroy() {
  if (sLastStaticSplash == this) sLastStaticSplash = nullptr;
}

}  // namespace QVLibraryUnity
