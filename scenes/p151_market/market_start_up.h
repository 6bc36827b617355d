#pragma once
// Registers the market's toys with the scene loader.

class MarketStartUp {
 public:
  static void Run();
};
