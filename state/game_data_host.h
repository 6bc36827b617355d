#pragma once
// The host on which the archive's request routines run: it owns the HTTP transport and the waits
// between attempts, counted in game time as Update advances it. It lives for the whole run, so a
// page change never drops a request that is still running.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "state/i_archive_transport.h"

class GameDataHost {
 public:
  static GameDataHost& Instance();

  // The transport requests go through; without one every request meets an unreachable network.
  void SetTransport(std::shared_ptr<IArchiveTransport> transport);
  IArchiveTransport& Transport();

  // Runs the action once `seconds` of game time have passed (on the Update that reaches them).
  void Delay(float seconds, std::function<void()> action);
  // Advances game time; runs the waits that are due, in the order they fall due.
  void Update(float deltaSeconds);
  size_t WaitingCount() const { return waits_.size(); }

  // Drops the transport and every wait (a new run, in tests).
  void Reset();

 private:
  struct Wait {
    double due;
    uint64_t order;
    std::function<void()> action;
  };

  std::shared_ptr<IArchiveTransport> transport_;
  std::vector<Wait> waits_;
  double now_ = 0;
  uint64_t nextOrder_ = 0;
};
