#pragma once
// Registers the shared custom actions under their content names.

class PetsActionsStartUp {
 public:
  static void Run();
};
