// The statistics window of one object, opened from its tile.
#include "core/campaign_context.h"
#include "progression/exp.h"
#include "progression/statistics.h"
#include "ui/navigator.h"
#include "ui/tutorial.h"

namespace sawdust {

namespace {

// The tutorial has shown the workshop's basics by then.
constexpr int kStatisticsTutorialStep = 17;

}  // namespace

bool Navigator::CanOpenStatistics() const {
    if (!context) return false;
    if (context->sceneName == "Blacksmithing") return true;
    if (context->sceneName != "Woodworking") return false;
    const bool level = exp && exp->maxLevelAchieved >= kStatisticsLevel;
    return level || (tutorial && tutorial->tutorialProgress >= kStatisticsTutorialStep);
}

void Navigator::OpenStatisticsWindow(CraftedObject* object) {
    if (!object || !statistics || !CanOpenStatistics()) return;
    statistics->DisableDescriptions();
    statistics->SetValues(object);
    if (!OpenFlag(WindowId::Statistics)) OpenOverlay(WindowId::Statistics);
}

void Navigator::DisableStatisticsWindow() {
    if (OpenFlag(WindowId::Statistics)) CloseOverlay(WindowId::Statistics);
}

}  // namespace sawdust
