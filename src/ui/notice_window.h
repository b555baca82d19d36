#pragma once

#include <string>
#include <vector>

#include "platform/widgets.h"
#include "ui/window.h"

namespace sawdust {

class Navigator;
struct Platform;
struct WindowSite;

// What a notice window says: a title, a few lines (one label each, at most two lines long) and,
// when it has one, a button that opens an address outside the game.
struct NoticeText {
    WindowId id;
    const char* name;  // its node, "CreditsWindow"
    const char* title;
    std::vector<std::string> lines;
    const char* linkLabel;  // null: no link
};

// An overlay that tells the player something and closes by its X, the back key or every window
// closing: how to play, the credits, the privacy policy, and the notices the game opens on its
// own.
class NoticeWindow : public Window {
  public:
    NoticeWindow(const WindowSite& site, NoticeText text, std::string address = {});
    ~NoticeWindow() override;
    NoticeWindow(const NoticeWindow&) = delete;
    NoticeWindow& operator=(const NoticeWindow&) = delete;

    WindowId Id() const override { return text_.id; }
    Widget* Root() const override { return root_; }
    // A line whose figure is known only once the game runs.
    void SetLine(size_t index, const std::string& line);
    // Its button under the exit prompt, where the back key leads a player looking for a menu.
    void AddOpener(Widget& parent, const char* name, const char* label, Vec2 position);

  protected:
    Navigator& navigator_;

  private:
    void OpenLink();

    NoticeText text_;
    std::string address_;
    WidgetTree& tree_;
    const Platform* platform_;
    Widget* root_ = nullptr;
    std::vector<Widget*> lines_;
    Widget* status_ = nullptr;  // where to go when no browser opened
    Widget* opener_ = nullptr;
};

}  // namespace sawdust
