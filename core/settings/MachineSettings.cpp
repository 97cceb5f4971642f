#include "core/settings/MachineSettings.h"

#include "core/Unit1.h"

namespace settings::kvx {

QString ReadServerFolder(const TForm1 &form)
{
    return form.ReadMachineSetting(Server);
}

} // namespace settings::kvx
