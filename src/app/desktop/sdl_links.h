#pragma once

#include "platform/external_links.h"

namespace sawdust::desktop {

// The system's browser or mail program, through SDL.
class SdlExternalLinks final : public ExternalLinks {
  public:
    bool OpenAddress(const std::string& address) override;
};

}  // namespace sawdust::desktop
