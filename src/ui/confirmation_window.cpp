/*
 * Builds the yes-or-no dialog once and fills it from the navigator's pending question on Refresh.
 * Yes hands the answer back to the navigator, while No and the X close the window as the back key
 * would. The window holds no copy of the question, so a newer one appears at the next Refresh.
 */
#include "ui/confirmation_window.h"

#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"
#include "ui/navigator.h"
#include "ui/screen_scene.h"
#include "ui/window_list.h"
#include "ui/window_panel.h"

namespace sawdust {

ConfirmationWindow::ConfirmationWindow(const WindowSite& site)
    : navigator_(site.scene.navigator), tree_(site.tree) {
    Widget* content = nullptr;
    root_ = ui::AddOverlay(site.overlays, "ConfirmationWindow", {80, 450}, {560, 370},
                           Color::FromBytes(74, 52, 36), &content);
    ui::AddText(*content, "Title", {110, 480}, {440, 70}, Color::FromBytes(255, 226, 170),
                "Are you sure?")
        ->textStyle = TextStyle::Title;
    message_ = ui::AddText(*content, "Message", {110, 560}, {500, 90}, Color::White());
    // The handlers capture this reference, which stands for the navigator itself, so they stay
    // valid after the constructor returns.
    Navigator& navigator = navigator_;
    ui::AddCloseButton(*content, {560, 462},
                       [&navigator] { navigator.CloseAsBack(WindowId::Confirmation); });
    ui::AddDialogButton(*content, "No", 110, Color::FromBytes(150, 60, 50))->onClick =
        [&navigator] { navigator.CloseAsBack(WindowId::Confirmation); };
    Widget* yes = ui::AddDialogButton(*content, "Yes", 380, Color::FromBytes(60, 130, 70));
    yes->onClick = [&navigator] { navigator.AnswerConfirmation(); };
    yesLabel_ = yes->Find("Label");
}

ConfirmationWindow::~ConfirmationWindow() {
    // An answer left pending would act on windows that are gone.
    navigator_.ForgetQuestion();
    tree_.Destroy(root_);
}

void ConfirmationWindow::Refresh() {
    const Navigator::Question& question = navigator_.PendingQuestion();
    // A question without an onYes action counts as none, and its text and label are then ignored.
    message_->text = question.onYes ? question.text : std::string("Nothing waits for an answer.");
    // A question may name its own Yes label; an empty one falls back to "Yes".
    yesLabel_->text = question.yes.empty() || !question.onYes ? std::string("Yes") : question.yes;
}

}  // namespace sawdust
