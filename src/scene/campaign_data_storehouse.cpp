// Rules of the storehouse's configuration: its pages list every object that no other object
// consumes, once each.

#include <vector>

#include "scene/campaign_data_detail.h"

namespace sawdust::campaign_detail {

// Two passes share listed, which holds for each object index the field path where its node was
// found, empty until then. The lookup result is dereferenced right after the unknown-name check,
// so the code relies on Fail not returning.
void CheckStorehouse(const CampaignData& data, const Lookup& lookup, const std::string& file) {
    std::vector<std::string> listed(data.objects.size());
    for (size_t page = 0; page < data.storehouse.contributionPages.size(); ++page) {
        const std::vector<std::string>& nodes = data.storehouse.contributionPages[page];
        for (size_t row = 0; row < nodes.size(); ++row) {
            const std::string field =
                "storehouse.pages[" + std::to_string(page) + "][" + std::to_string(row) + "]";
            const auto found = lookup.objects.find(nodes[row]);
            if (found == lookup.objects.end()) {
                Fail({file, ""}, field, "unknown object " + Quoted(nodes[row]));
            }
            if (data.objects[found->second].isConsumable) {
                // Its contributions would count as consumption, and its stock feeds others.
                Fail({file, ""}, field,
                     Quoted(nodes[row]) + " is an input of another object: not contributable");
            }
            // A reference, so the assignment below marks the object as listed. A node first seen
            // at page 0, row 2 stores "storehouse.pages[0][2]", and a repeat on page 1 fails
            // naming that place.
            std::string& place = listed[found->second];
            if (!place.empty()) {
                Fail({file, ""}, field, Quoted(nodes[row]) + " is already in " + place);
            }
            place = field;
        }
    }
    for (size_t i = 0; i < data.objects.size(); ++i) {
        // Consumable objects are skipped because the first pass already rejects any that are
        // listed.
        if (data.objects[i].isConsumable || !listed[i].empty()) continue;
        Fail({file, Label("objects", i, data.objects[i].node)}, "isConsumable",
             "false, but the object is on neither page of the storehouse");
    }
}

}  // namespace sawdust::campaign_detail
