#pragma once
// The base of every UI view: architecture access and the tagged log (ArchitectureView).

#include "flow/architecture_view.h"

namespace Framework {

template <class T>
class UIBase : public ArchitectureView<T> {};

}  // namespace Framework
