#pragma once
// The market's toys on the real drag, place and ground behaviours: the page P151 entered with an
// empty designer file, templates served from a map, the sounds and particles recorded, and a floor
// below that catches whatever falls.

#include "scenes/p151_market/market_start_up.h"
#include "scenes/shared/tests/page_toy_fixture.h"

namespace market_test {

using namespace page_toy_test;

class MarketToyTest : public PageToyTest {
 protected:
  MarketToyTest() : PageToyTest(PageNumber::P151) { MarketStartUp::Run(); }
};

}  // namespace market_test
