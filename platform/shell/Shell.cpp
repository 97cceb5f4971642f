#include "platform/shell/Shell.h"

#include "platform/shell/SystemShell.h"

#include <memory>

namespace shell {
namespace {

Shell *standIn = nullptr;

std::unique_ptr<SystemShell> &systemShell()
{
    static std::unique_ptr<SystemShell> system;
    return system;
}

} // namespace

Shell::~Shell() = default;

Shell &desktop()
{
    if (standIn)
        return *standIn;
    std::unique_ptr<SystemShell> &system = systemShell();
    if (!system)
        system = std::make_unique<SystemShell>();
    return *system;
}

void UseSystemDesktop(const SystemShell::Options &options)
{
    // Destroys the former system shell, so references to it must not be kept.
    systemShell() = std::make_unique<SystemShell>(options);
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
