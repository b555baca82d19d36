#pragma once

#include <string>

namespace sawdust {

struct ObjectsList;
class MainMenu;
class Navigator;
class Exp;
class Currencies;
class UpgradeManager;
class Storehouse;
class ResearchManager;
class Ads;
class QuestManager;
class Boosts;
class TalentManager;
class Prestige;
class OptionsMenu;
class Statistics;
class Tutorial;
class Widget;
class FloatingTexts;
struct LinksConfig;

// The parts of a campaign scene its screen reads and drives. The composition root hands them
// over, so the interface never depends on the scene that contains it.
struct ScreenScene {
    std::string sceneName;
    ObjectsList& registry;
    MainMenu& mainMenu;
    Navigator& navigator;
    Exp& exp;
    Currencies& currencies;
    UpgradeManager& upgradeManager;
    Storehouse& storehouse;
    ResearchManager& researchManager;
    Ads& ads;
    QuestManager& questManager;
    Boosts& boosts;
    TalentManager& talentManager;
    Prestige& prestige;
    OptionsMenu& options;
    const LinksConfig& links;
    Statistics& statistics;
    Widget* offlineWindow = nullptr;         // the scene's, shown among the screen's windows
    FloatingTexts* floatingTexts = nullptr;  // the scene's layer, where the mine's claim floats
    Tutorial* tutorial = nullptr;            // the first campaign's
};

}  // namespace sawdust
