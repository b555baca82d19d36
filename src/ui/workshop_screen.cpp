/*
 * Assembles the workshop's widgets layer by layer under the tree's root, where a panel adopted
 * later draws over the earlier ones. The windows come from the rows of WindowRows: Add hands their
 * parts to the navigator and to windowList_, while built_ owns the windows themselves. On each
 * Refresh the navigator says which parts show, and that becomes Refresh or Closed calls. The
 * constructor also writes its panels into the shared navigator, so the destructor has to
 * unregister the windows and clear those pointers before the widgets go.
 */
#include "ui/workshop_screen.h"

#include <algorithm>

#include "core/campaign_context.h"
#include "platform/platform.h"
#include "platform/widget_builders.h"
#include "progression/exp.h"
#include "ui/exit_window.h"
#include "ui/navigator.h"
#include "ui/tutorial.h"
#include "ui/window_list.h"

namespace sawdust {

namespace {

constexpr Vec2 kTooltipSize{320, 52};

}  // namespace

WorkshopScreen::WorkshopScreen(const ScreenScene& scene, WidgetTree& tree)
    : scene_(scene),
      tree_(tree),
      refusals_(std::make_unique<Refusals>(tree, scene.navigator.platform)) {
    header_ = std::make_unique<WorkshopHeader>(tree.Root(), scene.exp, scene.currencies,
                                               scene.navigator.platform);
    windows_ = ui::AddPanel(tree.Root(), "Windows", {0, 0}, {720, 1280});
    scene.navigator.windows = windows_;
    scene.navigator.exitWindow = BuildExitWindow(*windows_, scene.navigator, scene.mainMenu);
    // The scene's offline window, open already when the load found a long absence, joins the
    // windows so that closing them all closes it too.
    if (Widget* offline = scene.offlineWindow; offline && offline->Parent()) {
        // The old parent is kept because the destructor returns the window there. Without an
        // attached offline window offlineHome_ stays null, and nothing is given back.
        offlineHome_ = offline->Parent();
        windows_->Adopt(offlineHome_->Detach(offline));
    }
    // The menu goes first: the windows' first refresh lights its markers.
    sideMenu_ = std::make_unique<SideMenu>(tree.Root(), scene.navigator, scene.upgradeManager);
    rewards_ = std::make_unique<RewardsScreen>(scene, tree.Root());
    // The reward strip belongs to the workshop: the windows cover it, and the menu stays on top.
    tree.Root().Adopt(tree.Root().Detach(windows_));
    // Detaching and adopting again moves a panel to the end of the root's children. Doing it for
    // windows_ first and the menu second gives the order strip, windows, menu.
    tree.Root().Adopt(tree.Root().Detach(sideMenu_->Root()));
    tiles_ = std::make_unique<TileFeedback>(scene.registry, scene.navigator.platform);
    // The windows over the main windows and the menu.
    overlays_ = ui::AddPanel(tree.Root(), "Overlays", {0, 0}, {720, 1280});
    // The site holds references, so the header, both panels and the exit window must exist before
    // any row builds its window.
    const WindowSite site{scene,
                          tree,
                          *windows_,
                          *overlays_,
                          *header_->Root(),
                          *scene.navigator.exitWindow->Find("Content")};
    for (const WindowRow& row : WindowRows()) Add(row.make(site));
    refusals_->AnswerPresses(*windows_);
    refusals_->AnswerPresses(*sideMenu_->Root());
    refusals_->AnswerPresses(*rewards_->Strip());
    // Under the prompt to leave, after its "How to play".
    campaignButton_ = std::make_unique<CampaignButton>(
        tree, *scene.navigator.exitWindow->Find("Content"), scene.mainMenu);
    refusals_->AnswerPresses(*campaignButton_->Button());
    refusals_->AnswerPresses(*overlays_);
    Navigator& menu = scene.navigator;
    if (menu.context) {
        const std::string welcome =
            menu.context->awayReport.Text(menu.CanOpenStorehouse(), Navigator::kStorehouseLevel);
        // An empty text means there is nothing to tell: welcomeBack_ stays null and Refresh skips
        // it.
        if (!welcome.empty()) {
            welcomeBack_ = std::make_unique<WelcomeBack>(*header_->Root(), welcome, menu);
        }
    }
    refusals_->AnswerPresses(*header_->Root());
    tooltip_ = ui::AddPanel(tree.Root(), "Tooltip", {0, 0}, kTooltipSize);
    ui::AddImage(*tooltip_, "Background", {0, 0}, kTooltipSize, Color::FromBytes(20, 14, 10, 235));
    Widget* text = ui::AddText(*tooltip_, "Text", {8, 4}, {kTooltipSize.x - 16, kTooltipSize.y - 8},
                               Color::FromBytes(255, 230, 180));
    text->textStyle = TextStyle::Body;
    tooltip_->active = false;
    if (scene.tutorial && scene.tutorial->HasTutorial()) {
        tutorial_ = std::make_unique<TutorialPanel>(*scene.tutorial, scene.navigator, tree);
    }
}

void WorkshopScreen::Add(std::unique_ptr<Window> window) {
    // One window may bring several parts. The list holds plain pointers to them, which stay good
    // when built_ takes the window, since moving the unique_ptr does not move the object.
    for (Window* part : window->Parts()) {
        scene_.navigator.Register(*part);
        windowList_.push_back({part, false});
    }
    built_.push_back(std::move(window));
}

// Parts without a root widget are passed over, and the first match in build order wins.
Window* WorkshopScreen::FindWindow(const std::string& name) const {
    for (const Listed& listed : windowList_) {
        if (listed.window->Root() && listed.window->Root()->Name() == name) return listed.window;
    }
    return nullptr;
}

void WorkshopScreen::Refresh() {
    header_->Refresh();
    RefreshWindows();
    // Unlike the Refresh calls in RefreshWindows, Update also reaches the windows that are hidden.
    for (const std::unique_ptr<Window>& window : built_) window->Update();
    sideMenu_->Refresh();
    tiles_->Refresh();
    rewards_->Refresh();
    campaignButton_->Refresh();
    if (welcomeBack_) welcomeBack_->Refresh();
    if (tutorial_) tutorial_->Refresh();
}

void WorkshopScreen::RefreshWindows() {
    const Navigator& navigator = scene_.navigator;
    for (Listed& listed : windowList_) {
        const bool showing = navigator.IsShowing(*listed.window);
        if (showing) {
            listed.window->Refresh();
        } else if (listed.showing) {
            // The flag from the previous frame makes this a one-time call, on the first frame
            // after the window stopped showing.
            listed.window->Closed();
        }
        listed.showing = showing;
    }
}

// The position is worked out from the finger: at x = 700 the centred left edge would be 540, so it
// is held at 720 - 320 = 400, and at y = 60 the top would be -32, so it becomes 0.
void WorkshopScreen::ShowTooltip(const Widget* source, Vec2 point) {
    const bool shown = source && !source->tooltip.empty() && !scene_.navigator.IsWorkshopCovered();
    tooltip_->active = shown;
    if (!shown) return;
    tooltip_->Find("Text")->text = source->tooltip;
    // Above the finger, so the finger does not hide it; kept on the canvas.
    tooltip_->position = {std::clamp(point.x - kTooltipSize.x / 2, 0.0f, 720 - kTooltipSize.x),
                          std::max(0.0f, point.y - kTooltipSize.y - 40)};
}

WorkshopScreen::~WorkshopScreen() {
    // The navigator and the list hold plain pointers into built_, so both let go before the
    // windows are destroyed.
    for (const Listed& listed : windowList_) scene_.navigator.Unregister(*listed.window);
    windowList_.clear();
    tutorial_.reset();
    tree_.Destroy(tooltip_);
    while (!built_.empty()) built_.pop_back();
    tree_.Destroy(overlays_);
    tiles_.reset();
    campaignButton_.reset();
    // The strip can be asked for only while rewards_ lives, yet it is destroyed after it, so the
    // pointer is fetched first. The side menu's root is handled the same way below.
    Widget* strip = rewards_->Strip();
    rewards_.reset();
    tree_.Destroy(strip);
    if (Widget* offline = scene_.offlineWindow; offline && offlineHome_) {
        // This must come before windows_ is destroyed, or the scene's own window would go with the
        // panel.
        offlineHome_->Adopt(windows_->Detach(offline));
    }
    Widget* sideMenu = sideMenu_->Root();
    sideMenu_.reset();
    Navigator& menu = scene_.navigator;
    menu.windows = menu.exitWindow = nullptr;
    tree_.Destroy(sideMenu);
    tree_.Destroy(windows_);
    tree_.Destroy(header_->Root());
}

}  // namespace sawdust
