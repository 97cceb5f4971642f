#include "records/attestationdialogs/RecordDialogs.h"

#include "core/controls/DialogKit.h"
#include "core/controls/NumarF.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using dialogkit::LetterCase;

namespace {

QLineEdit *upper(QWidget *parent, const QString &name, int width)
{
    return dialogkit::TextField(parent, name, width, LetterCase::Upper);
}

QString numberText(double value)
{
    QString text = QString::number(value, 'f', 4);
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0')) || text.endsWith(QLatin1Char('.'))))
        text.chop(1);
    return text;
}

} // namespace

// ---- TRecordDialog ----

TRecordDialog::TRecordDialog(records::RecordChapter chapter, const QString &name, const QString &caption, QWidget *parent)
    : TKeyPreviewDialog(parent), chapter_(chapter)
{
    setObjectName(name);
    setWindowTitle(caption);
    setWindowFlags(ui::FixedDialogFlags);
    TitluF = new QLabel(this);
    TitluF->setObjectName(QStringLiteral("TitluF"));
    TitluF->setAlignment(Qt::AlignCenter);
    TitluF->setStyleSheet(QStringLiteral("font-weight: bold;"));
    TitluF->setGeometry(0, 8, 640, 22);
    MemoBut = dialogkit::Button(this, QStringLiteral("MemoBut"), QStringLiteral("&Memoreaza"));
    CloseBut = dialogkit::Button(this, QStringLiteral("CloseBut"), QStringLiteral("&Renunt"));
    connect(MemoBut, &QPushButton::clicked, this, &TRecordDialog::MemoButClick);
    connect(CloseBut, &QPushButton::clicked, this, &QDialog::reject);
}

void TRecordDialog::addField(const QString &column, QWidget *field)
{
    fields_.append({column, field});
}

namespace {

constexpr int Top = 40, RowHeight = 28, Width = 640, FieldLeft = 290, FieldWidth = 336;

} // namespace

void TRecordDialog::placeRow(const QString &caption, QWidget *field)
{
    auto *label = new QLabel(caption, this);
    label->setBuddy(field);
    label->setGeometry(12, Top + rows_ * RowHeight + 3, FieldLeft - 20, 20);
    field->setGeometry(FieldLeft, Top + rows_ * RowHeight, FieldWidth, 24);
    ++rows_;
}

void TRecordDialog::placeSection(const QString &caption)
{
    auto *label = new QLabel(caption, this);
    label->setStyleSheet(QStringLiteral("font-weight: bold;"));
    label->setGeometry(12, Top + rows_ * RowHeight + 6, Width - 24, 20);
    ++rows_;
}

void TRecordDialog::finishLayout()
{
    const int buttons = Top + rows_ * RowHeight + 12;
    MemoBut->setGeometry(Width / 2 - 140, buttons, 120, 28);
    CloseBut->setGeometry(Width / 2 + 20, buttons, 120, 28);
    setFixedSize(Width, buttons + 44);
}

QWidget *TRecordDialog::FieldOf(const QString &column) const
{
    for (const auto &f : fields_)
        if (f.first == column)
            return f.second;
    return nullptr;
}

records::RecordValues TRecordDialog::Values() const
{
    records::RecordValues values;
    for (const auto &[column, field] : fields_) {
        if (auto *number = qobject_cast<TNumericF *>(field))
            values.insert(column, number->Value());
        else if (auto *date = qobject_cast<QDateEdit *>(field))
            values.insert(column, date->date());
        else
            values.insert(column, dialogkit::FieldText(field));
    }
    return values;
}

void TRecordDialog::SetValues(const records::RecordValues &values)
{
    for (const auto &[column, field] : fields_) {
        const QVariant value = values.value(column);
        if (auto *number = qobject_cast<TNumericF *>(field))
            number->setText(numberText(value.toDouble()));
        else if (auto *date = qobject_cast<QDateEdit *>(field))
            date->setDate(value.toDate().isValid() ? value.toDate() : Today());
        else if (auto *combo = qobject_cast<QComboBox *>(field); combo && !combo->isEditable())
            combo->setCurrentIndex(combo->findText(value.toString().trimmed()));
        else
            dialogkit::SetFieldText(field, value.toString().trimmed());
    }
}

void TRecordDialog::clearFields()
{
    for (const auto &[column, field] : fields_) {
        if (auto *number = qobject_cast<TNumericF *>(field))
            number->setText(QStringLiteral("0"));
        else if (auto *date = qobject_cast<QDateEdit *>(field))
            date->setDate(Today());
        else if (auto *combo = qobject_cast<QComboBox *>(field); combo && !combo->isEditable())
            combo->setCurrentIndex(-1);
        else
            dialogkit::SetFieldText(field, QString());
    }
}

bool TRecordDialog::run(bool add, const QString &title)
{
    Ok = false;
    AddMode = add;
    TitluF->setText(title);
    if (!fields_.isEmpty())
        fields_.first().second->setFocus();
    exec();
    return Ok;
}

void TRecordDialog::MemoButClick()
{
    // The texts cleaned as the register stores them, and numbers rewritten as their value.
    for (const auto &[column, field] : fields_) {
        if (auto *number = qobject_cast<TNumericF *>(field))
            number->setText(numberText(number->Value()));
        else if (auto *edit = qobject_cast<QLineEdit *>(field))
            dialogkit::CleanField(edit);
        else if (auto *combo = qobject_cast<QComboBox *>(field); combo && combo->isEditable())
            dialogkit::CleanField(combo);
    }
    if (const std::optional<records::RecordProblem> problem = records::CheckRecord(chapter_, Values(), Today())) {
        QWidget *at = FieldOf(problem->column);
        dialogkit::ShowProblem(problem->message, at);
        if (at)
            at->setFocus();
        return;
    }
    Ok = true;
    accept();
}


// ---- TAddAtestat ----

TAddAtestat::TAddAtestat(QWidget *parent)
    : TRecordDialog(records::RecordChapter::Attestations, QStringLiteral("AddAtestat"), QStringLiteral("Atestate de producator"), parent)
{
    placeSection(QStringLiteral("Aviz consultativ"));
    placeRow(QStringLiteral("Numarul"), AvizNr = upper(this, QStringLiteral("AvizNr"), 16));
    placeRow(QStringLiteral("din data"), AvizData = dialogkit::DateField(this, QStringLiteral("AvizData")));
    placeSection(QStringLiteral("Produse pentru care se solicita atestatul"));
    QLineEdit **products[] = {&Prod1, &Prod2, &Prod3, &Prod4};
    for (int i = 0; i < 4; ++i)
        placeRow(QString::number(i + 1), *products[i] = upper(this, QStringLiteral("Prod%1").arg(i + 1), 50));
    placeSection(QStringLiteral("Atestat de producator"));
    placeRow(QStringLiteral("Numarul"), AtestNr = upper(this, QStringLiteral("AtestNr"), 16));
    placeRow(QStringLiteral("data eliberarii / vizarii semestriale"),
                      AtestData = dialogkit::DateField(this, QStringLiteral("AtestData")));
    placeSection(QStringLiteral("Carnet de comercializare"));
    placeRow(QStringLiteral("Seria"), CARSeria = upper(this, QStringLiteral("CARSeria"), 10));
    placeRow(QStringLiteral("Numarul"), CARNr = upper(this, QStringLiteral("CARNr"), 32));
    placeRow(QStringLiteral("Data eliberarii"), CARData = dialogkit::DateField(this, QStringLiteral("CARData")));
    const QList<QPair<QString, QWidget *>> fields = {
        {"AVIZNR", AvizNr}, {"AVIZDATA", AvizData}, {"PROD1", Prod1},     {"PROD2", Prod2},  {"PROD3", Prod3},     {"PROD4", Prod4},
        {"ATESTNR", AtestNr}, {"ATESTDATA", AtestData}, {"CARSERIA", CARSeria}, {"CARNR", CARNr}, {"CARDATA", CARData},
    };
    for (const auto &f : fields)
        addField(f.first, f.second);
    finishLayout();
    PreviewKeys();
}

bool TAddAtestat::Execute(bool Add, const QString &Title)
{
    if (Add)
        ClearFields();
    return run(Add, Title);
}

// ---- TAddCap13 ----

TAddCap13::TAddCap13(QWidget *parent)
    : TRecordDialog(records::RecordChapter::Successions, QStringLiteral("AddCap13"),
                    QStringLiteral("Cap.13 - Mentiuni proceduri succesorale"), parent)
{
    placeSection(QStringLiteral("Date despre defunct"));
    placeRow(QStringLiteral("Numele si prenumele"), NumeD = dialogkit::FixedList(this, QStringLiteral("NumeD"), {}));
    placeRow(QStringLiteral("Data decesului"), DataD = dialogkit::DateField(this, QStringLiteral("DataD")));
    placeSection(QStringLiteral("Date despre succesibili"));
    // The columns hold 68 and 60 characters: the fields take no more.
    placeRow(QStringLiteral("Numele si prenumele"),
                      NumeS = dialogkit::SuggestionField(this, QStringLiteral("NumeS"), 68, LetterCase::Upper));
    placeRow(QStringLiteral("Localitatea de domiciliu"), LocS = upper(this, QStringLiteral("LocS"), 40));
    placeRow(QStringLiteral("Strada /Numarul"), StrNr = upper(this, QStringLiteral("StrNr"), 65));
    placeSection(QStringLiteral("Inregistrare mentiune"));
    placeRow(QStringLiteral("Numar inregistrare"),
                      NrInreg = dialogkit::TextField(this, QStringLiteral("NrInreg"), 16, LetterCase::AsTyped));
    placeRow(QStringLiteral("Data inregistrarii"), DataInreg = dialogkit::DateField(this, QStringLiteral("DataInreg")));
    placeRow(QStringLiteral("SPN/BIN de transmis"),
                      SPN = dialogkit::SuggestionField(this, QStringLiteral("SPN"), 60, LetterCase::Upper));
    const QList<QPair<QString, QWidget *>> fields = {
        {"NUMED", NumeD}, {"DATAD", DataD}, {"NUMES", NumeS}, {"LOCS", LocS},
        {"STRNR", StrNr}, {"NRINREG", NrInreg}, {"DATAINREG", DataInreg}, {"SPN", SPN},
    };
    for (const auto &f : fields)
        addField(f.first, f.second);
    finishLayout();
    PreviewKeys();
}

bool TAddCap13::LoadSuccessionLists(const QString &Household)
{
    const records::SuccessionLists lists = ReadLists ? ReadLists(Household.toLongLong()) : records::SuccessionLists{};
    NumeD->clear();
    if (lists.deceased.isEmpty()) {
        ui::Mesaj(QStringLiteral("Mentiuni succesorale"),
                  QStringLiteral("Nu este nimeni decedat la aceasta gospodarie!\rMergeti la Cap.1 si marcati decedatul!"),
                  TErori::Error, TErori::OK);
        return false;
    }
    NumeD->addItems(lists.deceased);
    NumeD->setCurrentIndex(0);
    DataD->setDate(Today().addDays(-1));
    NumeS->clear();
    NumeS->addItems(lists.living);
    NumeS->setEditText(QString());
    LocS->clear();
    StrNr->clear();
    NrInreg->clear();
    DataInreg->setDate(Today());
    SPN->clear();
    SPN->addItems(lists.notaries);
    SPN->setEditText(QString());
    return true;
}

bool TAddCap13::Execute(bool Add, const QString &Household, const QString &Title)
{
    if (Add && !LoadSuccessionLists(Household)) {
        Ok = false;
        return false;
    }
    return run(Add, Title);
}

// ---- TAddCap14 ----

TAddCap14::TAddCap14(QWidget *parent)
    : TRecordDialog(records::RecordChapter::PreEmptions, QStringLiteral("AddCap14"),
                    QStringLiteral("Cap.14 - Inregistrari privind preemptiunile"), parent)
{
    placeSection(QStringLiteral("Oferta de vanzare"));
    placeRow(QStringLiteral("Numarul"), NrO = upper(this, QStringLiteral("NrO"), 16));
    placeRow(QStringLiteral("din data"), DataO = dialogkit::DateField(this, QStringLiteral("DataO")));
    placeRow(QStringLiteral("Suprafata (ha)"), Supraf = dialogkit::NumberField(this, QStringLiteral("Supraf"), 8, 4));
    placeRow(QStringLiteral("Carte funciara numarul"), Carte = upper(this, QStringLiteral("Carte"), 30));
    placeSection(QStringLiteral("Aviz final MADR/DADR"));
    placeRow(QStringLiteral("Numarul"), NrAviz = upper(this, QStringLiteral("NrAviz"), 16));
    placeRow(QStringLiteral("din data"), DataAviz = dialogkit::DateField(this, QStringLiteral("DataAviz")));
    placeSection(QStringLiteral("Adeverinta de vanzare libera"));
    placeRow(QStringLiteral("Numarul"), NrAdev = upper(this, QStringLiteral("NrAdev"), 16));
    placeRow(QStringLiteral("din data"), DataAdev = dialogkit::DateField(this, QStringLiteral("DataAdev")));
    placeRow(QStringLiteral("Cumparator - nume si prenume"), NumeC = upper(this, QStringLiteral("NumeC"), 68));
    placeRow(QStringLiteral("Pret (lei)"), Pret = dialogkit::NumberField(this, QStringLiteral("Pret"), 8, 2));
    const QList<QPair<QString, QWidget *>> fields = {
        {"NRO", NrO},       {"DATAO", DataO},       {"SUPRAF", Supraf}, {"CARTE", Carte},  {"NRAVIZ", NrAviz},
        {"DATAAVIZ", DataAviz}, {"NRADEV", NrAdev}, {"DATAADEV", DataAdev}, {"NUMEC", NumeC}, {"PRET", Pret},
    };
    for (const auto &f : fields)
        addField(f.first, f.second);
    finishLayout();
    PreviewKeys();
}

bool TAddCap14::Execute(bool Add, const QString &Title)
{
    if (Add)
        ClearFields();
    return run(Add, Title);
}
