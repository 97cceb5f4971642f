// TForm3, the main window "Halmex": its menus and the "Parcele" button built from its command
// table, and the handlers of the utilities it runs itself.
#include "core/mainwindow/Unit3.h"

#include "core/startup/Unit1.h"
#include "core/admin/NotAvailable.h"
#include "core/mainwindow/MainWindowRules.h"
#include "core/suggestions/SugestiiU.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"

#include <QAction>
#include <QMenu>
#include <QToolButton>

#include <map>

namespace {

using ui::Mesaj;

// True when the call is in this build; otherwise the one message says that its part is not.
template <class Call>
bool Available(const Call &call, const QString &what, NameGender gender)
{
    if (call)
        return true;
    ShowNotAvailable(what, gender);
    return false;
}

// The parts named with it below are feminine nouns in Romanian (Copierea, Mutarea), so the message
// has to agree with them.
constexpr NameGender F = NameGender::Feminine;

} // namespace

// The table is stored before the menus are built, because BuildMenus reads commands_. A later call
// replaces the table and rebuilds the menus from it.
void TForm3::SetCommands(mainwindow::CommandTable commands)
{
    commands_ = std::move(commands);
    BuildMenus();
}

void TForm3::BuildMenus()
{
    // Deleting a menu also deletes the submenus and actions it owns, so the pointers in
    // entryActions_ are dropped with them. On the first build a null menu is harmless to delete.
    delete PopupMenu1;
    delete PopupMenu2;
    entryActions_.clear();
    PopupMenu1 = new QMenu(this);
    PopupMenu2 = new QMenu(this);
    // Each submenu by its place, made at its first entry.
    std::map<QStringList, QMenu *> menus{{{QStringLiteral("Rapoarte")}, PopupMenu1}, {{QStringLiteral("Utilitare")}, PopupMenu2}};
    for (const mainwindow::CommandRow &row : commands_.Rows()) {
        // Submenus are keyed by their whole path, which has two names or more, so a key of one
        // name can only be one of the two root menus. A place such as {"Parcele"} has one name and
        // gets no entry.
        if (row.place.size() < 2 || !menus.contains({row.place[0]}))
            continue; // a button
        QStringList at{row.place[0]};
        QMenu *menu = menus[at];
        // The names between the first and the last are submenus, the last is the entry itself.
        // {"Utilitare", "X", "Y"} runs this loop once, for "X", and then adds "Y" there; a place
        // of two names skips the loop and lands in the root menu.
        for (qsizetype i = 1; i + 1 < row.place.size(); ++i) {
            at << row.place[i];
            // Looking up a missing path inserts a null pointer, and the reference lets the new
            // submenu be stored in that same slot. Keying by the whole path keeps submenus of the
            // same name apart when they stand under different parents.
            QMenu *&submenu = menus[at];
            if (!submenu)
                submenu = menu->addMenu(row.place[i]);
            menu = submenu;
        }
        QAction *action = menu->addAction(row.place.last());
        // The action keeps a copy of the place, not a pointer to the row, and RunCommand looks the
        // row up again at each click. It therefore stays valid when the table is replaced.
        connect(action, &QAction::triggered, this, [this, place = row.place] { RunCommand(place); });
        entryActions_.push_back({row.place, action});
    }
    // Finds an entry by its exact place; null when the table has no such row, so the members set
    // below can be null.
    const auto entry = [this](const QStringList &place) -> QAction * {
        for (const auto &[at, action] : entryActions_) {
            if (at == place)
                return action;
        }
        return nullptr;
    };
    ListRA1 = entry({QStringLiteral("Rapoarte"), QStringLiteral("Listeaza Registrul Agricol")});
    SaveB = entry({QStringLiteral("Utilitare"), QStringLiteral("Salvare / Incarcare baza de date")});
    AddSaveB = entry({QStringLiteral("Utilitare"), QStringLiteral("Adaugare date dintr-o salvare")});
    Istoricmodificaridate1 = entry({QStringLiteral("Utilitare"), QStringLiteral("Istoricul modificarii datelor")});
    // entryActions_ holds entries but no submenus, so this one is taken from the map, where a
    // missing path gives null. Its menuAction stands for the whole submenu, and applyEntryRights
    // can close it with one call.
    QMenu *models = menus[{QStringLiteral("Utilitare"), QStringLiteral("Modificare modele de listare")}];
    EditModelB = models ? models->menuAction() : nullptr;

    MBut2->setMenu(PopupMenu1);
    MBut3->setMenu(PopupMenu2);
    // With InstantPopup a press opens the menu at once and the button's own action is not
    // triggered.
    MBut2->setPopupMode(QToolButton::InstantPopup);
    MBut3->setPopupMode(QToolButton::InstantPopup);
    // New actions start enabled, so a rebuild after the login has to apply the user's rights
    // again.
    if (Form1 && Form1->LoggedIn)
        applyEntryRights(Form1->Context.ReadOnlyUser == 0);
}

// Only rows marked closedToReadOnly are switched; the other entries keep their state. The submenu
// of the models has no row here and is handled by itself at the end.
void TForm3::applyEntryRights(bool fullRights)
{
    for (const auto &[place, action] : entryActions_) {
        const mainwindow::CommandRow *row = commands_.Find(place);
        if (row && row->closedToReadOnly)
            action->setEnabled(fullRights);
    }
    if (EditModelB)
        EditModelB->setEnabled(fullRights);
}

// The one path by which menu entries and the "Parcele" button run a command. The rights are tested
// here as well as in the menus, because a button has no entry that could be disabled.
void TForm3::RunCommand(const QStringList &place)
{
    const mainwindow::CommandRow *row = commands_.Find(place);
    if (!row)
        return;
    // This test comes before the silent one below, so a row that has a refusal title can tell the
    // user why nothing runs.
    if (!row->refusedTitle.isEmpty() && RefuseReadOnly(row->refusedTitle))
        return;
    if (row->closedToReadOnly && Form1 && Form1->Context.ReadOnlyUser != 0)
        return; // the entry is disabled for a read-only user
    // A row without a run still has its entry; choosing it names the part that is not available.
    if (!row->run) {
        ShowNotAvailable(row->what, row->gender);
        return;
    }
    // A copy: the run may give the window another table.
    const mainwindow::Command run = row->run;
    ui::RunShowingError([&] { run(*this); });
}

void TForm3::ParceleBClick()
{
    RunCommand({QStringLiteral("Parcele")});
}

// Copies one year's data over another's. Only a logged-in user with full rights gets past the
// first test, and the chosen target year is named twice in the question because its data is lost.
void TForm3::CopiedateledepeunAnpealtan1Click()
{
    if (!Form1 || !Form1->LoggedIn || Form1->Context.ReadOnlyUser != 0) {
        Mesaj(QStringLiteral("Copiere An"), QStringLiteral("Nu aveti dreptul sa va jucati aici!"), TErori::Error, TErori::OK);
        return;
    }
    // Tested before the year dialog opens, so the user is not asked for years when the choice
    // cannot be made.
    if (!Available(Calls.chooseYearCopy, QStringLiteral("Copierea datelor de pe un an pe altul"), F))
        return;
    ui::RunShowingError([this] {
        const std::optional<YearCopyChoice> chosen = Calls.chooseYearCopy();
        // No value means that no years were chosen, and the copy ends without a message.
        if (!chosen)
            return;
        const QString question = QStringLiteral("Atentie!! Datele din Anul ") + chosen->toYear + QStringLiteral(" se pierd!")
                                 + QStringLiteral("\r") + QStringLiteral("Doriti sa copiati datele din anul ") + chosen->fromYear
                                 + QStringLiteral(" in anul ") + chosen->toYear + QStringLiteral("?");
        // copyYear is tested only after the clerk has agreed. It takes no arguments: the years in
        // chosen serve the question alone.
        if (Mesaj(QStringLiteral("Copiere An"), question, TErori::Warning, TErori::Da | TErori::Nu) == TErori::ResultDa
            && Available(Calls.copyYear, QStringLiteral("Copierea datelor de pe un an pe altul"), F))
            Calls.copyYear();
    });
}

// Common path of the three row copies. The question must end just before the year: "... pe anul "
// becomes "... pe anul 2023 ?" when 2023 is in work, and the same year text is handed to copy.
void TForm3::copyCap2aRow(const QString &questionTitle, const QString &question, const std::function<void(const QString &)> &copy,
                          const QString &what)
{
    if (!Available(copy, what, F))
        return;
    const QString year = QString::number(YearInWork());
    if (Mesaj(questionTitle, question + year + QStringLiteral(" ?"), TErori::Confirmation, TErori::Da | TErori::Nu)
        == TErori::ResultDa)
        ui::RunShowingError([&] { copy(year); });
}

void TForm3::Copie04pe05Click()
{
    copyCap2aRow(QStringLiteral("Copie Cap.2a) Rand 04 pe 05"),
        QStringLiteral("Doriti sa treceti toata via pe rod pe anul "), Calls.vineToYield, QStringLiteral("Copierea viei pe rod"));
}

void TForm3::Cap2aCopieTotalLivezi07laLiveziperod081Click()
{
    copyCap2aRow(QStringLiteral("Copie Cap.2a) Rand 07 pe 08"),
        QStringLiteral("\rDoriti sa treceti toate Livezile pe rod pe anul "), Calls.orchardToYield,
        QStringLiteral("Copierea livezilor pe rod"));
}

void TForm3::Cap2aCopie1Click()
{
    copyCap2aRow(QStringLiteral("Copie Cap.2a) Rand 11 pe 12"),
        QStringLiteral("\rDoriti sa treceti Vegetatia forestiera pe Paduri pe anul "), Calls.woodsToForest,
        QStringLiteral("Copierea vegetatiei forestiere la paduri"));
}

// Common path of the two semester operations. Unlike copyCap2aRow it takes the question complete
// with its year, and the operation itself receives no year.
void TForm3::moveCap7Semester(const QString &questionTitle, const QString &question, const std::function<void()> &operation,
                              const QString &what, const QString &action, const QString &doneTitle, const QString &doneText)
{
    if (!Available(operation, what, F))
        return;
    if (Mesaj(questionTitle, question, TErori::Warning, TErori::Da | TErori::Nu) != TErori::ResultDa)
        return;
    // An error ends the method here, so the log and the closing message speak only of an operation
    // that went through.
    if (!ui::RunShowingError(operation))
        return;
    writeHouseholdLog(action);
    Mesaj(doneTitle, doneText, TErori::Information, TErori::OK);
}

void TForm3::Cap7CopiereSemIIClick()
{
    // Read once, so that the question and the log entry name the same year.
    const QString year = QString::number(YearInWork());
    moveCap7Semester(QStringLiteral("Copiere Cap.7 - Sem.I pe Sem.II"),
        QStringLiteral("\rDoriti sa copiem datele din Cap.7, anul ") + year + QStringLiteral(",") + QStringLiteral("\r")
            + QStringLiteral("de pe Sem.I pe Sem.II ?"),
        Calls.copySem1ToSem2, QStringLiteral("Copierea Cap.7 de pe Sem.I pe Sem.II"),
        QStringLiteral("Cap.7 - Copiere date de pe sem.I pe sem.II, anul ") + year, QStringLiteral("Cap.7 - copiere Sem.I pe Sem.II"),
        QStringLiteral("\rDatele au fost copiate cu succes!"));
}

void TForm3::Cap7MutaSemIIpeSemIClick()
{
    const QString year = QString::number(YearInWork());
    moveCap7Semester(QStringLiteral("Mutare Cap.7 - Sem.II pe Sem.I"),
        QStringLiteral("\rDoriti sa mutam datele din Cap.7, anul ") + year + QStringLiteral(",") + QStringLiteral("\r")
            + QStringLiteral("de pe Sem.II pe Sem.I ?"),
        Calls.moveSem2ToSem1, QStringLiteral("Mutarea Cap.7 de pe Sem.II pe Sem.I"),
        QStringLiteral("Cap.7 - Mutare date de pe sem.II pe sem.I, anul ") + year, QStringLiteral("Cap.7 - Mutare Sem.II pe Sem.I"),
        QStringLiteral("\rDatele au fost mutate cu succes!"));
}

// Does nothing while the suggestions window does not exist.
void TForm3::Condicadesugestii1Click()
{
    if (Sugestii)
        ui::RunShowingError([] { Sugestii->Execute(); });
}

