#include "editor/household/OmAddU.h"

#include "core/startup/Unit1.h"
#include "core/controls/CNPEdit.h"
#include "core/controls/NumarF.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "editor/household/MemberRules.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace dialogkit;
using namespace household;

TOmAdd *OmAdd = nullptr;

namespace {

const char *const LandLabels[LandCategoryCount] = {
    "Teren arabil (ha)", "Pasuni naturale (ha)", "Fanete naturale (ha)", "Vii (ha)", "Livezi (ha)", "Gradini familiale (ari)",
    "Paduri (ha)", "Drumuri si cai ferate (ha)", "Constructii (mp)", "Teren neproductiv (ha)", "Ape si balti (ha)"};

constexpr int RemarksWidth = 240;

} // namespace

TOmAdd::TOmAdd(QWidget *parent) : TKeyPreviewDialog(parent)
{
    OmAdd = this;
    setObjectName(QStringLiteral("OmAdd"));
    setWindowTitle(QStringLiteral("Componenta gospodariei"));
    setWindowFlags(ui::FixedDialogFlags);
    auto *layout = new QVBoxLayout(this);
    Titlu = new QLabel(this);
    QFont bold = Titlu->font();
    bold.setBold(true);
    Titlu->setFont(bold);
    layout->addWidget(Titlu);

    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    NrRand = new TNumericF(this);
    NrRand->setObjectName(QStringLiteral("NrRand"));
    NrRand->MaskInt = 2;
    NrRand->MaskZec = 0;
    Nume = TextField(this, QStringLiteral("Nume"), 32, LetterCase::Upper);
    Init = TextField(this, QStringLiteral("Init"), 32, LetterCase::Upper);
    Prenume = TextField(this, QStringLiteral("Prenume"), 32, LetterCase::AsTyped);
    CNP = new TCNPEdit(this);
    CNP->setObjectName(QStringLiteral("CNP"));
    Denum = FixedList(this, QStringLiteral("Denum"), KinshipTexts());
    Decedat = FixedList(this, QStringLiteral("Decedat"), {QStringLiteral("NU"), QStringLiteral("DA")});
    Mentiuni = new QPlainTextEdit(this);
    Mentiuni->setObjectName(QStringLiteral("Mentiuni"));
    Mentiuni->setMaximumHeight(70);
    connect(Mentiuni, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = Mentiuni->toPlainText();
        if (text.size() > RemarksWidth)
            Mentiuni->setPlainText(text.left(RemarksWidth));
    });
    AddRow(grid, 0, 0, QStringLiteral("Numar Rand"), NrRand);
    AddRow(grid, 1, 0, QStringLiteral("Nume"), Nume);
    AddRow(grid, 2, 0, QStringLiteral("Initiala/Nume tata"), Init);
    AddRow(grid, 3, 0, QStringLiteral("Prenume"), Prenume);
    AddRow(grid, 4, 0, QStringLiteral("CNP"), CNP);
    AddRow(grid, 5, 0, QStringLiteral("Grad de rudenie"), Denum);
    AddRow(grid, 6, 0, QStringLiteral("Decedat"), Decedat);
    AddRow(grid, 7, 0, QStringLiteral("Observatii"), Mentiuni);

    auto *land = new QGroupBox(QStringLiteral("Mentiuni speciale (coloanele 6 si 7)"), this);
    auto *landGrid = new QGridLayout(land);
    for (int i = 0; i < LandCategoryCount; ++i) {
        auto *edit = new TNumericF(land);
        edit->setObjectName(QStringLiteral("SUP%1").arg(i + 1));
        edit->MaskInt = 6;
        edit->MaskZec = 4;
        SUP.append(edit);
        AddRow(landGrid, i % 6, (i / 6) * 2, QLatin1String(LandLabels[i]), edit);
    }
    layout->addWidget(land);

    auto *buttons = new QHBoxLayout;
    MemoBut = new QPushButton(QStringLiteral("&Memoreaza"), this);
    CloseBut = new QPushButton(QStringLiteral("&Inchide"), this);
    buttons->addStretch();
    buttons->addWidget(MemoBut);
    buttons->addWidget(CloseBut);
    layout->addLayout(buttons);
    connect(MemoBut, &QPushButton::clicked, this, &TOmAdd::MemoButClick);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
    PreviewKeys();
}

TOmAdd::~TOmAdd()
{
    if (OmAdd == this)
        OmAdd = nullptr;
}

void TOmAdd::ClearMemberDialog()
{
    Nume->clear();
    Init->clear();
    Prenume->clear();
    CNP->clear();
    TForm1::SelectComboText(Denum, SpouseKinship);
    NrRand->setText(QStringLiteral("2"));
    Decedat->setCurrentIndex(0);
    Mentiuni->clear();
    for (TNumericF *edit : SUP)
        edit->setText(QStringLiteral("0"));
}

bool TOmAdd::ExecuteMemberDialog(const QString &Title, const QString &IdidText, const QString &RankText)
{
    Ok = false;
    Titlu->setText(Title);
    idid_ = IdidText;
    rank_ = RankText;
    NrRand->setText(RankText);
    const bool head = RankText == u"1";
    NrRand->setEnabled(!head);
    Denum->setEnabled(!head);
    (head ? static_cast<QWidget *>(Nume) : NrRand)->setFocus();
    exec();
    return Ok;
}

int TOmAdd::KinshipCode(const QString &Text)
{
    return household::KinshipCode(Text);
}

household::Member TOmAdd::MemberValues() const
{
    Member m;
    m.rank = int(NrRand->Value());
    m.nume = Nume->text();
    m.init = Init->text();
    m.prenume = Prenume->text();
    m.cnp = CNP->text();
    m.kinship = Denum->currentText();
    m.cod = QString::number(KinshipCode(m.kinship));
    m.decedat = Decedat->currentText();
    m.mentiuni = Mentiuni->toPlainText();
    for (int i = 0; i < LandCategoryCount; ++i)
        m.land[i] = SUP.at(i)->Value();
    return m;
}

void TOmAdd::FillFrom(const household::Member &m)
{
    Nume->setText(m.nume);
    Init->setText(m.init);
    Prenume->setText(m.prenume);
    CNP->setText(m.cnp);
    TForm1::SelectComboText(Denum, m.kinship);
    TForm1::SelectComboText(Decedat, m.decedat);
    if (!m.mentiuni.trimmed().isEmpty())
        Mentiuni->setPlainText(m.mentiuni);
    for (int i = 0; i < LandCategoryCount; ++i)
        SUP.at(i)->setText(QString::number(m.land.value(i), 'g', 15));
}

bool TOmAdd::asked(const QString &title, const QString &text) const
{
    return ui::Mesaj(title, text, TErori::Warning, TErori::Da | TErori::Nu) == TErori::ResultDa;
}

void TOmAdd::MemoButClick()
{
    CleanField(Nume);
    CleanField(Init);
    const QString given = TForm1::CapitalizeWords(Prenume->text());
    if (given != Prenume->text())
        Prenume->setText(given);
    const QString remarks = TForm1::SqlSafe(Mentiuni->toPlainText());
    if (remarks != Mentiuni->toPlainText())
        Mentiuni->setPlainText(remarks);

    if (NrRand->Value() < 1)
        return Form1->ShowProblem(QStringLiteral("Numar rand incorect!"), NrRand);
    if (Nume->text().isEmpty())
        return Form1->ShowProblem(QStringLiteral("Nume incorect!"), Nume);
    if (Prenume->text().isEmpty())
        return Form1->ShowProblem(QStringLiteral("Prenume incorect!"), Prenume);
    if (!CNP->text().isEmpty() && !CNP->Corect())
        return Form1->ShowProblem(QStringLiteral("CNP incorect!"), CNP);
    const bool rankOne = NrRand->Value() == 1;
    const bool head = Denum->currentText() == HeadKinship;
    if (rankOne && !head) {
        TForm1::SelectComboText(Denum, HeadKinship);
        return Form1->ShowProblem(QStringLiteral("La randul 1 NU puteti avea decat Cap de gospodarie!"), Denum);
    }
    if (head && Denum->isEnabled()) {
        if (!rankOne) {
            NrRand->setText(QStringLiteral("1"));
            return Form1->ShowProblem(QStringLiteral("Capul de gospodarie are Numar Rand = 1"), NrRand);
        }
        if (!asked(QStringLiteral("Modificare Cap gospodarie"), QStringLiteral("\rDoriti sa modificati Capul de gospodarie?")))
            return;
    }
    const qint64 idid = idid_.toLongLong();
    if (CNP->Corect() && rank_ != u"1") {
        const auto holder = FindMemberCodeElsewhere(Reg, Year, CNP->text(), idid);
        if (holder && !asked(QStringLiteral("Adaugare membru"), MemberDuplicateText(*holder)))
            return;
    }
    if (Denum->currentText() == SpouseKinship && Decedat->currentText() == u"NU"
        && HasLivingSpouse({Reg, idid, Year}, rank_.toInt())
        && !asked(QStringLiteral("Verificare persoana"),
                  QStringLiteral("Legile Romaniei nu permit mai multe sotii vii!!\rSunteti sigur ca e bine asa?")))
        return;
    for (TNumericF *edit : SUP)
        edit->setText(QString::number(edit->Value(), 'g', 15));
    Ok = true;
    accept();
}
