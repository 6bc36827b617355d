#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "effects/shadertoy/shader_toy.h"
#include "effects/shadertoy/shader_toy_renderer.h"
#include "effects/shadertoy/shader_toy_renderer_asset.h"
#include "engine/core/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/testing/test_host.h"
#include "foundation/utilities.h"

namespace {

constexpr int kSide = 4;

// A shader by its name, registered with the program of that name where no asset brought it.
engine::Shader* ShaderNamed(const char* name) {
  engine::Shader* found = engine::Shader::Find(name);
  return found ? found : engine::Shader::Register(name, nullptr);
}

// An asset of probe passes (see the "ShaderToy/Probe" program): red shows "iFrame", green counts
// what the pass read on iChannel0 up by 16, blue shows what it read on iChannel1.
class ShaderToyTest : public ::testing::Test {
 protected:
  ShaderToyTest() {
    material = engine::AssetStore::Create<engine::Material>(ShaderNamed("ShaderToy/Probe"));
    asset = engine::ScriptableObject::CreateInstance<ShaderToyRendererAsset>();
    asset->SetName("Probe");
  }

  ChannelBuffer& Pass(ChannelBuffer& pass, ChannelEnum name, std::vector<ChannelEnum> inputs, int size = kSide) {
    pass.bufferName = name;
    pass.inputBufferNames = std::move(inputs);
    pass.material = material.Get();
    pass.size = size;
    return pass;
  }

  // The first pixel of a pass's output, in 0..255 a channel.
  static engine::Color32 Pixel(ChannelBuffer& pass) { return pass.RenderTexture()->RawPixels().front(); }

  engine::testing::TestHost host;
  engine::Ref<engine::Material> material;
  engine::Ref<ShaderToyRendererAsset> asset;
};

TEST_F(ShaderToyTest, APassThatReadsItselfSeesBlackThenItsLastOutput) {
  Pass(asset->bufferA, ChannelEnum::bufferA, {ChannelEnum::bufferA});
  asset->Init();
  EXPECT_EQ(Pixel(asset->bufferA).g, 0);  // cleared
  asset->Render();
  EXPECT_EQ(Pixel(asset->bufferA).g, 16);
  asset->Render();
  EXPECT_EQ(Pixel(asset->bufferA).g, 32);
  EXPECT_EQ(asset->bufferA._rt1->Name(), "bufferA_swap");
  EXPECT_EQ(asset->bufferA._commandBuffer->Name(), "bufferA");
}

TEST_F(ShaderToyTest, PassesRenderInOrderThenTheImage) {
  // On iChannel1 A reads B (a later pass: its last render), B reads A (this render's) and the
  // image reads B; each reads itself on iChannel0.
  Pass(asset->bufferA, ChannelEnum::bufferA, {ChannelEnum::bufferA, ChannelEnum::bufferB});
  Pass(asset->bufferB, ChannelEnum::bufferB, {ChannelEnum::bufferB, ChannelEnum::bufferA});
  Pass(asset->image, ChannelEnum::image, {ChannelEnum::image, ChannelEnum::bufferB});
  asset->Init();
  asset->Render();
  EXPECT_EQ(Pixel(asset->bufferA).b, 0);
  EXPECT_EQ(Pixel(asset->bufferB).b, 16);
  EXPECT_EQ(Pixel(asset->image).b, 16);
  asset->Render();
  EXPECT_EQ(Pixel(asset->bufferA).b, 16);
  // The display material shows the image pass.
  ASSERT_TRUE(asset->mainMaterial);
  EXPECT_EQ(asset->mainMaterial->GetTexture(ShaderToy::iChannel0()), asset->image.RenderTexture());
}

TEST_F(ShaderToyTest, IFrameCountsRendersFromZeroAfterReset) {
  Pass(asset->bufferA, ChannelEnum::bufferA, {});
  asset->Render();  // connects on first use
  EXPECT_EQ(Pixel(asset->bufferA).r, 0);
  asset->Render();
  EXPECT_EQ(Pixel(asset->bufferA).r, 1);
  asset->ResetFrame();
  asset->Render();
  EXPECT_EQ(Pixel(asset->bufferA).r, 0);
  asset->Render();
  EXPECT_EQ(Pixel(asset->bufferA).r, 1);
  EXPECT_EQ(engine::Shader::GetGlobalInt(ShaderToy::iFrame()), 1);
}

TEST_F(ShaderToyTest, SizeZeroTakesTheScreensSize) {
  engine::Screen::SetResolution(64, 32);
  Pass(asset->bufferA, ChannelEnum::bufferA, {}, 0);
  asset->Init();
  EXPECT_EQ(asset->bufferA.RenderTexture()->Width(), 64);
  EXPECT_EQ(asset->bufferA.RenderTexture()->Height(), 32);
  EXPECT_EQ(asset->bufferA.RenderTexture()->Format(), engine::RenderTextureFormat::ARGBHalf);
  EXPECT_FALSE(asset->bufferA.RenderTexture()->UseMipMap());
  const engine::Vector4 resolution = asset->bufferA.GetVector("iResolution");
  EXPECT_EQ(resolution, engine::Vector4(64, 32, 2, 1));
  EXPECT_EQ(asset->bufferA.matInstance->GetFloat("iScreenRatio"), 0.5f);
}

TEST_F(ShaderToyTest, WithoutAnImagePassTheOthersStillRender) {
  Pass(asset->bufferA, ChannelEnum::bufferA, {ChannelEnum::bufferA});
  asset->Render();
  EXPECT_EQ(Pixel(asset->bufferA).g, 16);
  EXPECT_FALSE(asset->mainMaterial);
  asset->SetImageBaseColor(engine::Color(1, 0, 0, 1));
  EXPECT_EQ(asset->GetImageBaseColor(), engine::Vector4(0, 0, 0, 0));
}

// Settled: an input naming a pass the asset lacks stays unbound.
TEST_F(ShaderToyTest, AnUnknownInputStaysUnbound) {
  Pass(asset->bufferA, ChannelEnum::bufferA, {ChannelEnum::bufferD});
  asset->Init();
  EXPECT_EQ(asset->bufferA.channels.at(0), nullptr);
  EXPECT_EQ(asset->bufferA.matInstance->GetTexture("iChannel0"), nullptr);
}

TEST_F(ShaderToyTest, TheImageColoursGoToItsMaterialCopy) {
  Pass(asset->image, ChannelEnum::image, {});
  asset->Init();
  asset->SetImageBaseColor(engine::Color(0.5f, 0.25f, 1, 1));
  asset->SetImageSplatColor(engine::Color(1, 1, 0, 1));
  EXPECT_EQ(asset->GetImageBaseColor(), engine::Vector4(0.5f, 0.25f, 1, 1));
  EXPECT_EQ(asset->image.GetVector("splatColor"), engine::Vector4(1, 1, 0, 1));
  EXPECT_EQ(material->GetVector("baseColor"), engine::Vector4(0, 0, 0, 0));  // the template is untouched
}

// Mended: each Init used to make new copies, textures and command lists beside the old ones.
TEST_F(ShaderToyTest, InitAgainReleasesTheEarlierConnection) {
  Pass(asset->bufferA, ChannelEnum::bufferA, {ChannelEnum::bufferA});
  asset->Init();
  engine::Ref<engine::Material> copy = asset->bufferA.matInstance;
  engine::Ref<engine::CommandBuffer> commands = asset->bufferA._commandBuffer;
  engine::Ref<engine::RenderTexture> own = asset->bufferA._rt;
  asset->Init();
  EXPECT_FALSE(copy);
  EXPECT_FALSE(commands);
  EXPECT_EQ(asset->bufferA._rt.Get(), own.Get());  // what the other passes read stays
  EXPECT_TRUE(asset->bufferA.matInstance);
  asset->Render();
  EXPECT_EQ(Pixel(asset->bufferA).g, 16);
}

// Mended: one renderer's dispose used to break the others that share the asset; the last one
// releases everything.
TEST_F(ShaderToyTest, OnlyTheLastDisposeReleasesThePasses) {
  Pass(asset->bufferA, ChannelEnum::bufferA, {ChannelEnum::bufferA});
  asset->AddRenderer();
  asset->AddRenderer();
  asset->Init();
  asset->OnDispose();
  ASSERT_TRUE(asset->bufferA.isConnected);
  asset->Render();
  EXPECT_EQ(Pixel(asset->bufferA).g, 16);
  engine::Ref<engine::Material> copy = asset->bufferA.matInstance;
  asset->OnDispose();
  EXPECT_FALSE(asset->bufferA.isConnected);
  EXPECT_FALSE(copy);
  EXPECT_FALSE(asset->bufferA._rt);
  EXPECT_FALSE(asset->_isInit);
}

// The snow window's flake pass as the village's content sets it up (128 pixels, reading itself):
// a few small white flakes on black, which move on from one render to the next and leave a
// fading trail.
TEST_F(ShaderToyTest, TheSnowFlakePassDrawsAFewWhiteFlakesThatFall) {
  engine::Ref<engine::Material> flakes =
      engine::AssetStore::Create<engine::Material>(ShaderNamed("ShaderToy/SnowFall"));
  Pass(asset->bufferA, ChannelEnum::bufferA, {ChannelEnum::bufferA}, 128).material = flakes.Get();
  asset->Init();
  // Every pixel is a grey (white flakes over black); those above 200 lie under a flake now, as a
  // trail keeps 60 % of its last render.
  auto flakePixels = [this] {
    std::vector<size_t> at;
    const std::vector<engine::Color32>& pixels = asset->bufferA.RenderTexture()->RawPixels();
    for (size_t i = 0; i < pixels.size(); ++i) {
      EXPECT_TRUE(pixels[i].r == pixels[i].g && pixels[i].g == pixels[i].b) << "pixel " << i;
      if (pixels[i].r > 200) at.push_back(i);
    }
    return at;
  };
  asset->Render();
  const std::vector<size_t> first = flakePixels();
  // Two dozen flakes, each a few pixels across, on 16,384 pixels.
  EXPECT_GT(first.size(), 24u);
  EXPECT_LT(first.size(), 1000u);
  for (int i = 0; i < 8; ++i) asset->Render();
  const std::vector<size_t> later = flakePixels();
  EXPECT_GT(later.size(), 24u);
  EXPECT_NE(later, first);
  // Where a flake was and is no more, a dimmer trail is left.
  const std::vector<engine::Color32>& pixels = asset->bufferA.RenderTexture()->RawPixels();
  int trails = 0;
  for (size_t i : first)
    if (!std::binary_search(later.begin(), later.end(), i) && pixels[i].r > 0) ++trails;
  EXPECT_GT(trails, 0);
}

// A renderer in a scene, its asset served by content path, and a main camera.
class ShaderToyRendererTest : public ShaderToyTest {
 protected:
  ShaderToyRendererTest() {
    Pass(asset->bufferA, ChannelEnum::bufferA, {ChannelEnum::bufferA});
    Pass(asset->image, ChannelEnum::image, {ChannelEnum::bufferA});
    Utilities::SetAssetAccess({[this](std::string_view path, std::string_view, std::type_index) -> engine::Object* {
                                 return path == "Toys/Probe.asset" ? asset.Get() : nullptr;
                               },
                               [](std::string_view) { return true; }});
    engine::Screen::SetResolution(1920, 1080);
    auto* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    camera = eye->AddComponent<engine::Camera>();
  }
  ~ShaderToyRendererTest() override { Utilities::SetAssetAccess({}); }

  ShaderToyRenderer* MakeRenderer(const std::string& path = "Toys/Probe.asset") {
    auto* go = engine::GameObject::Create("Toy");
    go->SetActive(false);
    auto* target = go->AddComponent<engine::MeshRenderer>();
    auto* toy = go->AddComponent<ShaderToyRenderer>();
    toy->assetPath = path;
    toy->renderTarget = target;
    go->SetActive(true);
    return toy;
  }

  engine::Ref<engine::Camera> camera;
};

TEST_F(ShaderToyRendererTest, RendersEverySecondFrameOnlyWhileTheCameraIsNear) {
  struct Case {
    float cameraX;
    bool renders;
  };
  for (const Case& c : {Case{20, false}, Case{10, true}}) {
    SCOPED_TRACE(c.cameraX);
    camera->transform()->SetPosition(engine::Vector3(c.cameraX, 0, -10));
    ShaderToyRenderer* toy = MakeRenderer();
    host.Step(2);  // the first frame's routine
    EXPECT_EQ(toy->renderTarget->sharedMaterial(), asset->mainMaterial.Get());
    asset->ResetFrame();
    int rendered = 0;
    for (int i = 0; i < 10; ++i) {
      const int before = asset->FrameCount;
      host.Step();
      if (asset->FrameCount != before) {
        ++rendered;
        EXPECT_EQ(engine::Time::FrameCount() % 2, 0);
      }
    }
    EXPECT_EQ(rendered, c.renders ? 5 : 0);
    engine::Object::DestroyImmediate(toy->gameObject());
  }
}

TEST_F(ShaderToyRendererTest, TheMouseReachesEveryPass) {
  ShaderToyRenderer* toy = MakeRenderer();
  toy->SetMousePosition({10, 20});
  EXPECT_EQ(asset->bufferA.GetVector("iMouse"), engine::Vector4(10, 20, 1, 0));
  EXPECT_EQ(asset->image.GetVector("iMouse"), engine::Vector4(10, 20, 1, 0));
  toy->ResetMousePosition();
  EXPECT_EQ(asset->image.GetVector("iMouse"), engine::Vector4(0, 0, 0, 0));
  std::vector<std::string> required;
  toy->GetRequiredAssets(required);
  EXPECT_EQ(required, std::vector<std::string>{"Toys/Probe.asset"});
}

// Settled: without a loaded asset the position is only stored.
TEST_F(ShaderToyRendererTest, WithoutAnAssetTheMouseIsOnlyStored) {
  ShaderToyRenderer* toy = MakeRenderer("Toys/Missing.asset");
  EXPECT_EQ(toy->data(), nullptr);
  toy->SetMousePosition({3, 4});
  EXPECT_EQ(toy->mousePosition, engine::Vector4(3, 4, 1, 0));
  host.Step(4);
  engine::Object::DestroyImmediate(toy->gameObject());
}

}  // namespace
