/*
 * Checks that the field descriptions of the scene types agree with the built scenes, the campaign
 * files and the documentation. Each described type has a static Describe that calls a visitor once
 * per field, and the two visitors here each keep one kind of call and ignore the rest. One gathers
 * references left null or empty after a scene is built, the other gathers configuration keys. The
 * tests load each campaign file from SAWDUST_DATA_DIR, so they run on the shipped data and not on
 * fixtures.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/crafted_object_fields.h"
#include "platform/platform.h"
#include "scene/campaign_scene.h"

namespace sawdust {
namespace {

const char* const kCampaignFiles[] = {"woodworking.json", "blacksmithing.json"};

CampaignData Load(const char* file) {
    // Throws when loading fails, so the calling test fails with the loader's message instead of
    // reading an absent result. The data is returned by value and stays valid after the result is
    // gone.
    CampaignDataResult loaded = LoadCampaignData(std::string(SAWDUST_DATA_DIR) + "/" + file);
    if (!loaded.data) throw std::runtime_error(loaded.error.message);
    return *loaded.data;
}

// Collects the references of one described object that were left unwired.
template <typename T>
struct MissingReferences {
    // Borrowed, so the visitor must not outlive the object it inspects.
    const T& object;
    std::vector<std::string> missing;

    // Describe calls the visitor for each kind of field, so the kinds of no interest still need an
    // empty body, or the template would not compile.
    template <typename M, typename S>
    void Config(const char*, M, const S&) {}
    template <typename M>
    void State(const char*, M, FieldBound = {}) {}
    template <typename M>
    void Input(const char*, M, FieldBound = {}) {}
    template <typename M, typename S>
    void Saved(const char*, M, FieldBound, S) {}
    template <typename M>
    void Reference(const char* key, M member) {
        const auto& value = object.*member;
        // The declared type of value is a reference to const. Without stripping both, the pointer
        // test would be false and a plain pointer would be compiled as a list.
        if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(value)>>) {
            if (value == nullptr) missing.push_back(key);
        } else {
            // A list of references: every entry wired, and at least one.
            bool wired = !value.empty();
            // One null entry marks the whole list, and its key is pushed once however many entries
            // are null.
            for (const auto* entry : value) wired = wired && entry != nullptr;
            if (!wired) missing.push_back(key);
        }
    }
};

template <typename T>
std::vector<std::string> Unwired(const T& object) {
    MissingReferences<T> visitor{object, {}};
    // T is the static type of the argument, so a reference is checked only if that type's own
    // Describe reports it.
    T::Describe(visitor);
    return visitor.missing;
}

// Joins with commas, so "a" and "b" give "a, b" and an empty list gives "". The tests compare with
// "" so that a failure prints the names of the missing references, not just a count.
std::string Joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

// A missed wire used to be skipped silently by the guards around each use.
TEST(FieldDescriptions, EveryReferenceIsWiredAfterEachCampaignIsBuilt) {
    for (const char* file : kCampaignFiles) {
        const CampaignData data = Load(file);
        HeadlessPlatform platform;
        // The data and the platform are declared before the scene and therefore destroyed after
        // it. Keep that order, since the scene is built from both.
        CampaignScene scene(data, platform.View());
        for (const CraftedObject* object : scene.registry.objects) {
            EXPECT_EQ(Joined(Unwired(*object)), "") << file << ": " << object->node;
            // A slot with both quantities at zero is unused and may have no object, so a null is
            // accepted there.
            for (const InputSlot& slot : object->inputs) {
                // An input's quantities without its object could never be paid.
                if (slot.defaultRequiredQuantity > 0 || slot.defaultActivateQuantity > 0) {
                    EXPECT_NE(slot.dependantObject, nullptr) << file << ": " << object->node;
                }
            }
        }
        for (const Goals* goal : scene.registry.goals) {
            EXPECT_EQ(Joined(Unwired(*goal)), "") << file << ": " << goal->node;
        }
        EXPECT_EQ(Joined(Unwired(scene.storehouse)), "") << file << ": the storehouse";
        for (const Goals* goal : scene.registry.diamondGoals) {
            EXPECT_EQ(Joined(Unwired(*goal)), "") << file << ": " << goal->node;
        }
        EXPECT_EQ(Joined(Unwired(scene.ads)), "") << file;
        EXPECT_EQ(Joined(Unwired(scene.boosts)), "") << file;
        EXPECT_EQ(Joined(Unwired(scene.character)), "") << file;
        EXPECT_EQ(Joined(Unwired(scene.tutorial)), "") << file;
        for (const auto* rows :
             {&scene.registry.researchUpgrades, &scene.registry.discoveryUpgrades}) {
            for (const ResearchUpgrades* row : *rows) {
                EXPECT_EQ(Joined(Unwired(*row)), "") << file << ": " << row->affectedObject->node;
            }
        }
        EXPECT_EQ(Joined(Unwired(scene.researchManager)), "") << file;
        EXPECT_EQ(Joined(Unwired(scene.exp)), "") << file;
        EXPECT_EQ(Joined(Unwired(scene.currencies)), "") << file;
        EXPECT_EQ(Joined(Unwired(scene.talentManager)), "") << file;
        EXPECT_EQ(Joined(Unwired(scene.upgradeManager)), "") << file;
        for (const WorkerUpgrades* row : scene.registry.workerUpgrades) {
            EXPECT_EQ(Joined(Unwired(*row)), "") << file << ": " << row->affectedObject->node;
        }
        for (const TrainingUpgrades* row : scene.registry.trainingUpgrades) {
            EXPECT_EQ(Joined(Unwired(*row)), "") << file << ": " << row->affectedObject->node;
        }
        for (const ToolUpgrades* row : scene.registry.toolUpgrades) {
            EXPECT_EQ(Joined(Unwired(*row)), "") << file << ": " << row->toolName;
        }
    }
}

// A tool row's enhancement texts were once read from the files and never reached the row.
TEST(FieldDescriptions, EachToolRowHoldsItsConfigurationWhole) {
    for (const char* file : kCampaignFiles) {
        const CampaignData data = Load(file);
        HeadlessPlatform platform;
        CampaignScene scene(data, platform.View());
        // An assertion that stops the test, because the loop below uses one index for both lists
        // and would read past the end of a shorter one. It also relies on the rows keeping the
        // order of the data.
        ASSERT_EQ(scene.registry.toolUpgrades.size(), data.tools.size()) << file;
        for (size_t i = 0; i < data.tools.size(); ++i) {
            const ToolUpgrades& row = *scene.registry.toolUpgrades[i];
            // The cast narrows the row to its ToolConfig part, so whatever else the row holds
            // takes no part in the comparison.
            EXPECT_TRUE(static_cast<const ToolConfig&>(row) == data.tools[i])
                << file << ": " << data.tools[i].toolName;
            EXPECT_EQ(row.maxUpgrade, data.tools[i].maxUpgrade) << file;
        }
    }
}

// Keeps only the keys of Config calls. It needs no object, because Describe passes keys and member
// pointers, and the set merges a key shared by several types.
struct ConfigKeys {
    std::set<std::string> keys;
    template <typename M, typename S>
    void Config(const char* key, M, const S&) {
        keys.insert(key);
    }
    template <typename M>
    void State(const char*, M, FieldBound = {}) {}
    template <typename M>
    void Input(const char*, M, FieldBound = {}) {}
    template <typename M, typename S>
    void Saved(const char*, M, FieldBound, S) {}
    template <typename M>
    void Reference(const char*, M) {}
};

// Gathers keys at every depth: {"a": [{"b": 1}]} gives "a" and "b". Arrays add no key of their
// own, and plain values end the recursion.
void CollectKeys(const nlohmann::json& value, std::set<std::string>& keys) {
    if (value.is_object()) {
        for (const auto& item : value.items()) {
            keys.insert(item.key());
            CollectKeys(item.value(), keys);
        }
    } else if (value.is_array()) {
        for (const auto& item : value) CollectKeys(item, keys);
    }
}

// The loader rejects keys it does not read, so the keys of the shipped files and the described
// configuration (optional keys included) are every key it reads.
TEST(FieldDescriptions, EveryKeyTheLoaderReadsIsDocumented) {
    // One visitor goes through all the configuration types, so their keys add up. A new type has
    // to be added to this list, or an optional key of it that no shipped file uses would go
    // unchecked.
    ConfigKeys described;
    ObjectConfig::Describe(described);
    GoalConfig::Describe(described);
    AdsConfig::Describe(described);
    CoinPurchaseConfig::Describe(described);
    ResearchConfig::Describe(described);
    ObjectRowsConfig::Describe(described);
    ToolData::Describe(described);
    LinksConfig::Describe(described);
    ExpertiseConfig::Describe(described);
    std::set<std::string> keys = described.keys;
    for (const char* file : kCampaignFiles) {
        std::ifstream in(std::string(SAWDUST_DATA_DIR) + "/" + file);
        // Parsing throws on a missing or malformed file, which fails the test rather than leaving
        // the key set short.
        CollectKeys(nlohmann::json::parse(in), keys);
    }
    std::ifstream docsFile(std::string(SAWDUST_DATA_DIR) + "/../docs/campaign-data.md");
    // Stops here if the document cannot be opened; otherwise every key would be reported as
    // undocumented.
    ASSERT_TRUE(docsFile) << "docs/campaign-data.md";
    std::stringstream docs;
    docs << docsFile.rdbuf();
    // The delimiters are part of the search, so a key "cost" is not satisfied by a longer key such
    // as "costs". In the JSON form the colon must follow the closing quote directly. The
    // expectation does not stop the loop, so one run lists all the undocumented keys.
    for (const std::string& key : keys) {
        // A key is named in a code span, alone or as a JSON key of an example.
        const bool named = docs.str().find("`" + key + "`") != std::string::npos ||
                           docs.str().find("\"" + key + "\":") != std::string::npos;
        EXPECT_TRUE(named) << key
                           << " is read from the campaign files but not in docs/campaign-data.md";
    }
}

}  // namespace
}  // namespace sawdust
