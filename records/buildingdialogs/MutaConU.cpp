// TMutaCon: the building move dialog "Mutare Constructie".
#include "records/buildingdialogs/MutaConU.h"

#include "core/controls/DialogKit.h"
#include "core/ui/WindowHelpers.h"
#include "records/buildings/Buildings.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TMutaCon::TMutaCon(QWidget *parent)
    : TKeyPreviewDialog(parent)
{
    setObjectName(QStringLiteral("MutaCon"));
    setWindowTitle(QStringLiteral("Mutare Constructie"));
    setWindowFlags(ui::FixedDialogFlags);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Detalii despre instrainare"), this));
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    DataOut = dialogkit::DateField(this, QStringLiteral("DataOut"));
    Motiv = dialogkit::TextField(this, QStringLiteral("Motiv"), records::MoveReasonWidth, dialogkit::LetterCase::AsTyped);
    dialogkit::AddRow(grid, 0, 0, QStringLiteral("Data Mutarii"), DataOut);
    dialogkit::AddRow(grid, 1, 0, QStringLiteral("Observatii"), Motiv);
    dialogkit::AddMemoAndClose(*this, layout, MemoBut, CloseBut);
    connect(MemoBut, &QPushButton::clicked, this, &TMutaCon::MemoButClick);
    PreviewKeys();
}

// Runs the dialog modally. Ok is cleared first because the dialog can be used again, and only
// MemoButClick sets it, so closing in any other way returns false.
bool TMutaCon::Execute(const QString &text)
{
    Ok = false;
    DataOut->setDate(Today());
    DataOut->setFocus();
    Motiv->setText(text.left(records::MoveReasonWidth));
    // Only noted here, as the dialog is not on screen yet; showEvent, which runs within exec,
    // gives the message. A text of exactly MoveReasonWidth characters is not cut and gives none.
    reasonCut_ = text.size() > records::MoveReasonWidth;
    exec();
    return Ok;
}

void TMutaCon::showEvent(QShowEvent *event)
{
    TKeyPreviewDialog::showEvent(event);
    // The proposed reason is cut to what the field takes: the clerk is told before accepting it.
    if (reasonCut_)
        dialogkit::ShowProblem(
            QStringLiteral("Observatiile propuse depasesc %1 de caractere si au fost scurtate!").arg(records::MoveReasonWidth),
            Motiv);
    // Cleared so that showing the dialog again does not repeat the message.
    reasonCut_ = false;
}

// Accepts only a date whose year YearSet recognises. Otherwise the dialog stays open with Ok still
// false, and the clerk can correct the date.
void TMutaCon::MemoButClick()
{
    // The move splits the building's years: a date outside them would move nothing.
    if (records::YearSet(DataOut->date().year()) == 0) {
        dialogkit::ShowProblem(QStringLiteral("Data mutarii trebuie sa fie in anii registrului, 2020 - 2024!"), DataOut);
        return;
    }
    // Must be set before the dialog closes, since Execute returns this flag and ignores the result
    // of exec.
    Ok = true;
    accept();
}
