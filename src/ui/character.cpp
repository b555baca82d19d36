/*
 * Saving and loading the character do nothing: gender keeps its value.
 */
#include "ui/character.h"

namespace sawdust {

void Character::SaveData() {}
void Character::LoadData() {}
void Character::LoadPrefs() {}

}  // namespace sawdust
