// Real frames of the quests window: the board opened by play, its icons, the marker of a finished
// quest, collecting and rerolling by taps on the drawn controls.
#include "app/desktop/layout.h"
#include "script_frames.h"

namespace sawdust::desktop {
namespace {

bool Near(Rgb have, Color want, int tolerance = 10) {
    const auto near = [tolerance](int got, float expected) {
        return std::abs(got - static_cast<int>(expected * 255 + 0.5f)) <= tolerance;
    };
    return near(have.r, want.r) && near(have.g, want.g) && near(have.b, want.b);
}

class QuestsFrames : public ScriptFrames {
  protected:
    void SetUp() override {
        ScriptFrames::SetUp();
        // Best level 10: the first event opens the board.
        Run("set Exp maxLevelAchieved 10\nset Exp playerLevel 10\ntap OakLog\nadvance 0.2\n");
    }
    nlohmann::json Board() {
        Run("state\n");
        return nlohmann::json::parse(LastReply())["state"]["QuestManager"];
    }
    Widget& Node(const std::string& path) {
        Widget* node = platform.widgets.Root().Find(path);
        EXPECT_TRUE(node) << path;
        return *node;
    }
    Widget& Row(size_t i) { return *Node("Windows/QuestsWindow/Content/List").Children().at(i); }
    // Where a node is drawn on the canvas.
    Placement PlaceOf(const Widget& node) {
        std::vector<const Widget*> chain;
        for (const Widget* at = &node; at->Parent(); at = at->Parent()) chain.push_back(at);
        Placement place;
        const Widget* parent = &platform.widgets.Root();
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            place = place.Inner(*parent).Child(**it);
            parent = *it;
        }
        return place;
    }
    Rgb PixelIn(const Widget& node, float fx, float fy) {
        const Placement place = PlaceOf(node);
        return Pixel(static_cast<int>(place.origin.x + node.size->x * place.scale.x * fx),
                     static_cast<int>(place.origin.y + node.size->y * place.scale.y * fy));
    }
    void Tap(const Widget& node) {
        const Placement place = PlaceOf(node);
        std::ostringstream line;
        line << "click " << static_cast<int>(place.origin.x + node.size->x * place.scale.x / 2)
             << ' ' << static_cast<int>(place.origin.y + node.size->y * place.scale.y / 2) << '\n';
        Run(line.str() + "advance 0.6\n");
    }
    // Share of the icon's pixels that are not the plain face behind it.
    float Painted(const Widget& icon, Color face) {
        int painted = 0;
        for (int y = 1; y < 10; ++y) {
            for (int x = 1; x < 10; ++x)
                painted += !Near(PixelIn(icon, x / 10.0f, y / 10.0f), face);
        }
        return static_cast<float>(painted) / 81;
    }
};

TEST_F(QuestsFrames, SlotsShowTheirIconsAndAFinishedQuestIsCollectedAndAnotherRerolled) {
    Widget& button = Node("Header/QuestsButton");
    ASSERT_TRUE(button.ActiveInHierarchy());
    const Color markerColor = button.Find("Marker")->color;
    EXPECT_FALSE(Near(PixelIn(*button.Find("Marker"), 0.5f, 0.5f), markerColor));
    Tap(button);

    const Color face = Row(0).Find("IconFace")->color;
    for (size_t i = 0; i < 3; ++i) {
        Widget& row = Row(i);
        // The rarity's colour rims the icon; the icon is drawn over the face.
        EXPECT_TRUE(Near(PixelIn(*row.Find("IconBackground"), 0.03f, 0.5f),
                         row.Find("IconBackground")->color))
            << i;
        EXPECT_GT(Painted(*row.Find("Icon"), face), 0.1f) << i << " " << row.Find("Icon")->spriteId;
        EXPECT_FALSE(row.Find("Collect")->active);
    }

    // The quest completer fills every quest: the marker lights on the workshop's button and each
    // slot shows the check.
    Run("key back\nset Currencies coins 10000000\nshop Quest\ncompleter\nadvance 0.8\n");
    EXPECT_TRUE(Near(PixelIn(*button.Find("Marker"), 0.5f, 0.5f), markerColor));
    Tap(button);
    const Color check = Color::FromBytes(80, 200, 110);
    EXPECT_TRUE(Near(PixelIn(*Row(0).Find("Icon"), 0.5f, 0.25f), check, 16));
    EXPECT_EQ(Row(0).Find("Progress")->text, "Quest Complete!");

    const nlohmann::json before = Board();
    Tap(*Row(0).Find("Collect"));
    nlohmann::json after = Board();
    EXPECT_EQ(after["completedQuests"], before["completedQuests"].get<int>() + 1);
    EXPECT_EQ(after["quests"][0]["kind"], before["quests"][1]["kind"]);
    // The new quest in the last slot is not finished: it offers its reroll instead.
    Widget& last = Row(2);
    EXPECT_FALSE(last.Find("Collect")->active);
    ASSERT_TRUE(last.Find("Reroll")->ActiveInHierarchy());
    const std::string rarity = after["quests"][2]["rarity"];
    const size_t repliesBefore = replies.str().size();
    Tap(*last.Find("Reroll"));
    EXPECT_NE(replies.str().find("\"hit\":\"Reroll\"", repliesBefore), std::string::npos);
    after = Board();
    ASSERT_EQ(after["quests"].size(), 3u);
    EXPECT_EQ(after["quests"][2]["rarity"], rarity);
    EXPECT_GT(Painted(*Row(2).Find("Icon"), face), 0.1f);
}

}  // namespace
}  // namespace sawdust::desktop
