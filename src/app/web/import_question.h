#pragma once

#include <string>

#include "app/desktop/save_transfer.h"

namespace sawdust::web {

// A save file the player picked, before it replaces anything: what the page needs to ask the
// player, as JSON. When the file is a save,
//   {"imported": SUMMARY, "current": SUMMARY or null}
// where SUMMARY is {"level", "bestLevel", "savedAt" (Unix milliseconds, null when never saved)}
// and "current" is the save the import would replace; otherwise
//   {"refused": "unreadable" or "notSave", "detail": the reader's reason}.
std::string ImportQuestion(const desktop::SaveTransfer& transfer, const std::string& path);

}  // namespace sawdust::web
