#pragma once

namespace sawdust {

class CraftedObject;

// The statistics window of one object.
class Statistics {
public:
    void SetValues(CraftedObject* object);

    CraftedObject* referenceObject = nullptr;
};

}  // namespace sawdust
