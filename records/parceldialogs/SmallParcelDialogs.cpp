// TMutaParc "Mutare parcela" and TSelParcela "Cautare Parcela", the parcel move and filter dialogs.
#include "records/parceldialogs/SmallParcelDialogs.h"

#include "core/controls/DialogKit.h"
#include "core/helpers/Texts.h"
#include "core/ui/WindowHelpers.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The header, one field and the two buttons of a small dialog, the first with its caption.
void layOut(QDialog &dialog, const QString &header, const QString &caption, QLineEdit *field, QPushButton *&ok,
            const QString &okCaption, QPushButton *&cancel)
{
    // Both buttons are passed as references to pointers and set by AddMemoAndClose, so a dialog
    // can connect them only after this call. The field must exist before it.
    auto *layout = new QVBoxLayout(&dialog);
    // TSelParcela passes no header and gets no empty label in its place.
    if (!header.isEmpty())
        layout->addWidget(new QLabel(header, &dialog));
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    dialogkit::AddRow(grid, 0, 0, caption, field);
    dialogkit::AddMemoAndClose(dialog, layout, ok, cancel, okCaption);
}

} // namespace

TMutaParc::TMutaParc(QWidget *parent)
    : TKeyPreviewDialog(parent)
{
    setObjectName(QStringLiteral("MutaParc"));
    setWindowTitle(QStringLiteral("Mutare parcela"));
    setWindowFlags(ui::FixedDialogFlags);
    Motiv = dialogkit::TextField(this, QStringLiteral("Motiv"), 160, dialogkit::LetterCase::AsTyped);
    layOut(*this, QStringLiteral("Detalii despre transferul parcelei"), QStringLiteral("Detalii transfer"), Motiv, MemoBut,
           QStringLiteral("&Muta"), CloseBut);
    // Connected straight to accept, so a move without any details is allowed.
    connect(MemoBut, &QPushButton::clicked, this, &QDialog::accept);
    PreviewKeys();
}

// Starts from the given text and leaves the edited one in Motiv, where the caller can read it
// after the return.
bool TMutaParc::Execute(const QString &text)
{
    Motiv->setText(text);
    Motiv->setFocus();
    const bool moved = exec() == QDialog::Accepted;
    // The text is cleaned after the dialog has closed and also when it was cancelled, so Motiv
    // holds the cleaned form either way.
    Motiv->setText(helpers::SqlSafe(Motiv->text()));
    return moved;
}

TSelParcela::TSelParcela(QWidget *parent)
    : TKeyPreviewDialog(parent)
{
    setObjectName(QStringLiteral("SelParcela"));
    setWindowTitle(QStringLiteral("Cautare Parcela"));
    setWindowFlags(ui::FixedDialogFlags);
    NrParc = dialogkit::TextField(this, QStringLiteral("NrParc"), 64, dialogkit::LetterCase::Upper);
    layOut(*this, {}, QStringLiteral("Numarul Parcelei"), NrParc, MemoBut, QStringLiteral("&Cauta"), CloseBut);
    connect(MemoBut, &QPushButton::clicked, this, &TSelParcela::MemoButClick);
    PreviewKeys();
}

// The number from the last search isn't cleared, so it is offered again. Ok is reset first,
// because only MemoButClick sets it and an earlier search must not count for this one.
bool TSelParcela::Execute()
{
    Ok = false;
    NrParc->setFocus();
    exec();
    return Ok;
}

void TSelParcela::MemoButClick()
{
    // Emptiness is judged on the cleaned text, so input that cleaning reduces to nothing is
    // refused too. The early return keeps the dialog open for another try.
    if (dialogkit::CleanField(NrParc).isEmpty()) {
        dialogkit::ShowProblem(QStringLiteral("Nu ati scris nimic!"), NrParc);
        return;
    }
    Ok = true;
    accept();
}
