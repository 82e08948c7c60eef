// Creating the backend: off-screen always works, windowed refuses cleanly without a display.
#include "engine/backend/sdl/sdl_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "canvas_probe.h"
#include "engine/assets/asset_store.h"
#include "engine/backend/sdl/fallback_audio_device.h"

namespace {

using engine::SdlBackend;

class ScopedUnset {
 public:
  explicit ScopedUnset(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) old_ = v;
    unsetenv(name);
  }
  ~ScopedUnset() {
    if (old_) setenv(name_, old_->c_str(), 1);
  }
  ScopedUnset(const ScopedUnset&) = delete;
  ScopedUnset& operator=(const ScopedUnset&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SdlBackend, OffscreenDrawsWithoutADisplayAndIsSilentWhenAsked) {
  ScopedUnset display("DISPLAY"), wayland("WAYLAND_DISPLAY");
  engine::AssetStore assets(engine::AssetStore::DefaultRoot());
  std::string error;
  auto backend = SdlBackend::Create(SdlBackend::Mode::Offscreen, SdlBackend::Sound::Off, assets, &error);
  ASSERT_NE(backend, nullptr) << error;
  ASSERT_NE(backend->GetRenderer(), nullptr);
  EXPECT_NE(dynamic_cast<engine::FallbackAudioDevice*>(&backend->Audio()), nullptr);

  std::vector<engine::InputEvent> events;
  backend->PollEvents(events);
  EXPECT_TRUE(events.empty());

  engine::DrawList list;
  list.clearColor = engine::Color(0, 1, 0);
  backend->GetRenderer()->Render(list);
  EXPECT_PIXEL(CanvasProbe(*backend->GetRenderer()), 360, 640, 0, 255, 0);
}

TEST(SdlBackend, WindowedWithoutADisplaySaysWhy) {
  ScopedUnset display("DISPLAY"), wayland("WAYLAND_DISPLAY");
  engine::AssetStore assets(engine::AssetStore::DefaultRoot());
  std::string error;
  EXPECT_EQ(SdlBackend::Create(SdlBackend::Mode::Windowed, SdlBackend::Sound::Off, assets, &error), nullptr);
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
}

}  // namespace
