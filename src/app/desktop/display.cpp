/*
 * Builds the drawing pipeline for a widget tree and runs it one frame at a time. Opening goes from
 * window to sprites to text to tree renderer, because each later part is built on the earlier
 * ones. A frame first asks whether anything could differ from the picture already shown; if so,
 * the tree is flattened into drawn nodes, these are compared with the previous set, and the
 * resulting areas pass through canvas, renderer and window.
 */
#include "app/desktop/display.h"

#include "app/desktop/art/game_icon.h"

namespace sawdust::desktop {

std::unique_ptr<Display> Display::Open(const Options& options, WidgetTree& tree,
                                       std::string& error) {
    std::unique_ptr<Display> display(new Display(tree));
    display->video_ = Video::Open(options.video, error);
    // Everything below needs the window's renderer, so a failure ends here and the half-built
    // display is freed on return.
    if (!display->video_) return nullptr;
#ifndef __EMSCRIPTEN__  // the page's manifest has the browser game's icons
    if (!options.campaigns.empty() && !options.campaigns.front().objects.empty()) {
        constexpr int kIconSize = 64;
        display->video_->SetIcon(kIconSize, PaintGameIcon(options.campaigns.front().objects.front(),
                                                          kIconSize, IconShape::Tile)
                                                .ToRgba());
    }
#endif
    display->sprites_ = std::make_unique<SpriteTextures>(display->video_->Renderer(),
                                                         SpritePainters(options.campaigns));
    display->text_ =
        TextCache::Open(display->video_->Renderer(), *display->sprites_, options.fontPath, error);
    if (!display->text_) return nullptr;
    display->renderer_ = std::make_unique<TreeRenderer>(
        display->video_->Renderer(), *display->sprites_, *display->text_, display->animator_);
    return display;
}

bool Display::Frame(const Widget* pressed) {
    // Must come before the unchanged test: Invalidate sets `stale_`, which forces this frame
    // through even when no widget changed.
    if (video_->Prepare()) Invalidate();
    const uint64_t changes = WidgetChanges::Count();
    if (!stale_ && changes == shownChanges_ && pressed == shownPressed_ && !animator_.Playing()) {
        return false;
    }
    stale_ = false;
    shownChanges_ = changes;
    shownPressed_ = pressed;
    renderer_->SetCanvas(video_->CanvasScale(), video_->CanvasRect());
    // The canvas keeps the last picture; only the areas where a node changed are drawn again.
    renderer_->Collect(tree_.Root(), pressed, drawn_);
    std::vector<SDL_Rect> regions = dirty_.Update(drawn_, video_->CanvasRect());
    video_->BeginCanvas(regions);
    renderer_->Draw(tree_.Root(), pressed, regions);
    video_->EndCanvas(regions);
    renderer_->EndFrame();
    video_->Present(regions);
    return true;
}

}  // namespace sawdust::desktop
