#include "editor/dialogs/VerifAntetU.h"

#include "core/startup/Unit1.h"
#include "core/settings/RegisterSettings.h"
#include "core/ui/WindowHelpers.h"
#include "editor/logic/CheckReminder.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TVerifAntetF *VerifAntetF = nullptr;

namespace {

QLabel *wrapped(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

} // namespace

TVerifAntetF::TVerifAntetF(QWidget *parent)
    : QDialog(parent)
{
    VerifAntetF = this;
    setObjectName(QStringLiteral("VerifAntetF"));
    setWindowTitle(QStringLiteral("Intretinere baza de date"));
    setModal(true);
    setWindowFlags(ui::FixedDialogFlags);
    auto *layout = new QVBoxLayout(this);
    TitluF = new QLabel(QStringLiteral("Verificare integritate baza de date"), this);
    QFont bold = TitluF->font();
    bold.setBold(true);
    TitluF->setFont(bold);
    layout->addWidget(TitluF);
    auto *attention = new QLabel(QStringLiteral("Atentie!"), this);
    attention->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    layout->addWidget(attention);
    layout->addWidget(wrapped(QStringLiteral("Din cauza socurilor de curent, a inchiderii fortate a calculatorului si avand in vedere "
                                             "manevrele efectuate pentru trecerea datelor din formatul 2014 in formatul 2015-2019, "
                                             "in baza de date pot exista neconcordante intre capitole."),
                              this));
    layout->addWidget(wrapped(QStringLiteral("Din acest motiv am introdus un modul de verificare a integritatii datelor.\n"
                                             "Va recomandam sa efectuati aceasta verificare odata la 3 luni. (veti fi atentionat "
                                             "cand se implinesc 90 de zile)"),
                              this));
    layout->addWidget(wrapped(QStringLiteral("O verificare dureaza in jur de 15 minute, dar poate fi oprita si repornita ulterior."), this));
    layout->addWidget(wrapped(QStringLiteral("Va recomandam sa porniti de pe calculatorul cu datele (server), ca sa dureze mai putin!"), this));

    auto *row = new QHBoxLayout;
    MemoBut = new QPushButton(QStringLiteral("&Porneste verificarea"), this);
    CloseBut = new QPushButton(QStringLiteral("&Amana"), this);
    AmanaB = new QComboBox(this);
    AmanaB->addItems({QStringLiteral("las-o pe data viitoare...."), QStringLiteral("las-o pe maine..."),
                      QStringLiteral("si poimaine este o zi...")});
    AmanaB->setCurrentIndex(0);
    row->addWidget(MemoBut);
    row->addWidget(new QLabel(QStringLiteral("sau ..."), this));
    row->addWidget(CloseBut);
    row->addWidget(AmanaB);
    layout->addLayout(row);
    setFixedWidth(520);

    connect(MemoBut, &QPushButton::clicked, this, &TVerifAntetF::MemoButClick);
    connect(CloseBut, &QPushButton::clicked, this, &TVerifAntetF::CloseButClick);
}

TVerifAntetF::~TVerifAntetF()
{
    if (VerifAntetF == this)
        VerifAntetF = nullptr;
}

bool TVerifAntetF::Execute()
{
    result_ = false;
    MemoBut->setDefault(true);
    MemoBut->setFocus();
    exec();
    return result_;
}

void TVerifAntetF::MemoButClick()
{
    result_ = true;
    accept();
}

void TVerifAntetF::CloseButClick()
{
    postponed_ = true;
    result_ = false;
    if (Form1) {
        const qint64 day = editor::PostponedCheckDay(editor::DayNumber(Today()), std::max(AmanaB->currentIndex(), 0));
        ui::RunShowingError([day] {
            Form1->WriteSettingNumber(settings::halmexset::Const, settings::halmexset::LastCheck, Currency::fromInt(day));
        });
    }
    reject();
}
