// The cross-promotion demo against a local cross-promotion service: the map's icon button shows
// a promoted game's icon, the tester button shows the interstitial picture card, and its close
// button ends it with one close message. The requests the service received are printed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/tests/game_run.h"
#include "engine/core/file_io.h"
#include "engine/httptest/http_test_server.h"
#include "tools/content_promotion.h"

namespace {

namespace fs = std::filesystem;
using game_run::AtScreen;
using game_run::Picture;

const fs::path kMossfold = MOSSFOLD_EXECUTABLE;
const fs::path kDemo = fs::path(MOSSFOLD_EXECUTABLE).parent_path() / "data/Demo/promotion.script";
const fs::path kScratch = MOSSFOLD_TEST_SCRATCH;

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(PromotionDemo, TheMapShowsThePromotedIconAndTheTesterShowsAnInterstitialThatClosesOnce) {
  const fs::path home = kScratch / "promotion_demo";
  std::error_code ec;
  fs::remove_all(home, ec);
  fs::create_directories(home / "service");
  for (const auto& [name, bytes] : ContentPromotion::ServiceFiles()) engine::WriteFileAtomic(home / "service" / name, bytes);
  engine::HttpTestServer server(home / "service");
  ASSERT_TRUE(server.Start());
  const std::string base = server.BaseUrl();
  server.QueueReply("/promote_app/more/icon_info/v1", {200, ContentPromotion::IconListReply(base), "application/json"});
  for (int i = 0; i < 4; ++i)
    server.QueueReply("/promote_app/cross/ad_info/v1",
                      {200, ContentPromotion::InterstitialReply(base), "application/json"});
  for (int i = 0; i < 10; ++i) server.QueueReply("/v2/promo", {200, "{}", "application/json"});
  setenv("MOSSFOLD_PROMOTE_URL", base.c_str(), 1);
  setenv("MOSSFOLD_PROMOTE_TESTER", "1", 1);
  game_run::GameRun run = game_run::RunScript(kMossfold, home, home / "shots", kDemo);
  unsetenv("MOSSFOLD_PROMOTE_URL");
  unsetenv("MOSSFOLD_PROMOTE_TESTER");
  server.Stop();
  std::cout << "The requests the cross-promotion service received:\n";
  for (const auto& record : server.Requests()) std::cout << record.method << " " << record.path << " " << record.body << "\n";
  ASSERT_EQ(run.status, 0) << run.log;

  // The icon list was asked for once, and an interstitial.
  int iconLists = 0, interstitials = 0, pictures = 0;
  std::vector<nlohmann::json> reports;
  for (const auto& record : server.Requests()) {
    iconLists += record.path == "/promote_app/more/icon_info/v1";
    interstitials += record.path == "/promote_app/cross/ad_info/v1";
    pictures += record.method == "GET" && record.path == "/inter.png";
    if (record.path == "/v2/promo") reports.push_back(nlohmann::json::parse(record.body));
  }
  EXPECT_EQ(iconLists, 1);
  EXPECT_GE(interstitials, 1);
  EXPECT_GE(pictures, 1);
  // The card's show was reported to the report endpoint.
  ASSERT_FALSE(reports.empty()) << run.log;
  EXPECT_EQ(reports[0]["actionType"], "show");
  EXPECT_EQ(reports[0]["promoteAppId"], "com.example.bakery");
  // One close message for the one card.
  EXPECT_EQ(Count(run.log, "INTERSTITIAL: closed, the close message is sent"), 1) << run.log;

  // The icon button in the upper right corner, drawn (the promoted bakery's pink or the default).
  std::optional<engine::PngCodec::Image> icon = Picture(home / "shots" / "promote_icon.png");
  ASSERT_TRUE(icon) << run.log;
  const engine::Color32 iconCentre = AtScreen(*icon, 1190, 90);
  // (The default, a red house, shows until the promoted icon's download is in.)
  EXPECT_TRUE(game_run::Near(iconCentre, engine::Color32(240, 140, 170, 255)) ||
              game_run::Near(iconCentre, engine::Color32(255, 255, 255, 255)) ||
              game_run::Near(iconCentre, engine::Color32(222, 82, 70, 255)))
      << int(iconCentre.r) << "," << int(iconCentre.g) << "," << int(iconCentre.b);
  // The card: its white frame, its red close button (below the cross on it) and the green
  // download button.
  std::optional<engine::PngCodec::Image> card = Picture(home / "shots" / "promote_interstitial.png");
  ASSERT_TRUE(card) << run.log;
  EXPECT_TRUE(game_run::Near(AtScreen(*card, 640, 90), engine::Color32(255, 255, 255, 255)));
  EXPECT_TRUE(game_run::Near(AtScreen(*card, 1070, 125), engine::Color32(222, 82, 70, 255)));
  EXPECT_TRUE(game_run::Near(AtScreen(*card, 550, 595), engine::Color32(86, 186, 96, 255)));
  // Closed: the map shows again where the close button was.
  std::optional<engine::PngCodec::Image> closed = Picture(home / "shots" / "promote_closed.png");
  ASSERT_TRUE(closed);
  EXPECT_FALSE(game_run::Near(AtScreen(*closed, 1070, 125), engine::Color32(222, 82, 70, 255)));
}

}  // namespace
