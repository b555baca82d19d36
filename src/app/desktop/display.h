#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/desktop/art/sprite_art.h"
#include "app/desktop/tree_renderer.h"
#include "app/desktop/video.h"

namespace sawdust::desktop {

// Everything that turns the widget tree into pixels: the window, the painted sprites, the label
// cache, the trigger animations and the tree renderer.
class Display {
  public:
    struct Options {
        Video::Options video;
        std::string fontPath;
        std::vector<CampaignArt> campaigns;
    };

    // Null, with `error` set, when the window or the font cannot be opened.
    static std::unique_ptr<Display> Open(const Options& options, WidgetTree& tree,
                                         std::string& error);

    // Draws the tree into the canvas and shows it in the window, unless no widget changed, the
    // pressed button is the same and no animation plays. Returns whether it drew.
    bool Frame(const Widget* pressed);
    // The window needs the picture again (exposed, resized).
    void Invalidate() {
        stale_ = true;
        dirty_.Invalidate();
        video_->InvalidateWindow();
    }
    // Whether a trigger animation still plays, so the next frame must be drawn.
    bool Animating() const { return animator_.Playing(); }
    // Ages the trigger animations by one frame's time.
    void Advance(float seconds) { animator_.Advance(seconds); }
    Video& Screen() { return *video_; }
    // The labels the next frame would show.
    std::vector<TreeRenderer::ShownLabel> Labels() {
        std::vector<TreeRenderer::ShownLabel> out;
        renderer_->SetCanvas(video_->CanvasScale(), video_->CanvasRect());
        renderer_->Labels(tree_.Root(), out);
        return out;
    }
    // The nodes the next frame would draw, with where their pixels fall.
    std::vector<DrawnNode> Drawn() {
        std::vector<DrawnNode> out;
        renderer_->SetCanvas(video_->CanvasScale(), video_->CanvasRect());
        renderer_->Collect(tree_.Root(), nullptr, out);
        return out;
    }
    WidgetTree& Tree() { return tree_; }

  private:
    Display(WidgetTree& tree) : tree_(tree), animator_(tree) {}

    WidgetTree& tree_;
    TriggerAnimator animator_;
    std::unique_ptr<Video> video_;
    std::unique_ptr<SpriteTextures> sprites_;
    std::unique_ptr<TextCache> text_;
    std::unique_ptr<TreeRenderer> renderer_;
    DirtyRegions dirty_;
    std::vector<DrawnNode> drawn_;
    bool stale_ = true;
    uint64_t shownChanges_ = 0;
    const Widget* shownPressed_ = nullptr;
};

}  // namespace sawdust::desktop
