#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "platform/backend/sdl_cursor_cache.h"
#include "platform/backend/sdl_cursor_driver.h"
#include "platform/ui/backend.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace varendal::backend {

struct SdlBackendOptions {
  // Cover the screen (fullscreen-desktop), the desktop scaled by the largest whole factor.
  bool fullscreen = true;
  // A fixed whole factor, in a window; 0: the largest factor that fits the screen.
  int scale = 0;
  // A plain window instead of the full screen.
  bool window = false;
};

// There is no display to open the window on: no video driver of SDL starts, or only its
// offscreen or dummy driver, which show nothing and serve only when SDL_VIDEODRIVER names them.
class NoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One SDL window showing the 640x480 desktop, scaled by a whole factor and letter-boxed in
// black; the clock is real time. Alt+Enter switches between the full screen and a window.
class SdlBackend final : public ui::Backend {
 public:
  // Throws NoDisplayError without a display, std::runtime_error when SDL cannot make the window.
  explicit SdlBackend(const SdlBackendOptions& options = {});
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // Real time, from when the program first asks for input: the start-up (the fonts, the first
  // screens, the sound device) takes no time on this clock, as on the virtual clock, so that
  // the first screen's timers run from the same origin in the window and in a replay.
  std::uint64_t Now() override;
  std::optional<ui::InputEvent> WaitEvent(std::optional<std::uint64_t> deadline) override;
  std::optional<ui::InputEvent> PollEvent() override;
  void Present(const gfx::Bitmap& desktop, std::span<const gfx::Rect> changed) override;
  void SetCursor(const gfx::CursorImage* cursor) override;

  // What the window shows, in its own pixels (the desktop times the factor, without the
  // border), read back (drawn again first where the renderer keeps no frame). For tests
  // and screenshots.
  gfx::Bitmap ReadScreen();

 private:
  struct VideoSubsystem {
    VideoSubsystem();
    ~VideoSubsystem();
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
  };
  struct WindowDeleter {
    void operator()(SDL_Window* window) const;
  };
  struct RendererDeleter {
    void operator()(SDL_Renderer* renderer) const;
  };
  struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
  };

  int WindowScale() const;
  void ToggleFullscreen();
  void Handle(const SDL_Event& event);
  std::optional<ui::InputEvent> TakePending();
  void Draw();

  SdlBackendOptions options_;
  VideoSubsystem video_;
  std::optional<std::uint64_t> start_;  // SDL's ticks when the clock started
  std::unique_ptr<SDL_Window, WindowDeleter> window_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
  std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
  SdlCursorDriver cursor_driver_;
  CursorCache cursors_{cursor_driver_};
  std::deque<ui::InputEvent> pending_;
  std::vector<ui::InputEvent> translated_;
  bool keeps_frame_ = false;  // the renderer's frame stays from one present to the next
  bool frame_stale_ = true;   // the window changed since the frame was drawn whole
};

}  // namespace varendal::backend
