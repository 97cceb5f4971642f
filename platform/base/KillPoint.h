#pragma once

#include <QString>

// A named step of a file replacement at which a test can have the process die at once, as a
// kill or a power cut would: the environment variable HALMEX_KILL_AT names the step, or the
// step and the file it is at as "<step>:<file name>". Without it nothing happens.
namespace platform {

void killPoint(const char *step, const QString &file = {});

} // namespace platform
