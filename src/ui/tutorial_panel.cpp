/*
 * Draws the tutorial's current step as an overlay and sends its taps back to the tutorial. The
 * constructor builds all the widgets once, hidden. After that, each Refresh takes a fresh
 * TutorialDisplay, decides whether the overlay may show, copies the texts in and lets Place
 * arrange the rim and the box. Apart from the widgets, the one thing kept between calls is the
 * panel number, which Refresh stores and the step button's handler reads.
 */
#include "ui/tutorial_panel.h"

#include "platform/sprite_ids.h"
#include "platform/widget_builders.h"
#include "ui/navigator.h"
#include "ui/tutorial.h"

namespace sawdust {

namespace {

constexpr Vec2 kCanvas{720, 1280};
// The box covers two whole rows of tiles, so no label shows half under it: the two top rows below
// the header, or the two bottom rows above the reward strip.
constexpr Vec2 kBoxSize{712, 314};
// With a width of 712 this leaves 4 on each side of the 720 canvas.
constexpr float kBoxX = 4;
// The box is 314 high, so it covers 162 to 476 here and 786 to 1100 at kBottomY; the two places
// never overlap.
constexpr float kTopY = 162;
constexpr float kBottomY = 786;
constexpr float kRim = 3;  // the highlight's width, inside the gap between tiles
constexpr Vec2 kButtonSize{220, 64};
constexpr Color kBoxColor = Color::FromBytes(52, 36, 26);
constexpr Color kCaption = Color::FromBytes(255, 226, 170);
constexpr Color kHighlight = Color::FromBytes(255, 214, 64);
constexpr Color kCoverColor = Color::FromBytes(20, 14, 10);

// Where a node shows on the canvas.
Vec2 CanvasPosition(const Widget& node) {
    // Positions are relative to the parent, so the offsets of the node and all its ancestors are
    // added up.
    Vec2 at{0, 0};
    for (const Widget* n = &node; n; n = n->Parent()) {
        at.x += n->position->x;
        at.y += n->position->y;
    }
    return at;
}

bool AnyWindowOpen(const Navigator& navigator) {
    for (const WindowDesc& desc : kWindowDescs) {
        if (navigator.IsWindowOpen(desc.id)) return true;
    }
    return false;
}

// Strict comparisons: spans that merely touch at an edge do not overlap.
bool Overlaps(float top, float bottom, float otherTop, float otherBottom) {
    return top < otherBottom && otherTop < bottom;
}

}  // namespace

TutorialPanel::TutorialPanel(Tutorial& tutorial, const Navigator& navigator, WidgetTree& tree)
    : tutorial_(tutorial), navigator_(navigator), tree_(tree) {
    root_ = ui::AddPanel(tree.Root(), "TutorialPanel", {0, 0}, kCanvas);
    // A rim around the target, never over it.
    highlight_ = ui::AddPanel(*root_, "Highlight", {0, 0}, {0, 0});
    // The bars start with no size; Place finds them by these names and sizes them.
    for (const char* side : {"Top", "Bottom", "Left", "Right"}) {
        ui::AddImage(*highlight_, side, {0, 0}, {0, 0}, kHighlight);
    }
    box_ = ui::AddPanel(*root_, "Box", {kBoxX, kBottomY}, kBoxSize);
    ui::AddImage(*box_, "Background", {0, 0}, kBoxSize, kBoxColor, sprites::kRoundedPanel);
    text_ = ui::AddText(*box_, "Text", {28, 20}, {kBoxSize.x - 56, 130}, Color::White());
    text_->textStyle = TextStyle::Body;
    extra_ = ui::AddText(*box_, "Extra", {28, 156}, {kBoxSize.x - 56, 44}, kCaption);
    extra_->textStyle = TextStyle::Body;
    advanced_ = ui::AddText(*box_, "Page", {28, 150}, {kBoxSize.x - 56, 70}, kCaption);
    advanced_->textStyle = TextStyle::Body;
    page_ = ui::AddText(*box_, "PageNumber", {28, 234}, {120, 52}, kCaption);
    next_ = ui::AddLabelledButton(*box_, "TutorialNext", {160, 228}, {120, 64},
                                  Color::FromBytes(90, 84, 100), ">");
    next_->onClick = [this] { tutorial_.AdvanceText(); };
    // The left edge is 712 - 220 - 28 = 464, well clear of the next-page arrow, which ends at 280.
    button_ = ui::AddLabelledButton(*box_, "TutorialButton", {kBoxSize.x - kButtonSize.x - 28, 228},
                                    kButtonSize, Color::FromBytes(64, 140, 70), "");
    button_->onClick = [this] {
        if (panel_ >= 0) tutorial_.AdvanceTutorial(panel_);
    };
    // Step 11 keeps its button under a countdown.
    cover_ = ui::AddImage(*box_, "Cover", button_->position, kButtonSize, kCoverColor,
                          sprites::kRoundedPanel);
    ui::AddText(*cover_, "Timer", {6, 6}, {kButtonSize.x - 12, kButtonSize.y - 12}, kCaption)
        ->textStyle = TextStyle::Body;
    root_->active = false;
    Refresh();
}

TutorialPanel::~TutorialPanel() {
    tree_.Destroy(root_);
}

void TutorialPanel::Refresh() {
    const TutorialDisplay d = tutorial_.Display();
    // Stored before the early return, so the button's handler never holds a panel older than the
    // last Refresh.
    panel_ = d.panel;
    root_->active = d.panel >= 0 && !AnyWindowOpen(navigator_);
    // While hidden, the widgets keep old contents; the Refresh that shows the root again rewrites
    // them before it returns.
    if (!root_->active) return;
    // Always above what opened since.
    if (&tree_.Root() == root_->Parent() && tree_.Root().Children().back().get() != root_) {
        // Detaching and adopting again makes the root the last child; the widget itself survives,
        // so the stored pointers into it stay valid.
        tree_.Root().Adopt(tree_.Root().Detach(root_));
    }
    text_->text = d.text;
    button_->Find("Label")->text = d.button;
    // The extra line and the page's text share the same area of the box, so a non-empty page text
    // switches the extra line off.
    const bool paging = !d.pageText.empty();
    extra_->active = !paging && (!d.extraText.empty() || d.objectMode >= 0);
    extra_->text = d.extraText;
    advanced_->active = paging;
    advanced_->text = d.advancedText;
    page_->active = paging;
    page_->text = d.pageText;
    next_->active = paging && d.nextArrow;
    cover_->active = d.buttonCovered;
    cover_->Find("Timer")->text = d.timerText;
    Place(d.target.empty() ? nullptr : FindNode(tree_.Root(), d.target));
}

void TutorialPanel::Place(const Widget* target) {
    // A missing target, or one inside an inactive parent, gets no rim, and the box returns to its
    // lower place.
    highlight_->active = target && target->ActiveInHierarchy();
    if (!highlight_->active) {
        box_->position = {kBoxX, kBottomY};
        return;
    }
    const Vec2 at = CanvasPosition(*target);
    const Vec2 size = target->size;
    highlight_->position = {at.x - kRim, at.y - kRim};
    // A 100 by 50 target gives an outer size of 106 by 56. The top and bottom bars take the full
    // 106, corners included, and the side bars fill the 50 between them.
    const Vec2 outer{size.x + 2 * kRim, size.y + 2 * kRim};
    const struct {
        const char* side;
        Vec2 position;
        Vec2 size;
    } rims[] = {{"Top", {0, 0}, {outer.x, kRim}},
                {"Bottom", {0, outer.y - kRim}, {outer.x, kRim}},
                {"Left", {0, kRim}, {kRim, size.y}},
                {"Right", {outer.x - kRim, kRim}, {kRim, size.y}}};
    for (const auto& rim : rims) {
        Widget* bar = highlight_->Find(rim.side);
        bar->position = rim.position;
        bar->size = rim.size;
    }
    // The half the target is not in; the box never covers what it points at.
    const float top = at.y - kRim;
    // The rim counts as part of the target, so it takes part in the overlap test as well.
    const float bottom = at.y + size.y + kRim;
    // A 100 high target at y 700 spans 697 to 803 with its rim, which meets the lower place at
    // 786, so the box moves up to 162. At y 300 it ends at 403 and the box stays low.
    const bool lowFree = !Overlaps(kBottomY, kBottomY + kBoxSize.y, top, bottom);
    box_->position = {kBoxX, lowFree ? kBottomY : kTopY};
}

}  // namespace sawdust
