/*
 * Builds the welcome-back window once and later fills it from the experience's offline values.
 * RefreshOfflineWindow finds the widgets by the names they were built with, so the names in the
 * two functions must match. The video button and the "Great!" button share one place, and the
 * click handlers and the refresh switch between them. The handlers keep references to the
 * experience and the ads, which must outlive the window.
 */
#include "ui/offline_window.h"

#include "ads/ads.h"
#include "platform/platform.h"
#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"
#include "progression/exp.h"
#include "ui/window_panel.h"

namespace sawdust {

namespace {

constexpr const char* kPlacement = "offlineExpVideo";
constexpr Color kDialog = Color::FromBytes(74, 52, 36);
constexpr Color kCaption = Color::FromBytes(255, 226, 170);
constexpr Color kVideo = Color::FromBytes(60, 110, 150);
constexpr Color kGreat = Color::FromBytes(60, 130, 70);

// At x 150 and 420 wide, the button is centred in the 720 wide content. The label is inset by 16
// on each side.
Widget* AddWideButton(Widget& parent, const char* name, float y, Color color, const char* label) {
    Widget* button = ui::AddButton(parent, name, {150, y}, {420, 96});
    ui::AddImage(*button, "Background", {0, 0}, button->size, color, sprites::kRoundedPanel);
    ui::AddText(*button, "Label", {16, 16}, {388, 64}, Color::White(), label);
    return button;
}

}  // namespace

Widget* BuildOfflineWindow(Widget& parent, Exp& exp, Ads& ads) {
    Widget* window = ui::AddWindow(parent, "OfflineWindow");
    Widget* content = ui::AddPanel(*window, "Content", {0, 0}, {720, 1280});
    ui::AddImage(*content, "Background", {0, 0}, {720, 1280}, {0, 0, 0, 0});
    // Covers the whole 720 by 1280 area and has no handler, so a click beside the dialog does
    // nothing.
    ui::AddButton(*content, "Blocker", {0, 0}, {720, 1280});
    ui::AddImage(*content, "Dialog", {60, 330}, {600, 540}, kDialog, sprites::kRoundedPanel);
    ui::AddText(*content, "Title", {100, 360}, {460, 70}, kCaption, "Welcome back!")->textStyle =
        TextStyle::Title;
    ui::AddText(*content, "Absence", {100, 450}, {520, 56});
    ui::AddText(*content, "Earned", {100, 520}, {520, 120});

    // The label starts empty; RefreshOfflineWindow writes the offer into it.
    Widget* video = AddWideButton(*content, "WatchVideo", 680, kVideo, "");
    Widget* note = ui::AddText(*content, "NoVideo", {100, 790}, {520, 40}, kCaption,
                               "No video is ready right now.");
    note->active = false;
    Widget* great = AddWideButton(*content, "Great", 680, kGreat, "Great!");
    great->active = false;
    video->onClick = [&ads, video, note, great] {
        // Looked up at each click, so a service set after the window was built is still found. The
        // service set on the ads comes before the platform's, and with neither the video counts as
        // not ready.
        const RewardedAds* videos =
            ads.service ? ads.service : (ads.platform ? ads.platform->rewardedAds : nullptr);
        const bool ready = videos && videos->IsReady(kPlacement);
        // Written on both outcomes, so a notice left by an earlier click goes away once a video is
        // ready.
        note->active = !ready;
        if (!ready) return;
        ads.ShowAd(kPlacement);
        // A finished video shows the "Great!" button in its place.
        video->active = !great->active;
    };
    // Shared by "Great!" and the close button. It puts the video button and the notice back for
    // the next time the window opens; the "Great!" button is left to RefreshOfflineWindow, which
    // sets it from the offline values.
    const auto close = [&exp, video, note] {
        exp.CloseExpWindow();
        video->active = true;
        note->active = false;
    };
    great->onClick = close;
    // Hidden until the delay runs out, so the offer is seen first.
    Widget* closeButton = ui::AddCloseButton(*content, {584, 342}, close);
    closeButton->active = false;
    return window;
}

void RefreshOfflineWindow(Widget& window, const Exp& exp) {
    const OfflineExpDisplay shown = exp.OfflineDisplay();
    // The lookups are used unchecked, so the window must be one that BuildOfflineWindow made.
    Widget& content = *window.Find("Content");
    content.Find("Absence")->text = shown.absenceText;
    Widget* earned = content.Find("Earned");
    // With nothing to report the label keeps its previous text.
    if (!shown.earnedText.empty()) {
        // The white tags wrap only the words, so the figure between them keeps the label's own
        // colour. An earned text of 120 without the multiplier reads "You earned 120", the sprite,
        // then "Exp while you were away."
        earned->text = shown.multiplied
                           ? "<#ffffff>Congrats! You earned </color>" + shown.earnedText +
                                 "<sprite=5> Exp <#ffffff>while you were offline!"
                           : "<#ffffff>You earned </color>" + shown.earnedText +
                                 " <sprite=5> Exp <#ffffff>while you were away.";
    }
    content.Find("WatchVideo/Label")->text = shown.offerText;
    content.Find("Great")->active = shown.greatShown;
    content.Find("Close")->active = shown.closeShown;
}

}  // namespace sawdust
