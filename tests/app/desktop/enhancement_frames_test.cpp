// Real frames of the Tools window's enhancement page, tapped by node name as a player would.
#include <set>

#include "script_frames.h"

namespace sawdust::desktop {
namespace {

class EnhancementFrames : public ScriptFrames {
  protected:
    // The drawn node whose path ends in `path`, or null.
    const DrawnNode* FindDrawn(const std::string& path) {
        drawn_ = display->Drawn();
        for (const DrawnNode& d : drawn_) {
            const std::string full = PathOf(d.node);
            if (full.size() >= path.size() &&
                full.compare(full.size() - path.size(), path.size(), path) == 0) {
                return &d;
            }
        }
        return nullptr;
    }
    // A tap on the centre of the drawn node, then half a second of frames.
    void Tap(const std::string& path) {
        const DrawnNode* node = FindDrawn(path);
        ASSERT_TRUE(node) << path << " is not drawn";
        const int x = node->bounds.x + node->bounds.w / 2;
        const int y = node->bounds.y + node->bounds.h / 2;
        Run("click " + std::to_string(x) + " " + std::to_string(y) + "\n");
        EXPECT_NE(LastReply().find("\"hit\":\"" + path.substr(path.rfind('/') + 1) + "\""),
                  std::string::npos)
            << path << ": " << LastReply();
        Run("advance 0.5\n");
    }
    static const Widget* Named(const Widget& from, const std::string& name) {
        if (from.Name() == name) return &from;
        for (const auto& child : from.Children()) {
            if (const Widget* found = Named(*child, name)) return found;
        }
        return nullptr;
    }
    std::vector<DrawnNode> drawn_;
};

TEST_F(EnhancementFrames, APlayerUnlocksSwitchesASlotOnAndSeesTheEffectFire) {
    Run("set Exp maxLevelAchieved 75\nset Exp playerLevel 75\nset Currencies diamonds 100\n"
        "restart\ntap OakLog\nset OakLog workersHired 1\nadvance 0.5\n");
    Tap("SideMenu/Tools");
    // 100 diamonds pay each of the eight unlocks priced 20 to 55: the button counts them.
    const DrawnNode* badge = FindDrawn("Content/Enhancements/Badge/Count");
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->node->text.Get(), "8");
    Tap("ToolsWindow/Content/Enhancements");
    EXPECT_FALSE(FindDrawn("Enhancements/Badge")) << "the page is open: the count has done its job";
    ASSERT_TRUE(FindDrawn("EnhancementPage/Locked/Unlock"));
    EXPECT_FALSE(FindDrawn("EnhancementPage/Slots/Slot0"));
    EXPECT_FALSE(FindDrawn("EnhancementPage/Refund")) << "nothing to take back before the unlock";
    Tap("EnhancementPage/Locked/Unlock");
    EXPECT_TRUE(FindDrawn("EnhancementPage/Refund"));
    EXPECT_FALSE(FindDrawn("EnhancementPage/Locked/Unlock"));
    ASSERT_TRUE(FindDrawn("EnhancementPage/Slots/Slot0"));
    Run("enhance-rankup\nenhance-rankup\nadvance 0.5\n");
    Tap("EnhancementPage/Slots/Slot0");
    Run("enhance LumberAxe\n");
    EXPECT_NE(LastReply().find("\"points\":\"0 / 1\""), std::string::npos) << LastReply();
    ExpectReadableLabels("the enhancement page", Named(platform.widgets.Root(), "ToolsWindow"));
    Run("screenshot " + std::string(::testing::TempDir()) + "enhancement_page.png\n");

    // The window opens on its list again; a tap on the Oak Log fires its gift, in words.
    Run("key back\nadvance 0.8\n");
    EXPECT_FALSE(FindDrawn("EnhancementPage"));
    Run("draw 0 1\ntap OakLog\nadvance 0.2\n");
    bool floated = false;
    for (const DrawnNode& d : display->Drawn()) {
        floated = floated || (d.node->trigger.Get() == "Effect" && d.node->text.Get() == "Gift +2");
    }
    EXPECT_TRUE(floated);
}

// Every tool's page in both campaigns, each of its categories in turn, as a player pages through
// them: the slots say what they do, and every text keeps to its box.
TEST_F(EnhancementFrames, EverySlotOfEveryToolSaysWhatItDoesWithinItsBox) {
    for (const auto& [campaign, first] :
         {std::pair{"Woodworking", "OakLog"}, std::pair{"Blacksmithing", "CopperOre"}}) {
        SCOPED_TRACE(campaign);
        Run("campaign " + std::string(campaign) +
            "\nset Exp maxLevelAchieved 75\nset Exp playerLevel 75\n"
            "set Currencies diamonds 1000\nrestart\ntap " +
            first + "\nadvance 0.5\n");
        Tap("SideMenu/Tools");
        Tap("ToolsWindow/Content/Enhancements");
        const Widget* page = Named(platform.widgets.Root(), "EnhancementPage");
        ASSERT_TRUE(page);
        const auto text = [page](const std::string& path) {
            return std::string(page->Find(path)->text.Get());
        };
        std::set<std::string> tools;
        while (tools.insert(text("ToolName")).second) {
            if (FindDrawn("EnhancementPage/Locked/Unlock")) Tap("EnhancementPage/Locked/Unlock");
            std::set<std::string> categories;
            while (categories.insert(text("Category/Label")).second) {
                const std::string where = text("ToolName") + ", " + text("Category/Label") + ": ";
                for (int i = 0; i < 9; ++i) {
                    const std::string slot =
                        text("Slots/Slot" + std::to_string(i) + "/Description");
                    EXPECT_FALSE(slot.empty() || slot.find("missing") != std::string::npos)
                        << where << "slot " << i << " \"" << slot << "\"";
                }
                ExpectReadableLabels(where, page);
                // One category: the button has nothing to turn to.
                if (text("Category/Label").find('/') == std::string::npos) break;
                Tap("EnhancementPage/Category");
            }
            Tap("EnhancementPage/Next");
        }
        EXPECT_GE(tools.size(), 7u);
        Run("key back\nadvance 0.8\n");
    }
}

}  // namespace
}  // namespace sawdust::desktop
