#pragma once

namespace sawdust {

class CampaignContext;
struct SaveState;

// "Save the game" after a level-up, a purchase or a goal: the save manager writes the record,
// where the scene has one.
void SaveGame(const CampaignContext* context);
// As SaveGame, but during a load the save waits for the load to end.
void SaveGameWhenLoaded(const CampaignContext* context);
// The campaign's save record, held by the save manager; null where the scene has none.
SaveState* SaveRecord(const CampaignContext* context);

}  // namespace sawdust
