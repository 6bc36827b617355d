// The analytics client's frame while it is ready and offline, with the offline log full (3000
// stored messages) beside the same frame with an empty log, as a ratio. The stored messages are
// brought up to date with the uid and the configuration version once (the first ready frame,
// reported apart), not on every frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/native/network_reachability.h"
#include "engine/native/recording_native_transport.h"
#include "engine/testing/test_host.h"
#include "flow/launcher/qv_native.h"
#include "foundation/initializer.h"
#include "platform/analytics/broken_network_log.h"
#include "platform/analytics/lumbrook_helper.h"
#include "platform/analytics/lumbrook_setting_asset.h"

namespace {

std::string StoredMessage(int n) {
  return R"({"$uid":"uid-0001","$client":"Android","$timezone":"GMT+08:00","$events":[{"$action":"interact",)"
         R"("$time":1700000000,"$seq":)" +
         std::to_string(n) +
         R"(,"$network_type":"WIFI","$app_version":"1.2","$conf_version":"1200","v1":"P102","v2":"1",)"
         R"("v3":"Contents/P102Snow/Prefabs/Toys/Ball.prefab","level":0}]})";
}

double SecondsPerFrame(engine::testing::TestHost& host, int frames) {
  const auto start = std::chrono::steady_clock::now();
  host.Step(frames);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_OfflineLogFrame(benchmark::State& state) {
  engine::testing::TestHost host("offline_log_bench");
  Initializer::InitLoader();
  engine::RecordingNativeTransport native;
  native.answers[105] = "uid-0001";
  native.answers[126] = "GOOGLE_PLAY";
  QVNative::ResetInstance();
  QVNative::SetTransport(&native);
  auto settings = std::make_unique<LumbrookSettingAsset>();
  settings->appID = "7";
  settings->appKey = "0123456789abcdef";
  settings->lumBrookUrlPrefix = "http://127.0.0.1:9/v1/track/";
  settings->logEnable = false;
  LumbrookSettingAsset::SetInstance(std::move(settings));
  engine::Network::SetInternetReachability(engine::NetworkReachability::NotReachable);

  LumbrookHelper* client = LumbrookHelper::Instance();
  client->Initialize([](const std::string&) { return 0; }, [] { return true; }, [] { return std::string("1203"); });
  // Warmed up first: the first frames of a run pay for what the engine makes on first use.
  host.Step(5000);
  const double empty = SecondsPerFrame(host, 20000);

  for (int i = 0; i < BrokenNetworkLog::_SAVE_MAX_COUNT; ++i) BrokenNetworkLog::AddNewLog(StoredMessage(i));
  const double firstReady = SecondsPerFrame(host, 1);
  // Past the one save of the changed log (once a second while offline).
  host.StepSeconds(1.5f);
  host.Step(5000);
  double stored = 0.0;
  for (auto _ : state) stored = SecondsPerFrame(host, 1000);
  state.counters["empty_log_frame_us"] = empty * 1e6;
  state.counters["stored_3000_frame_us"] = stored * 1e6;
  state.counters["first_ready_frame_ms"] = firstReady * 1e3;
  state.counters["ratio"] = stored / empty;

  QVNative::ResetInstance();
  LumbrookSettingAsset::SetInstance(nullptr);
  engine::Network::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}
BENCHMARK(BM_OfflineLogFrame)->Unit(benchmark::kMicrosecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
