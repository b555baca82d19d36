/*
 * Supplies tests with a four-object Woodworking campaign and turns it into a running scene. The
 * constructor fills `data` only; a test may then edit it, for instance through Object(), before
 * Build() derives the consumable flags, constructs the scene and starts it. Edits meant to shape
 * the scene therefore belong before Build(), and a second Build() replaces the earlier scene.
 */
#include "scene_fixture.h"

namespace sawdust::testing {

namespace {

ObjectData MakeObject(const std::string& node, float maxTimer, int basePower) {
    ObjectData o;
    o.node = node;
    o.objectName = node;
    o.categoryType = Category::Wood;
    o.isWood = true;
    o.isTier1 = true;
    o.isPage1 = true;
    o.basePower = basePower;
    o.maxTimer = maxTimer;
    o.defaultExpPer = 1;
    o.defaultMaxStash = 25;
    o.tool = "Hand Saw";
    o.diamondObjectTalents.assign(14, "");
    return o;
}

}  // namespace

SceneFixture::SceneFixture() {
    data.scene = "Woodworking";
    data.workerCosts = {5,      25,     125,    250,    500,    1000,   2500,
                        5000,   7500,   10000,  15000,  25000,  50000,  75000,
                        100000, 150000, 250000, 500000, 750000, 1000000};
    data.trainingCosts = {15,     75,     200,    375,    750,    1750,   3750,
                          6250,   8750,   12500,  20000,  37500,  62500,  87500,
                          125000, 200000, 375000, 625000, 875000, 1250000};
    ToolData saw;
    saw.toolName = "Hand Saw";
    data.tools.push_back(saw);

    data.objects.push_back(MakeObject("Log", 2, 1));
    ObjectData plank = MakeObject("Plank", 4, 1);
    plank.isTier1 = false;
    plank.isTier2 = true;
    plank.isDependant = plank.hasPrereq = true;
    plank.inputs = {{"Log", 2, 5}};
    data.objects.push_back(plank);
    ObjectData chair = MakeObject("Chair", 10, 1);
    chair.isTier1 = false;
    chair.isTier2 = true;
    chair.isDependant = chair.hasPrereq = true;
    chair.inputs = {{"Log", 2, 2}, {"Plank", 3, 3}};
    data.objects.push_back(chair);
    ObjectData table = MakeObject("Table", 20, 1);
    table.isTier1 = false;
    table.isTier2 = true;
    table.isDependant = table.hasPrereq = true;
    table.inputs = {{"Log", 1, 1}, {"Plank", 1, 1}, {"Chair", 1, 1}};
    data.objects.push_back(table);
    for (const ObjectData& o : data.objects) data.page1.push_back(o.node);
}

// The reference points into `data.objects`, so appending an object afterwards can leave it
// dangling. An unknown node throws, which stops a test that misspells one.
ObjectData& SceneFixture::Object(const std::string& node) {
    for (ObjectData& o : data.objects) {
        if (o.node == node) return o;
    }
    throw std::runtime_error("no object " + node);
}

CampaignScene& SceneFixture::Build(SaveManager* saveManager) {
    // Derived anew on each build, so inputs edited by a test count and a flag set by hand is
    // overwritten. With the default data Log, Plank and Chair come out true, as Table takes all
    // three, and Table false.
    for (ObjectData& o : data.objects) {
        o.isConsumable = false;
        for (const ObjectData& other : data.objects) {
            for (const InputSlotData& input : other.inputs)
                o.isConsumable |= input.object == o.node;
        }
    }
    // Destroys the old scene before the new one is constructed; the assignment alone would have
    // both alive at once on the same platform.
    scene.reset();
    scene = std::make_unique<CampaignScene>(data, platform.View(), saveManager);
    scene->Start();
    return *scene;
}

CraftedObject& SceneFixture::BuildAndTap(const std::string& node) {
    Build();
    CraftedObject& object = (*this)[node];
    object.TapObject();
    return object;
}

}  // namespace sawdust::testing
