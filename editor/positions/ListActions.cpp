/*
 * Runs the list page's volume and position actions from the first check to the last message. Each
 * action checks what the page shows, lets a dialog or a question decide, and only then calls the
 * register function that writes. The page is a snapshot passed in by the caller, so nothing here
 * updates it; the hooks and return values tell the caller what to show next. The busy panel is
 * raised only after the user has agreed, so it does not cover the wait for an answer.
 */
#include "editor/positions/ListActions.h"

#include "core/controls/DialogKit.h"
#include "core/controls/NumarF.h"
#include "core/helpers/ChoiceLists.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "editor/positions/ModiROLU.h"
#include "editor/positions/RegisterStore.h"
#include "editor/positions/VolAddU.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace positions {

using dialogkit::Confirmed;
using dialogkit::ShowProblem;
using dialogkit::Tell;

namespace {

// The filter lists work with texts, so type and number are converted here. A caller may leave the
// hook empty; calling an empty std::function would throw.
void selectVolume(const ListHooks &hooks, const VolumeFields &volume)
{
    if (hooks.selectVolumeFilter)
        hooks.selectVolumeFilter(volume.localit, QString::number(volume.tipra), QString::number(volume.volum));
}

} // namespace

// The fields are read after the dialog closes, and the same copy is used for the insert and for
// the filter, so the list opens on exactly what was added.
bool RunAddVolume(const RegisterStore &store, TVolAdd &dialog, const ListHooks &hooks)
{
    dialog.FillVolumeLocalities(store);
    if (!dialog.ExecuteVolumeDialog(store, QStringLiteral("Adaugare volum nou"), {}))
        return false;
    const VolumeFields volume = dialog.Fields();
    {
        // The inner block ends the busy panel before the list is refilled and before the message
        // waits for the user.
        ui::BusyScope busy(hooks.beginBusy, hooks.endBusy, 2);
        AddVolume(store, volume, DefaultEntryYear(store, 0, false));
    }
    selectVolume(hooks, volume);
    Tell(QStringLiteral("Adaugare volum"), QStringLiteral("Volumul a fost adaugat cu succes!"), TErori::Information);
    return true;
}

// Works on the row in page.current, which means something only when the list has rows; hence the
// count is checked before anything reads it.
bool RunModifyVolume(const RegisterStore &store, TVolAdd &dialog, const ListPage &page, const ListHooks &hooks)
{
    if (page.rowCount < 1) {
        ShowProblem(QStringLiteral("Nu aveti ce modifica!"), page.listGrid);
        return false;
    }
    dialog.FillVolumeLocalities(store);
    dialog.ShowVolume(page.current.volume.fields);
    // The current volume's id goes along here, where adding a volume passes an empty one.
    if (!dialog.ExecuteVolumeDialog(store, QStringLiteral("Modificare Volum"), page.current.volume.idVol))
        return false;
    const VolumeFields volume = dialog.Fields();
    {
        ui::BusyScope busy(hooks.beginBusy, hooks.endBusy, 5);
        // The write gets both the row as it was and the fields as they are now, plus the
        // renumbering choice from the dialog's check box.
        ModifyVolume(store, page.current.volume, volume, dialog.RenumC->isChecked());
    }
    selectVolume(hooks, volume);
    return true;
}

bool RunDeleteVolume(const RegisterStore &store, const ListPage &page, const ListHooks &hooks)
{
    if (page.rowCount < 1) {
        ShowProblem(QStringLiteral("Nu aveti ce sterge!"), page.listGrid);
        return false;
    }
    const QString title = QStringLiteral("Stergere volum");
    // The second question is asked only after a yes to the first, and a no to either leaves the
    // register untouched. The number shown comes from the filter, the locality from the current
    // row.
    if (!Confirmed(title, QStringLiteral("Doriti sa stergeti Volumul %1 din %2 ??").arg(page.volume, page.current.volume.fields.localit),
             TErori::Warning)
        || !Confirmed(title, QStringLiteral("ATENTIE !\rIl stergem de tot de tot !!\rSigur continuam ?"), TErori::Warning))
        return false;
    ui::BusyScope busy(hooks.beginBusy, hooks.endBusy, 25);
    DeleteVolume(store, page.current.volume);
    return true;
}

// Adds to the volume chosen in the filter, not to that of the current row, so it also works when
// the list is empty. An empty result means that nothing was added, either because a check failed
// or because the dialog was closed without accepting.
std::optional<QString> RunAddPosition(const RegisterStore &store, TModiROL &dialog, const ListPage &page,
                                      const ListHooks &hooks)
{
    // An empty volume filter leaves nothing to add to, so the hint points at the button that adds
    // a volume.
    if (page.volume.trimmed().isEmpty()) {
        ShowProblem(QStringLiteral("Adaugati mai intai un volum!"), page.addVolumeButton);
        return std::nullopt;
    }
    // The volume chosen in the filter lists, whether or not the list of the year shows a row of it.
    const std::optional<VolumeRow> volume =
        FindVolume(store, page.locality, page.type.toInt(), page.volume.trimmed().toLongLong());
    if (!volume) {
        Tell(QStringLiteral("Adaugare pozitie"),
             QStringLiteral("Volumul %1 loc.%2 TIP %3 nu exista!").arg(page.volume, page.locality, page.type),
             TErori::Error);
        return std::nullopt;
    }
    // Filling clears the lists and resets the fields, so the filter's choices can be selected only
    // afterwards.
    dialog.FillPositionCombos(store, page.localities);
    helpers::SelectComboText(dialog.LocalitC, page.locality);
    helpers::SelectComboText(dialog.TipRAC, page.type);
    helpers::SelectComboText(dialog.VolumC, page.volume);
    dialog.NumeL->clear();
    // "-1" marks a new position. The lists are locked on the volume found above, whose nrfile
    // becomes the number beyond which the dialog asks for confirmation.
    if (!dialog.ExecutePositionDialog(store, QStringLiteral("Adaugare pozitie"), QStringLiteral("-1"),
                                      volume->fields.nrfile, true, volume->idVol))
        return std::nullopt;
    ui::BusyScope busy(hooks.beginBusy, hooks.endBusy, 2);
    const NewPosition position{volume->idVol,
                               static_cast<qint64>(dialog.PozitiaE->Value()),
                               static_cast<qint64>(dialog.PagE->Value()),
                               dialog.ROLE->text(),
                               dialog.Anulat->currentText(),
                               DefaultEntryYear(store, page.year, dialog.PozNoua->isChecked())};
    // ShiftPositions is the user's answer, given in the dialog, to inserting at a number already
    // taken.
    return AddPosition(store, *volume, position, dialog.ShiftPositions);
}

// Loads the current row into the dialog, then writes the edited values against the old row. The
// position may end up in another volume, since the locality, type and volume lists stay open here.
bool RunModifyPosition(const RegisterStore &store, TModiROL &dialog, const ListPage &page, const ListHooks &hooks)
{
    if (page.rowCount < 1) {
        ShowProblem(QStringLiteral("Alegeti mai intai o pozitie!"), page.listGrid);
        return false;
    }
    const PositionRow &row = page.current;
    // This resets the lists and fields, so it has to come before the row's values are put in.
    dialog.FillPositionCombos(store, page.localities);
    dialog.NumeL->setText(page.householdName);
    helpers::SelectComboText(dialog.LocalitC, row.volume.fields.localit);
    helpers::SelectComboText(dialog.VolumC, QString::number(row.volume.fields.volum));
    helpers::SelectComboText(dialog.TipRAC, QString::number(row.volume.fields.tipra));
    helpers::SelectComboText(dialog.Anulat, row.anulat);
    // Ticked when the row's year is the year in work: with 2024 in work, a row of 2024 shows a
    // tick and one of 2023 does not. It must be set before the dialog runs, because the dialog
    // remembers this state to tell whether the user changed it.
    dialog.PozNoua->setChecked(row.anulIn == page.year);
    dialog.Probleme->setChecked(row.problem);
    dialog.PozitiaE->setText(QString::number(row.poz));
    dialog.ROLE->setText(row.rol);
    dialog.PagE->setText(QString::number(row.pag));
    if (!dialog.ExecutePositionDialog(store, QStringLiteral("Modificare pozitie"), row.idId, row.volume.fields.nrfile,
                                      false, row.volume.idVol))
        return false;
    // Only locality, type and number are taken from the lists; the other two members are filler.
    const VolumeFields target{dialog.LocalitC->currentText(), dialog.TipRAC->currentText().toInt(), {},
                              dialog.VolumC->currentText().toLongLong(), 0};
    {
        ui::BusyScope busy(hooks.beginBusy, hooks.endBusy, 2);
        // The full row is looked up again for the chosen volume. If it is not found now, the id
        // that the dialog's own check stored is used with the partial fields.
        const VolumeRow volume = FindVolume(store, target.localit, target.tipra, target.volum)
                                     .value_or(VolumeRow{dialog.TargetVolumeId, target});
        PositionChange change{dialog.ROLE->text(),
                              static_cast<qint64>(dialog.PozitiaE->Value()),
                              static_cast<qint64>(dialog.PagE->Value()),
                              dialog.Anulat->currentText(),
                              // The stored year of entry stays unless the box was changed.
                              dialog.EntryYearChanged() ? DefaultEntryYear(store, page.year, dialog.PozNoua->isChecked())
                                                        : row.anulIn,
                              dialog.Probleme->isChecked(),
                              volume,
                              dialog.ShiftPositions};
        ModifyPosition(store, row, change);
    }
    // The filter follows the position to its target volume, which may differ from the one the list
    // was showing.
    selectVolume(hooks, target);
    return true;
}

// A list of one row hands over to the volume's deletion. So does an empty list, where
// RunDeleteVolume only shows its hint and the result is Nothing.
Deleted RunDeletePosition(const RegisterStore &store, const ListPage &page, const ListHooks &hooks)
{
    if (page.rowCount <= 1)
        return RunDeleteVolume(store, page, hooks) ? Deleted::Volume : Deleted::Nothing;
    const PositionRow &row = page.current;
    const QString title = QStringLiteral("Stergere pozitie");
    // The number is filled in first, then both texts in one call, so a percent sign inside a text
    // is not taken for a marker.
    if (!Confirmed(title,
             QStringLiteral("Doriti sa stergeti Pozitia %1 din Volumul %2 loc.%3 ??")
                 .arg(row.poz)
                 .arg(page.volume, row.volume.fields.localit),
             TErori::Confirmation))
        return Deleted::Nothing;
    // A no here does not cancel: the position is deleted anyway and the later ones keep their
    // numbers.
    const bool renumber = Confirmed(title, QStringLiteral("Dupa stergere, renumerotam pozitiile urmatoare?"), TErori::Confirmation);
    ui::BusyScope busy(hooks.beginBusy, hooks.endBusy, 30);
    DeletePosition(store, row, renumber);
    return Deleted::Position;
}

bool RunRenumberLocality(const RegisterStore &store, const ListPage &page, const ListHooks &hooks)
{
    const QString title = QStringLiteral("Renumerotare");
    if (!Confirmed(title,
             QStringLiteral("Doriti sa renumerotati localitatea %1 TIP %2\rincepand cu volumul %3?")
                 .arg(page.locality, page.type, page.volume),
             TErori::Warning))
        return false;
    if (page.rowCount < 1) {
        Tell(title, QStringLiteral("Nu aveti ce renumerota!"), TErori::Error);
        return false;
    }
    // The number of positions becomes known only inside RenumberLocality, which hands it to the
    // callback; the optional lets the busy panel start there and still be ended here.
    std::optional<ui::BusyScope> busy;
    const RenumberResult result =
        RenumberLocality(store, page.locality, page.type.toInt(), page.volume.toLongLong(),
                         [&](int positions) { busy.emplace(hooks.beginBusy, hooks.endBusy, positions); });
    // Ended by hand, so that the panel is gone before either message below.
    busy.reset();
    // With 3 missing, the message asks for volumes with room for 3 more positions and the action
    // counts as not done.
    if (result.missing > 0) {
        Tell(title,
             QStringLiteral("Nu aveti pozitii sufiecente in volume pentru renumerotare!\rMai adaugati volume pentru %1 "
                            "pozitii!")
                 .arg(result.missing),
             TErori::Error);
        return false;
    }
    Tell(title, QStringLiteral("Renumerotarea s-a facut cu bine!"), TErori::Information);
    return true;
}

} // namespace positions
