#pragma once
// The print windows' environment filled from the program's settings and services.

#include "printing/ui/PrintWindowEnv.h"

namespace app {

class AppContext;

printing::PrintWindowEnv PrintWindowEnvOf(AppContext& ctx);

} // namespace app
