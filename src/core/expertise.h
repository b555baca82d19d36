#pragma once

#include <string>

#include "core/field_description.h"

namespace sawdust {

class CampaignContext;
class CraftedObject;
class PreferenceStore;

// What an expertise panel asks for: its node (its preference keys), the description's verb and
// the object it counts.
struct ExpertiseConfig {
    std::string node;
    std::string action;
    std::string requiredObjectName;

    template <typename V>
    static void Describe(V& v) {
        using C = ExpertiseConfig;
        v.Config("node", &C::node, Config<std::string>{.text = TextRule::Identifier});
        v.Config("action", &C::action, Config<std::string>{});
        v.Config("requiredObject", &C::requiredObjectName,
                 Config<std::string>{.text = TextRule::Identifier});
    }
};

// What an expertise panel shows.
struct ExpertiseDisplay {
    std::string description;       // "Craft 10000 Oak Log"
    std::string requiredQuantity;  // "1234 / 10000"
    bool activateShown = false;    // the total reached the quantity asked for
    bool tabShown = false;
};

// A stand-alone expertise panel: a total counted towards 100 x 10^counter units of one object,
// its counter and total kept in the per-key preferences under the panel's node.
class Expertise : public ExpertiseConfig {
  public:
    static constexpr int kMaxCounter = 30;  // 100 x 10^30 is still a float

    template <typename V>
    static void Describe(V& v) {
        using E = Expertise;
        ExpertiseConfig::Describe(v);
        v.Saved("expertiseCounter", &E::expertiseCounter, Between(0, kMaxCounter), PrefSlot{""});
        v.Saved("totalCounted", &E::totalCounted, AtLeast(0), PrefSlot{"Total"});
        v.State("offlineCounted", &E::offlineCounted, AtLeast(0));
        v.State("activateQuantity", &E::activateQuantity, AtLeast(0));
        v.Reference("requiredObject", &E::requiredObject);
        v.Reference("context", &E::context);
    }

    // On creation: the stored counter and total (or they are stored), the quantity asked for, the
    // time away folded in.
    void Start(PreferenceStore& prefs);
    void LoadPrefs(PreferenceStore& prefs);
    void SavePrefs(PreferenceStore& prefs) const;
    void SetRequiredAmount(PreferenceStore& prefs);
    void UpdateDescription();
    void UpdateQuantityTextAndActivationButtons();
    void AddToTotalCounted(float amount);
    void CheckOfflineProgress();
    void ToggleTabButton(bool toggleStatus) { tabShown_ = toggleStatus; }
    bool CheckIfActive() const { return activateShown_; }
    // Disabled, paused or quitting: kept, unless in developer mode.
    void Keep(PreferenceStore& prefs) const;
    // The activate button, shown once the total is reached: the next quantity is ten times more.
    void Activate(PreferenceStore& prefs);
    ExpertiseDisplay Display() const;

    int expertiseCounter = 0;
    float activateQuantity = 100;
    float totalCounted = 0;
    float offlineCounted = 0;
    CraftedObject* requiredObject = nullptr;
    CampaignContext* context = nullptr;

  private:
    std::string description_;
    std::string requiredQuantity_;
    bool activateShown_ = false;
    bool tabShown_ = false;
};

}  // namespace sawdust
