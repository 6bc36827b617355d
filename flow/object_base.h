#pragma once
// The base of views whose object is a scene object rather than part of the UI canvas (the loading
// curtain, particles): architecture access and the tagged log, as UI views have. They never lock
// input and send no popup command.

#include "flow/architecture_view.h"

namespace Framework {

template <class T>
class ObjectBase : public ArchitectureView<T> {};

}  // namespace Framework
