#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL_rect.h>

#include "app/desktop/layout.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace sawdust::desktop {

// The window, its renderer and the canvas texture every frame is drawn into. The canvas has the
// letterboxed picture's size in window pixels (the game's 720 × 1280 units drawn at the window's
// scale), so showing it is a plain copy with bars around it. A hidden window's canvas is
// 720 × 1280; screenshots read the canvas.
class Video {
  public:
    struct Options {
        bool hidden = false;    // scripted runs
        bool software = false;  // the same pixels on every machine
        int width = 0;          // the window's size; 0 for the default
        int height = 0;
        bool highDpi = false;  // draw at the screen's own pixels (the browser's canvas)
    };

    // Null, with `error` set, when SDL cannot open a window.
    static std::unique_ptr<Video> Open(const Options& options, std::string& error);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    // Fits the canvas to the window; true when it was made anew and must be drawn whole.
    bool Prepare();
    // Window pixels per game unit, and the canvas in its own pixels.
    float CanvasScale() const { return scale_; }
    SDL_Rect CanvasRect() const { return {0, 0, width_, height_}; }
    bool Vsync() const { return vsync_; }
    // The renderer's present mode: waiting for the screen's refresh or not.
    void SetVsync(bool on);
    // Starts drawing the regions of the canvas again, each cleared to the background. A full
    // canvas is drawn in place; a part is drawn on a scratch canvas, where nodes may spill past
    // the regions, and EndCanvas copies just the regions over, pixel for pixel. Without a
    // scratch canvas `regions` becomes the whole canvas.
    void BeginCanvas(std::vector<SDL_Rect>& regions);
    void EndCanvas(const std::vector<SDL_Rect>& regions);
    // Shows the canvas; `regions` are the areas drawn since the last call, none for all of it.
    void Present(const std::vector<SDL_Rect>& regions = {});
    // The window lost its picture (exposed, resized): the next Present shows all of it.
    void InvalidateWindow() { windowStale_ = true; }
    Letterbox WindowLetterbox() const;
    // The window coordinates of mouse events in canvas coordinates.
    Vec2 ToCanvas(int windowX, int windowY) const;
    // And back: where a canvas point is in the window's coordinates.
    Vec2 ToWindow(Vec2 canvas) const;
    bool SavePng(const std::string& path, std::string& error);
    // The canvas as RGBA bytes, row by row (empty when it cannot be read).
    std::vector<uint8_t> ReadCanvas();
    int CanvasWidth() const { return width_; }
    // The window's icon for the window manager and the task bar: a square of RGBA bytes.
    void SetIcon(int size, std::vector<uint8_t> rgba);

  private:
    Video() = default;
    bool WholeCanvas(const std::vector<SDL_Rect>& regions) const;
    // Mouse events come in window points; the renderer's output may have more pixels (high DPI).
    float PixelsPerPoint() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* canvas_ = nullptr;
    SDL_Texture* scratch_ = nullptr;  // made on the first partial frame
    int width_ = 0;
    int height_ = 0;
    int wantedWidth_ = 0;  // the window's picture size, which the canvas may not have been given
    int wantedHeight_ = 0;
    float scale_ = 1;
    bool vsync_ = false;
    bool software_ = false;
    bool windowStale_ = true;
    bool hidden_ = false;
};

}  // namespace sawdust::desktop
