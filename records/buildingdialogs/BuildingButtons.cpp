/*
 * Carries out one click on a button of the buildings page. RunBuildingButton packs the click into
 * a BuildingButtonRun and passes it to the function for that button, which asks the user what it
 * must, calls the store functions and reports the outcome. Functions that work on the selected
 * building read it again from the store first, and a building that is gone ends the click with an
 * exception. An empty result means that the click wrote no building data; otherwise the result is
 * a number for the page. TPageBusy objects live only around the store work, not around the
 * questions before it.
 */
#include "records/buildingdialogs/BuildingButtons.h"

#include "records/buildingdialogs/AddCap11U.h"
#include "records/buildingdialogs/MutaConU.h"
#include "records/buildings/BuildingMove.h"
#include "records/buildings/BuildingPhotos.h"
#include "records/buildings/BuildingSheet.h"
#include "records/buildings/Buildings.h"
#include "records/parcels/ParcelPhotos.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "core/register/RegisterContext.h"
#include "core/resources/Resources.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "editor/household/OmFindU.h"
#include "editor/logic/PageHost.h"
#include "platform/base/Error.h"
#include "platform/shell/Shell.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>

namespace records {
namespace {

// One click: the host's household, the display row it was on and the dialogs' parent.
struct BuildingButtonRun {
    // Kept because addOrModify serves two buttons and tells them apart by it.
    BuildingButton button;
    TPageHost &host;
    // Held by value, so all steps of a click use the same household and year, even with dialogs
    // open in between.
    household::CurrentHousehold household;
    // A row of the page's table, not a building number: a building takes three rows, and
    // BuildingOfRow turns the row into the building.
    qint64 displayRow;
    QWidget *parent;
};

// A temp file deleted when the scope ends.
struct TempFile {
    // The object owns the file at this path; an empty path means there is nothing to delete. Being
    // a destructor's work, the deletion also happens when an exception leaves the scope.
    QString path;
    ~TempFile()
    {
        if (!path.isEmpty())
            QFile::remove(path);
    }
};

// The values are matched to the fields of Household by position, so their order must follow that
// type. The register type is a number here and a text there.
Household householdOf(const BuildingButtonRun &run)
{
    const household::CurrentHousehold &h = run.household;
    return {h.idid, h.rol, h.locality, QString::number(h.registerType), h.volume, h.position, h.displayName.trimmed()};
}

// Callers need no test of their own: they get the building as it is stored now, or the exception
// ends the click.
Building currentBuilding(const positions::RegisterStore &store, const BuildingButtonRun &run)
{
    const std::optional<Building> building = ReadBuilding(store, run.household.idid, BuildingOfRow(run.displayRow));
    if (!building)
        throw platform::Error(QStringLiteral("Constructia nu mai exista!"));
    return *building;
}

void error(const QString &title, const QString &text)
{
    ui::Mesaj(title, text, TErori::Error, TErori::OK);
}

bool confirmed(const QString &title, const QString &text)
{
    // Only the "Da" answer counts as consent; any other result of the message is a refusal.
    return ui::Mesaj(title, text, TErori::Confirmation, TErori::Da | TErori::Nu) == TErori::ResultDa;
}

std::optional<qint64> addOrModify(const BuildingButtonRun &run, const positions::RegisterStore &store,
                                  TAddCap11 &dialog)
{
    const bool adding = run.button == BuildingButton::Add;
    const Household h = householdOf(run);
    const int year = run.household.year;
    // The order of these steps matters. ClearFields empties the address list, so it precedes
    // SuggestAddress; SuggestAddress empties the address line, so it precedes FillFrom, which
    // writes the stored address there.
    dialog.ClearFields();
    // The household's locality and address, the dialog's suggestion.
    dialog.SuggestAddress((h.locality + u' ' + run.host.HouseholdValue(QStringLiteral("ADRESAAF")).toString()).trimmed());
    // The upper limit for the completion year in the dialog's checks.
    dialog.Year = year;
    std::optional<Building> building;
    if (!adding) {
        building = currentBuilding(store, run);
        dialog.FillFrom(*building, year);
    }
    // Nothing has been written up to here, so a cancelled dialog needs no undoing.
    if (!dialog.Execute(adding ? QStringLiteral("Adaugare Constructie") : QStringLiteral("Modificare constructie")))
        return std::nullopt;
    TPageBusy busy(run.host, 3);
    if (adding)
        return AddBuilding(store, h, year, dialog.Fields());
    // The building is always set here, since it was read above whenever the button was not Add.
    // Its rand names the row to change, whatever was typed in the dialog.
    ModifyBuilding(store, h, year, building->rand, dialog.Fields());
    return building->rand;
}

std::optional<qint64> removeBuilding(const BuildingButtonRun &run, const positions::RegisterStore &store)
{
    const qint64 code = currentBuilding(store, run).rand;
    if (!confirmed(QStringLiteral("Stergere Constructie"), QStringLiteral("Doriti sa stergeti constructia selectata?")))
        return std::nullopt;
    // Declared outside the block so that the busy object ends before the message below waits for
    // the user.
    Removal removal;
    {
        TPageBusy busy(run.host, 2);
        removal = DeleteBuilding(store, householdOf(run), run.household.year, code);
    }
    // With this outcome the building's own code is returned, without the message that it was
    // deleted.
    if (removal == Removal::Annulled)
        return code;
    ui::Mesaj(QStringLiteral("Stergere Constructie"), QStringLiteral("Constructia a fost stearsa!"), TErori::Information,
              TErori::OK);
    // The list is read again after the deletion: with 4 buildings left the result is 12, and with
    // none left it is 0.
    return 3 * ReadBuildings(store, run.household.idid).size(); // the last display row
}

void print(const BuildingButtonRun &run, const positions::RegisterStore &store)
{
    const QList<Building> buildings = ReadBuildings(store, run.household.idid);
    if (buildings.isEmpty()) {
        error(QStringLiteral("Tiparire Cap.11"), QStringLiteral("Nu aveti nicio constructie!"));
        return;
    }
    // Declared before the filler on purpose: locals are destroyed in reverse order, so the filler
    // is gone before the file is deleted.
    const TempFile model{store.context.TempFileName(QStringLiteral("AljC11"), QStringLiteral(".xls"))};
    TExportXLSModel filler(store.context.ProgramFolder);
    filler.Progress = ui::PaintWindows;
    // The conditions run from left to right and stop at the first failure: no extraction without a
    // path, no writing without the extracted model. All three failures end in the same exception.
    if (model.path.isEmpty() || !resources::ExtractResource(QStringLiteral("ALONJA11"), QStringLiteral("MODEL"), model.path, false)
        || !WriteBuildingSheet(filler, model.path, buildings, BuildingSheetDescription(householdOf(run))))
        throw platform::Error(QStringLiteral("Nu pot scrie modelul Cap.11 in ") + QDir::toNativeSeparators(model.path)
                              + QStringLiteral(" !"));
}

std::optional<qint64> move(const BuildingButtonRun &run, const positions::RegisterStore &store, TMutaCon &dialog)
{
    const QString title = QStringLiteral("Mutare Constructie");
    const Building building = currentBuilding(store, run);
    const int set = YearSet(run.household.year);
    // The test for 0 must come first, as it would otherwise index years at -1. An area of 0 in the
    // year's set means that the building is no longer at this position: for set 2, years[1] is
    // looked at.
    if (set == 0 || building.years[set - 1].area == 0) {
        error(title, QStringLiteral("\rConstructia aleasa nu mai apartine acestei pozitii!"));
        return std::nullopt;
    }
    ui::Mesaj(title, QStringLiteral("\rAlegeti pozitia la care ducem Constructia!"), TErori::Information, TErori::OK);
    // The search window is a shared global object that may not exist, so it is tested before its
    // first use.
    if (!OmFind)
        throw platform::Error(QStringLiteral("Cautarea pozitiilor nu este pornita."));
    // Both boxes are set before BuildSearchTable runs the search. The choice is then read from the
    // Chosen fields of the same window, which hold good only when it returned true.
    OmFind->DoarCapi->setChecked(true);
    OmFind->SiDecedati->setChecked(true);
    if (!OmFind->BuildSearchTable())
        return std::nullopt;
    // Moving to the same household is refused here, before the move dialog opens.
    if (OmFind->ChosenIdid == run.household.idid) {
        error(title, QStringLiteral("\rAlegeti o alta gospodarie, nu tot asta!"));
        return std::nullopt;
    }
    // Matched to the fields of Household by position, in the same order as in householdOf.
    const Household to{OmFind->ChosenIdid, OmFind->ChosenRol,  OmFind->ChosenLocalit, OmFind->ChosenTipRA,
                       OmFind->ChosenVolum, OmFind->ChosenPoz, OmFind->ChosenNumeG};
    // Type 1, volume 2, position 15 and the name Pop give the title "Mutat la Tip 1 Vol.2
    // Poz.15-Pop".
    if (!dialog.Execute(QStringLiteral("Mutat la Tip ") + to.registerType + QStringLiteral(" Vol.") + to.volume
                        + QStringLiteral(" Poz.") + to.position + u'-' + OmFind->ChosenNumeP))
        return std::nullopt;
    BuildingMove moved;
    {
        TPageBusy busy(run.host, 2);
        // The date and the reason are read from the dialog after it has closed; its fields still
        // hold what the user accepted.
        moved = MoveBuilding(store, householdOf(run), to, run.household.year, building.rand, dialog.DataOut->date(),
                             dialog.Motiv->text());
    }
    QString text = QStringLiteral("\rConstructia a fost mutata!");
    // The user is told when older remarks were cut to make room for the note of the move.
    if (moved.remarksShortened)
        text += QStringLiteral("\rObservatiile mai vechi au fost scurtate ca sa incapa nota mutarii in %1 de caractere.")
                    .arg(RemarksWidth);
    ui::Mesaj(title, text, TErori::Information, TErori::OK);
    return building.rand;
}

std::optional<qint64> choosePhoto(const BuildingButtonRun &run, const positions::RegisterStore &store,
                                  const PickFile &pickFile)
{
    // Read before the file is asked for, so a building that is gone is reported before the user
    // searches for a picture.
    const qint64 code = currentBuilding(store, run).rand;
    const QString path = QDir::toNativeSeparators(pickFile(run.parent, QStringLiteral("Alegeti o poza"), QString()));
    // An empty path is a cancelled choice, and the stored photo stays as it was.
    if (path.isEmpty())
        return std::nullopt;
    TPageBusy busy(run.host, 2);
    ChooseBuildingPhoto(store, householdOf(run), code, path);
    return run.displayRow;
}

std::optional<qint64> removePhoto(const BuildingButtonRun &run, const positions::RegisterStore &store)
{
    const qint64 code = currentBuilding(store, run).rand;
    if (!confirmed(QStringLiteral("Stergere poza"), QStringLiteral("Doriti sa stergeti poza atasata?")))
        return std::nullopt;
    RemoveBuildingPhoto(store, householdOf(run), code);
    return run.displayRow;
}

// Opens the photo, or helps to find it when its folder is gone. Only the search for a lost folder
// writes anything: either this building's path or the folder in all the stored paths.
std::optional<qint64> showPhoto(const BuildingButtonRun &run, const positions::RegisterStore &store,
                                const PickFile &pickFile)
{
    const Building building = currentBuilding(store, run);
    const QString path = building.photo;
    if (path.isEmpty())
        return std::nullopt;
    // Paths are kept with the system's separators, while Qt works with forward slashes, hence the
    // conversion here and the reverse ones below.
    const QFileInfo stored(QDir::fromNativeSeparators(path));
    const QString title = QStringLiteral("Arata Poza");
    switch (StateOfPhoto(stored.filePath())) {
    case PhotoState::Present:
        // The file is handed to the desktop, which opens it with whatever program is set for its
        // type, so a file that is not a picture is stopped first.
        if (IsPictureFile(stored.filePath()))
            shell::desktop().open(stored.filePath());
        else
            error(title, QStringLiteral("\rFisierul ") + stored.fileName() + QStringLiteral(" nu este o poza!"));
        return std::nullopt;
    case PhotoState::FileMissing:
        error(title, QStringLiteral("\rNu exista fisierul cu poza!"));
        return std::nullopt;
    // The one state that goes on below; the other two have returned.
    case PhotoState::FolderMissing: break;
    }
    const QString oldFolder = QDir::toNativeSeparators(stored.path());
    const QString missing = QStringLiteral("\rNu exista directorul ") + oldFolder + u'!';
    // Finding the folder again writes the paths: not for a read-only user.
    if (run.host.ReadOnlyUser()) {
        error(title, missing);
        return std::nullopt;
    }
    if (ui::Mesaj(title, missing + QStringLiteral("\rMi-l aratati dumneavoastra?"), TErori::Error, TErori::Da | TErori::Nu)
        != TErori::ResultDa)
        return std::nullopt;
    const QString shown = pickFile(run.parent, QStringLiteral("Alegeti o poza"), stored.fileName());
    if (shown.isEmpty())
        return std::nullopt;
    const QFileInfo chosen(shown);
    // The file shown must have the stored name, with case ignored: "Casa.JPG" matches "casa.jpg".
    // The new folder is taken from this file, so a different picture would say nothing about where
    // the old ones went.
    if (chosen.fileName().compare(stored.fileName(), Qt::CaseInsensitive) != 0) {
        error(QStringLiteral("Identificare Poza"), QStringLiteral("Mi-ati aratat alta poza!\rMa cam aburiti..."));
        return std::nullopt;
    }
    const QString newPath = QDir::toNativeSeparators(chosen.absoluteFilePath());
    // A refusal here is not a cancellation: the path is still corrected, but for this building
    // alone.
    if (!confirmed(QStringLiteral("Modificare Director Poza"),
                   QStringLiteral("Doriti sa schimbam Directorul ") + oldFolder + QStringLiteral(" peste tot?"))) {
        TPageBusy busy(run.host, 1);
        RepointBuildingPhoto(store, run.household.idid, building.rand, newPath);
        return run.displayRow;
    }
    // Filled through the pointer by RepointBuildingFolder. It counts the paths left unchanged
    // because the new one would exceed PhotoPathWidth.
    int tooLong = 0;
    {
        TPageBusy busy(run.host, 10);
        RepointBuildingFolder(store, oldFolder, QDir::toNativeSeparators(chosen.absolutePath()), &tooLong);
    }
    QString text = QStringLiteral("Fisierele au fost redirectionate.");
    if (tooLong > 0)
        text += QStringLiteral("\r%1 cai nu ar mai incapea in %2 de caractere si au ramas cum erau.")
                    .arg(tooLong)
                    .arg(PhotoPathWidth);
    ui::Mesaj(QStringLiteral("Modificare Director"), text, TErori::Information, TErori::OK);
    return run.displayRow;
}

} // namespace

// Matches the calls made through PickFile. A cancelled dialog returns an empty text, which the
// photo functions take as the end of the click; a given startFile is preselected.
QString PickFileWithDialog(QWidget *parent, const QString &title, const QString &startFile)
{
    return QFileDialog::getOpenFileName(parent, title, startFile);
}

std::optional<qint64> RunBuildingButton(BuildingButton button, TPageHost &host, qint64 displayRow, QWidget *parent,
                                        const positions::RegisterStore &store, const BuildingPageDialogs &dialogs)
{
    // The household is asked from the host once, at the start of the click.
    const BuildingButtonRun run{button, host, host.Household(), displayRow, parent};
    switch (button) {
    case BuildingButton::Add:
    case BuildingButton::Modify: return addOrModify(run, store, dialogs.addCap11);
    case BuildingButton::Delete: return removeBuilding(run, store);
    case BuildingButton::Move: return move(run, store, dialogs.mutaCon);
    // Printing changes no building, so the page gets an empty result.
    case BuildingButton::Print: print(run, store); return std::nullopt;
    case BuildingButton::ChoosePhoto: return choosePhoto(run, store, dialogs.pickFile);
    case BuildingButton::RemovePhoto: return removePhoto(run, store);
    case BuildingButton::ShowPhoto: return showPhoto(run, store, dialogs.pickFile);
    }
    // Reached only with a value outside the listed buttons; each case above returns by itself.
    return std::nullopt;
}

} // namespace records
