/*
 * Checks that a readback finishes in a later frame or on an explicit wait, and that a null texture
 * fails within the request itself.
 */
#include "engine/render/async_gpu_readback.h"

#include "engine/render/tests/render_fixture.h"

namespace {

using engine::AsyncGPUReadback;
using engine::AsyncGPUReadbackRequest;
using engine::Color;
using engine::GL;
using engine::RenderTexture;
using namespace render_test;

using AsyncGPUReadbackTest = RenderTest;

TEST_F(AsyncGPUReadbackTest, ThePixelsArriveInALaterFrame) {
  RenderTexture* rt = MakeTarget(3, 2);
  RenderTexture::SetActive(rt);
  GL::Clear(false, true, Color::Green());
  int calls = 0;
  std::vector<engine::Color32> seen;
  auto request = AsyncGPUReadback::Request(rt, [&](AsyncGPUReadbackRequest& r) {
    ++calls;
    seen = r.GetData();
  });
  EXPECT_EQ(calls, 0);  // never inside the request
  // The cap of ten frames makes a readback that never finishes fail the assertion below instead of
  // looping forever.
  for (int frame = 0; frame < 10 && !request->done(); ++frame) host.Step();
  ASSERT_TRUE(request->done());
  EXPECT_FALSE(request->hasError());
  EXPECT_EQ(calls, 1);
  // The 3 x 2 target gives six pixels.
  EXPECT_EQ(seen, std::vector<engine::Color32>(6, kGreen));
  EXPECT_EQ(AsyncGPUReadback::PendingCount(), 0u);
}

TEST_F(AsyncGPUReadbackTest, PixelsWrittenFromCodeAreReadToo) {
  RenderTexture* rt = MakeTarget(2, 1);
  rt->MutablePixels() = {kRed, kBlue};
  auto request = AsyncGPUReadback::Request(rt);
  // No frame is stepped here, so the wait alone has to complete the request.
  AsyncGPUReadback::WaitAllRequests();
  ASSERT_TRUE(request->done());
  EXPECT_EQ(request->GetData(), (std::vector<engine::Color32>{kRed, kBlue}));
}

TEST_F(AsyncGPUReadbackTest, NoTextureIsAnErrorAtOnce) {
  bool called = false;
  // The flag takes the value of hasError(), so it turns true only if the callback ran and saw the
  // error.
  auto request = AsyncGPUReadback::Request(nullptr, [&](AsyncGPUReadbackRequest& r) { called = r.hasError(); });
  EXPECT_TRUE(request->done());
  EXPECT_TRUE(called);
  EXPECT_TRUE(log.Contains("no render texture to read"));
}

}  // namespace
