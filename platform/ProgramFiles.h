#pragma once
// Recognising files that a desktop would run rather than show: programs, scripts, launchers.

class QFileInfo;

namespace platform {

// True for a program, a script or a desktop launcher, judged by its name, by its content and by its
// execute permission. A symbolic link is judged by what it points to as well as by its own name.
bool IsProgramFile(const QFileInfo& info);

} // namespace platform
