#pragma once

#include <vector>

namespace sawdust {

class Talents;

// Owns the campaign's talent lists and the unused talent points.
class TalentManager {
public:
    std::vector<Talents*> talents;         // ordinary talents, in window order
    std::vector<Talents*> diamondTalents;  // diamond talents, in window order
    int unusedTalents = 0;
};

}  // namespace sawdust
