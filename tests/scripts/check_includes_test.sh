#!/usr/bin/env bash
# The include check passes on the tree and names file and line of each broken rule in a copy.
set -euo pipefail
root=$1
"$root/scripts/check-includes"
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir -p "$copy/scripts"
cp -r "$root/src" "$copy/"
cp "$root/scripts/check-includes" "$copy/scripts/"
echo '#include <SDL2/SDL.h>' >>"$copy/src/core/main_menu.cpp"
echo '#include "scene/campaign_scene.h"' >>"$copy/src/ui/side_menu.cpp"
echo '#include "core/main_menu.h"' >>"$copy/src/platform/clock.cpp"
echo '#include "app/sim/driver.h"' >>"$copy/src/persistence/save_file.cpp"
echo '#include "core/main_menu.h"' >>"$copy/src/talents/prestige.cpp"
echo '#include "ui/side_menu.h"' >>"$copy/src/ads/boosts.cpp"
echo '#include "upgrades/upgrade_row.h"' >>"$copy/src/core/kinds.h"
echo '#include "progression/exp.h"' >>"$copy/src/talents/talents.h"
echo 'Widget* planted = nullptr;' >>"$copy/src/quests/quests.h"
echo '    Widget* planted = nullptr;' >>"$copy/src/ads/boosts.h"
echo '    Widget* planted = nullptr;' >>"$copy/src/progression/goals.h"
echo '    Widget* planted = nullptr;' >>"$copy/src/research/research_config.h"
echo '    Widget* planted = nullptr;' >>"$copy/src/storehouse/storehouse_display.h"
echo '    Widget* planted = nullptr;' >>"$copy/src/talents/talent_config.h"
echo '    Widget* planted = nullptr;' >>"$copy/src/core/tile_display.h"
echo '    Widget* planted = nullptr;' >>"$copy/src/upgrades/upgrade_manager.h"
# A call up the feature folders' order, and one from a file whose older calls up reach elsewhere.
echo '#include "upgrades/upgrade_row.h"' >>"$copy/src/progression/statistics.cpp"
echo '#include "research/research_manager.h"' >>"$copy/src/progression/exp.cpp"
if out=$("$copy/scripts/check-includes"); then
    echo "the check passed a tree that breaks the rules" >&2
    exit 1
fi
for file in core/main_menu.cpp ui/side_menu.cpp platform/clock.cpp persistence/save_file.cpp \
    talents/prestige.cpp ads/boosts.cpp core/kinds.h talents/talents.h quests/quests.h \
    ads/boosts.h progression/goals.h research/research_config.h storehouse/storehouse_display.h \
    talents/talent_config.h core/tile_display.h upgrades/upgrade_manager.h \
    progression/statistics.cpp progression/exp.cpp; do
    lines=$(wc -l <"$copy/src/$file")
    grep -q "^src/$file:$lines:" <<<"$out" || { echo "not reported: $file:$lines" >&2; exit 1; }
done
[ "$(wc -l <<<"$out")" -eq 18 ] || { echo "unexpected reports: $out" >&2; exit 1; }
