/*
 * Takes the user through replacing the register with the previous generation's data: it refuses a
 * read-only user, finds the old folder, opens the options dialog, then runs ImportPreviousData
 * behind a progress window. A refusal, a cancelled choice or a failed step ends it with false. The
 * import itself knows no window: it reports through the three callbacks of ImportProgress, which
 * drive Contor.
 */
#include "maintenance/import/ImportWindow.h"

#include "core/controls/NumarF.h"
#include "core/register/RegisterContext.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/Unit7.h"
#include "core/ui/WindowHelpers.h"
#include "editor/dialogs/PreluareModU.h"
#include "maintenance/import/ImportRun.h"
#include "maintenance/import/OldGeneration.h"
#include "platform/shell/Shell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QProgressBar>

namespace importgen {

namespace {

const QString kTitle = QStringLiteral("Preluare date 2019");

// The old data folder of Kvx.dII, else of the folder the user picks (asked once).
std::optional<QString> oldDataFolder(const reg::RegisterContext &context)
{
    // A folder named in the machine settings wins; the user is asked just when none of those holds
    // the tables.
    if (std::optional<QString> found = FindOldDataFolder(context.MachineSettingsFile()))
        return found;
    const std::optional<QString> picked = shell::desktop().pickFolder(QStringLiteral("Unde sunt datele din 2015-2019?"), QString());
    if (!picked)
        return std::nullopt;
    // The picked folder passes the same test as a configured one, so either the old program's
    // folder or its data folder may be picked.
    std::optional<QString> data = OldDataFolderIn(*picked);
    if (!data)
        ui::Mesaj(kTitle, QStringLiteral("\rIn folderul %1 nu sunt datele din 2015-2019!").arg(QDir::toNativeSeparators(*picked)),
                  TErori::Error, TErori::OK);
    return data;
}

ImportOptions chosen(const TPreluareMod &dialog)
{
    ImportOptions options;
    options.reorder = dialog.CuReordonare->isChecked();
    // Any index but 1, also the -1 of a combo box with nothing selected, gives criterion 0.
    options.criterion = dialog.Criteriu->currentIndex() == 1 ? 1 : 0;
    options.perVolume = int(dialog.NrPoz->Value());
    return options;
}

} // namespace

bool ImportPreviousGeneration(const reg::RegisterContext &context, TPreluareMod &options)
{
    // The import replaces every table.
    if (context.ReadOnlyUser != 0) {
        ui::Mesaj(kTitle, QStringLiteral("\rNu puteti umbla aici fara parola!"), TErori::Error, TErori::OK);
        return false;
    }
    const std::optional<QString> oldData = oldDataFolder(context);
    if (!oldData || !options.Execute())
        return false;

    ui::ProgressWindow shown(QStringLiteral("Copii datele din 2015-2019..."));
    ImportProgress progress;
    // Contor is looked at in each call instead of being captured, so a report that comes while
    // there is no window does nothing.
    progress.restart = [](int steps) {
        if (Contor) {
            Contor->Bar->setMaximum(steps);
            Contor->Bar->setValue(0);
        }
    };
    progress.text = [](const QString &text) {
        if (Contor) {
            Contor->Descr->setText(text);
            ui::PaintWindows();
        }
    };
    progress.step = [] {
        if (Contor)
            Contor->Step();
    };
    const ImportOptions chosenOptions = chosen(options);
    const bool done = ui::RunShowingError([&] { ImportPreviousData(context, *oldData, chosenOptions, progress); });
    // Runs after a failure too, and before the closing message is shown.
    shown.Finish();
    if (!done)
        return false;
    ui::Mesaj(kTitle, QStringLiteral("\rPreluarea s-a incheiat cu succes!\rReporniti programul!"), TErori::Information, TErori::OK);
    return true;
}

} // namespace importgen
