// libFuzzer entry point for loading a save into a running campaign: well-formed records whose
// values are drawn from the input (extremes, NaNs, wrong lengths, absent arrays) are loaded into
// the Woodworking scene, which then runs a few frames, pays for what the record prices (talents,
// their reset and conversion, the research skip, the shop) and saves. Nothing may crash, hang, trip
// a sanitizer, or write a record its own reader refuses.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <type_traits>

#include "ads/boosts.h"
#include "core/saturating.h"
#include "persistence/manager/save_manager.h"
#include "persistence/save_codec.h"
#include "platform/diagnostics.h"
#include "platform/platform.h"
#include "scene/campaign_data.h"
#include "scene/campaign_scene.h"
#include "talents/talent_manager.h"
#include "talents/talents.h"
#include "upgrades/coin_purchases.h"

namespace {

using namespace sawdust;

// Takes values from the front of the input; an exhausted input gives zeros.
class Draw {
  public:
    explicit Draw(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // Reads byte by byte so that an input ending midway fills the rest with zeros; memcpy then
    // turns the bits into a T, NaN patterns included.
    template <class T>
    T Raw() {
        T value{};
        uint8_t buffer[sizeof(T)] = {};
        for (auto& b : buffer) b = Byte();
        std::memcpy(&value, buffer, sizeof(T));
        return value;
    }
    uint8_t Byte() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }

    // One byte picks the kind of value: below 96 a small whole number, below 192 a special one,
    // otherwise raw bits. For example 99 gives NaN for a float (99 % 12 = 3) and the minimum for
    // an integer (99 % 8 = 3).
    template <class T>
    T Number() {
        const uint8_t pick = Byte();
        if constexpr (std::is_floating_point_v<T>) {
            using L = std::numeric_limits<T>;
            const T special[] = {0,
                                 1,
                                 -1,
                                 L::quiet_NaN(),
                                 L::infinity(),
                                 -L::infinity(),
                                 L::max(),
                                 -L::max(),
                                 L::denorm_min(),
                                 1e9f,
                                 -0.0f,
                                 0.5f};
            if (pick < 96) return static_cast<T>(pick % 16);
            if (pick < 192) return special[pick % std::size(special)];
            return Raw<T>();
        } else {
            using L = std::numeric_limits<T>;
            // Needs a signed T: -1 in this list would not compile for an unsigned type.
            const T special[] = {0,
                                 1,
                                 -1,
                                 L::min(),
                                 L::max(),
                                 static_cast<T>(1'000'000'000),
                                 static_cast<T>(0x7F000000),
                                 static_cast<T>(-1'000'000'000)};
            if (pick < 96) return static_cast<T>(pick % 24);
            if (pick < 192) return special[pick % std::size(special)];
            return Raw<T>();
        }
    }

  private:
    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
};

// Picks the way to draw at compile time from the member's type. bool must come before the
// arithmetic case, which would also match it, and string arrays before the general array case,
// because their entries can be null.
template <class T>
void Fill(T& field, Draw& draw) {
    if constexpr (std::is_same_v<T, bool>) {
        field = draw.Byte() & 1;
    } else if constexpr (std::is_same_v<T, DateTime>) {
        const uint8_t pick = draw.Byte();
        // A fixed instant, not the real clock, so an input gives the same record on each run.
        const int64_t now = DateTime::FromUnixSeconds(1'767'225'600).ticks;
        // A second is 10,000,000 ticks, so the last two choices lie one hour before and 365 days
        // after now.
        const int64_t choices[] = {0, DateTime::kMaxTicks, now, now - 10'000'000LL * 3600,
                                   now + 10'000'000LL * 3600 * 24 * 365};
        // The remainder keeps a raw draw between 0 and kMaxTicks.
        field.ticks = pick < 200
                          ? choices[pick % std::size(choices)]
                          : static_cast<int64_t>(draw.Raw<uint64_t>() % (DateTime::kMaxTicks + 1));
        field.kind = DateTimeKind::Utc;
    } else if constexpr (std::is_arithmetic_v<T>) {
        field = draw.Number<T>();
    } else if constexpr (std::is_same_v<T, SaveStringArray>) {
        const char* kinds[] = {"Tap", "Craft", "Coins", "Common", "Legendary", "", "Nonsense"};
        if (draw.Byte() < 16) {
            field.reset();
            return;
        }
        field.emplace(draw.Byte() % 5);
        for (auto& entry : *field) {
            const uint8_t pick = draw.Byte();
            if (pick < 32) {
                entry.reset();
            } else {
                entry = kinds[pick % std::size(kinds)];
            }
        }
    } else {
        // An array: usually the campaign's length, sometimes another one or none at all.
        const uint8_t shape = draw.Byte();
        if (shape < 8) {
            field.reset();
            return;
        }
        // An absent array becomes an empty one here, and gains entries only if the shape byte is 8
        // to 23, which sets a length of 0 to 39.
        if (!field) field.emplace();
        if (shape < 24) field->resize(draw.Byte() % 40);
        for (size_t i = 0; i < field->size(); ++i) {
            // Filled through a local because vector<bool> has no bool& to its elements.
            typename T::value_type::value_type value{};
            Fill(value, draw);
            (*field)[i] = value;
        }
    }
}

struct Campaign {
    CampaignData data;
    SaveState shape;  // a record of the campaign's own lengths
};

// Loaded once, at the first input, and shared unchanged by later ones.
const Campaign& TheCampaign() {
    static const Campaign campaign = [] {
        SetDiagnosticSink([](const std::string&) {});
        const char* dir = std::getenv("SAWDUST_DATA");
        const std::string path = std::string(dir ? dir : SAWDUST_DATA_DIR) + "/woodworking.json";
        CampaignDataResult loaded = LoadCampaignData(path);
        if (!loaded.data) std::abort();
        Campaign c{*loaded.data, {}};
        HeadlessPlatform platform;
        const Platform view = platform.View();
        SaveManager saver(view);
        {
            // The inner block ends the scene's life before that of the saver it was given.
            CampaignScene scene(c.data, view, &saver);
            scene.Start();
            saver.Save();
            c.shape = saver.state;
        }
        return c;
    }();
    return campaign;
}

// A payment that the record's values made negative would pay the player instead.
void NotPaidOut(const Currencies& wallet, int32_t coins, int32_t diamonds) {
    if (wallet.coins > coins || wallet.diamonds > diamonds) __builtin_trap();
}

// The operations that price or sum what the record holds, each as the player reaches it: none
// may overflow (the sanitizer watches), pay out, or leave the points out of step with the ranks.
void PayFromTheRecord(CampaignScene& scene) {
    Currencies& wallet = scene.currencies;
    TalentManager& points = scene.talentManager;
    if (points.totalTalents != points.SpentPoints()) __builtin_trap();
    if (scene.boosts.boostTimer > Boosts::kBoostSeconds) __builtin_trap();
    if (scene.boosts.boostAmount < 1 || scene.boosts.boostAmount > scene.boosts.maxBoostAmount) {
        __builtin_trap();
    }

    int32_t coins = wallet.coins;
    int32_t diamonds = wallet.diamonds;
    (void)points.Display();
    points.ResetTalentPoints();
    NotPaidOut(wallet, coins, diamonds);
    points.ConvertTalentPoints();  // a conversion gives one coin, no more
    if (wallet.coins > AddSaturated(coins, 1)) __builtin_trap();
    for (auto* list : {&points.talents, &points.diamondTalents}) {
        for (Talents* talent : *list) {
            const int32_t balance = talent->isDiamond ? wallet.diamonds : points.unusedTalents;
            if (talent->currentRank >= talent->maxRank || balance < talent->CheckCost()) continue;
            coins = wallet.coins;
            diamonds = wallet.diamonds;
            if (talent->isDiamond) {
                talent->UpgradeDiamondTalent();
            } else {
                talent->UpgradeTalent();
            }
            NotPaidOut(wallet, coins, diamonds);
            if (points.unusedTalents < 0 || points.totalTalents != points.SpentPoints()) {
                __builtin_trap();
            }
        }
    }
    coins = wallet.coins;
    diamonds = wallet.diamonds;
    scene.researchManager.BuyResearchSkip();
    for (const auto& item : scene.coinShopItems) item->BuyPremiumUpgrade();
    NotPaidOut(wallet, coins, diamonds);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Campaign& campaign = TheCampaign();
    Draw draw(std::span(data, size));
    SaveState record = campaign.shape;
    for (const SaveMember& member : SaveMembers()) {
        // Half the members keep the campaign's own value, so records stay near the real shape.
        if (draw.Byte() & 1) continue;
        std::visit([&](auto pointer) { Fill(record.*pointer, draw); }, member.pointer);
    }
    // The record goes through the codec as a file would.
    auto read = DeserializeSaveState(SerializeSaveState(record));
    if (!read) __builtin_trap();

    HeadlessPlatform platform;
    const Platform view = platform.View();
    SaveManager saver(view);
    auto scene = std::make_unique<CampaignScene>(campaign.data, view, &saver);
    scene->Start();
    saver.state = std::move(read.value());
    saver.AfterLoad();
    for (int i = 0; i < 5; ++i) {
        platform.clock.Advance(0.5);
        scene->Frame(0.5f);
    }
    PayFromTheRecord(*scene);
    saver.SaveAll();
    if (!DeserializeSaveState(SerializeSaveState(saver.state))) __builtin_trap();
    scene->OnApplicationQuit();
    scene.reset();
    return 0;
}
