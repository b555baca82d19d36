/*
 * Builds one panel of widgets, hidden at first, and rewrites it from an expertise's display on
 * each Show call. Show looks the children up by name, so the names given in the constructor and
 * those used in Show have to stay the same.
 */
#include "ui/expertise_panel.h"

#include "core/expertise.h"
#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"

namespace sawdust {

namespace {

constexpr Vec2 kSize{600, 100};
constexpr Vec2 kButtonSize{170, 64};

}  // namespace

ExpertisePanel::ExpertisePanel(Widget& parent, Vec2 position) {
    root_ = ui::AddPanel(parent, "ExpertisePanel", position, kSize);
    ui::AddImage(*root_, "Background", {0, 0}, kSize, Color::FromBytes(40, 30, 24, 200),
                 sprites::kRoundedPanel);
    ui::AddText(*root_, "Description", {12, 6}, {400, 44}, Color::FromBytes(255, 226, 170))
        ->textStyle = TextStyle::Body;
    ui::AddText(*root_, "RequiredQuantity", {12, 50}, {400, 44}, Color::White())->textStyle =
        TextStyle::Body;
    // Right-aligned with a margin of 12: x is 600 - 170 - 12 = 418, just clear of the texts, which
    // end at 12 + 400 = 412.
    ui::AddLabelledButton(*root_, "Activate", {kSize.x - kButtonSize.x - 12, 18}, kButtonSize,
                          Color::FromBytes(70, 150, 60), "Claim");
    ui::AddImage(*root_, "TabButton", {kSize.x - 30, -10}, {24, 24}, Color::FromBytes(200, 50, 40),
                 sprites::kRoundedPanel);
    root_->active = false;
}

void ExpertisePanel::Show(Expertise* panel, PreferenceStore& prefs) {
    root_->active = panel != nullptr;
    if (!panel) return;
    // The click handler is bound only when the panel changes. It keeps a pointer to the panel and
    // a reference to `prefs`, so both must outlive the button.
    if (panel != shown_) {
        shown_ = panel;
        root_->Find("Activate")->onClick = [panel, &prefs] { panel->Activate(prefs); };
    }
    const ExpertiseDisplay shown = panel->Display();
    root_->Find("Description")->text = shown.description;
    root_->Find("RequiredQuantity")->text = shown.requiredQuantity;
    root_->Find("Activate")->active = shown.activateShown;
    root_->Find("TabButton")->active = shown.tabShown;
}

}  // namespace sawdust
