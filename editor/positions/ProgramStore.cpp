#include "editor/positions/ProgramStore.h"

#include "core/Unit1.h"
#include "core/admin/Unit4.h"
#include "platform/base/Error.h"

namespace positions {

RegisterStore ProgramStore(std::function<void()> step)
{
    if (!Form1 || !Form1->Db)
        throw platform::Error(QStringLiteral("Baza de date nu este deschisa."));
    return RegisterStore{*Form1->Db,
                         Form1->DataFolder,
                         registerYears(),
                         Form4 ? Form4->Options().certificatesFolder : QString(),
                         [](const QString &rol, const QString &action) { Form1->WriteLog(rol, action); },
                         std::move(step)};
}

} // namespace positions
