#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/widgets.h"

namespace sawdust {

struct Platform;

// How the screen answers a press that cannot do anything, the same for every control: the
// control shakes, the refusal sounds and, when there is something to say (what opens it, what it
// needs), a short line shows beside it for a moment. Controls say when they refuse through
// `Widget::refusal`; the presses that go ahead answer with the interface click.
class Refusals {
  public:
    static constexpr double kNoteSeconds = 2.5;

    Refusals(WidgetTree& tree, const Platform* platform);
    ~Refusals();
    Refusals(const Refusals&) = delete;
    Refusals& operator=(const Refusals&) = delete;

    // Every button of the subtree: its refusal asked first, then the click and its action.
    void AnswerPresses(Widget& subtree);
    void Refuse(Widget& control, const std::string& why);

  private:
    void ShowNote(const Widget& control, const std::string& why);

    WidgetTree& tree_;
    const Platform* platform_;
    // Presses outlive the screen on the scene's own windows: once it is gone they only click.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Widget* note_ = nullptr;
    // Where a shaking control goes back to: a second refusal mid-shake starts from there.
    std::unordered_map<const Widget*, Vec2> homes_;
};

}  // namespace sawdust
