#include "ui/tutorial.h"

#include "core/campaign_context.h"
#include "core/saved_fields.h"
#include "platform/platform.h"
#include "progression/game_save.h"

namespace sawdust {

void Tutorial::SaveData() {
    if (context && context->devOverride) return;
    if (SaveState* record = SaveRecord(context)) SaveFields(*this, *record);
}

void Tutorial::LoadData() {
    if (const SaveState* record = SaveRecord(context)) LoadFields(*this, *record);
}

void Tutorial::LoadPrefs() {
    if (context && context->platform) LoadFieldPrefs(*this, *context->platform->preferences, "");
}

}  // namespace sawdust
