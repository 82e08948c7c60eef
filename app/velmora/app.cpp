// The program's frame loop (see app.h).
#include "app/velmora/app.h"

#include <memory>
#include <string>
#include <vector>

#include "app/velmora/frame_clock.h"
#include "app/velmora/placeholder_scene.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/image_codec.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/world.h"

namespace velmora {
namespace {

bool SaveScreenshot(engine::Renderer& renderer, const std::filesystem::path& path, std::ostream& err) {
  std::vector<std::uint8_t> rgba;
  int width = 0, height = 0;
  if (!renderer.ReadPixels(rgba, width, height)) {
    err << "velmora: cannot take a screenshot: nothing was drawn\n";
    return false;
  }
  std::string error;
  if (!engine::WritePng(path, width, height, rgba, &error)) {
    err << "velmora: cannot save the screenshot: " << error << "\n";
    return false;
  }
  return true;
}

}  // namespace

int RunApp(const Options& options, std::ostream& err) {
  engine::AssetStore assets(engine::AssetStore::DefaultRoot());
  engine::DataFolder data(options.dataDir.empty() ? engine::DataFolder::DefaultRoot() : options.dataDir);

  std::string error;
  const auto mode = options.headless ? engine::SdlBackend::Mode::Offscreen : engine::SdlBackend::Mode::Windowed;
  const auto sound = options.headless ? engine::SdlBackend::Sound::Off : engine::SdlBackend::Sound::On;
  auto backend = engine::SdlBackend::Create(mode, sound, assets, &error);
  if (!backend) {
    err << "velmora: " << error << "; to run without a window: velmora --headless --frames N\n";
    return kExitFailure;
  }

  engine::World world(*backend);
  world.SetAssets(&assets);
  world.SetDataFolder(&data);
  RegisterPlaceholderScene(world);
  world.LoadScene(kPlaceholderScene);

  FrameClock clock = options.headless ? FrameClock::Fixed() : FrameClock::RealTime();
  for (int frame = 0; !world.QuitRequested(); ++frame) {
    if (options.frames && frame >= *options.frames) break;
    world.Frame(clock.Next());
  }

  if (!options.screenshot.empty() && !SaveScreenshot(backend->Canvas(), options.screenshot, err)) {
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace velmora
