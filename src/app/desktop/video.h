#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/layout.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace sawdust::desktop {

// The window, its renderer and the canvas texture every frame is drawn into; the canvas is then
// scaled into the window with bars around it. Screenshots read the canvas, so they have the
// canvas size whatever the window's.
class Video {
  public:
    struct Options {
        bool hidden = false;    // scripted runs
        bool software = false;  // the same pixels on every machine
    };

    // Null, with `error` set, when SDL cannot open a window.
    static std::unique_ptr<Video> Open(const Options& options, std::string& error);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    bool Vsync() const { return vsync_; }
    void BeginCanvas();
    void Present();
    Letterbox WindowLetterbox() const;
    // The window coordinates of mouse events in canvas coordinates.
    Vec2 ToCanvas(int windowX, int windowY) const;
    bool SavePng(const std::string& path, std::string& error);
    // The canvas as RGBA bytes, row by row (empty when it cannot be read).
    std::vector<uint8_t> ReadCanvas();

  private:
    Video() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* canvas_ = nullptr;
    bool vsync_ = false;
    bool hidden_ = false;
};

}  // namespace sawdust::desktop
