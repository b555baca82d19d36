#pragma once

#include "app/desktop/art/canvas.h"

namespace sawdust::desktop {

// The quests' icons, by the icon number a quest shows (0 to kQuestIconCount - 1, quest_tables.h): a
// picture of the activity, with a small badge where two kinds share the picture (gain, spend, up,
// down).
void PaintQuestIcon(Canvas& canvas, int icon);

}  // namespace sawdust::desktop
