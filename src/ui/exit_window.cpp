/*
 * Builds the full-screen prompt that asks whether to leave, and returns it for the caller to keep.
 * Its buttons act through the navigator or the main menu, which the handlers hold by reference, so
 * both must outlive the window.
 */
#include "ui/exit_window.h"

#include "core/main_menu.h"
#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"
#include "ui/navigator.h"
#include "ui/window_panel.h"

namespace sawdust {

Widget* BuildExitWindow(Widget& windows, Navigator& navigator, MainMenu& mainMenu) {
    Widget* window = ui::AddWindow(windows, "ExitWindow");
    Widget* content = ui::AddPanel(*window, "Content", {0, 0}, {720, 1280});
    // Alpha 0 leaves the workshop visible around the dialog.
    ui::AddImage(*content, "Background", {0, 0}, {720, 1280}, {0, 0, 0, 0});
    // Swallows taps so the workshop below cannot be played through the prompt.
    ui::AddButton(*content, "Blocker", {0, 0}, {720, 1280});
    ui::AddImage(*content, "Dialog", {80, 450}, {560, 370}, Color::FromBytes(74, 52, 36),
                 sprites::kRoundedPanel);
    ui::AddText(*content, "Title", {110, 480}, {440, 70}, Color::FromBytes(255, 226, 170),
                "Leave the workshop?")
        ->textStyle = TextStyle::Title;
    ui::AddText(*content, "Message", {110, 560}, {500, 90}, Color::White(),
                "Your workshop keeps\nworking while you are away.");
    // The X closes the prompt as the back key would, whereas Stay goes through DisableWindows.
    ui::AddCloseButton(*content, {560, 462},
                       [&navigator] { navigator.CloseAsBack(WindowId::Main); });
    ui::AddDialogButton(*content, "Stay", 110, Color::FromBytes(60, 130, 70))->onClick =
        [&navigator] { navigator.DisableWindows(); };
    // Leaving is handed to the main menu; the prompt does not close itself first.
    ui::AddDialogButton(*content, "Leave", 380, Color::FromBytes(150, 60, 50))->onClick =
        [&mainMenu] { mainMenu.ExitGame(); };
    return window;
}

}  // namespace sawdust
