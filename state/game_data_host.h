#pragma once
// The scene component on which the archive's request routines run, on the object "GameHost". It
// is kept across page changes (a request still running when the page changes would otherwise be
// dropped without its callback). Requests go through the installed HTTP transport.

#include <memory>

#include "engine/core/behaviour.h"
#include "state/i_archive_transport.h"

class GameDataHost : public engine::Behaviour {
 public:
  // The cached host; made (with its object) when it is missing.
  static GameDataHost* Instance();

  // The transport requests go through; without one every request meets an unreachable network.
  static void SetTransport(std::shared_ptr<IArchiveTransport> transport);
  static IArchiveTransport& Transport();
};
