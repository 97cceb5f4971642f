// The editor's declarations, chapter exports and volume index: the handlers over editor/exports.

#include "editor/window/EvidenteU.h"

#include "core/startup/Unit1.h"
#include "core/admin/Unit4.h"
#include "core/fillers/xls/ExpXLSOLEU.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "editor/chapters/Chapters.h"
#include "editor/exports/AddDeclU.h"
#include "editor/exports/ChapterExports.h"
#include "editor/exports/Declarations.h"
#include "editor/exports/OpisOrdU.h"
#include "editor/exports/VolumeIndex.h"
#include "editor/household/HouseholdTables.h"
#include "editor/household/Members.h"
#include "editor/grids/ChapterGrids.h"
#include "editor/grids/NiceGrid.h"

#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Edits the declarations of the current household and year. The dialog starts from the text on the
// page, and nothing is written unless it is accepted.
void TEvidente::ModiDeclBClick()
{
    const household::CurrentHousehold h = Household();
    if (!h.idid || !Form1 || !Form1->Context.Db)
        return;
    TAddDeclF dialog(this);
    dialog.NrData->setText(NrData->text());
    if (!dialog.Execute(QStringLiteral("Declaratii pe anul ") + QString::number(year_)))
        return;
    ui::RunShowingError([&] {
        // The label takes the text returned by SaveDeclaration, not the one typed. If saving
        // throws, the assignment is never reached and the old text stays.
        NrData->setText(exports::SaveDeclaration({&Form1->Context}, h, dialog.NrData->text()));
    });
}

// Adds an export button at the bottom of the members page and of the pages of chapters 3 and 4a.
// The pages need their layouts by then, so buildPages has to run first.
void TEvidente::buildExportButtons()
{
    const auto button = [this](const QString &name, const QString &hint, int page) {
        auto *b = new QPushButton(QStringLiteral("Tipareste"), P[page]);
        b->setObjectName(name);
        b->setToolTip(hint);
        P[page]->layout()->addWidget(b);
        return b;
    };
    Button1 = button(QStringLiteral("Button1"), QString(), 3);
    ListCap3 = button(QStringLiteral("ListCap3"), QStringLiteral("Exporta in Excel Cap.3."),
                      chapters::info(chapters::Chapter::Cap3).pageNumber);
    ListCap4a = button(QStringLiteral("ListCap4a"), QStringLiteral("Exporta in Excel Cap.3."),
                       chapters::info(chapters::Chapter::Cap4a).pageNumber);
    connect(Button1, &QPushButton::clicked, this, &TEvidente::Button1Click);
    connect(ListCap3, &QPushButton::clicked, this, &TEvidente::ListCap3Click);
    connect(ListCap4a, &QPushButton::clicked, this, &TEvidente::ListCap4aClick);
}

namespace {

// Collects the lines that head the exported sheets: header texts 2 to 5 and the household's
// NUMEAF, trimmed. Both the members export and the chapter exports use it.
exports::SheetHeader sheetHeader(const TEvidente &e)
{
    return {e.HeaderText(2), e.HeaderText(3), e.HeaderText(4), e.HeaderText(5),
            e.HouseholdValue(QStringLiteral("NUMEAF")).toString().trimmed()};
}

// Without Form4 there are no options to read, and the exports are told that Office is not used.
bool cuOffice()
{
    return Form4 && Form4->Options().cuOffice;
}

// Each workbook of the editor is filled into a new temp file of the program.
QString xlsTempName()
{
    // Form1 is used without a test, so callers must check it first, as exportChapter and ExportP
    // do. They hand this function itself to the filler, which can then ask for a name.
    return Form1->TempFileName(QStringLiteral("XLSTmp"), QStringLiteral(".xls"));
}

} // namespace

// Exports the members of the current household and year. They are loaded from the database for
// this purpose, not taken from the page's grid.
void TEvidente::Button1Click()
{
    const household::CurrentHousehold h = Household();
    if (!h.idid || !Form1 || !Form1->Context.Db)
        return;
    ui::RunShowingError([&] {
        const household::Register reg{&Form1->Context};
        TExportXLSModel filler(Form1->Context.ProgramFolder);
        // Lets the windows repaint while the workbook is being filled, which would otherwise hold
        // up the interface.
        filler.Progress = ui::PaintWindows;
        exports::ExportMembersSheet(filler, Context(), sheetHeader(*this),
                                    household::LoadMembers({reg, h.idid, h.year}));
    });
}

// Shared by the chapter 3 and 4a buttons, which differ only in the grid, template and file prefix.
// The area texts come from the grid on screen, and a current household row is required.
void TEvidente::exportChapter(const QString &gridName, const QString &templateType, const QString &prefix)
{
    if (currentRow_ < 0 || !Form1)
        return;
    exports::GridTexts texts;
    // Columns 2 and 3 hold the hectares and ares. Both lists grow together, so index r means the
    // same grid row in each; if the grid is not found, they stay empty and the export still runs.
    if (const TNiceGrid *grid = Grids ? Grids->FindGrid(gridName) : nullptr) {
        for (int r = 0; r < grid->RowCount(); ++r) {
            texts.hectares << grid->Cells(2, r);
            texts.ares << grid->Cells(3, r);
        }
    }
    ui::RunShowingError([&] {
        TExpXLSOLE filler(xlsTempName);
        filler.Progress = ui::PaintWindows;
        exports::ExportChapterSheet(filler, Context(), cuOffice(), templateType, prefix, sheetHeader(*this), texts);
    });
}

void TEvidente::ListCap3Click()
{
    exportChapter(QStringLiteral("Cap3S"), QStringLiteral("CAP3L"), QStringLiteral("Cap3L"));
}

void TEvidente::ListCap4aClick()
{
    exportChapter(QStringLiteral("Cap4aS"), QStringLiteral("CAP4AL"), QStringLiteral("Cap4aL"));
}

// Exports the index of the volume from the household list, so it works only while page 1 is
// current. An empty list ends with a message before any dialog opens.
void TEvidente::ExportP()
{
    if (CurrentPage != 1 || !Form1 || !Form1->Context.Db)
        return;
    if (list_->rowCount() == 0) {
        ui::Mesaj(QStringLiteral("Opis"), QStringLiteral("\rNu aveti ce nicio pozitie!"), TErori::Error, TErori::OK);
        return;
    }
    // The order dialog is created on first use and then kept, with the editor as its parent, so
    // later exports reuse the same object.
    if (!opisOrd_)
        opisOrd_ = new TOpisOrd(this);
    if (!opisOrd_->ExecuteOrderDialog())
        return;
    const QString model = QDir(Form1->Context.DataFolder).filePath(QStringLiteral("Opis.xls"));
    // Ord2 selects ordering by name; any other choice orders by position.
    const exports::OpisOrder order = opisOrd_->Ord2->isChecked() ? exports::OpisOrder::Name : exports::OpisOrder::Position;
    ui::RunShowingError([&] {
        TExpXLSOLE filler(xlsTempName);
        filler.Progress = ui::PaintWindows;
        // A false result is reported as a missing Opis.xls in the data folder, while thrown errors
        // go through RunShowingError. The header takes texts 2 to 4 only, without the text 5 used
        // for a single household.
        if (!exports::ExportVolumeIndex(filler, cuOffice(), model, Context(), {HeaderText(2), HeaderText(3), HeaderText(4)},
                                        list_->rows(), order))
            ui::Mesaj(QStringLiteral("Opis"), QStringLiteral("\rNu gasesc modelul ") + model + u'!', TErori::Error, TErori::OK);
    });
}
