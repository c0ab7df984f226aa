#include "platform/backend/sdl_backend.h"

#include <cstring>

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/backend/sdl_input.h"

namespace varendal::backend {
namespace {

constexpr int kDesktopWidth = 640;
constexpr int kDesktopHeight = 480;

[[noreturn]] void FailWithSdlError(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

bool IsFullscreenToggle(const SDL_Event& event) {
  return event.type == SDL_KEYDOWN &&
         (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) &&
         (event.key.keysym.mod & KMOD_ALT) != 0;
}

// Whether the renderer draws through a GL that runs on the processor (Mesa's llvmpipe or
// softpipe, as under Xvfb or without a graphics driver): there SDL's own software renderer
// costs a fraction of the time, since it sends only the window's pixels to the X server.
bool RendersOnTheProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  constexpr unsigned int kGlRenderer = 0x1F01;
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = get_string ? get_string(kGlRenderer) : nullptr;
  if (!name) return false;
  const char* text = reinterpret_cast<const char*>(name);
  return std::strstr(text, "llvmpipe") || std::strstr(text, "softpipe") || std::strstr(text, "Software Rasterizer");
}

}  // namespace

SdlBackend::VideoSubsystem::VideoSubsystem() {
  // A close request then comes as the window's own event only, not once more as SDL_QUIT.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplayError(SDL_GetError());
  // SDL 2.26 falls back on its offscreen driver by itself: a program that nobody sees.
  const char* chosen = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (chosen && (!asked || !*asked) && (std::strcmp(chosen, "offscreen") == 0 || std::strcmp(chosen, "dummy") == 0)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::string cause = "SDL found only its ";
    cause += chosen;
    cause += " driver, which shows nothing";
    throw NoDisplayError(cause);
  }
}
SdlBackend::VideoSubsystem::~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void SdlBackend::WindowDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void SdlBackend::RendererDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlBackend::TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

SdlBackend::SdlBackend(const SdlBackendOptions& options) : options_(options) {
  bool windowed = options.window || !options.fullscreen || options.scale > 0;
  int scale = WindowScale();
  int width = kDesktopWidth * scale;
  int height = kDesktopHeight * scale;
  SDL_DisplayMode screen;
  if (!windowed && SDL_GetDesktopDisplayMode(0, &screen) == 0) {
    // Made at the screen's size from the start: without a window manager some GL drivers
    // keep the first size of the drawing surface when the window grows.
    width = screen.w;
    height = screen.h;
  }
  window_.reset(SDL_CreateWindow("varendal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                 windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP));
  if (!window_) FailWithSdlError("cannot create the window");
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
  if (renderer_ && RendersOnTheProcessor(renderer_.get())) {
    renderer_.reset();
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) FailWithSdlError("cannot create a renderer");
  SDL_RendererInfo info;
  keeps_frame_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // Whole factors only, the rest of the window black; mouse events come in desktop pixels.
  if (SDL_RenderSetLogicalSize(renderer_.get(), kDesktopWidth, kDesktopHeight) != 0 ||
      SDL_RenderSetIntegerScale(renderer_.get(), SDL_TRUE) != 0) {
    FailWithSdlError("cannot scale the desktop");
  }
  texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   kDesktopWidth, kDesktopHeight));
  if (!texture_) FailWithSdlError("cannot create the desktop texture");
  SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);  // the desktop is opaque
  PresentAll(gfx::Bitmap(kDesktopWidth, kDesktopHeight));
  SDL_StartTextInput();
}

SdlBackend::~SdlBackend() { SDL_StopTextInput(); }

// The largest whole factor whose window fits the usable part of the screen, or the fixed one.
int SdlBackend::WindowScale() const {
  if (options_.scale > 0) return options_.scale;
  int display = window_ ? std::max(SDL_GetWindowDisplayIndex(window_.get()), 0) : 0;
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return 1;
  return std::max(1, std::min(usable.w / kDesktopWidth, usable.h / kDesktopHeight));
}

void SdlBackend::ToggleFullscreen() {
  if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) {
    SDL_SetWindowFullscreen(window_.get(), 0);
    int scale = WindowScale();
    auto display = static_cast<unsigned>(std::max(SDL_GetWindowDisplayIndex(window_.get()), 0));
    auto centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    SDL_SetWindowSize(window_.get(), kDesktopWidth * scale, kDesktopHeight * scale);
    SDL_SetWindowPosition(window_.get(), centred, centred);
  } else {
    SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  // Not every window system reports the new size; draw again in any case.
  pending_.push_back(ui::InputEvent{.kind = ui::InputEvent::Kind::kRedraw});
  frame_stale_ = true;
}

std::uint64_t SdlBackend::Now() { return start_ ? SDL_GetTicks64() - *start_ : 0; }

void SdlBackend::Handle(const SDL_Event& event) {
  if (IsFullscreenToggle(event)) {
    if (!event.key.repeat) ToggleFullscreen();
    return;
  }
  translated_.clear();
  TranslateSdlEvent(event, translated_);
  for (const ui::InputEvent& translated : translated_) {
    if (translated.kind == ui::InputEvent::Kind::kRedraw) frame_stale_ = true;
  }
  pending_.insert(pending_.end(), translated_.begin(), translated_.end());
}

std::optional<ui::InputEvent> SdlBackend::TakePending() {
  if (pending_.empty()) return std::nullopt;
  ui::InputEvent event = pending_.front();
  pending_.pop_front();
  return event;
}

std::optional<ui::InputEvent> SdlBackend::WaitEvent(std::optional<std::uint64_t> deadline) {
  if (!start_) start_ = SDL_GetTicks64();
  for (;;) {
    if (auto event = TakePending()) return event;
    SDL_Event sdl;
    if (!deadline) {
      if (!SDL_WaitEvent(&sdl)) FailWithSdlError("cannot wait for events");
    } else {
      std::uint64_t now = Now();
      if (now >= *deadline) return std::nullopt;
      auto wait = static_cast<int>(std::min<std::uint64_t>(*deadline - now, INT_MAX));
      // Nothing came (or the wait was cut short): the clock decides on the next round.
      if (!SDL_WaitEventTimeout(&sdl, wait)) continue;
    }
    Handle(sdl);
  }
}

std::optional<ui::InputEvent> SdlBackend::PollEvent() {
  if (!start_) start_ = SDL_GetTicks64();
  for (;;) {
    if (auto event = TakePending()) return event;
    SDL_Event sdl;
    if (!SDL_PollEvent(&sdl)) return std::nullopt;
    Handle(sdl);
  }
}

void SdlBackend::Draw() {
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 255);
  SDL_RenderClear(renderer_.get());
  SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
  frame_stale_ = false;
}

void SdlBackend::Present(const gfx::Bitmap& desktop, std::span<const gfx::Rect> changed) {
  if (desktop.width() != kDesktopWidth || desktop.height() != kDesktopHeight) {
    throw std::invalid_argument("SdlBackend::Present: the desktop is not 640x480");
  }
  // Only the rows of the changed parts travel to the texture.
  std::vector<SDL_Rect> parts;
  for (const gfx::Rect& area : changed) {
    const gfx::Rect part = area.Intersect({0, 0, kDesktopWidth, kDesktopHeight});
    if (part.empty()) continue;
    const SDL_Rect rect{part.left, part.top, part.width, part.height};
    if (SDL_UpdateTexture(texture_.get(), &rect, desktop.row(part.top) + part.left,
                          kDesktopWidth * static_cast<int>(sizeof(gfx::Pixel))) != 0) {
      FailWithSdlError("cannot upload the desktop");
    }
    parts.push_back(rect);
  }
  // The software renderer draws into the window's own picture, which stays from one present
  // to the next: there the changed parts alone are drawn again (the whole frame costs ten
  // times as much). Other renderers leave their frame undefined after a present.
  if (keeps_frame_ && !frame_stale_) {
    for (const SDL_Rect& rect : parts) SDL_RenderCopy(renderer_.get(), texture_.get(), &rect, &rect);
  } else {
    Draw();
  }
  SDL_RenderPresent(renderer_.get());
}

void SdlBackend::SetCursor(const gfx::CursorImage* cursor) { cursors_.Show(cursor); }

gfx::Bitmap SdlBackend::ReadScreen() {
  float scale_x = 1;
  float scale_y = 1;
  SDL_RenderGetScale(renderer_.get(), &scale_x, &scale_y);
  gfx::Bitmap screen(static_cast<int>(kDesktopWidth * scale_x), static_cast<int>(kDesktopHeight * scale_y));
  if (!keeps_frame_) Draw();
  // Without a rectangle SDL reads the desktop's part of the window, in the window's pixels.
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, screen.pixels().data(),
                           screen.width() * static_cast<int>(sizeof(gfx::Pixel))) != 0) {
    FailWithSdlError("cannot read the window back");
  }
  return screen;
}

}  // namespace varendal::backend
