#pragma once
// Network helpers kept for compatibility: only the address family names remain.

class NetWorkUtils {
 public:
  enum class ADDRESSFAM : int { IPv4 = 0, IPv6 = 1 };
};
