#pragma once

#include <array>
#include <string>
#include <vector>

namespace sawdust {

class Widget;
class WidgetTree;

// What the player must hear about their save: a panel over the workshop, in the game's colours,
// that stays until tapped away or until the trouble is over (a save that failed and then
// succeeds takes its line away).
class SaveNotice {
  public:
    enum class Topic { Restored, SaveFailed, Preferences, Count };

    SaveNotice() = default;
    // The tree outlives the save manager that holds this; the panel goes with it.
    ~SaveNotice();
    SaveNotice(const SaveNotice&) = delete;
    SaveNotice& operator=(const SaveNotice&) = delete;

    void Show(WidgetTree* tree, Topic topic, std::string text);
    void Clear(WidgetTree* tree, Topic topic);
    // The lines showing now, for the driver's state.
    std::vector<std::string> Lines() const;
    // Keeps the panel above whatever the scene built after it; once per frame.
    void Raise(WidgetTree* tree);

  private:
    void Refresh(WidgetTree* tree);

    std::array<std::string, static_cast<size_t>(Topic::Count)> lines_;
    Widget* panel_ = nullptr;
    WidgetTree* tree_ = nullptr;
};

}  // namespace sawdust
