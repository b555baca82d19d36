// The windows over the workshop by their descriptors: which is open, which hides the workshop,
// and the back key walking them in order.
#include "ui/navigator.h"

#include "platform/platform.h"
#include "ui/tutorial.h"
#include "ui/window.h"

namespace sawdust {

namespace {

constexpr Color kFadeColorOut{0, 0, 0, 0};

// Evaluated at compile time, so adding a covering window beyond the limit stops the build at the
// assertion below.
constexpr size_t CoveringCount() {
    size_t count = 0;
    for (const WindowDesc& desc : kWindowDescs) count += desc.coversWorkshop ? 1 : 0;
    return count;
}
static_assert(CoveringCount() <= WindowState::kMaxCoveringWindows);

}  // namespace

Navigator::Navigator() {
    for (const WindowDesc& desc : kWindowDescs) {
        // The address passed lies in open_, so a covering window has to be one whose flag lives
        // there. A Scaled window's flag is smallWindowOpen_ instead.
        if (desc.coversWorkshop) AddCoveringFlag(&open_[static_cast<size_t>(desc.id)]);
    }
}

// All Scaled windows share one flag, which therefore cannot tell which of them is open;
// IsWindowOpen looks at the widget for those.
bool& Navigator::OpenFlag(WindowId id) {
    if (Desc(id).opening == WindowOpening::Scaled) return smallWindowOpen_;
    return open_[static_cast<size_t>(id)];
}

bool Navigator::OpenFlag(WindowId id) const {
    if (Desc(id).opening == WindowOpening::Scaled) return smallWindowOpen_;
    return open_[static_cast<size_t>(id)];
}

bool Navigator::IsWindowOpen(WindowId id) const {
    // A Slide window goes by its flag and so counts as closed from the moment it starts to slide
    // out. Any other must have a widget that is active and wider than zero.
    if (Desc(id).opening == WindowOpening::Slide) return OpenFlag(id);
    const Widget* widget = windowWidgets[static_cast<size_t>(id)];
    return widget && widget->active && widget->scale->x > 0;
}

// Clears the flags and nothing else: no sound, no slide, and the widgets stay where they are.
void Navigator::ForgetOverlays() {
    for (WindowId id : {WindowId::Talents, WindowId::Prestige, WindowId::TalentReset,
                        WindowId::ScrapyardUpgrade}) {
        OpenFlag(id) = false;
    }
}

void Navigator::Register(const Window& window) {
    // Main never gets an entry, so OpenWindow has to be given its widget by the caller.
    if (window.Id() != WindowId::Main)
        windowWidgets[static_cast<size_t>(window.Id())] = window.Root();
}

void Navigator::Unregister(const Window& window) {
    Widget*& widget = windowWidgets[static_cast<size_t>(window.Id())];
    // If another window has registered under the same id in the meantime, its entry stays.
    if (widget == window.Root()) widget = nullptr;
}

bool Navigator::IsShowing(const Window& window) const {
    // HideOverlay closes a Scaled window by its scale and leaves it active, so checking for an
    // active widget would not be enough here.
    if (Desc(window.Id()).opening == WindowOpening::Scaled) return IsWindowOpen(window.Id());
    return CheckIfActive(window.Root());
}

void Navigator::Update() {
    // A tutorial finished from elsewhere (the developer options) holds the key no longer.
    const bool held = isTutorialOpen && (!tutorial || tutorial->IsRunning());
    if (backKeyDown && !held) BackButton();
    // Cleared even while the tutorial holds the key, so a press made during it is dropped and not
    // acted on later.
    backKeyDown = false;
}

// An overlay closing on its own: its flag goes, it slides out and the tiles show again.
void Navigator::CloseOverlay(WindowId id) {
    // A Scaled window's shared flag is left alone; the zero scale set by HideOverlay is what
    // closes it.
    if (Desc(id).opening == WindowOpening::Slide) OpenFlag(id) = false;
    if (platform && platform->sounds) platform->sounds->PlayWindowClose();
    HideOverlay(id);
    UpdateObjectsQuantityText();
}

void Navigator::HideOverlay(WindowId id) {
    Widget* widget = windowWidgets[static_cast<size_t>(id)];
    if (!widget) return;
    if (Desc(id).opening == WindowOpening::Scaled) {
        widget->scale = {0, 0};
    } else if (platform && platform->tweens) {
        const float duration = isWindowAnimationsEnabled ? moveDurationOut : 0;
        platform->tweens->Move(widget, {widget->position->x, kHiddenWindowY}, duration,
                               Ease::InQuad);
        // The dimmed backdrop: the first child of its first child.
        const auto& content = widget->Children();
        if (!content.empty() && !content.front()->Children().empty()) {
            // The fade takes twice as long as the slide: with a slide of 0.2 seconds it lasts 0.4.
            platform->tweens->Recolor(content.front()->Children().front().get(), kFadeColorOut,
                                      2 * duration);
        }
    }
}

// `widget` matters only for Main. A Scaled window is not opened from here, and the call returns
// without effect. The others go through their own opening method if the table has one, or else
// straight to OpenOverlay.
void Navigator::Open(WindowId id, Widget* widget) {
    struct Opening {
        WindowId id;
        void (Navigator::*open)();
    };
    // A window that needs a check or an update before it slides in has to be listed here, or Open
    // would skip that work.
    static constexpr Opening kOwnOpenings[] = {
        {WindowId::Talents, &Navigator::OpenTalentsWindow},
        {WindowId::Prestige, &Navigator::OpenPrestigeWindow},
        {WindowId::TalentReset, &Navigator::OpenTalentResetWindow},
        {WindowId::Conversion, &Navigator::OpenConversionWindow},
    };
    if (id == WindowId::Main) {
        OpenWindow(widget);
        return;
    }
    if (Desc(id).opening == WindowOpening::Scaled) return;
    for (const Opening& opening : kOwnOpenings) {
        if (opening.id == id) {
            (this->*opening.open)();
            return;
        }
    }
    OpenOverlay(id);
}

void Navigator::OpenConfirmationWindow(Question question) {
    // A new question replaces one still waiting, whose onYes is then never called.
    question_ = std::move(question);
    OpenOverlay(WindowId::Confirmation);
}

void Navigator::AnswerConfirmation() {
    // The answer may open another window: this one goes first.
    std::function<void()> onYes = std::move(question_.onYes);
    // A moved-from std::function may still hold something, so it is emptied explicitly; a second
    // answer then finds nothing to run.
    question_.onYes = nullptr;
    CloseOverlay(WindowId::Confirmation);
    if (onYes) onYes();
}

void Navigator::CloseAsBack(WindowId id) {
    if (Desc(id).back == WindowBack::Close) {
        CloseOverlay(id);
    } else {
        DisableWindows();
    }
}

// Acts on the first open window in the order of kWindowDescs, so that order decides which of two
// open windows goes first. The ExitOrAll entry ends the walk whether its window is open or not, so
// a window listed after it would never be reached.
void Navigator::BackButton() {
    for (const WindowDesc& desc : kWindowDescs) {
        if (desc.back == WindowBack::ExitOrAll) {
            // Getting here means that no window listed earlier is open. If this one is closed as
            // well, the prompt to leave opens.
            if (!OpenFlag(desc.id)) {
                OpenWindow(exitWindow);
            } else {
                DisableWindows();
            }
            return;
        }
        if (!IsWindowOpen(desc.id)) continue;
        if (desc.back == WindowBack::CloseAll) {
            DisableWindows();
        } else {
            CloseOverlay(desc.id);
        }
        return;
    }
}

}  // namespace sawdust
