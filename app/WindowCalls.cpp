#include "app/HalmexWindows.h"

#include "maintenance/backup/RemoteBackupGate.h"

void SetWindowCalls(HalmexWindows &w)
{
    w.form4.ConnectSirutaPicker(w.siruta);

    TMainWindowCalls &main = w.form3.Calls;
    main.saveOrLoadDatabase = [&w] { return w.form21.Execute(); };
    main.saveArchive = [&w](const QString &archive) { return w.form21.SaveArchive(archive); };
    main.openRemoteBackup = [](const QString &archive) { OpenRemoteBackup(archive); };
    main.openRegisterEditor = [&w] { w.evidente.ShowRegisterEditor({}, {}, {}, {}); };
}
