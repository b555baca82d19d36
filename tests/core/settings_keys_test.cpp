/*
 * Checks how CheckSettingsKeys fills in and migrates integer preferences. After() loads a map of
 * keys into an in-memory store, runs the check and returns what the store then holds, so each test
 * compares the keys before and after. The first test demands the exact result for an empty store,
 * while the second lists only the keys that matter in each case.
 */
#include "core/settings_keys.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/preferences.h"

namespace sawdust::testing {
namespace {

using Keys = std::map<std::string, int32_t>;

Keys After(const Keys& before) {
    MemoryPreferenceStore prefs;
    for (const auto& [key, value] : before) prefs.SetInt(key, value);
    CheckSettingsKeys(prefs);
    Keys after;
    // std::get throws if the check left a value of another type, so such a key fails the test
    // instead of being skipped.
    for (const auto& [key, value] : prefs.Values()) after[key] = std::get<int32_t>(value);
    return after;
}

TEST(SettingsKeys, AFreshInstallGetsEveryDefault) {
    const Keys expected = {{"MusicMuted", 1},     {"UIMuted", 1},          {"SFXMuted", 1},
                           {"VSyncCount", 1},     {"FloatingText", 1},     {"ScreenLock", -1},
                           {"ScreenRotation", 1}, {"WindowAnimations", 1}, {"Notifications", 1}};
    EXPECT_EQ(After({}), expected);
}

TEST(SettingsKeys, OlderKeysMoveToTheirNewNamesAndChoicesStay) {
    struct Case {
        const char* what;
        Keys before;
        Keys expected;  // the keys among the result that matter
        std::vector<std::string> gone;
    };
    // The two migrations treat an existing new key differently: Notifications keeps its value and
    // the old key stays, while SignInSettings 1 is overwritten by the old -1. Zero also differs by
    // key: UIMuted 0 becomes 1, but FloatingText 0 stays 0.
    const Case cases[] = {
        {"notifications disabled",
         {{"DisableNotifications", 1}},
         {{"Notifications", -1}},
         {"DisableNotifications"}},
        {"notifications not disabled",
         {{"DisableNotifications", 0}},
         {{"Notifications", 1}},
         {"DisableNotifications"}},
        {"a later choice wins",
         {{"DisableNotifications", 1}, {"Notifications", 1}},
         {{"Notifications", 1}, {"DisableNotifications", 1}},
         {}},
        {"signed in",
         {{"GoogleSignInSettings", 1}},
         {{"SignInSettings", 1}},
         {"GoogleSignInSettings"}},
        {"signed out",
         {{"GoogleSignInSettings", -1}, {"SignInSettings", 1}},
         {{"SignInSettings", -1}},
         {"GoogleSignInSettings"}},
        {"a muted sound and a sound never set",
         {{"MusicMuted", -1}, {"UIMuted", 0}},
         {{"MusicMuted", -1}, {"UIMuted", 1}},
         {}},
        {"off switches stay off",
         {{"ScreenLock", 1}, {"FloatingText", 0}, {"VSyncCount", 0}},
         {{"ScreenLock", 1}, {"FloatingText", 0}, {"VSyncCount", 0}},
         {}},
    };
    for (const Case& c : cases) {
        const Keys after = After(c.before);
        for (const auto& [key, value] : c.expected) {
            // Has to stop the test on a missing key, since at() below would throw.
            ASSERT_TRUE(after.contains(key)) << c.what << ": " << key;
            EXPECT_EQ(after.at(key), value) << c.what << ": " << key;
        }
        for (const std::string& key : c.gone) EXPECT_FALSE(after.contains(key)) << c.what;
        EXPECT_FALSE(after.contains("SignInSettings") && !c.expected.contains("SignInSettings"))
            << c.what << ": absent means sign in automatically";
    }
}

}  // namespace
}  // namespace sawdust::testing
