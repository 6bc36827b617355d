#pragma once
// Gives the dolls' generator its hair machines and hair cart, and names their companion
// components for the content files.

class HairMachinesStartUp {
 public:
  static void Run();
};
