/*
 * Builds the register editor window and runs it modally, once for each call of ShowRegisterEditor.
 * The current row of the household list and the year decide what the chapter pages show and where
 * a cell is saved. A finished grid cell becomes a ChapterEdit, passes through SaveTrigger to
 * SalvareGrila and from there to chapterSave_. Long operations sit between BeginBusy and EndBusy,
 * which keep input out while messages are still pumped. On closing, pages go first, then the list,
 * then the query and dataset lent to other subsystems.
 */
#include "editor/window/EvidenteU.h"

#include "core/startup/Unit1.h"
#include "core/admin/NotAvailable.h"
#include "core/log/LogTexts.h"
#include "core/mainwindow/Unit3.h"
#include "core/settings/RegisterSettings.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "editor/chapters/Chapters.h"
#include "editor/dialogs/VerifAntetU.h"
#include "editor/grids/ChapterGrids.h"
#include "editor/grids/ErrorStrip.h"
#include "editor/grids/NiceGrid.h"
#include "editor/grids/SaveTrigger.h"
#include "editor/household/ModiIdentif2U.h"
#include "editor/household/ModiIdentifU.h"
#include "editor/household/OmAddU.h"
#include "editor/household/OmFindU.h"
#include "editor/logic/ChapterButtons.h"
#include "editor/logic/ChapterCells.h"
#include "editor/logic/CheckReminder.h"
#include "editor/logic/MemberLines.h"
#include "editor/positions/ListActions.h"
#include "editor/positions/ModiROLU.h"
#include "editor/positions/ProgramStore.h"
#include "editor/positions/RegisterStore.h"
#include "editor/positions/VolAddU.h"
#include "editor/positions/Volumes.h"
#include "editor/save/Cap3Totals.h"
#include "editor/save/ChapterSave.h"
#include "editor/window/EvidenteRun.h"
#include "editor/window/ScreenFit.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

TEvidente *Evidente = nullptr;

namespace {

namespace hs = settings::halmexset;

} // namespace

// The widgets are built before anything is wired to them: wireChapterSave connects to Grids, so it
// has to follow the build calls. Both global pointers are set first, so the dialogs made further
// down can already reach the editor.
TEvidente::TEvidente(QWidget *parent)
    : QDialog(parent)
{
    Evidente = this;
    RegisterEditor = this;
    setObjectName(QStringLiteral("Evidente"));
    setWindowTitle(QStringLiteral("Evidenta gospodarii"));
    setModal(true);
    VolAdd = new TVolAdd(this);
    ModiRol = new TModiROL(this);

    // The window keeps the size it opens with (fitted to the screen): the chapter list and the
    // page area scroll where their content does not fit.
    auto *layout = new QVBoxLayout(this);
    // Under the default constraint the layout would raise the window's minimum size to that of its
    // content, which may exceed a small screen.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    buildHeader();
    layout->addWidget(Panel2);
    auto *body = new QHBoxLayout;
    layout->addLayout(body, 1);
    buildChapterList();
    auto *chapters = new QWidget;
    chapters->setObjectName(QStringLiteral("Panel1"));
    auto *left = new QVBoxLayout(chapters);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    left->addWidget(Label1);
    for (const editor::ChapterButton &b : editor::ChapterButtons())
        left->addWidget(But[b.number]);
    left->addWidget(Panel9);
    left->addStretch(1);
    QScrollArea *chapterArea = screenfit::ScrollAround(chapters, this);
    chapterArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chapterArea->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    // The width has room for the vertical scroll bar beside the buttons. As the horizontal bar is
    // off, anything cut off at the side could not be reached. A content hint of 200 and a bar of
    // 15 give 215.
    chapterArea->setFixedWidth(chapters->sizeHint().width() + chapterArea->verticalScrollBar()->sizeHint().width());
    body->addWidget(chapterArea);
    auto *right = new QVBoxLayout;
    buildPages();
    buildExportButtons();
    right->addWidget(screenfit::ScrollAround(PageControl1, this), 1);
    EroPanel = new TErrorStrip(this);
    EroText = EroPanel->EroText;
    StopErori = EroPanel->StopErori;
    right->addWidget(EroPanel);
    body->addLayout(right, 1);

    wireChapterSave();

    // The household dialogs, one each for the run, unless the program made them already.
    if (!ModiIdentif)
        new TModiIdentif(this);
    if (!ModiIdentif2)
        new TModiIdentif2(this);
    if (!OmAdd)
        new TOmAdd(this);
    if (!OmFind)
        new TOmFind(this);
    // year_ is 0 until the editor first opens; a search made before that uses the year in work.
    OmFind->EditorYear = [this] { return year_ ? year_ : yearInWork(); };
}

// Each global is cleared only while it still points here, so another editor registered since keeps
// its place.
TEvidente::~TEvidente()
{
    if (RegisterEditor == this)
        RegisterEditor = nullptr;
    if (Evidente == this)
        Evidente = nullptr;
}

// ---- What the other subsystems read ----

QVariant TEvidente::HouseholdValue(const QString &field) const
{
    return list_->rows().value(currentRow_, field);
}

QString TEvidente::HeaderText(int n) const
{
    // Slot 6, the volume's number of positions, is not given out, and any number outside 1 to 5
    // gives an empty string.
    return n >= 1 && n <= 5 ? DBText[n]->text() : QString();
}

QString TEvidente::RegisterTypeText() const
{
    return TipRAC->currentText();
}

QString TEvidente::YearText() const
{
    return Anul->text();
}

QStringList TEvidente::MemberLines() const
{
    const QString text = ListaMembriM->toPlainText();
    // Splitting an empty text would give one empty line, so the empty case returns an empty list.
    // "A\nB" gives two entries.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

std::optional<TRegisterEditor::GridRows> TEvidente::ChapterGridRows(const QString &name) const
{
    const TNiceGrid *grid = Grids->FindGrid(name);
    if (!grid)
        return std::nullopt;
    GridRows rows;
    // Column 0 holds the captions and column 1 the codes; both lists get one entry for each grid
    // row, so the same index in both means the same row.
    for (int r = 0; r < grid->RowCount(); ++r) {
        rows.captions.append(grid->Cells(0, r));
        rows.codes.append(grid->Cells(1, r));
    }
    return rows;
}

sql::Query &TEvidente::Sx()
{
    // Made at first use and dropped when the editor closes, so each opening binds the query to the
    // database open then. With no database open, the call raises platform::Error.
    if (!sx_)
        sx_ = std::make_unique<sql::Query>(evidente::Database());
    return *sx_;
}

sql::Dataset &TEvidente::Tx()
{
    return tx_;
}

// ---- Opening and closing ----

int TEvidente::yearInWork() const
{
    return Form3 ? Form3->YearInWork() : 2020;
}

// Everything before exec() prepares the window, and everything after it runs once the window has
// closed. year_ comes first because the list query takes it, and the record pages are made before
// the read-only mode is applied, so that it reaches them too.
void TEvidente::ShowRegisterEditor(const QString &locality, const QString &registerType, const QString &volume,
                                   const QString &position)
{
    year_ = yearInWork();
    Anul->setText(QString::number(year_));
    makeRecordPages();
    ApplyReadOnlyMode();
    listQuery_ = editor::HouseholdListQuery(evidente::DataFolder(), year_);

    ListRefreshCount = 1;
    LocalitC->clear();
    ui::RunShowingError([this] { LocalitC->addItems(editor::LocalityChoices(evidente::Database(), evidente::DataFolder())); });
    LocalitC->setCurrentIndex(LocalitC->count() > 0 ? 0 : -1);
    // A read-only user is never offered the import: it replaces every table.
    if (LocalitC->count() == 0 && !ReadOnlyUser()) {
        if (Calls.importPreviousGeneration) {
            // A successful import ends the program: quit() is requested and the return skips
            // exec(), so the editor is not shown over the replaced data.
            if (Calls.importPreviousGeneration()) {
                ListRefreshCount = 0;
                QCoreApplication::quit();
                return;
            }
        } else {
            ShowNotAvailable(QStringLiteral("Preluarea datelor din versiunea anterioara"), NameGender::Feminine);
        }
    }

    CurrentPage = 0;
    if (VerifAntetF && !VerifAntetF->Postponed() && Form1) {
        const Currency last = Form1->ReadSettingNumber(hs::Const, hs::LastCheck);
        // The question is put only when the check is due, and the check starts only if the user
        // accepts. A postponed reminder skips even the reading of the setting.
        if (editor::CheckDue(editor::DayNumber(Today()), last) && VerifAntetF->Execute()) {
            if (Calls.startIntegrityCheck)
                Calls.startIntegrityCheck();
            else
                ShowNotAvailable(QStringLiteral("Verificarea integritatii bazei de date"), NameGender::Feminine);
        }
    }
    ListRefreshCount = ScrollCount = PageClickCount = 0;

    FiltruCombo(LocalitC);
    But[1]->setChecked(true);
    // setChecked() does not emit clicked(), so the button's handler is called by hand.
    But1Click();
    // Runs after the default filter and page are in place, so a requested position replaces them.
    // An empty locality leaves the defaults.
    if (!locality.isEmpty())
        showPosition(locality, registerType, volume, position);
    for (TRecordPage *page : RecordPages)
        if (page)
            page->EditorOpened();

    screenfit::FitToScreen(*this, PreferredSize);
    exec();

    // The pages close while the list still holds its current household; only then are the rows
    // dropped. updateHeader() comes after currentRow_ is -1, so the header is redrawn for no
    // household.
    CloseChapterPage();
    for (TRecordPage *page : RecordPages)
        if (page)
            page->EditorClosed();
    list_->reset({});
    currentRow_ = -1;
    ListaMembriM->clear();
    updateHeader();
    sx_.reset();
    tx_.close();
}

void TEvidente::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TEvidente::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == SMDBGrid3 && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete) {
        // The Delete key acts as the button does. When read-only mode has hidden the button the
        // key does nothing, yet it is still consumed, so the list never handles it itself.
        if (!DelPozB->isHidden())
            DelPozB->click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Busy panel ----

namespace {

// A cell editor closes when the window is disabled: its grid takes the focus back in its place.
QWidget *focusToGiveBack(QWidget *focus)
{
    // Climbs from the focused widget to the nearest item view: from a line edit through the
    // viewport to its grid. Outside a view the widget itself is returned, and null stays null.
    for (QWidget *w = focus; w; w = w->parentWidget())
        if (auto *view = qobject_cast<QAbstractItemView *>(w))
            return view;
    return focus;
}

} // namespace

void TEvidente::BeginBusy(int max)
{
    // A second BeginBusy keeps the control noted by the first, because by then the window is
    // disabled and its focus is already lost.
    if (!busy_)
        focusBeforeBusy_ = focusToGiveBack(focusWidget());
    busy_ = true;
    setEnabled(false);
    setCursor(Qt::WaitCursor);
    // A range of 0 to 0 would turn the bar into an endless busy indicator, so a max of 0 or less
    // becomes 1.
    Bar->setRange(0, std::max(max, 1));
    Bar->setValue(0);
    Panel9->show();
    // Shows the panel before the caller's work starts and blocks the event loop.
    evidente::Pump();
}

void TEvidente::StepBusy()
{
    // Surplus steps are ignored: after BeginBusy(3) the fourth step leaves the bar at 3.
    if (Bar->value() < Bar->maximum())
        Bar->setValue(Bar->value() + 1);
    evidente::Pump();
}

void TEvidente::EndBusy()
{
    // Busy states are not counted. The first EndBusy ends them all, and a further call does
    // nothing.
    if (!busy_)
        return;
    busy_ = false;
    unsetCursor();
    Panel9->hide();
    // Has to come before the focus is given back, since a control in a disabled window counts as
    // disabled and would fail the test below.
    setEnabled(true);
    // Disabling the window took the focus from its control: the clerk types on where he was.
    QWidget *focus = focusBeforeBusy_.data();
    focusBeforeBusy_.clear();
    // The pointer is null if the control was destroyed during the work; a control hidden or
    // disabled meanwhile is passed over.
    if (focus && focus->isVisible() && focus->isEnabled())
        focus->setFocus(Qt::OtherFocusReason);
    evidente::Pump();
}

// ---- Read-only mode ----

const reg::RegisterContext &TEvidente::Context() const
{
    // Before the start-up window exists nothing is open.
    static const reg::RegisterContext none;
    // The empty context is static, so the returned reference stays valid after the call.
    return Form1 ? Form1->Context : none;
}

bool TEvidente::ReadOnlyUser() const
{
    return Context().ReadOnlyUser != 0;
}

// Sets both states, not just the restricted one, so an opening by a user with write access shows
// the buttons again and unlocks the grids.
void TEvidente::ApplyReadOnlyMode()
{
    const bool r = ReadOnlyUser();
    for (QWidget *w : std::initializer_list<QWidget *>{AddVolB, ModiVolB, DelVolB, RenumB, ExportB, AddPozB, ModiPozB, DelPozB,
                                                       Panel5, ModiDeclB, Panel6})
        w->setVisible(!r);
    for (TNiceGrid *grid : ChapterGrids)
        grid->SetReadOnly(r);
    for (TRecordPage *page : RecordPages)
        if (page)
            page->ApplyReadOnly(r);
}

bool TEvidente::RefuseReadOnly(const QString &title)
{
    if (!ReadOnlyUser())
        return false;
    ui::Mesaj(title, QStringLiteral("\rNu aveti dreptul sa modificati datele!"), TErori::Error, TErori::OK);
    return true;
}

bool TEvidente::DeleteVolumeRow(const QString &idVol)
{
    if (RefuseReadOnly(QStringLiteral("Stergere Volum")))
        return false;
    positions::DeleteVolumeRow(positions::ProgramStore(Context()), idVol);
    return true;
}

// ---- Contract filters, position buttons, error strip ----

void TEvidente::Button4Click()
{
    if (currentRow_ < 0) {
        ui::Mesaj(QStringLiteral("Tiparire Pozitie"), QStringLiteral("\rNu aveti ce lista!"), TErori::Error, TErori::OK);
        return;
    }
    if (!Calls.printPosition) {
        ShowNotAvailable(QStringLiteral("Listarea pozitiei"), NameGender::Feminine);
        return;
    }
    const editor::HouseholdRows &rows = list_->rows();
    Calls.printPosition(rows.text(currentRow_, QStringLiteral("LOCALIT")), rows.text(currentRow_, QStringLiteral("TIPRA")),
                        rows.text(currentRow_, QStringLiteral("VOLUM")), rows.text(currentRow_, QStringLiteral("POZ")));
}

void TEvidente::SearchBClick()
{
    if (!OmFind)
        return;
    // A database error in the search or the move is shown to the user and does not escape into
    // Qt's event loop. The list moves only when BuildSearchTable returns true.
    ui::RunShowingError([this] {
        OmFind->Reg = householdRegister();
        if (OmFind->BuildSearchTable())
            showPosition(OmFind->ChosenLocalit, OmFind->ChosenTipRA, OmFind->ChosenVolum, OmFind->ChosenPoz);
    });
}

void TEvidente::AdevP()
{
    if (!Calls.householdCertificates) {
        ShowNotAvailable(QStringLiteral("Evidenta adeverintelor"), NameGender::Feminine);
        return;
    }
    Calls.householdCertificates(DBText[1]->text(), list_->rows().text(currentRow_, QStringLiteral("IDID")));
}

void TEvidente::wireChapterSave()
{
    SaveTrigger = new TSaveTrigger([this](const ChapterEdit &edit) { SalvareGrila(edit); }, this);
    SaveTime = SaveTrigger->SaveTime;
    // The edit is filled in when the cell is finished, not when the save runs. It carries its own
    // household, year and position, so a delayed save still goes where the value was typed, even
    // if the current row has moved on.
    connect(Grids, &TChapterGrids::CellAssigned, this, [this](chapters::Chapter chapter, int column, int row) {
        EditedColumn = column;
        EditedRow = row;
        // With no current household there is nothing to save to; the edited cell is still noted
        // above.
        if (currentRow_ < 0)
            return;
        const editor::HouseholdRows &rows = list_->rows();
        ChapterEdit edit;
        edit.idid = QString::number(rows.idid(currentRow_));
        edit.year = QString::number(year_);
        edit.rol = rows.text(currentRow_, QStringLiteral("ROL"));
        edit.locality = DBText[2]->text();
        edit.registerType = DBText[3]->text();
        edit.volume = DBText[4]->text();
        edit.position = DBText[5]->text();
        edit.householdName = DBText[1]->text();
        edit.chapter = chapter;
        edit.column = column;
        edit.row = row;
        SaveTrigger->Assigned(edit);
    });
    TChapterSave::Environment save;
    save.context = Form1 ? &Form1->Context : nullptr;
    save.showError = [this](const QString &text) { ShowEditorError(text); };
    save.beginBusy = [this](int steps) { BeginBusy(steps); };
    save.stepBusy = [this] { StepBusy(); };
    save.endBusy = [this] { EndBusy(); };
    save.reportFailure = [] {
        ui::Mesaj(QStringLiteral("Memorare modificari"), QStringLiteral("Eroare la memorarea datelor!\rNu s-a memorat modificarea."),
                  TErori::Error, TErori::OK);
    };
    save.processMessages = [] { evidente::Pump(); };
    // The grid is looked up by chapter at the time of the save, so one save object serves all the
    // chapter grids.
    save.grid = [this](chapters::Chapter chapter) -> grids::GridCells * { return &Grids->Grid(chapter)->CellModel(); };
    save.logPrefix = [](const ChapterEdit &edit) {
        return logbook::ChapterCellLogPrefix({edit.locality, edit.registerType, edit.volume, edit.position}, edit.rol);
    };
    chapterSave_ = std::make_unique<TChapterSave>(save);
}

void TEvidente::StopEroriTimer()
{
    EroPanel->StopEroriTimer();
}

void TEvidente::ShowEditorError(const QString &Text)
{
    EroPanel->ShowEditorError(Text);
}

void TEvidente::SalvareGrila(const ChapterEdit &edit)
{
    chapterSave_->Save(edit);
}

void TEvidente::FlushPendingSave()
{
    // SaveTrigger is null until wireChapterSave has run, so an early call does nothing.
    if (SaveTrigger)
        SaveTrigger->Flush();
}

void TEvidente::RecalcCap3Sums(qint64 idid)
{
    // Works on the table for year_, the year fixed when the editor opened. If it raises an error,
    // the messages are not pumped and the caller gets the error.
    save::RecalcCap3Sums(evidente::Database(), evidente::DataFolder(), year_, idid);
    evidente::Pump();
}
