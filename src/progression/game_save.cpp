/*
 * Passes save requests on to the campaign's save manager, and does nothing or returns null when
 * the context or its manager is null, so callers need no check before asking for a save.
 */
#include "progression/game_save.h"

#include "core/campaign_context.h"
#include "persistence/manager/save_manager.h"

namespace sawdust {

void SaveGame(const CampaignContext* context) {
    if (context && context->saveManager) context->saveManager->Save();
}

void SaveGameWhenLoaded(const CampaignContext* context) {
    if (context && context->saveManager) context->saveManager->SaveWhenLoaded();
}

SaveState* SaveRecord(const CampaignContext* context) {
    return context && context->saveManager ? &context->saveManager->state : nullptr;
}

}  // namespace sawdust
