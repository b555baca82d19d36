// Real frames of the Tools window's enhancement page, tapped by node name as a player would.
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
    Tap("EnhancementPage/Locked/Unlock");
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

}  // namespace
}  // namespace sawdust::desktop
