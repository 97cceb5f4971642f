// TSelPasuniF, the chooser of the Format 2 pasture tables.
#include "reports/SelPasuniFU.h"

#include "core/helpers/ChoiceLists.h"
#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "core/ui/WindowHelpers.h"

#include <QComboBox>
#include <QPushButton>

// Builds the fixed-size dialog. The context is kept by reference and read again at each Execute,
// so it has to outlive the dialog.
TSelPasuniF::TSelPasuniF(const reg::RegisterContext &context, QWidget *parent) : TKeyPreviewDialog(parent), context_(context)
{
    setObjectName(QStringLiteral("SelPasuniF"));
    setWindowTitle(QStringLiteral("Selectati"));
    setWindowFlags(ui::FixedDialogFlags);
    setModal(true);
    setFixedSize(400, 180);
    dialogkit::FieldLabel(this, QStringLiteral("Alegeti Localitatea"), 12, 16);
    // A first item to hold the place; Execute clears the list and fills it from the database.
    LocalitC = dialogkit::FixedList(this, QStringLiteral("LocalitC"), {QStringLiteral("* INDIFERENT")}, QRect(190, 12, 198, 24));
    dialogkit::FieldLabel(this, QStringLiteral("Alegeti Categoria"), 12, 50);
    // The order of the items matters: Choice hands on the index (0 both, 1 "Pasuni", 2 "Fanete"),
    // so a moved item would change what the tables select. The same holds for IncadrareC below.
    CategC = dialogkit::FixedList(this, QStringLiteral("CategC"),
                                  {QStringLiteral("Pasuni si fanete"), QStringLiteral("Pasuni"), QStringLiteral("Fanete")},
                                  QRect(190, 46, 198, 24));
    dialogkit::FieldLabel(this, QStringLiteral("Alegeti Incadrarea"), 12, 84);
    IncadrareC = dialogkit::FixedList(this, QStringLiteral("IncadrareC"),
                                      {QStringLiteral("Indiferent"), QStringLiteral("Intravilan"), QStringLiteral("Extravilan")},
                                      QRect(190, 80, 198, 24));
    MemoBut = dialogkit::DialogButton(this, QStringLiteral("MemoBut"), QStringLiteral("&Am ales"), QRect(12, 132, 180, 32));
    CloseBut = dialogkit::DialogButton(this, QStringLiteral("CloseBut"), QStringLiteral("&Renunt"), QRect(208, 132, 180, 32));
    connect(MemoBut, &QPushButton::clicked, this, &QDialog::accept);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    PreviewKeys();
}

bool TSelPasuniF::Execute()
{
    // An error while the localities are read is shown and makes Execute return false, so the
    // chooser never opens on a half-filled list.
    const bool filled = ui::RunShowingError([&] {
        LocalitC->clear();
        // Goes in before the localities because Choice takes index 0 as no locality chosen.
        LocalitC->addItem(QStringLiteral("* INDIFERENT"));
        // Only the localities of households, also for the legal-entity table.
        helpers::FillComboDistinct(context_.Db, LocalitC, schema::tableFile(context_.DataFolder, QStringLiteral("Volume")),
                                   QStringLiteral("LOCALIT"), QStringLiteral("TIPRA IN (1,2)"));
        LocalitC->setCurrentIndex(0);
    });
    if (!filled)
        return false;
    LocalitC->setFocus();
    return exec() == QDialog::Accepted;
}

reports::PastureChoice TSelPasuniF::Choice() const
{
    reports::PastureChoice choice;
    // Index 0, and the -1 Qt gives for a list without a selection, leave the locality empty, which
    // stands for any; the text "* INDIFERENT" itself is not passed on as a locality.
    if (LocalitC->currentIndex() > 0)
        choice.locality = LocalitC->currentText();
    choice.category = CategC->currentIndex();
    choice.categoryText = CategC->currentText();
    choice.placing = IncadrareC->currentIndex();
    choice.placingText = IncadrareC->currentText();
    return choice;
}
