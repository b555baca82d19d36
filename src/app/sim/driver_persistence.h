#pragma once

#include <filesystem>

#include "app/sim/driver.h"
#include "persistence/manager/save_manager.h"
#include "platform/cloud_saves.h"
#include "platform/folder_lock.h"
#include "platform/sqlite_preferences.h"

namespace sawdust::sim {

// Everything of a "device" that a restart closes and opens again: the durable preference store,
// the local cloud and the save manager, over folders that stay, held by this copy alone.
struct Driver::Persistence {
    Persistence(std::unique_ptr<FolderLock> folderLock, std::filesystem::path rootFolder,
                bool temporaryFolder, const sawdust::Platform& base, const GameServices& services)
        : lock(std::move(folderLock)),
          root(std::move(rootFolder)),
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

    std::unique_ptr<FolderLock> lock;  // released last
    std::filesystem::path root;
    bool temporary;
    SqlitePreferenceStore preferences;
    LocalCloudSaves cloud;
    sawdust::Platform view;
    SaveManager saveManager;
};

}  // namespace sawdust::sim
