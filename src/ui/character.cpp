/*
 * Copies the character's described fields to and from the campaign's save record, or reads them
 * from preferences, doing nothing when the record or platform is absent.
 */
#include "ui/character.h"

#include "core/campaign_context.h"
#include "core/saved_fields.h"
#include "platform/platform.h"
#include "progression/game_save.h"

namespace sawdust {

void Character::SaveData() {
    if (SaveState* record = SaveRecord(context)) SaveFields(*this, *record);
}

void Character::LoadData() {
    if (const SaveState* record = SaveRecord(context)) LoadFields(*this, *record);
}

void Character::LoadPrefs() {
    if (context && context->platform) LoadFieldPrefs(*this, *context->platform->preferences, "");
}

}  // namespace sawdust
