#pragma once

#include <filesystem>

#include "app/sim/driver.h"
#include "persistence/manager/save_manager.h"
#include "platform/cloud_saves.h"
#include "platform/sqlite_preferences.h"

namespace sawdust::sim {

// Everything of a "device" that a restart closes and opens again: the durable preference store,
// the local cloud and the save manager, over folders that stay.
struct Driver::Persistence {
    Persistence(std::filesystem::path rootFolder, bool temporaryFolder,
                const sawdust::Platform& base, const GameServices& services)
        : root(std::move(rootFolder)),
          temporary(temporaryFolder),
          preferences(DataFolder(root / "data"), *base.clock),
          cloud(DataFolder(root / "cloud"), services, 0.25),
          view(base),
          saveManager((view.preferences = &preferences, view), DataFolder(root / "data"), &cloud) {}
    ~Persistence() {
        if (!temporary) return;
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::filesystem::path root;
    bool temporary;
    SqlitePreferenceStore preferences;
    LocalCloudSaves cloud;
    sawdust::Platform view;
    SaveManager saveManager;
};

}  // namespace sawdust::sim
