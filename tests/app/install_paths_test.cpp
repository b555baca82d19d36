// The player's folder under the XDG rules.
#include "app/install_paths.h"

#include <gtest/gtest.h>

namespace sawdust {
namespace {

TEST(PlayerDataFolderTest, OnlyAbsolutePathsAreTaken) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;  // null: no folder
    };
    // An absolute xdg path wins and gets /sawdust added. An unset, empty or relative one is passed
    // over for home, with /.local/share/sawdust added. If home is not absolute either, there is no
    // folder.
    const Case cases[] = {
        {"/data", "/home/p", "/data/sawdust"},
        {nullptr, "/home/p", "/home/p/.local/share/sawdust"},
        {"", "/home/p", "/home/p/.local/share/sawdust"},
        {"relative/data", "/home/p", "/home/p/.local/share/sawdust"},
        {"./data", "/home/p", "/home/p/.local/share/sawdust"},
        {"relative", "also-relative", nullptr},
        {nullptr, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto folder = PlayerDataFolder(c.xdg, c.home, error);
        // Building a std::string from a null pointer is undefined, so unset values are replaced by
        // a label.
        SCOPED_TRACE(std::string(c.xdg ? c.xdg : "(unset)") + " " + (c.home ? c.home : "(unset)"));
        if (c.expected) {
            ASSERT_TRUE(folder.has_value()) << error;
            EXPECT_EQ(folder->string(), c.expected);
        } else {
            EXPECT_FALSE(folder.has_value());
            // Without a folder, the error must point the player to the option.
            EXPECT_NE(error.find("--user-data"), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace sawdust
