// JSON to campaign structures: every key is checked for presence, type and range here, so the
// rule checks that follow can rely on well-formed values.

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "scene/campaign_data_detail.h"
#include "upgrades/coin_purchases.h"

namespace sawdust::campaign_detail {

namespace {

using nlohmann::json;

// Each of the two page lists must hold exactly kPageSize names, while the object and tool counts
// are lower limits with no upper one in this reader.
constexpr size_t kMinObjects = 28;
constexpr size_t kPageSize = 17;
constexpr size_t kMinTools = 6;
constexpr size_t kMaxInputs = 3;
constexpr size_t kMinDiamondTalents = 14;
constexpr size_t kEnhancementSlots = 9;
constexpr size_t kGoalSlots = 6;
constexpr size_t kMaxExpertisePanels = 64;

using Bound = FieldBound;

// Used for message text only. The stream keeps its default six significant digits, so 1234567 is
// printed as 1.23457e+06.
std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// Uses the JSON library's own type names, of which only "array" and "object" start with a vowel,
// so a wrong value reads as "an array" or "a string" in a message.
std::string Article(const json& value) {
    const std::string type = value.type_name();
    const bool vowel = type == "array" || type == "object";
    return (vowel ? "an " : "a ") + type;
}

// Marked noreturn because callers go straight on to use the value as the expected type; control
// must not come back here after a mismatch.
[[noreturn]] void Wrong(const Where& where, const std::string& field, const std::string& expected,
                        const json& found) {
    Fail(where, field, "expected " + expected + ", found " + Article(found));
}

// The lower end is exclusive when aboveMin is set and inclusive otherwise; the upper end is always
// inclusive. With a minimum of 0, the value 0 passes an "at least" bound and fails an "above" one.
void CheckBound(const Where& where, const std::string& field, double value, Bound bound) {
    const bool low = bound.aboveMin ? value <= bound.min : value < bound.min;
    if (!low && value <= bound.max) return;
    std::string expected = (bound.aboveMin ? "above " : "at least ") + Number(bound.min);
    // An infinite maximum means there is no upper limit, so the message then names only the lower
    // end.
    if (std::isfinite(bound.max)) {
        expected = "from " + Number(bound.min) + " to " + Number(bound.max);
    }
    Fail(where, field, "expected a value " + expected + ", found " + Number(value));
}

std::string AsString(const json& value, const Where& where, const std::string& field,
                     bool allowEmpty) {
    if (!value.is_string()) Wrong(where, field, "a string", value);
    std::string text = value.get<std::string>();
    if (text.empty() && !allowEmpty) Fail(where, field, "must not be empty");
    return text;
}

// Whole numbers are accepted too, so 3 and 3.0 read the same. The bound is tested on the double,
// before it is narrowed to float.
float AsFloat(const json& value, const Where& where, const std::string& field, Bound bound) {
    if (!value.is_number()) Wrong(where, field, "a number", value);
    const double number = value.get<double>();
    // This must come before the cast at the end: converting a double beyond the float range to
    // float is undefined behaviour.
    if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) {
        Fail(where, field, "number out of range");
    }
    CheckBound(where, field, number, bound);
    return static_cast<float>(number);
}

// Accepts only numbers the parser stored as integers, so 3.0 is refused even though its value is
// whole.
int AsInt(const json& value, const Where& where, const std::string& field, Bound bound) {
    if (!value.is_number_integer()) Wrong(where, field, "an integer", value);
    // The parser may hold a number as unsigned 64-bit. Read straight as signed,
    // 18446744073709551615 would turn into -1 and pass the range test, so anything above INT32_MAX
    // is replaced by INT64_MAX, which the next check rejects.
    const bool tooLarge = value.is_number_unsigned() && value.get<std::uint64_t>() > INT32_MAX;
    const std::int64_t number = tooLarge ? INT64_MAX : value.get<std::int64_t>();
    if (number < INT32_MIN || number > INT32_MAX) Fail(where, field, "integer out of range");
    // A 32-bit integer fits a double exactly, so sharing the floating-point bound check loses
    // nothing.
    CheckBound(where, field, static_cast<double>(number), bound);
    return static_cast<int>(number);
}

// Node names and talent ids prefix preference keys, so they stay plain.
std::string AsIdentifier(const json& value, const Where& where, const std::string& field) {
    std::string text = AsString(value, where, field, false);
    for (const char c : text) {
        // Plain character ranges keep the test independent of the locale. Each byte of a
        // multi-byte UTF-8 character fails it, while a leading digit or underscore is allowed.
        const bool plain =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!plain) {
            Fail(where, field,
                 "expected letters, digits and underscores only, found " + Quoted(text));
        }
    }
    return text;
}

// Equal min and max mean an exact count, and the message then names just that number. 16 entries
// where 17 are required gives "expected 17 entries, found 16"; 4 entries with limits 0 and 3 gives
// "expected at most 3 entries, found 4". An empty `expected` after the three tests means the count
// is fine.
void CheckCount(const Where& where, const std::string& field, size_t count, size_t min,
                size_t max) {
    std::string expected;
    if (min == max && count != min) expected = std::to_string(min);
    if (count < min && min != max) expected = "at least " + std::to_string(min);
    if (count > max && min != max) expected = "at most " + std::to_string(max);
    if (expected.empty()) return;
    Fail(where, field, "expected " + expected + " entries, found " + std::to_string(count));
}

// The keys of one JSON object. Every read marks its key; Finish() rejects the rest.
class Fields {
  public:
    // `self` is the path of this object inside its entry: with "storehouse", the key "pages" is
    // reported as "storehouse.pages". Only a reference to `value` is kept, so the parsed document
    // must outlive this reader, while `where` is a copy of its own.
    Fields(const json& value, Where where, const std::string& self = "")
        : value_(value), where_(std::move(where)), prefix_(self.empty() ? "" : self + ".") {
        if (!value.is_object()) Wrong(where_, self, "an object", value);
    }

    // Readers first label an entry by its index alone, then call this once its name is known, so
    // that later messages carry both.
    void Rename(const std::string& entry) { where_.entry = entry; }
    const Where& where() const { return where_; }

    // Without a fallback the key must be present and its text non-empty. The overload below
    // accepts an empty string that is written out, and uses the fallback only when the key is
    // absent. A key set to null counts as present and fails the type check.
    std::string Text(const char* key) { return AsString(Required(key), where_, Field(key), false); }
    std::string Text(const char* key, const std::string& fallback) {
        const json* value = Optional(key);
        return value ? AsString(*value, where_, Field(key), true) : fallback;
    }
    std::string Identifier(const char* key) {
        return AsIdentifier(Required(key), where_, Field(key));
    }
    // The game opens it in a browser: "https://" and more, with no space to cut it short.
    std::string WebAddress(const char* key) {
        std::string text = Text(key);
        if (!text.starts_with("https://") || text.size() == 8 ||
            text.find_first_of(" \t\n") != std::string::npos) {
            Fail(where_, Field(key),
                 "expected a web address starting with https://, found " + Quoted(text));
        }
        return text;
    }
    int Int(const char* key, Bound bound) {
        return AsInt(Required(key), where_, Field(key), bound);
    }
    int Int(const char* key, int fallback, Bound bound) {
        const json* value = Optional(key);
        return value ? AsInt(*value, where_, Field(key), bound) : fallback;
    }
    float Float(const char* key, Bound bound) {
        return AsFloat(Required(key), where_, Field(key), bound);
    }
    float Float(const char* key, float fallback, Bound bound) {
        const json* value = Optional(key);
        return value ? AsFloat(*value, where_, Field(key), bound) : fallback;
    }
    // A missing flag is false, but a present one must be a real boolean: 0, 1, "true" and null are
    // all rejected.
    bool Flag(const char* key) {
        const json* value = Optional(key);
        if (!value) return false;
        if (!value->is_boolean()) Wrong(where_, Field(key), "true or false", *value);
        return value->get<bool>();
    }

    // A required array of `min` to `max` entries; Element() names entry i in messages.
    const json& List(const char* key, size_t min, size_t max = SIZE_MAX) {
        return CheckedList(Required(key), key, min, max);
    }
    // A missing list comes back as one shared empty array, so callers loop zero times and need no
    // separate case for absence.
    const json& OptionalList(const char* key, size_t max) {
        const json* value = Optional(key);
        return value ? CheckedList(*value, key, 0, max) : Empty();
    }
    std::string Element(const char* key, size_t index) const {
        return Field(key) + "[" + std::to_string(index) + "]";
    }

    // List() demands exactly N entries, which is what keeps the copy from running past the array
    // or leaving its tail unfilled.
    template <size_t N>
    std::array<std::string, N> FixedTexts(const char* key) {
        const std::vector<std::string> texts = Texts(List(key, N, N), key);
        std::array<std::string, N> fixed;
        std::copy(texts.begin(), texts.end(), fixed.begin());
        return fixed;
    }
    // `list` must already be known to be an array. `key` serves only to build the names in
    // messages and is not marked as read here, so it may also be a path such as "pages[2]".
    std::vector<std::string> Texts(const json& list, const char* key, bool allowEmpty = false) {
        std::vector<std::string> texts;
        for (size_t i = 0; i < list.size(); ++i) {
            texts.push_back(AsString(list[i], where_, Element(key, i), allowEmpty));
        }
        return texts;
    }

    // The type is not checked here; the Fields built on the result does that. OptionalObject()
    // checks it itself, because its result can also be walked directly, and gives nullptr when the
    // key is absent.
    const json& Object(const char* key) { return Required(key); }
    const json* OptionalObject(const char* key) {
        const json* value = Optional(key);
        if (value && !value->is_object()) Wrong(where_, Field(key), "an object", *value);
        return value;
    }
    // Lets ConfigReader skip a key that a caller has already read by hand.
    bool WasRead(const char* key) const { return used_.count(key) > 0; }

    // Call it after the last read, since any key not asked for by then is an error. This catches a
    // misspelled optional key, which would otherwise silently leave the fallback in place.
    void Finish() const {
        for (const auto& item : value_.items()) {
            if (!used_.count(item.key())) Fail(where_, Field(item.key()), "unknown key");
        }
    }

  private:
    static const json& Empty() {
        static const json empty = json::array();
        return empty;
    }
    std::string Field(const std::string& key) const { return prefix_ + key; }
    // The key is marked before the lookup, so asking for it is enough to make it known, whether or
    // not it is there. The pointer refers into the document and is null only when the key is
    // absent.
    const json* Optional(const char* key) {
        used_.insert(key);
        const auto found = value_.find(key);
        return found == value_.end() ? nullptr : &*found;
    }
    const json& Required(const char* key) {
        const json* value = Optional(key);
        if (!value) Fail(where_, Field(key), "missing");
        return *value;
    }
    const json& CheckedList(const json& value, const char* key, size_t min, size_t max) {
        if (!value.is_array()) Wrong(where_, Field(key), "an array", value);
        CheckCount(where_, Field(key), value.size(), min, max);
        return value;
    }

    // A reference into the parsed document, not a copy; the lists and objects handed out refer
    // into the same document.
    const json& value_;
    Where where_;
    std::string prefix_;
    std::set<std::string> used_;
};

// Reads each configuration key of a Describe list that was not read already into `target`.
template <typename T>
class ConfigReader {
  public:
    ConfigReader(Fields& fields, T& target) : f_(fields), target_(target) {}

    // Called by a Describe list once for each key. The type of the member picks the reader at
    // compile time, and `member` may belong to a base class of T, so one list can fill part of a
    // larger structure.
    template <typename C, typename V>
    void Config(const char* key, V C::*member, const sawdust::Config<V>& rule) {
        // A key read by hand keeps the value its caller stored; reading it again here could
        // overwrite that value or apply a different rule.
        if (f_.WasRead(key)) return;
        V& out = target_.*member;
        if constexpr (std::is_same_v<V, bool>) {
            out = f_.Flag(key);
        } else if constexpr (std::is_same_v<V, std::string>) {
            // The identifier and web address rules do not look at the fallback, so keys with these
            // rules are required. Plain text is required only when the rule has no fallback.
            if (rule.text == TextRule::Identifier) {
                out = f_.Identifier(key);
            } else if (rule.text == TextRule::WebAddress) {
                out = f_.WebAddress(key);
            } else if (rule.fallback) {
                out = f_.Text(key, *rule.fallback);
            } else {
                out = f_.Text(key);
            }
        } else if constexpr (std::is_same_v<V, Category>) {
            const std::string text = f_.Text(key);
            const auto parsed = CategoryFromText(text);
            if (!parsed) Fail(f_.where(), key, Quoted(text) + " is not a category");
            out = *parsed;
        } else if constexpr (std::is_same_v<V, int>) {
            // The bound applies to a value found in the file; a fallback is stored as it is,
            // without being checked against the bound.
            out = rule.fallback ? f_.Int(key, *rule.fallback, rule.bound) : f_.Int(key, rule.bound);
        } else {
            // A member of a type not handled above stops the build here instead of being read as a
            // float.
            static_assert(std::is_same_v<V, float>);
            out = rule.fallback ? f_.Float(key, *rule.fallback, rule.bound)
                                : f_.Float(key, rule.bound);
        }
    }

  private:
    Fields& f_;
    T& target_;
};

// `Config` supplies the list of keys and `T` receives the values. They can differ, as when
// ObjectRowsConfig fills an ObjectData. Finish() is left to the caller, which may have more keys
// to read from the same object.
template <typename Config, typename T>
void ReadConfig(Fields& f, T& target) {
    ConfigReader<T> reader(f, target);
    Config::Describe(reader);
}

InputSlotData ReadInput(const json& value, const Where& where, const std::string& self) {
    Fields f(value, where, self);
    InputSlotData slot;
    slot.object = f.Text("object");
    // The required quantity may be 0, but the quantity on the next line must be above 0.
    slot.defaultRequiredQuantity = f.Float("defaultRequiredQuantity", AtLeast(0));
    slot.defaultActivateQuantity = f.Float("defaultActivateQuantity", Above(0));
    f.Finish();
    return slot;
}

// A goal of an object (`self` is its path inside the object) or, with an empty `self`, entry
// `index` of the campaign's goals, which names its own node.
GoalData ReadGoal(const json& value, const Where& where, const std::string& self, size_t index) {
    Fields f(value, where, self);
    GoalData g;
    // Only the campaign's own goals read "node" here. For a goal inside an object it stays empty,
    // and ReadObject() builds it from the object's node and the goal's kind.
    if (self.empty()) {
        g.node = f.Identifier("node");
        f.Rename(Label("goals", index, g.node));
    }
    g.kind = f.Text("kind");
    ReadConfig<GoalConfig>(f, g);
    f.Finish();
    return g;
}

// The storehouse: its numbers through its Describe list, its pages and scrapyard texts beside it.
// The shop's items: each persistent type once (their records are kept by type), any number of
// Boost and Overtime items.
std::vector<CoinPurchaseConfig> ReadShop(Fields& top, const std::string& file) {
    static const char* const kSections[] = {"stashes", "trinkets", "charms", "equipment"};
    // Six is the number of persistent types, each of which must appear. It is only a first test:
    // six entries of which one is a Boost pass it, but hold at most five persistent types and fail
    // the count after the loop.
    const json& items = top.List("shop", 6);
    std::vector<CoinPurchaseConfig> shop;
    std::set<std::string> persistent;
    for (size_t i = 0; i < items.size(); ++i) {
        Fields f(items[i], {file, Label("shop", i)});
        CoinPurchaseConfig item;
        ReadConfig<CoinPurchaseConfig>(f, item);
        const CoinPurchases::TypeRule* rule = CoinPurchases::RuleOf(item.upgradeType);
        // The rule pointer is used further down to tell repeatable items from persistent ones, so
        // an unknown type has to be stopped here.
        if (!rule) {
            Fail(f.where(), "upgradeType",
                 "expected \"Stash\", \"Trinket\", \"Charm\", \"Equipment\", \"Quest\", "
                 "\"Mine\", \"Boost\" or \"Overtime\", found " +
                     Quoted(item.upgradeType));
        }
        if (std::find(std::begin(kSections), std::end(kSections), item.section) ==
            std::end(kSections)) {
            Fail(f.where(), "section",
                 "expected \"stashes\", \"trinkets\", \"charms\" or \"equipment\", found " +
                     Quoted(item.section));
        }
        const bool repeatable =
            rule->kind == CoinPurchases::Kind::Boost || rule->kind == CoinPurchases::Kind::Overtime;
        // These minimums hold for repeatable items only; a persistent item has just the bounds of
        // its Describe list.
        if (repeatable && (item.cost < 1 || item.upgradePower < 1)) {
            Fail(f.where(), "cost",
                 "a Boost or Overtime item needs a cost and an upgradePower of 1 or more");
        }
        // The insert runs only for persistent types, so repeated Boost and Overtime items never
        // reach the set. A second "Stash" fails here because insert reports that the name is
        // already present.
        if (!repeatable && !persistent.insert(item.upgradeType).second) {
            Fail(f.where(), "upgradeType",
                 "the shop holds one " + Quoted(item.upgradeType) + " item");
        }
        f.Finish();
        shop.push_back(item);
    }
    // Duplicates have already been refused, so a size of six means six different persistent types.
    if (persistent.size() != 6) {
        Fail(top.where(), "shop",
             "needs one item of each of Stash, Trinket, Charm, Equipment, Quest and Mine");
    }
    return shop;
}

// The older shop's per-tier items: up to five of each of the four types the refund knows.
std::vector<CoinPurchaseConfig> ReadRetiredShop(Fields& top, const std::string& file) {
    static const char* const kTypes[] = {"Stash", "Trinket", "Charm", "Equipment"};
    // The limit of 20 is four types times five items. The list may be missing, and the result is
    // then empty.
    const json& items = top.OptionalList("retiredShop", 20);
    std::vector<CoinPurchaseConfig> retired;
    std::map<std::string, int> perType;
    for (size_t i = 0; i < items.size(); ++i) {
        Fields f(items[i], {file, Label("retiredShop", i)});
        CoinPurchaseConfig item;
        ReadConfig<CoinPurchaseConfig>(f, item);
        if (std::find(std::begin(kTypes), std::end(kTypes), item.upgradeType) == std::end(kTypes)) {
            Fail(f.where(), "upgradeType",
                 "expected \"Stash\", \"Trinket\", \"Charm\" or \"Equipment\", found " +
                     Quoted(item.upgradeType));
        }
        // A new type starts at 0 in the map and is counted before the comparison, so the fifth
        // item of a type passes and the sixth fails.
        if (++perType[item.upgradeType] > 5) {
            Fail(f.where(), "upgradeType",
                 "at most five retired " + Quoted(item.upgradeType) + " items");
        }
        if (item.tierType.empty()) Fail(f.where(), "tierType", "a retired item needs its tier");
        f.Finish();
        retired.push_back(item);
    }
    return retired;
}

// The first campaign's tutorial: one panel a step and the shop hint's pages. The other campaign has
// none, so a "tutorial" there is an unknown key.
TutorialConfig ReadTutorial(Fields& top, const std::string& file) {
    Fields f(top.Object("tutorial"), top.where(), "tutorial");
    TutorialConfig config;
    // The count must equal Tutorial::kSteps, so panel i belongs to step i.
    const json& panels = f.List("panels", Tutorial::kSteps, Tutorial::kSteps);
    for (size_t i = 0; i < panels.size(); ++i) {
        Fields panel(panels[i], {file, Label("tutorial.panels", i)});
        TutorialPanelConfig entry;
        ReadConfig<TutorialPanelConfig>(panel, entry);
        panel.Finish();
        config.panels.push_back(entry);
    }
    ReadConfig<TutorialConfig>(f, config);
    f.Finish();
    return config;
}

StorehouseConfig ReadStorehouse(Fields& top) {
    using S = StorehouseConfig;
    // The storehouse is reported as part of the campaign's top level, with "storehouse." in front
    // of each key.
    Fields f(top.Object("storehouse"), top.where(), "storehouse");
    S config;
    ReadConfig<S>(f, config);
    const json& pages = f.List("pages", S::kPageCount, S::kPageCount);
    for (size_t page = 0; page < pages.size(); ++page) {
        // The nested arrays have no key of their own, so type and count are checked by hand. Two
        // spellings of the path are needed: `field` is complete for the direct checks, while
        // Texts() adds the "storehouse." prefix itself and takes the short `key`. A bad third text
        // on the first page is reported as "storehouse.pages[0][2]".
        const std::string key = "pages[" + std::to_string(page) + "]";
        const std::string field = "storehouse." + key;
        if (!pages[page].is_array()) Wrong(f.where(), field, "an array", pages[page]);
        // A page may be empty or partly filled, but may not exceed kRowsPerPage.
        CheckCount(f.where(), field, pages[page].size(), 0, S::kRowsPerPage);
        config.contributionPages[page] = f.Texts(pages[page], key.c_str());
    }
    config.scrapyardTitles = f.Texts(
        f.List("scrapyardTitles", S::kScrapyardWindows, S::kScrapyardWindows), "scrapyardTitles");
    config.scrapyardDescriptions =
        f.Texts(f.List("scrapyardDescriptions", S::kScrapyardUpgrades, S::kScrapyardUpgrades),
                "scrapyardDescriptions");
    // Ranks are stored by position, one for each scrapyard upgrade, so their order must match that
    // of the descriptions read just above.
    const json& ranks = f.List("startingRanks", S::kScrapyardUpgrades, S::kScrapyardUpgrades);
    for (size_t i = 0; i < ranks.size(); ++i) {
        config.startingRanks[i] =
            AsInt(ranks[i], f.where(), f.Element("startingRanks", i), Between(0, S::kHighestRank));
    }
    f.Finish();
    return config;
}

// What each enhancement slot does for the objects of a category: nine texts for each category the
// file lists, each a category of the file's own campaign.
void ReadSlotTexts(Fields& f, const std::string& scene, EnhancementsConfig& config) {
    // Asking for the key marks it as read even if it is absent, so the caller's Finish() accepts
    // it. Categories not listed keep the texts `config` came with.
    const json* byCategory = f.OptionalObject("slotTexts");
    if (!byCategory) return;
    Fields texts(*byCategory, f.where(), "enhancements.slotTexts");
    const size_t slots = EnhancementsConfig::kSlots;
    for (const auto& item : byCategory->items()) {
        const std::string& key = item.key();
        const auto category = CategoryFromText(key);
        // The parse result is tested first because the category is dereferenced both here and as
        // the index below. A valid category of the other campaign is refused as well.
        if (!category || CampaignOf(*category) != scene) {
            Fail(f.where(), "enhancements.slotTexts." + key, "not a category of " + scene);
        }
        config.slotTexts[static_cast<size_t>(*category)] =
            texts.Texts(texts.List(key.c_str(), slots, slots), key.c_str());
    }
    texts.Finish();
}

// The enhancement thresholds: cumulative taps, each above the one before, so every rank takes taps.
EnhancementsConfig ReadEnhancements(Fields& top, const std::string& scene) {
    Fields f(top.Object("enhancements"), top.where(), "enhancements");
    EnhancementsConfig config;
    const size_t ranks = EnhancementsConfig::kSlots;
    const json& costs = f.List("enhancementTapCost", ranks, ranks);
    for (size_t i = 0; i < ranks; ++i) {
        const std::string field = f.Element("enhancementTapCost", i);
        // The upper limit of 1e9 lies below INT32_MAX, so a value within the bound fits the int.
        config.enhancementTapCost[i] = AsInt(costs[i], f.where(), field, Between(1, 1e9));
        // Equal entries fail too: with 10, 25, 25 the third entry is rejected, because its rank
        // would take no further taps.
        if (i > 0 && config.enhancementTapCost[i] <= config.enhancementTapCost[i - 1]) {
            Fail(f.where(), field, "must be above the entry before it");
        }
    }
    ReadSlotTexts(f, scene, config);
    f.Finish();
    return config;
}

ObjectData ReadObject(const json& value, const std::string& file, size_t index) {
    Fields f(value, {file, Label("objects", index)});
    ObjectData o;
    // The node is read first so that the label can carry it in messages about the remaining keys,
    // and because the goal names below are built from it.
    o.node = f.Identifier("node");
    f.Rename(Label("objects", index, o.node));
    ReadConfig<ObjectConfig>(f, o);
    o.tool = f.Text("tool");
    const json& inputs = f.OptionalList("inputs", kMaxInputs);
    for (size_t i = 0; i < inputs.size(); ++i) {
        o.inputs.push_back(ReadInput(inputs[i], f.where(), f.Element("inputs", i)));
    }
    o.talents = f.FixedTexts<20>("talents");
    o.toolTalent = f.Text("toolTalent");
    o.diamondObjectTalents =
        f.Texts(f.List("diamondObjectTalents", kMinDiamondTalents), "diamondObjectTalents");
    ReadConfig<ObjectRowsConfig>(f, o);
    ReadConfig<ResearchConfig>(f, o.research);
    // Slots are fixed by position, and null marks an unused one. The list must therefore have all
    // six entries even when an object has fewer goals, and an unused slot keeps its default
    // GoalData.
    const json& goals = f.List("goals", kGoalSlots, kGoalSlots);
    for (size_t slot = 0; slot < kGoalSlots; ++slot) {
        if (goals[slot].is_null()) continue;
        GoalData goal = ReadGoal(goals[slot], f.where(), f.Element("goals", slot), slot);
        // The name joins the object's node, the kind and "Goal": node "A" with kind "B" gives
        // "ABGoal".
        goal.node = o.node + goal.kind + "Goal";
        o.goals[slot] = std::move(goal);
    }
    f.Finish();
    return o;
}

ToolData ReadTool(const json& value, const std::string& file, size_t index) {
    Fields f(value, {file, Label("tools", index)});
    ToolData t;
    t.toolName = f.Text("toolName");
    f.Rename(Label("tools", index, t.toolName));
    ReadConfig<ToolData>(f, t);
    // maxUpgrade sets the lengths of the lists below, so the Describe list has to be read before
    // this line. A tool with maxUpgrade 10 needs exactly 10 activation costs and from 1 to 10
    // affected object names.
    const auto ranks = static_cast<size_t>(t.maxUpgrade);
    const json& costs = f.List("defaultActivateQuantity", ranks, ranks);
    for (size_t i = 0; i < costs.size(); ++i) {
        t.defaultActivateQuantity.push_back(
            AsFloat(costs[i], f.where(), f.Element("defaultActivateQuantity", i), Above(0)));
    }
    t.affectedObjectNames = f.Texts(f.List("affectedObjectNames", 1, ranks), "affectedObjectNames");
    t.toolCostTalent = f.FixedTexts<5>("toolCostTalent");
    // Up to nine descriptions, or none at all. Empty texts are allowed here, so a slot without a
    // description can be left blank while those after it keep their positions.
    t.enhancementDescriptions =
        f.Texts(f.OptionalList("enhancementDescriptions", kEnhancementSlots),
                "enhancementDescriptions", true);
    f.Finish();
    return t;
}

TalentData ReadTalent(const json& value, const std::string& file, size_t index, int maxLevel) {
    Fields f(value, {file, Label("talents", index)});
    TalentData t;
    t.oldName = f.Identifier("id");
    f.Rename(Label("talents", index, t.oldName));
    ReadConfig<TalentConfig>(f, t);
    // A talent above the level cap could never unlock.
    CheckBound(f.where(), "requiredLevel", t.requiredLevel, Between(0, maxLevel));
    if ((t.hasAdvancedDesc || t.hasAdvancedDescWithNumber) && t.advancedDesc.empty()) {
        Fail(f.where(), "advancedDesc", "must not be empty when an advanced layout is set");
    }
    f.Finish();
    return t;
}

// A row's base cost by rank: one entry per rank up to the rows' highest cap, above 0, and none
// below the one before it (a rank never costs less than the last).
std::vector<float> ReadCostTable(Fields& top, const char* key) {
    // The table length is fixed by kMaxRowRank, so entry i is the base cost for the same rank in
    // both tables that use this reader.
    const size_t ranks = ObjectRowsConfig::kMaxRowRank;
    const json& list = top.List(key, ranks, ranks);
    std::vector<float> costs;
    for (size_t i = 0; i < list.size(); ++i) {
        costs.push_back(AsFloat(list[i], top.where(), top.Element(key, i), Above(0)));
        // Equal neighbours are allowed, unlike in the enhancement thresholds: 5, 5, 8 passes,
        // while 5, 4 fails at entry 1.
        if (i > 0 && costs[i] < costs[i - 1]) {
            Fail(top.where(), top.Element(key, i), "must not be below the entry before it");
        }
    }
    return costs;
}

}  // namespace

CampaignData ReadCampaign(const json& root, const std::string& file) {
    Fields top(root, {file, ""});
    CampaignData data;
    data.scene = top.Text("scene");
    // The scene is settled before anything else because the enhancement categories are matched
    // against it and it decides whether a tutorial is read.
    if (data.scene != "Woodworking" && data.scene != "Blacksmithing") {
        Fail(top.where(), "scene",
             "expected \"Woodworking\" or \"Blacksmithing\", found " + Quoted(data.scene));
    }
    data.defaultMaxExp = top.Float("defaultMaxExp", Above(0));
    // Must be read before the talents, whose required levels are checked against it.
    data.maxPlayerLevel = top.Int("maxPlayerLevel", AtLeast(1));
    data.storehouse = ReadStorehouse(top);
    data.enhancements = ReadEnhancements(top, data.scene);
    // Each nested block gets its own Fields and its own Finish(), since the top-level Finish()
    // sees only the block's key and not the keys inside it.
    Fields ads(top.Object("ads"), top.where(), "ads");
    ReadConfig<AdsConfig>(ads, data.ads);
    ads.Finish();
    data.shop = ReadShop(top, file);
    data.retiredShop = ReadRetiredShop(top, file);
    Fields quests(top.Object("quests"), top.where(), "quests");
    ReadConfig<QuestBoardConfig>(quests, data.quests);
    quests.Finish();
    Fields links(top.Object("links"), top.where(), "links");
    ReadConfig<LinksConfig>(links, data.links);
    links.Finish();
    const json& talents = top.List("talents", 1);
    for (size_t i = 0; i < talents.size(); ++i) {
        data.talents.push_back(ReadTalent(talents[i], file, i, data.maxPlayerLevel));
    }
    const json& objects = top.List("objects", kMinObjects);
    for (size_t i = 0; i < objects.size(); ++i) {
        data.objects.push_back(ReadObject(objects[i], file, i));
    }
    data.page1 = top.Texts(top.List("page1", kPageSize, kPageSize), "page1");
    data.page2 = top.Texts(top.List("page2", kPageSize, kPageSize), "page2");
    const json& tools = top.List("tools", kMinTools);
    for (size_t i = 0; i < tools.size(); ++i) data.tools.push_back(ReadTool(tools[i], file, i));
    const json& goals = top.List("goals", 1);
    for (size_t i = 0; i < goals.size(); ++i) {
        // The empty `self` tells ReadGoal() that this is a campaign goal, which has to name its
        // own node.
        data.goals.push_back(ReadGoal(goals[i], {file, Label("goals", i)}, "", i));
    }
    data.workerCostTalent = top.Identifier("workerCostTalent");
    data.trainingCostTalent = top.Identifier("trainingCostTalent");
    data.workerCosts = ReadCostTable(top, "workerCosts");
    data.trainingCosts = ReadCostTable(top, "trainingCosts");
    const json& panels = top.OptionalList("expertise", kMaxExpertisePanels);
    for (size_t i = 0; i < panels.size(); ++i) {
        Fields f(panels[i], {file, Label("expertise", i)});
        ExpertiseConfig panel;
        ReadConfig<ExpertiseConfig>(f, panel);
        f.Finish();
        data.expertise.push_back(std::move(panel));
    }
    // Reading the key only for this scene is what makes it required here and an unknown key in the
    // other campaign.
    if (data.scene == "Woodworking") data.tutorial = ReadTutorial(top, file);
    // Has to stay after every read from `top`, including the tutorial; a key read later would be
    // reported as unknown.
    top.Finish();
    return data;
}

}  // namespace sawdust::campaign_detail
