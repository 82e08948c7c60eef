// Runs the program once its command line is parsed: builds the backend and the World,
// loops over frames, plays the script, saves the screenshot. Returns the exit code.
#pragma once

#include <ostream>

#include "app/velmora/options.h"

namespace velmora {

int RunApp(const Options& options, std::ostream& err);

}  // namespace velmora
