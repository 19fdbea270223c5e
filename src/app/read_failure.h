#pragma once
// A read of the reference data that failed is not an empty result: the window that showed what it
// read says so, in plain words.
#include <QWidget>

#include "refdata/reference_store.h"

namespace lumivo::app {

// Shows a message over `parent` when a read made on this thread failed since the store was last
// asked; does nothing otherwise.
void tellReadFailure(QWidget* parent, ReferenceStore& store);

}  // namespace lumivo::app
