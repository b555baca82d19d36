#pragma once

#include <string>

#include "core/field_description.h"

namespace sawdust {

// The configured values of the rewarded-video bonuses, as the campaign file gives them under
// "ads"; read by the loader and held by `Ads` through the one list in Describe.
struct AdsConfig {
    std::string gameId;    // the video service's identifier of this game
    float adTimer = 1800;  // seconds of timed bonus per video; the bonus holds at most three
    float defaultAdExpMultiplier = 2;
    float defaultMultiplierIncrease = 0.1f;
    float defaultOfflineAdExp = 2;
    float defaultOfflineIncrease = 0.1f;
    float defaultResearchTimerSkip = 1800;  // seconds cut from a research by one video
    float defaultResearchIncrease = 60;
    // Rank-size units: rank r ends after unit x r(r+1)/2 videos.
    int adExpMultiplierMaxDefault = 5;
    int offlineExpMultiplierMaxDefault = 5;
    int researchSkipMaxDefault = 5;

    template <typename V>
    static void Describe(V& v) {
        using C = AdsConfig;
        v.Config("gameId", &C::gameId, Config<std::string>{.text = TextRule::Identifier});
        v.Config("adTimer", &C::adTimer, Required<float>(Between(1, 86400)));
        v.Config("defaultAdExpMultiplier", &C::defaultAdExpMultiplier,
                 Required<float>(Between(1, 100)));
        v.Config("defaultMultiplierIncrease", &C::defaultMultiplierIncrease,
                 Required<float>(Between(0, 10)));
        v.Config("defaultOfflineAdExp", &C::defaultOfflineAdExp, Required<float>(Between(1, 100)));
        v.Config("defaultOfflineIncrease", &C::defaultOfflineIncrease,
                 Required<float>(Between(0, 10)));
        v.Config("defaultResearchTimerSkip", &C::defaultResearchTimerSkip,
                 Required<float>(Between(0, 86400)));
        v.Config("defaultResearchIncrease", &C::defaultResearchIncrease,
                 Required<float>(Between(0, 86400)));
        v.Config("adExpMultiplierMaxDefault", &C::adExpMultiplierMaxDefault,
                 Required<int>(Between(1, 1000)));
        v.Config("offlineExpMultiplierMaxDefault", &C::offlineExpMultiplierMaxDefault,
                 Required<int>(Between(1, 1000)));
        v.Config("researchSkipMaxDefault", &C::researchSkipMaxDefault,
                 Required<int>(Between(1, 1000)));
    }
};

}  // namespace sawdust
