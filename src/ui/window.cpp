/*
 * Opens a window by handing its id and root widget to the navigator.
 */
#include "ui/window.h"

#include "ui/navigator.h"

namespace sawdust {

void Window::Open(Navigator& navigator) {
    navigator.Open(Id(), Root());
}

}  // namespace sawdust
