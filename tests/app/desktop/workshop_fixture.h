/*
 * Builds the Woodworking campaign from its data file on a headless platform, starts it and lays
 * the workshop screen over it, afresh for each test. Tests then find widgets by path, tap them
 * through their onClick and step time by hand with Frame.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "scene/campaign_scene.h"
#include "ui/workshop_screen.h"

namespace sawdust::testing {

inline bool Played(const RecordingAudio& audio, const std::string& clip) {
    return std::find(audio.played.begin(), audio.played.end(), clip) != audio.played.end();
}

// The Woodworking campaign with its workshop screen on a headless platform.
class WorkshopFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        CampaignDataResult loaded =
            LoadCampaignData(std::string(SAWDUST_DATA_DIR) + "/woodworking.json");
        ASSERT_TRUE(loaded.data) << loaded.error.message;
        data = std::move(*loaded.data);
        scene = std::make_unique<CampaignScene>(data, platform.View());
        scene->Start();
        screen = std::make_unique<WorkshopScreen>(*scene, platform.widgets);
    }
    void TearDown() override {
        // The screen goes first: its teardown still reaches into the scene, clearing
        // navigator.exitWindow and handing the offline window back to the root.
        screen.reset();
        scene.reset();
    }
    Widget& Node(const std::string& path) {
        Widget* node = platform.widgets.Root().Find(path);
        EXPECT_TRUE(node) << path;
        return *node;
    }
    void Click(const std::string& path) { Node(path).onClick(); }
    // Row `index` of an upgrade window's list, in registry order.
    Widget& ListRow(const std::string& window, size_t index) {
        return *Node("Windows/" + window + "/Content/List").Children().at(index);
    }
    void Frame(float seconds) {
        // The scene moves first, so the refresh shows this frame's values and not the last one's.
        scene->Frame(seconds);
        screen->Refresh();
    }

    HeadlessPlatform platform;
    CampaignData data;
    std::unique_ptr<CampaignScene> scene;
    std::unique_ptr<WorkshopScreen> screen;
};

}  // namespace sawdust::testing
