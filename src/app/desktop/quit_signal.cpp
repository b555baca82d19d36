#include "app/desktop/quit_signal.h"

#include <SDL.h>

#include <csignal>

namespace sawdust::desktop {

namespace {

volatile std::sig_atomic_t received = 0;

void Record(int signal) {
    received = signal;
}

}  // namespace

void InstallQuitSignals() {
    // SDL would otherwise turn the signals into a quit event that nobody reads during a script.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = Record;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a paused game's wait for events returns at once.
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int QuitSignal() {
    return received;
}

void ClearQuitSignal() {
    received = 0;
}

}  // namespace sawdust::desktop
