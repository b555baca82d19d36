/*
 * Pins how an expertise goal gets its target and progress from two preferences: a counter stored
 * under the node's name and a running total under that name plus Total. Start reads both, Activate
 * claims a reached goal and stores the next counter, and Keep writes the total back.
 */
#include "core/expertise.h"

#include <gtest/gtest.h>

#include "core/campaign_context.h"
#include "core/crafted_object.h"
#include "platform/preferences.h"

namespace sawdust {
namespace {

// The panel points at log and context in the same struct, so a Panel must not be copied or moved:
// the pointers would still lead to the old one.
struct Panel {
    MemoryPreferenceStore prefs;
    CraftedObject log;
    CampaignContext context;
    Expertise panel;
    Panel() {
        log.objectName = "Oak Log";
        panel.node = "LogPanel";
        panel.action = "Craft";
        panel.requiredObject = &log;
        panel.context = &context;
    }
};

TEST(Expertise, AFirstStartStoresItsKeysAndAsksForAHundred) {
    Panel p;
    p.panel.Start(p.prefs);
    EXPECT_TRUE(p.prefs.HasKey("LogPanel"));
    EXPECT_TRUE(p.prefs.HasKey("LogPanelTotal"));
    EXPECT_EQ(p.panel.activateQuantity, 100);
    EXPECT_EQ(p.panel.Display().description, "Craft 100 Oak Log");
    EXPECT_EQ(p.panel.Display().requiredQuantity, "0 / 100");
    EXPECT_FALSE(p.panel.CheckIfActive());
}

TEST(Expertise, TheStoredCounterAndTotalSetWhatItAsksAndShows) {
    Panel p;
    // The target grows tenfold with the counter: 100 at 0, 10,000 at 2 and 100K at 3. The stored
    // 9999 plus the one counted offline just reaches 10,000.
    p.prefs.SetInt("LogPanel", 2);
    p.prefs.SetFloat("LogPanelTotal", 9999);
    p.panel.offlineCounted = 1;
    p.panel.Start(p.prefs);
    // Below 100,000 the number keeps all its digits.
    EXPECT_EQ(p.panel.Display().description, "Craft 10000 Oak Log");
    EXPECT_EQ(p.panel.Display().requiredQuantity, "10000 / 10000") << "the time away counts";
    EXPECT_TRUE(p.panel.CheckIfActive());
    EXPECT_EQ(p.panel.offlineCounted, 0);
    p.panel.Activate(p.prefs);
    EXPECT_EQ(p.prefs.GetInt("LogPanel"), 3);
    EXPECT_EQ(p.panel.Display().requiredQuantity, "10000 / 100K");
    EXPECT_FALSE(p.panel.CheckIfActive());
    p.panel.Activate(p.prefs);
    EXPECT_EQ(p.prefs.GetInt("LogPanel"), 3) << "nothing to claim";
}

TEST(Expertise, ADamagedCounterIsBroughtWithinRangeAndDeveloperModeKeepsNothing) {
    Panel p;
    p.prefs.SetInt("LogPanel", 400);
    p.prefs.SetFloat("LogPanelTotal", -5);
    p.panel.Start(p.prefs);
    EXPECT_EQ(p.panel.expertiseCounter, Expertise::kMaxCounter);
    EXPECT_EQ(p.panel.totalCounted, 0);
    p.panel.AddToTotalCounted(7);
    // While the override is on, Keep leaves the stored -5 alone. Once it is off, Keep writes 7,
    // the total of 0 that Start took plus the 7 added.
    p.context.devOverride = true;
    p.panel.Keep(p.prefs);
    EXPECT_EQ(p.prefs.GetFloat("LogPanelTotal"), -5);
    p.context.devOverride = false;
    p.panel.Keep(p.prefs);
    EXPECT_EQ(p.prefs.GetFloat("LogPanelTotal"), 7);
}

}  // namespace
}  // namespace sawdust
