// The program's frame loop (see app.h).
#include "app/velmora/app.h"

#include <memory>
#include <optional>
#include <string>

#include "app/velmora/frame_clock.h"
#include "app/velmora/scene_setup.h"
#include "app/velmora/screenshot.h"
#include "app/velmora/script.h"
#include "app/velmora/script_runner.h"
#include "engine/assets/asset_store.h"
#include "engine/backend/sdl/sdl_backend.h"
#include "engine/core/world.h"

namespace velmora {

int RunApp(const Options& options, std::ostream& err) {
  std::string error;
  // A broken script fails before a window opens.
  std::optional<Script> script;
  if (!options.script.empty()) {
    script = Script::Load(options.script, &error);
    if (!script) {
      err << "velmora: " << error << "\n";
      return kExitFailure;
    }
  }

  engine::AssetStore assets(engine::AssetStore::DefaultRoot());
  engine::DataFolder data(options.dataDir.empty() ? engine::DataFolder::DefaultRoot() : options.dataDir);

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
  world.LoadScene(RegisterScenes(world));

  FrameClock clock = options.headless ? FrameClock::Fixed() : FrameClock::RealTime();
  int frames = 0;
  auto frame = [&]() {
    if (world.QuitRequested() || (options.frames && frames >= *options.frames)) return false;
    world.Frame(clock.Next());
    ++frames;
    return true;
  };

  if (script) {
    const ScriptRunner::Result result = ScriptRunner(world, frame).Run(*script);
    if (result.outcome == ScriptRunner::Outcome::Failed) {
      err << "velmora: " << result.error << "\n";
      return kExitFailure;
    }
    if (result.outcome == ScriptRunner::Outcome::Stopped && !world.QuitRequested()) {
      err << "velmora: note: the script stopped at " << script->Source() << ":" << result.line << " after "
          << frames << " frames (--frames)\n";
    }
    // With --frames the run lasts exactly that long; without, it ends with the script.
    if (options.frames) {
      while (frame()) {
      }
    }
  } else {
    while (frame()) {
    }
  }

  if (!options.screenshot.empty() && !SaveScreenshot(backend->GetRenderer(), options.screenshot, &error)) {
    err << "velmora: " << error << "\n";
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace velmora
