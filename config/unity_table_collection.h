#pragma once
// The twin of TableCollection<T> whose table is a settings asset: an engine-serialised document
// loaded through the resources (Resources::Load<Derived>), not a row file. It has the same two
// slot maps, the same three virtual operations and the same lookups, which behave exactly as the
// base's. A derived asset lists its rows as a field and fills the default slot from them on first
// use, as the row-file tables do.

#include "config/table_collection.h"
#include "engine/core/scriptable_object.h"

template <class T>
class UnityTableCollection : public engine::ScriptableObject, public TableCollection<T> {
 protected:
  UnityTableCollection() = default;
};
