#pragma once

#include "platform/widgets.h"

namespace sawdust {

class Ads;
class Exp;

// The window a player sees on coming back after a long absence: how long they were away, the
// experience earned meanwhile, the offer of a video that multiplies it, and a close button that
// shows only after a moment. Built with the scene, before its load opens it; the screen moves it
// among its windows.
Widget* BuildOfflineWindow(Widget& parent, Exp& exp, Ads& ads);
// Writes the experience's offline values into a window BuildOfflineWindow made.
void RefreshOfflineWindow(Widget& window, const Exp& exp);

}  // namespace sawdust
