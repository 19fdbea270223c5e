#pragma once
// The global state of one run, made before the main window: the reference store (not yet open), the
// single-instance guard, the program's places on disk and its settings.
#include "app_paths.h"
#include "instance_guard.h"
#include "refdata/reference_store.h"
#include "settings/settings_file.h"

namespace lumivo::app {

struct AppContext {
    AppPaths paths;
    ReferenceStore store;
    InstanceGuard instanceGuard;
    Settings settings;  // read once, as the main window is created
};

}  // namespace lumivo::app
