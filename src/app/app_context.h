#pragma once
// The global state of one run, made before the main window: the reference store (not yet open), the
// single-instance guard and the program's places on disk.
#include "app_paths.h"
#include "instance_guard.h"
#include "refdata/reference_store.h"

namespace lumivo::app {

struct AppContext {
    AppPaths paths;
    ReferenceStore store;
    InstanceGuard instanceGuard;
};

}  // namespace lumivo::app
