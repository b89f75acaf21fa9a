#pragma once

namespace app {

// Creates the application object, runs start-up and the event loop; returns the exit code.
int RunApplication(int argc, char** argv);

} // namespace app
