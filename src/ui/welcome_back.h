#pragma once

#include <string>

#include "platform/widgets.h"

namespace sawdust {

class Navigator;

// The line that greets a player back after a long absence: what the workers made meanwhile and
// which stashes stood full, with what would help. It hangs under the header over the top of the
// workshop until tapped; the windows cover it, the offline-experience window first of all.
class WelcomeBack {
  public:
    WelcomeBack(Widget& header, const std::string& text, const Navigator& menu);
    WelcomeBack(const WelcomeBack&) = delete;
    WelcomeBack& operator=(const WelcomeBack&) = delete;

    void Refresh();

  private:
    const Navigator& menu_;
    Widget* root_;
    bool dismissed_ = false;
};

}  // namespace sawdust
