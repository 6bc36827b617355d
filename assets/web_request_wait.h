#pragma once
// Sends an engine web request and waits until it is done, delivering finished exchanges meanwhile
// so that the wait does not depend on who else polls the HTTP client.

#include <memory>

#include "engine/core/routine.h"
#include "engine/net/web_request.h"

namespace OSTREL::Addressable {

class WebRequestWait {
 public:
  static engine::Routine SendAndWait(std::shared_ptr<engine::WebRequest> request);
};

}  // namespace OSTREL::Addressable
