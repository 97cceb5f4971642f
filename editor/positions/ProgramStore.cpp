#include "editor/positions/ProgramStore.h"

#include "core/startup/Unit1.h"
#include "core/admin/Unit4.h"
#include "platform/base/Error.h"

namespace positions {

RegisterStore ProgramStore(std::function<void()> step)
{
    if (!Form1 || !Form1->Context.Db)
        throw platform::Error(QStringLiteral("Baza de date nu este deschisa."));
    return RegisterStore{Form1->Context, registerYears(), Form4 ? Form4->Options().certificatesFolder : QString(),
                         std::move(step)};
}

} // namespace positions
