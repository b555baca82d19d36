#pragma once

#include <string>

#include "app/desktop/save_transfer.h"

namespace sawdust::web {

// The campaign a picked save file is for, by the name it was saved under ("Blacksmithing.ss",
// "Blacksmithing (2).ss"): a record does not say which it is. A name of neither campaign is the
// campaign `shown`'s.
std::string CampaignOfFile(const std::string& fileName, const std::string& shown);

// A save file the player picked for the transfer's campaign, before it replaces anything: what the
// page needs to ask the player, as JSON. When the file is a save,
//   {"campaign": CAMPAIGN, "imported": SUMMARY, "current": SUMMARY or null}
// where SUMMARY is {"level", "bestLevel", "savedAt" (Unix milliseconds, null when never saved)}
// and "current" is the save the import would replace; otherwise
//   {"refused": "unreadable" or "notSave", "detail": the reader's reason}.
std::string ImportQuestion(const desktop::SaveTransfer& transfer, const std::string& path);

}  // namespace sawdust::web
