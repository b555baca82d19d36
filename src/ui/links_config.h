#pragma once

#include <string>

#include "core/field_description.h"

namespace sawdust {

// The addresses the game's windows open outside it, as the campaign file gives them under
// "links".
struct LinksConfig {
    std::string credits;        // the makers' page, from the credits window
    std::string privacyPolicy;  // the whole policy, from the privacy window

    template <typename V>
    static void Describe(V& v) {
        using L = LinksConfig;
        v.Config("credits", &L::credits, Config<std::string>{.text = TextRule::WebAddress});
        v.Config("privacyPolicy", &L::privacyPolicy,
                 Config<std::string>{.text = TextRule::WebAddress});
    }
};

}  // namespace sawdust
