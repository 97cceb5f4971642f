/*
 * Runs the window that copies a register year into another, and shows the messages around the work
 * done in maint. Execute fills the lists and returns true once the choice has passed the checks of
 * MemoButClick; CopyYear then reads the same controls again, turns them into a plan and runs it.
 * The caller must therefore set Context before Execute and call CopyYear while the window still
 * exists, with its choices unchanged. The three chapter 2a methods need Context as well, but use
 * none of the lists.
 */
#include "maintenance/yearcopy/MutaAnUnit.h"

#include "core/helpers/ChoiceLists.h"
#include "core/controls/DialogKit.h"
#include "core/mainwindow/ChoiceControls.h"
#include "core/register/RegisterContext.h"
#include "core/schema/TableShapes.h"
#include "core/startup/Unit1.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/Unit7.h"
#include "core/ui/WindowHelpers.h"
#include "maintenance/yearcopy/YearCopy.h"
#include "platform/base/Error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

TMutaAnF *MutaAnF = nullptr;

namespace {

// Goes in as item 0 of each filter list; CopyYear recognises it by that index, not by the text.
const QString kAll = QStringLiteral("* toate *");

QComboBox *List(QWidget *parent, const QString &name, int x, int y, int w)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->setGeometry(x, y, w, 24);
    return c;
}

} // namespace

TMutaAnF::TMutaAnF(QWidget *parent)
    : QDialog(parent)
{
    // The last window created is the one the global pointer names; the destructor clears it only
    // if it still points to the window being destroyed.
    MutaAnF = this;
    setObjectName(QStringLiteral("MutaAnF"));
    setWindowTitle(QStringLiteral("Copie datele dintr-un An in altul"));
    setWindowFlags(ui::FixedDialogFlags);
    setModal(true);
    setFixedSize(620, 470);
    choices::Label(this, QStringLiteral("Copie datele din anul"), 12, 14);
    DinAnul = List(this, QStringLiteral("DinAnul"), 160, 10, 90);
    choices::Label(this, QStringLiteral("in anul"), 270, 14);
    InAnul = List(this, QStringLiteral("InAnul"), 330, 10, 90);
    choices::Label(this, QStringLiteral("Alegeti ce pozitii sa copiem"), 12, 48);
    choices::Label(this, QStringLiteral("TIP"), 12, 76);
    TipRA = List(this, QStringLiteral("TipRA"), 40, 72, 90);
    // Filled here once and not in FillChoices, so the chosen type, like the ticks, is kept from
    // one Execute to the next.
    TipRA->addItems({kAll, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    choices::Label(this, QStringLiteral("Localitatea"), 140, 76);
    Localit = List(this, QStringLiteral("Localit"), 220, 72, 170);
    choices::Label(this, QStringLiteral("Volumul"), 400, 76);
    Volum = List(this, QStringLiteral("Volum"), 455, 72, 60);
    choices::Label(this, QStringLiteral("Pozitia"), 520, 76);
    Poz = List(this, QStringLiteral("Poz"), 565, 72, 50);
    AnulateC = new QCheckBox(QStringLiteral("Copie datele si la pozitiile Anulate"), this);
    AnulateC->setObjectName(QStringLiteral("AnulateC"));
    AnulateC->setGeometry(12, 104, 400, 22);
    choices::Label(this, QStringLiteral("Alegeti ce capitole sa copiem"), 12, 136);
    int row = 0;
    for (const maint::ChapterBox &box : maint::chapterBoxes()) {
        auto *check = new QCheckBox(box.caption, this);
        check->setObjectName(QStringLiteral("CheckBox%1").arg(box.number));
        check->setChecked(true);
        // Nine boxes to a column: box 8 lands at x 12, y 352, and box 9 starts the second column
        // at x 312, y 160.
        check->setGeometry(12 + (row / 9) * 300, 160 + (row % 9) * 24, 296, 22);
        // Appended in the order of chapterBoxes(), because CopyYear finds a tick's chapter number
        // by its position.
        ChapterBoxes << check;
        ++row;
    }
    MemoBut = choices::Button(this, QStringLiteral("&Copie"), 200, 420);
    CloseBut = choices::Button(this, QStringLiteral("&Renunt"), 320, 420);
    connect(MemoBut, &QPushButton::clicked, this, &TMutaAnF::MemoButClick);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    dialogkit::EnterMovesToNextField(this, {DinAnul, InAnul});
}

TMutaAnF::~TMutaAnF()
{
    if (MutaAnF == this)
        MutaAnF = nullptr;
}

void TMutaAnF::FillChoices()
{
    // With no Years function set, both year lists stay empty and MemoButClick refuses the choice,
    // as both indexes are then -1.
    const QStringList years = Years ? Years() : QStringList();
    DinAnul->clear();
    InAnul->clear();
    // Both lists take the same years in the same order, so their indexes can be compared with each
    // other and passed on as year indexes.
    DinAnul->addItems(years);
    InAnul->addItems(years);
    const QString volumes = schema::tableFile(Context->DataFolder, QStringLiteral("Volume"));
    const QString positions = schema::tableFile(Context->DataFolder, QStringLiteral("Identificare"));
    auto fill = [this](QComboBox *list, const QString &table, const QString &field, const QString &where, const QVariantList &params) {
        list->clear();
        list->addItem(kAll);
        helpers::FillComboDistinct(Context->Db, list, table, field, where, params);
        list->setCurrentIndex(0);
    };
    fill(Localit, volumes, QStringLiteral("LOCALIT"), {}, {});
    fill(Volum, volumes, QStringLiteral("VOLUM"), {}, {});
    // Only positions of households that are not annulled are offered, whether AnulateC is ticked
    // or not.
    fill(Poz, positions, QStringLiteral("POZ"), QStringLiteral("COALESCE(ANULAT, '') <> ?"), {QStringLiteral("DA")});
    DinAnul->setCurrentIndex(0);
    InAnul->setCurrentIndex(0);
}

bool TMutaAnF::Execute()
{
    // Reset on each run, or a cancelled window would still report the acceptance of an earlier
    // one.
    ok_ = false;
    FillChoices();
    DinAnul->setFocus();
    exec();
    return ok_;
}

void TMutaAnF::MemoButClick()
{
    const QString from = DinAnul->currentText();
    const QString to = InAnul->currentText();
    // This check protects the data too: the copy deletes the target year's rows before it reads
    // the source year's, so equal years would wipe out what was to be copied.
    if (DinAnul->currentIndex() == InAnul->currentIndex()) {
        if (Form1)
            Form1->ShowProblem(QStringLiteral("Combinatia asta de ani este incorecta!"), InAnul);
        return;
    }
    const QString title = QStringLiteral("Copiere date");
    // Copying back in time, for example from 2024 into 2022, is allowed but must be confirmed. Any
    // answer other than Da leaves the window open with its choices as they were.
    if (InAnul->currentIndex() < DinAnul->currentIndex()
        && ui::Mesaj(title, QStringLiteral("Sigur copiem datele din anul %1 in anul %2?").arg(from, to), TErori::Warning,
                     TErori::Da | TErori::Nu) != TErori::ResultDa)
        return;
    if (AnulateC->isChecked()
        && ui::Mesaj(title, QStringLiteral("\rSigur copiem si pozitiile Anulate din anul %1 in anul %2?").arg(from, to),
                     TErori::Warning, TErori::Da | TErori::Nu) != TErori::ResultDa)
        return;
    // Set only after every check has passed; Execute returns this flag and not the result of
    // exec().
    ok_ = true;
    accept();
}

void TMutaAnF::CopyYear()
{
    maint::YearCopyPlan plan;
    plan.fromIndex = DinAnul->currentIndex();
    plan.toIndex = InAnul->currentIndex();
    // Item 0 becomes an empty text, which selectHouseholds takes as no restriction; so does index
    // -1, when nothing is selected.
    auto chosen = [](QComboBox *list) { return list->currentIndex() > 0 ? list->currentText() : QString(); };
    plan.households = {chosen(TipRA), chosen(Localit), chosen(Volum), chosen(Poz), AnulateC->isChecked()};
    for (int i = 0; i < ChapterBoxes.size(); ++i)
        if (ChapterBoxes[i]->isChecked())
            plan.tickedBoxes.insert(maint::chapterBoxes()[i].number);
    const QString from = DinAnul->currentText();
    const QString to = InAnul->currentText();
    if (Contor) {
        Contor->Descr->setText(QStringLiteral("Copii datele in ") + to);
        // The range counts all the boxes, ticked or not, because maint::CopyYear calls the step
        // once for each of them.
        Contor->Bar->setRange(0, int(maint::chapterBoxes().size()));
        Contor->Bar->setValue(0);
        Contor->Start();
    }
    try {
        maint::CopyYear(*Context, plan, [] {
            if (Contor)
                Contor->Step();
        });
    } catch (const platform::Error &e) {
        // One transaction: nothing of the copy is left.
        if (Contor)
            Contor->Finish();
        // Only platform::Error is answered here; another exception would pass through to the
        // caller. The message text gives the usual cause, followed by the actual error.
        ui::Mesaj(QStringLiteral("Copiere An"),
                  QStringLiteral("\rCineva utilizeaza baza de date!\rIncercati mai tarziu!\r") + e.message(), TErori::Error,
                  TErori::OK);
        return;
    }
    if (Contor)
        Contor->Finish();
    ui::Mesaj(QStringLiteral("Copiere Date din %1 pe %2").arg(from, to), QStringLiteral("\rDatele au fost copiate cu succes!"),
              TErori::Information, TErori::OK);
}

void TMutaAnF::VineToYield(const QString &year)
{
    // Nothing is caught here or in the two methods below, so an error reaches the caller and the
    // success message is not shown.
    maint::VineToYield(*Context, year);
    ui::Mesaj(QStringLiteral("Copiere vie pe rod"), QStringLiteral("\rVia a fost pusa toata pe rod!"), TErori::Information, TErori::OK);
}

void TMutaAnF::OrchardToYield(const QString &year)
{
    maint::OrchardToYield(*Context, year);
    ui::Mesaj(QStringLiteral("Copiere Livada pe rod"), QStringLiteral("\rLivada a fost pusa toata pe rod!"), TErori::Information,
              TErori::OK);
}

void TMutaAnF::WoodsToForest(const QString &year)
{
    maint::WoodsToForest(*Context, year);
    ui::Mesaj(QStringLiteral("Copiere Paduri"), QStringLiteral("\rToata vegetatia forestiera a fost pusa la paduri!"),
              TErori::Information, TErori::OK);
}

void TMutaAnF::keyPressEvent(QKeyEvent *event)
{
    // Escape acts like the Renunt button: ok_ stays false and Execute returns false.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}
