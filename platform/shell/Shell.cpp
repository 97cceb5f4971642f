#include "platform/shell/Shell.h"

#include "platform/shell/SystemShell.h"

namespace shell {
namespace {

Shell *standIn = nullptr;

} // namespace

Shell::~Shell() = default;

Shell &desktop()
{
    static SystemShell system;
    return standIn ? *standIn : system;
}

ScopedDesktop::ScopedDesktop(Shell &shell)
    : previous_(standIn)
{
    standIn = &shell;
}

ScopedDesktop::~ScopedDesktop()
{
    standIn = previous_;
}

} // namespace shell
