#pragma once

#include <string>
#include <vector>

namespace sawdust {

// Opening an external address (a web page or a mail) outside the game: the system browser on
// the desktop, a new tab in the browser build.
class ExternalLinks {
  public:
    virtual ~ExternalLinks() = default;
    // False when nothing could be opened, so the game can say where to go instead.
    virtual bool OpenAddress(const std::string& address) = 0;
};

// Headless: every address asked for, in order; `refuse` makes the next requests fail.
class RecordingExternalLinks final : public ExternalLinks {
  public:
    bool OpenAddress(const std::string& address) override {
        opened.push_back(address);
        return !refuse;
    }
    std::vector<std::string> opened;
    bool refuse = false;
};

}  // namespace sawdust
