/*
 * Lets the user move all buildings of one locality to a zone, and passes the semester manoeuvres
 * on to the maint functions. The constructor builds the controls but leaves Context null; the
 * caller must set it before Execute or any other method that reads or changes data, since they
 * dereference it unchecked. Execute refills the localities and then runs the dialog modally, with
 * the button handler doing the change.
 */
#include "maintenance/zones/ZonareU.h"

#include "core/controls/DialogKit.h"
#include "core/mainwindow/ChoiceControls.h"
#include "core/register/RegisterContext.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "maintenance/zones/ChapterSevenAndZones.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

TZonareF *ZonareF = nullptr;

TZonareF::TZonareF(QWidget *parent)
    : QDialog(parent)
{
    ZonareF = this;
    setObjectName(QStringLiteral("ZonareF"));
    setWindowTitle(QStringLiteral("Zonare constructii"));
    setWindowFlags(ui::FixedDialogFlags);
    setModal(true);
    setFixedSize(380, 160);
    choices::Label(this, QStringLiteral("Selectati localitatea si zona"), 12, 10);
    choices::Label(this, QStringLiteral("Localitatea"), 12, 48);
    Localit = new QComboBox(this);
    Localit->setObjectName(QStringLiteral("Localit"));
    Localit->setGeometry(120, 44, 248, 24);
    choices::Label(this, QStringLiteral("este in zona"), 12, 82);
    Zona = new QComboBox(this);
    Zona->setObjectName(QStringLiteral("Zona"));
    Zona->setGeometry(120, 78, 60, 24);
    Zona->addItems({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    Zona->setCurrentIndex(0);
    MemoBut = choices::Button(this, QStringLiteral("&Schimba zona"), 80, 120);
    CloseBut = choices::Button(this, QStringLiteral("&Inchide"), 200, 120);
    // MemoButClick can throw from the database work, and an exception must not travel through Qt's
    // event loop, so the click runs inside the error wrapper.
    connect(MemoBut, &QPushButton::clicked, this, [this] { ui::RunShowingError([this] { MemoButClick(); }); });
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    dialogkit::EnterMovesToNextField(this, {Localit, Zona});
}

TZonareF::~TZonareF()
{
    // A dialog constructed later takes over the global pointer; the test keeps the destruction of
    // the earlier one from clearing it.
    if (ZonareF == this)
        ZonareF = nullptr;
}

void TZonareF::FillLocalities()
{
    Localit->clear();
    Localit->addItems(maint::BuildingLocalities(*Context));
    // With no localities the index is -1 and currentText() is empty, which makes MemoButClick
    // return before it asks anything.
    Localit->setCurrentIndex(Localit->count() > 0 ? 0 : -1);
}

int TZonareF::Execute()
{
    FillLocalities();
    Localit->setFocus();
    return exec();
}

void TZonareF::MemoButClick()
{
    const QString locality = Localit->currentText();
    const QString letter = Zona->currentText();
    if (locality.isEmpty())
        return;
    const QString title = QStringLiteral("Zonare constructii");
    if (ui::Mesaj(title,
                  QStringLiteral("\rDoriti sa treceti toate constructiile din localitatea %1 in zona %2?").arg(locality, letter),
                  TErori::Confirmation, TErori::Da | TErori::Nu)
        != TErori::ResultDa)
        return;
    const int changed = maint::ChangeZone(*Context, locality, letter);
    ui::Mesaj(title, QStringLiteral("\rAm trecut %1 constructii in zona %2.").arg(changed).arg(letter), TErori::Information,
              TErori::OK);
}

// Neither semester call asks for confirmation, reports the row count or catches errors; that is
// left to the caller.
void TZonareF::CopySem1ToSem2() { maint::CopySem1ToSem2(*Context); }

void TZonareF::MoveSem2ToSem1() { maint::MoveSem2ToSem1(*Context); }

void TZonareF::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}
