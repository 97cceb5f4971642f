// The files written from the resources at every start, and on demand when the user restores
// the initial models.
#include "core/resources/Resources.h"

#include "core/settings/SettingsFiles.h"
#include "platform/shell/InUse.h"

#include <QFileInfo>

namespace {

enum class Folder { Program, Data };

enum class When {
    Always,            // the old file is deleted first
    AbsentOrDeletable, // renewed unless another program holds the old file
    OnlyWhenAbsent,    // the user edits it: an existing file is kept
    DeleteObsolete,    // a file of earlier versions, deleted when present
};

struct StartupFile {
    Folder folder;
    const char *fileName;
    When when;
    const char *type = "";
    const char *name = "";
};

// In the order they are written. The database engine's own libraries are not among them: the
// tables are reached through our own layer, which has no files to install.
constexpr StartupFile kStartupFiles[] = {
    {Folder::Program, "ico1.ico", When::Always, "ICO", "POZA"},
    {Folder::Data, "Alonja.xls", When::AbsentOrDeletable, "ALONJA", "MODEL"},
    {Folder::Data, "Alonja15a.xls", When::AbsentOrDeletable, "ALONJA15A", "MODEL"},
    {Folder::Data, "Alonja15b.xls", When::AbsentOrDeletable, "ALONJA15B", "MODEL"},
    {Folder::Data, "Adv.rtf", When::OnlyWhenAbsent, "ADV", "MODEL"},
    {Folder::Data, "RapC1.xls", When::DeleteObsolete},
    {Folder::Data, "RapC2b.xls", When::DeleteObsolete},
    {Folder::Data, "Opis.xls", When::OnlyWhenAbsent, "OPIS", "MODEL"},
    {Folder::Data, "PVFiscal.rtf", When::OnlyWhenAbsent, "FISCAL", "MODEL"},
    {Folder::Data, "EviPop.xls", When::DeleteObsolete},
    {Folder::Data, "ListaPers.xls", When::DeleteObsolete},
};

} // namespace

void resources::ExtractResources(const QString &programFolder, const QString &dataFolder)
{
    for (const StartupFile &f : kStartupFiles) {
        const QString folder = f.folder == Folder::Program ? programFolder : dataFolder;
        if (folder.isEmpty())
            continue;
        // A file of the same name in another case (copied from Windows) is the same file.
        const QString path = settings::fileInFolder(folder, QString::fromLatin1(f.fileName));
        const bool present = QFileInfo::exists(path);
        switch (f.when) {
        case When::DeleteObsolete:
            shell::removeUnlessInUse(path);
            continue;
        case When::OnlyWhenAbsent:
            if (present)
                continue;
            break;
        case When::Always:
        case When::AbsentOrDeletable:
            // With no resource to write in its place, the old file is the only copy: keep it.
            if (!resources::exists(QString::fromLatin1(f.type), QString::fromLatin1(f.name)))
                continue;
            if (present && !shell::removeUnlessInUse(path))
                continue; // held by another program: kept as it is
            break;
        }
        ExtractResource(QString::fromLatin1(f.type), QString::fromLatin1(f.name), path);
    }
}

QString resources::EditableModel(const QString &dataFolder, const QString &fileName)
{
    const QString path = settings::fileInFolder(dataFolder, fileName);
    if (QFileInfo::exists(path))
        return path;
    for (const StartupFile &f : kStartupFiles)
        if (f.folder == Folder::Data && fileName.compare(QLatin1String(f.fileName), Qt::CaseInsensitive) == 0
            && *f.type && ExtractResource(QString::fromLatin1(f.type), QString::fromLatin1(f.name), path))
            return path;
    return {};
}
