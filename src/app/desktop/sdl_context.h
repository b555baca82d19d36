#pragma once

#include <string>

namespace sawdust::desktop {

// SDL's video, events, fonts and image saving, started for the process's lifetime.
class SdlContext {
  public:
    SdlContext();
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    bool Ok() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

  private:
    std::string error_;
    bool video_ = false;
    bool fonts_ = false;
    bool images_ = false;
};

}  // namespace sawdust::desktop
