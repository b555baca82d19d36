/*
 * Keeps one text per topic and shows the non-empty ones together in a single panel, built when
 * there is first something to say and afterwards hidden rather than destroyed. Show, Clear and the
 * OK button change the texts and leave the widgets to Refresh, which ends in Raise.
 */
#include "persistence/manager/save_notice.h"

#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"
#include "platform/widgets.h"

namespace sawdust {

SaveNotice::~SaveNotice() {
    if (tree_ && panel_) tree_->Destroy(panel_);
}

void SaveNotice::Show(WidgetTree* tree, Topic topic, std::string text) {
    lines_[static_cast<size_t>(topic)] = std::move(text);
    Refresh(tree);
}

void SaveNotice::Clear(WidgetTree* tree, Topic topic) {
    std::string& line = lines_[static_cast<size_t>(topic)];
    if (line.empty()) return;
    line.clear();
    Refresh(tree);
}

std::vector<std::string> SaveNotice::Lines() const {
    std::vector<std::string> lines;
    for (const std::string& line : lines_) {
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

void SaveNotice::Raise(WidgetTree* tree) {
    if (!tree || tree != tree_ || !panel_ || !panel_->active) return;
    Widget& root = tree->Root();
    // Already the last child, so the call made each frame moves nothing.
    if (!root.Children().empty() && root.Children().back().get() == panel_) return;
    panel_ = root.Adopt(root.Detach(panel_));
}

void SaveNotice::Refresh(WidgetTree* tree) {
    if (!tree) return;
    // The old panel belongs to the former tree, so its pointer is dropped without a Destroy. The
    // texts stay and are shown again in the new tree.
    if (tree != tree_) {
        tree_ = tree;
        panel_ = nullptr;
    }
    std::string text;
    // Topics follow enum order with a blank line between: "A" and "B" give "A\n\nB".
    for (const std::string& line : Lines()) text += (text.empty() ? "" : "\n\n") + line;
    if (!panel_) {
        if (text.empty()) return;
        panel_ = ui::AddPanel(tree->Root(), "SaveNotice", {20, 930}, {680, 300});
        ui::AddImage(*panel_, "Background", {0, 0}, panel_->size, Color::FromBytes(74, 52, 36),
                     sprites::kRoundedPanel);
        ui::AddText(*panel_, "Title", {30, 16}, {620, 44}, Color::FromBytes(255, 226, 170),
                    "Your save");
        ui::AddText(*panel_, "Message", {30, 66}, {620, 150});
        Widget* ok = ui::AddButton(*panel_, "OK", {470, 226}, {180, 60});
        ui::AddImage(*ok, "Background", {0, 0}, ok->size, Color::FromBytes(60, 130, 70),
                     sprites::kRoundedPanel);
        ui::AddText(*ok, "Label", {10, 8}, {160, 44}, Color::White(), "OK");
        ok->onClick = [this] {
            // Seen: what is over stays away; a save still failing says so again when it fails.
            lines_ = {};
            // With no text left this only deactivates the panel, so the button whose handler is
            // running is not destroyed under it.
            Refresh(tree_);
        };
    }
    panel_->Find("Message")->text = text;
    panel_->active = !text.empty();
    Raise(tree);
}

}  // namespace sawdust
