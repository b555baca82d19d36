#include "app/desktop/video.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace sawdust::desktop {

namespace {

// Whether to try a GPU renderer: SAWDUST_RENDERER=software or gpu decides; otherwise only
// where the kernel shows a GPU, since without one OpenGL is Mesa's software rasteriser, which
// draws this game slower than SDL's own software renderer and takes some 70 MB more memory.
bool WantGpu() {
#ifdef __EMSCRIPTEN__
    return true;  // the browser's canvas: WebGL is the way to the screen there
#endif
    if (const char* choice = std::getenv("SAWDUST_RENDERER"); choice && *choice) {
        return std::string_view(choice) != "software";
    }
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ignored)) {
        if (entry.path().filename().string().starts_with("render")) return true;
    }
    return false;
}

// An OpenGL renderer that is a software rasteriser after all (llvmpipe, softpipe, swrast).
bool SoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::string_view(info.name).find("opengl") == std::string_view::npos) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string_view text(reinterpret_cast<const char*>(name));
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software"}) {
        if (text.find(soft) != std::string_view::npos) return true;
    }
    return false;
}

// The window a player gets without asking: as tall as the screen's free area (less the window's
// title bar), in the canvas's shape, never below the minimum.
SDL_Point DefaultWindowSize() {
#ifdef __EMSCRIPTEN__
    return {kCanvasWidth / 2 + 90, kCanvasHeight / 2 + 160};  // the page sizes the canvas
#endif
    constexpr int kTitleBar = 48;
    SDL_Rect usable{};
    int height = kCanvasHeight / 2 + 160;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > kTitleBar) {
        height = usable.h - kTitleBar;
    }
    height = std::max(height, kMinimumWindowHeight);
    return {std::max(kMinimumWindowWidth, height * kCanvasWidth / kCanvasHeight), height};
}

}  // namespace

std::unique_ptr<Video> Video::Open(const Options& options, std::string& error) {
    std::unique_ptr<Video> video(new Video());
    video->hidden_ = options.hidden;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    const Uint32 flags = SDL_WINDOW_RESIZABLE | (options.hidden ? SDL_WINDOW_HIDDEN : 0) |
                         (options.highDpi ? SDL_WINDOW_ALLOW_HIGHDPI : 0);
    const SDL_Point fallback = DefaultWindowSize();
    video->window_ = SDL_CreateWindow(
        "Sawdust & Sparks", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        options.width > 0 ? std::max(options.width, kMinimumWindowWidth) : fallback.x,
        options.height > 0 ? std::max(options.height, kMinimumWindowHeight) : fallback.y, flags);
    if (!video->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
#ifndef __EMSCRIPTEN__
    SDL_SetWindowMinimumSize(video->window_, kMinimumWindowWidth, kMinimumWindowHeight);
#endif
    const bool software = options.software || !WantGpu();
    if (!software) {
        video->renderer_ = SDL_CreateRenderer(
            video->window_, -1,
            SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
        if (video->renderer_ && SoftwareGl(video->renderer_)) {
            SDL_DestroyRenderer(video->renderer_);
            video->renderer_ = nullptr;
        }
    }
    if (!video->renderer_) {
        // SDL would otherwise show a software renderer's window through an OpenGL texture,
        // which without a GPU is Mesa's software GL again: slower and far larger than drawing
        // into the window's own surface.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        video->renderer_ = SDL_CreateRenderer(video->window_, -1,
                                              SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!video->renderer_) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(video->renderer_, &info);
    video->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    video->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    video->Prepare();
    if (!video->canvas_) {
        error = std::string("cannot create the canvas: ") + SDL_GetError();
        return nullptr;
    }
    return video;
}

void Video::SetIcon(int size, std::vector<uint8_t> rgba) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), size, size, 32, size * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;  // a window without an icon still plays
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

Video::~Video() {
    if (scratch_) SDL_DestroyTexture(scratch_);
    if (canvas_) SDL_DestroyTexture(canvas_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

namespace {

SDL_Texture* MakeCanvas(SDL_Renderer* renderer, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, width, height);
    // Opaque: copied, not blended.
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    return texture;
}

}  // namespace

bool Video::Prepare() {
    const float scale = hidden_ ? 1 : WindowLetterbox().scale;
    int width = std::max(1, static_cast<int>(std::lround(kCanvasWidth * scale)));
    int height = std::max(1, static_cast<int>(std::lround(kCanvasHeight * scale)));
    if (canvas_ && width == wantedWidth_ && height == wantedHeight_) return false;
    windowStale_ = true;
    wantedWidth_ = width;
    wantedHeight_ = height;
    if (scratch_) SDL_DestroyTexture(scratch_);
    if (canvas_) SDL_DestroyTexture(canvas_);
    scratch_ = nullptr;
    canvas_ = MakeCanvas(renderer_, width, height);
    if (!canvas_) {
        // A window too large for the renderer's textures: the game's own size, scaled when shown.
        width = kCanvasWidth;
        height = kCanvasHeight;
        canvas_ = MakeCanvas(renderer_, width, height);
    }
    width_ = width;
    height_ = height;
    scale_ = static_cast<float>(width) / kCanvasWidth;
    return true;
}

bool Video::WholeCanvas(const std::vector<SDL_Rect>& regions) const {
    return regions.size() == 1 && regions[0].x <= 0 && regions[0].y <= 0 &&
           regions[0].w >= width_ && regions[0].h >= height_;
}

void Video::BeginCanvas(std::vector<SDL_Rect>& regions) {
    if (!WholeCanvas(regions) && !scratch_) scratch_ = MakeCanvas(renderer_, width_, height_);
    if (!scratch_) regions = {CanvasRect()};  // all of it, in place
    SDL_SetRenderTarget(renderer_, WholeCanvas(regions) ? canvas_ : scratch_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 38, 28, 22, 255);
    SDL_RenderFillRects(renderer_, regions.data(), static_cast<int>(regions.size()));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Video::EndCanvas(const std::vector<SDL_Rect>& regions) {
    if (WholeCanvas(regions)) return;
    SDL_SetRenderTarget(renderer_, canvas_);
    for (const SDL_Rect& region : regions) {
        SDL_RenderCopy(renderer_, scratch_, &region, &region);
    }
}

Letterbox Video::WindowLetterbox() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return Letterbox::Fit(width, height);
}

float Video::PixelsPerPoint() const {
    int points = 0;
    int pixels = 0;
    SDL_GetWindowSize(window_, &points, nullptr);
    SDL_GetRendererOutputSize(renderer_, &pixels, nullptr);
    return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1;
}

Vec2 Video::ToCanvas(int windowX, int windowY) const {
    const float ratio = PixelsPerPoint();
    return WindowLetterbox().ToCanvas(static_cast<float>(windowX) * ratio,
                                      static_cast<float>(windowY) * ratio);
}

Vec2 Video::ToWindow(Vec2 canvas) const {
    const Letterbox box = WindowLetterbox();
    const float ratio = PixelsPerPoint();
    return {(box.x + canvas.x * box.scale) / ratio, (box.y + canvas.y * box.scale) / ratio};
}

void Video::Present(const std::vector<SDL_Rect>& regions) {
    if (hidden_) return;  // nobody looks at a scripted run's window; its canvas is what counts
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 12, 9, 7, 255);
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &windowWidth, &windowHeight);
    const Letterbox box = Letterbox::Fit(windowWidth, windowHeight);
    const SDL_Rect copy{static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
                        width_, height_};
    const SDL_FRect target{box.x, box.y, kCanvasWidth * box.scale, kCanvasHeight * box.scale};
    const bool fits = std::abs(static_cast<float>(width_) - target.w) < 1 &&
                      std::abs(static_cast<float>(height_) - target.h) < 1;
    if (!fits) {
        // A window the renderer's textures cannot match: scaled over a cleared window.
        SDL_RenderClear(renderer_);
        SDL_RenderCopyF(renderer_, canvas_, nullptr, &target);
        SDL_RenderPresent(renderer_);
        windowStale_ = true;
        return;
    }
    if (software_ && !windowStale_ && !regions.empty() && !WholeCanvas(regions)) {
        // The software renderer draws into the window's own surface, which keeps the last
        // picture: only the changed areas are copied and sent to the display.
        std::vector<SDL_Rect> shown;
        shown.reserve(regions.size());
        for (const SDL_Rect& region : regions) {
            const SDL_Rect at{region.x + copy.x, region.y + copy.y, region.w, region.h};
            SDL_RenderCopy(renderer_, canvas_, &region, &at);
            shown.push_back(at);
        }
        SDL_RenderFlush(renderer_);
        SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size()));
        return;
    }
    // The canvas has the picture's size in window pixels: copied, not scaled, with only the
    // bars around it cleared.
    const SDL_Rect bars[] = {{0, 0, windowWidth, copy.y},
                             {0, copy.y + copy.h, windowWidth, windowHeight - copy.y - copy.h},
                             {0, copy.y, copy.x, copy.h},
                             {copy.x + copy.w, copy.y, windowWidth - copy.x - copy.w, copy.h}};
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(renderer_, &bar);
    }
    SDL_RenderCopy(renderer_, canvas_, nullptr, &copy);
    SDL_RenderPresent(renderer_);
    windowStale_ = false;
}

std::vector<uint8_t> Video::ReadCanvas() {
    std::vector<uint8_t> pixels(static_cast<size_t>(width_) * height_ * 4);
    SDL_SetRenderTarget(renderer_, canvas_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             width_ * 4) != 0) {
        pixels.clear();
    }
    return pixels;
}

bool Video::SavePng(const std::string& path, std::string& error) {
    std::vector<uint8_t> pixels = ReadCanvas();
    SDL_Surface* surface =
        pixels.empty() ? nullptr
                       : SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width_, height_, 32,
                                                            width_ * 4, SDL_PIXELFORMAT_RGBA32);
    const bool ok = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) error = "cannot save " + path + ": " + SDL_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

void Video::SetVsync(bool on) {
    if (renderer_ && SDL_RenderSetVSync(renderer_, on ? 1 : 0) == 0) vsync_ = on;
}

}  // namespace sawdust::desktop
