// TAddContract: the contract dialog "Cap.15 a)" / "Cap.15 b)".
#include "records/contractdialogs/AddContractU.h"

#include "records/contractdialogs/ContractFields.h"
#include "core/controls/DialogKit.h"
#include "core/controls/NumarF.h"
#include "core/helpers/FormatFloat.h"
#include "core/helpers/Texts.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"
#include "platform/base/Error.h"
#include "editor/household/OmFindU.h"
#include "records/contractdialogs/SelParcU.h"
#include "records/contracts/ContractParties.h"
#include "records/contracts/ContractTerms.h"
#include "records/parcels/ParcelRules.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using dialogkit::LetterCase;

namespace {

// Makes the name box of either party. LoadContract writes the contract's stored name into it as
// text, so the name need not be one of the suggestions.
QComboBox *nameField(QWidget *parent, const QString &name)
{
    QComboBox *field = dialogkit::SuggestionField(parent, name, records::NameWidth, LetterCase::Upper);
    field->setMinimumWidth(300);
    return field;
}

// Supraf is read back with Currency::parse in checksPass and ContractValues, so this format must
// remain one that it can read.
QString areaText(Currency area)
{
    return FormatFloat(QStringLiteral("0.0000"), area.toDouble());
}

} // namespace

TAddContract::TAddContract(QWidget *parent)
    : TKeyPreviewDialog(parent)
{
    setObjectName(QStringLiteral("AddContract"));
    setWindowFlags(ui::FixedDialogFlags);
    auto *layout = new QVBoxLayout(this);
    TitluF = new QLabel(this);
    TitluF->setObjectName(QStringLiteral("TitluF"));
    layout->addWidget(TitluF);

    // Builds the box of one party and stores the widgets in the members passed by reference. The
    // prefix "Arendas" gives the object names ArendasB, ArendasL and ArendasE. The button has no
    // caption yet, because that depends on the contract kind.
    const auto party = [&](QPushButton *&button, QLabel *&label, QComboBox *&names, const char *prefix) {
        auto *box = new QGroupBox(this);
        auto *grid = new QGridLayout(box);
        button = dialogkit::Button(box, QLatin1String(prefix) + QStringLiteral("B"), {});
        label = contractdialogs::ValueLabel(box, QLatin1String(prefix) + QStringLiteral("L"));
        names = nameField(box, QLatin1String(prefix) + QStringLiteral("E"));
        grid->addWidget(button, 0, 0);
        dialogkit::AddRow(grid, 0, 1, QStringLiteral("Gospodaria:"), label);
        dialogkit::AddRow(grid, 1, 1, QStringLiteral("Titular de contract"), names);
        layout->addWidget(box);
    };
    party(ArendatorB, ArendatorL, ArendatorE, "Arendator");
    party(ArendasB, ArendasL, ArendasE, "Arendas");

    auto *contract = new QGroupBox(QStringLiteral("Contract"), this);
    auto *terms = new QGridLayout(contract);
    NrCon = dialogkit::TextField(contract, QStringLiteral("NrCon"), records::NumberWidth, LetterCase::Upper);
    DataCon = contractdialogs::DateField(contract, QStringLiteral("DataCon"));
    Per0 = contractdialogs::DateField(contract, QStringLiteral("Per0"));
    Per1 = contractdialogs::DateField(contract, QStringLiteral("Per1"));
    NrAni = dialogkit::NumberField(contract, QStringLiteral("NrAni"), 2, 0);
    dialogkit::AddRow(terms, 0, 0, QStringLiteral("Numarul"), NrCon);
    dialogkit::AddRow(terms, 0, 2, QStringLiteral("din"), DataCon);
    dialogkit::AddRow(terms, 1, 0, QStringLiteral("Perioada: de la"), Per0);
    dialogkit::AddRow(terms, 1, 2, QStringLiteral("pana la"), Per1);
    dialogkit::AddRow(terms, 2, 0, QStringLiteral("Durata ( ani )"), NrAni);
    layout->addWidget(contract);

    auto *parcel = new QGroupBox(this);
    auto *parcelGrid = new QGridLayout(parcel);
    ParcelaB = dialogkit::Button(parcel, QStringLiteral("ParcelaB"), QStringLiteral("Alege Parcela"));
    Categ = contractdialogs::ValueLabel(parcel, QStringLiteral("Categ"));
    BlocF = contractdialogs::ValueLabel(parcel, QStringLiteral("BlocF"));
    NrTarla = contractdialogs::ValueLabel(parcel, QStringLiteral("NrTarla"));
    Tarla = contractdialogs::ValueLabel(parcel, QStringLiteral("Tarla"));
    NrParc = contractdialogs::ValueLabel(parcel, QStringLiteral("NrParc"));
    Supraf = contractdialogs::ValueLabel(parcel, QStringLiteral("Supraf"));
    parcelGrid->addWidget(ParcelaB, 0, 0);
    dialogkit::AddRow(parcelGrid, 0, 1, QStringLiteral("Categoria"), Categ);
    dialogkit::AddRow(parcelGrid, 1, 1, QStringLiteral("Bloc fizic"), BlocF);
    dialogkit::AddRow(parcelGrid, 2, 1, QStringLiteral("Tarlaua"), NrTarla);
    parcelGrid->addWidget(Tarla, 2, 3);
    dialogkit::AddRow(parcelGrid, 3, 1, QStringLiteral("Parcela"), NrParc);
    dialogkit::AddRow(parcelGrid, 4, 1, QStringLiteral("Suprafata (ha)"), Supraf);
    layout->addWidget(parcel);

    auto *rent = new QGridLayout;
    RedeventaL = new QLabel(QStringLiteral("Redeventa"), this);
    Redeventa = dialogkit::NumberField(this, QStringLiteral("Redeventa"), 8, 2);
    LeiL = new QLabel(QStringLiteral("lei."), this);
    MentiuniL = new QLabel(QStringLiteral("Observatii"), this);
    Mentiuni = dialogkit::TextField(this, QStringLiteral("Mentiuni"), records::ContractRemarksWidth, LetterCase::AsTyped);
    rent->addWidget(RedeventaL, 0, 0);
    rent->addWidget(Redeventa, 0, 1);
    rent->addWidget(LeiL, 0, 2);
    rent->addWidget(MentiuniL, 1, 0);
    rent->addWidget(Mentiuni, 1, 1, 1, 2);
    layout->addLayout(rent);

    dialogkit::AddMemoAndClose(*this, layout, MemoBut, CloseBut);

    connect(MemoBut, &QPushButton::clicked, this, &TAddContract::MemoButClick);
    connect(ArendatorB, &QPushButton::clicked, this, &TAddContract::ArendatorBClick);
    connect(ArendasB, &QPushButton::clicked, this, &TAddContract::ArendasBClick);
    connect(ParcelaB, &QPushButton::clicked, this, &TAddContract::ParcelaBClick);
    // The dates and the number of years update each other. A new signing date moves the start,
    // either end of the period recalculates the years, and typed years move the end; settingEnd_,
    // opening_ and the focus test in NrAniChange keep this from going round in circles.
    connect(Per0, &QDateEdit::dateChanged, this, &TAddContract::Per1Change);
    connect(Per1, &QDateEdit::dateChanged, this, &TAddContract::Per1Change);
    connect(NrAni, &QLineEdit::textChanged, this, &TAddContract::NrAniChange);
    connect(DataCon, &QDateEdit::dateChanged, this, &TAddContract::DataConChange);
    // Must follow the creation of all the widgets, as it writes to the buttons, the title and the
    // rent fields.
    SetContractKind(true);
    PreviewKeys();
}

TAddContract::~TAddContract() = default;

// Adapts captions, title and visible fields to a lease or a concession. The title also depends on
// add_, so that must be set before the call. Rent and remarks belong to a lease; ContractValues
// leaves them out for a concession too.
void TAddContract::SetContractKind(bool lease)
{
    lease_ = lease;
    ArendatorB->setText(lease ? QStringLiteral("Arendator") : QStringLiteral("Concendent"));
    ArendasB->setText(lease ? QStringLiteral("Arendas") : QStringLiteral("Concesionar"));
    setWindowTitle(lease ? QStringLiteral("Cap.15 a)") : QStringLiteral("Cap.15 b)"));
    const QString what = lease ? QStringLiteral("Contract Arenda") : QStringLiteral("Contract Concesiune");
    TitluF->setText((add_ ? QStringLiteral("Adaugare ") : QStringLiteral("Modificare ")) + what);
    // The list type is spelled out because the pointers are of different widget classes, from
    // which no common element type could be deduced.
    for (QWidget *w : std::initializer_list<QWidget *>{RedeventaL, Redeventa, LeiL, MentiuniL, Mentiuni})
        w->setVisible(lease);
}

// Shows the dialog and returns whether it was confirmed. With add false the fields stay as they
// are, except for the number of years, so LoadContract must have filled them before this call.
bool TAddContract::ExecuteContractDialog(bool lease, bool add, const QString &name, qint64 household)
{
    add_ = add;
    household_ = household;
    householdName_ = name;
    SetContractKind(lease);
    // While this is set, NrAniChange does nothing, so the dates put in below are not replaced by
    // an end worked out from the years.
    opening_ = true;
    if (add) {
        ResetForNewContract(household);
        const records::RememberedContract last = records::ReadRememberedContract(SettingsFile, Today());
        NrCon->setText(last.number);
        // The signing date goes first: its change handler copies it into Per0, and the remembered
        // start must then overwrite that.
        DataCon->setDate(last.signedOn);
        Per0->setDate(last.per0);
        Per1->setDate(last.per1);
    }
    // Called directly because setDate sends no signal when the date stays the same, and the years
    // must be right in that case too.
    Per1Change();
    opening_ = false;
    ArendatorE->setFocus();
    // Cleared before exec(), or the true of an earlier confirmation would make a closed dialog
    // look accepted.
    Ok = false;
    exec();
    // Just a confirmed new contract is remembered for the next one. A failure to store it does not
    // change the result, since the contract itself was accepted.
    if (Ok && add)
        ui::RunShowingError([this] {
            records::RememberContract(SettingsFile, {NrCon->text(), DataCon->date(), Per0->date(), Per1->date()});
        });
    return Ok;
}

// The page's household starts as the giver. Taker -1 means that none is chosen yet, which
// checksPass refuses.
void TAddContract::ResetForNewContract(qint64 household)
{
    Giver = household;
    FillPersonCombo(ArendatorE, household);
    ArendatorL->setText(householdName_);
    Taker = -1;
    ArendasE->clear();
    ArendasE->setEditText({});
    ArendasL->clear();
    ClearParcel();
    Redeventa->setText(QStringLiteral("0"));
    Mentiuni->clear();
}

// parcel_ and the labels are cleared together because ContractValues takes the parcel from the
// member but the area from the text of Supraf. The area "0" makes checksPass ask for a parcel
// again.
void TAddContract::ClearParcel()
{
    parcel_ = {};
    for (QLabel *l : {Categ, BlocF, Tarla, NrTarla, NrParc})
        l->clear();
    Supraf->setText(QStringLiteral("0"));
}

// Fills the dialog from a stored contract, for a later ExecuteContractDialog with add false. It
// throws when the contract is gone, before any field is changed.
void TAddContract::LoadContract(bool lease, qint64 id)
{
    if (!Store)
        return;
    const records::ContractKind kind = lease ? records::ContractKind::Lease : records::ContractKind::Concession;
    const std::optional<records::Contract> c = records::ReadContract(Store->db(), Store->dataFolder(), kind, id);
    if (!c)
        throw platform::Error(QStringLiteral("Contractul nu mai exista: a fost sters intre timp."));
    Giver = c->giver;
    FillPersonCombo(ArendatorE, Giver);
    ArendatorL->setText(ReadHouseholdName(Giver));
    Taker = c->taker;
    FillPersonCombo(ArendasE, Taker);
    // The stored names come after FillPersonCombo, which selects the first suggestion and would
    // otherwise replace them.
    ArendatorE->setEditText(c->giverName);
    ArendasE->setEditText(c->takerName);
    ArendasL->setText(ReadHouseholdName(Taker));
    NrCon->setText(c->number);
    // Kept apart from the field, which the user may edit: checksPass must name this contract by
    // the number it was loaded with.
    loadedNumber_ = c->number;
    // The dates are set in the same order as for a new contract, and the flag keeps a stored end
    // that is not a whole number of years after the start.
    opening_ = true;
    DataCon->setDate(c->signedOn);
    Per0->setDate(c->per0);
    Per1->setDate(c->per1);
    opening_ = false;
    parcel_ = c->parcel;
    Categ->setText(records::CategoryText(c->parcel.categ));
    BlocF->setText(c->parcel.blocF);
    NrTarla->setText(c->parcel.nrTarla);
    Tarla->setText(c->parcel.tarla);
    NrParc->setText(c->parcel.nrParc);
    // This is the contract's own area, held apart from the parcel's data.
    Supraf->setText(areaText(c->area));
    // For a concession these hidden fields are reset, so nothing of a lease loaded earlier stays
    // in them.
    Redeventa->setText(lease ? c->rent.toText() : QStringLiteral("0"));
    Mentiuni->setText(lease ? c->remarks : QString());
}

// Offers the household's names for Year and preselects the first. Without a store, or when no
// names are found, the box ends up empty with no selection, and checksPass then asks for a name.
void TAddContract::FillPersonCombo(QComboBox *combo, qint64 household)
{
    combo->clear();
    if (Store)
        combo->addItems(records::PartyNames(Store->db(), Store->dataFolder(), household, Year));
    combo->setCurrentIndex(combo->count() > 0 ? 0 : -1);
    if (combo->count() == 0)
        combo->setEditText({});
}

QString TAddContract::ReadHouseholdName(qint64 household) const
{
    return Store ? records::HouseholdName(Store->db(), Store->dataFolder(), household) : QString();
}

// Takes the household from the choice left in OmFind. idid and name are written on success alone;
// on false they keep what the caller put in.
bool FindWithPersonSearch(qint64 &idid, QString &name)
{
    if (!OmFind || !OmFind->BuildSearchTable())
        return false;
    idid = OmFind->ChosenIdid;
    name = OmFind->ChosenNumeP;
    return true;
}

// Gives no value both when the search is cancelled and when the page's own household is picked, so
// the callers simply stop. The own household is refused because the button handlers assign it to
// the opposite side themselves.
std::optional<std::pair<qint64, QString>> TAddContract::chooseHousehold()
{
    qint64 idid = -1;
    QString name;
    if (!FindHousehold || !FindHousehold(idid, name))
        return std::nullopt;
    if (idid == household_) {
        ui::Mesaj(QStringLiteral("Alegere Gospodarie"), QStringLiteral("Sunteti deja pe Gospodaria aleasa!"), TErori::Error,
                  TErori::OK);
        return std::nullopt;
    }
    return std::pair{idid, name};
}

// Changes just what is shown. The caller must set Giver or Taker to the same household, because
// ContractValues reads those.
void TAddContract::setParty(QLabel *label, QComboBox *names, qint64 household, const QString &name)
{
    label->setText(name);
    FillPersonCombo(names, household);
}

void TAddContract::ArendatorBClick()
{
    const auto chosen = chooseHousehold();
    if (!chosen)
        return;
    // Choosing another giver makes the page's household the taker: on page 12, picking 40 gives
    // Giver 40 and Taker 12. This waits until the choice is made, so a cancelled search changes
    // nothing.
    Taker = household_;
    setParty(ArendasL, ArendasE, household_, householdName_);
    Giver = chosen->first;
    setParty(ArendatorL, ArendatorE, Giver, chosen->second);
    // A contract names a parcel of its giver: a new giver clears the one chosen.
    ClearParcel();
}

void TAddContract::ArendasBClick()
{
    const auto chosen = chooseHousehold();
    if (!chosen)
        return;
    // When the page's household already gives, this block is skipped, so its chosen name and
    // parcel survive a change of taker.
    if (Giver != household_) {
        Giver = household_;
        setParty(ArendatorL, ArendatorE, household_, householdName_);
        // The page's household gives again: the parcel of the former giver cannot stay.
        ClearParcel();
    }
    Taker = chosen->first;
    setParty(ArendasL, ArendasE, Taker, chosen->second);
}

void TAddContract::ParcelaBClick()
{
    TSelParc *chooser = ParcelChooser;
    if (!chooser)
        return;
    // Handed over at each click, so the chooser works with the store that the dialog has now.
    if (Store)
        chooser->Store.emplace(*Store);
    // The chooser gets the current giver, whose parcels the contract may name. Cancelling leaves
    // the former parcel in place.
    if (!chooser->Execute(Giver, ArendatorL->text(), Year))
        return;
    parcel_ = chooser->ChosenParcel();
    Categ->setText(records::CategoryText(parcel_.categ));
    BlocF->setText(parcel_.blocF);
    NrTarla->setText(parcel_.nrTarla);
    NrParc->setText(parcel_.nrParc);
    Tarla->setText(parcel_.tarla);
    // The area comes from the chooser on its own, next to the parcel, and from here on lives in
    // this label's text.
    Supraf->setText(areaText(chooser->ChosenArea()));
}

// Runs for a change of either end of the period. When NrAniChange is setting the end itself it
// returns at once, or it would rewrite the years while they are being typed.
void TAddContract::Per1Change()
{
    if (settingEnd_)
        return;
    // If the text really changes, NrAniChange follows. So a new start that alters the number of
    // years also moves the end to that many years after it, unless the end field has the focus.
    NrAni->setText(QString::number(records::YearsOfPeriod(Per0->date(), Per1->date())));
}

void TAddContract::NrAniChange()
{
    // While the user edits the end date, the years follow it and must not overwrite it.
    if (opening_ || Per1->hasFocus())
        return;
    settingEnd_ = true;
    Per1->setDate(records::EndAfterYears(Per0->date(), int(NrAni->Value())));
    settingEnd_ = false;
}

// The start follows the signing date and can still be changed afterwards. The new start in turn
// sets off Per1Change.
void TAddContract::DataConChange()
{
    Per0->setDate(DataCon->date());
}

// Collects the contract from the members and the fields. Call it after checksPass has accepted
// them, since that also writes the cleaned number, rent and remarks back into the fields.
records::Contract TAddContract::ContractValues() const
{
    records::Contract c;
    c.giver = Giver;
    c.taker = Taker;
    c.giverName = ArendatorE->currentText();
    c.takerName = ArendasE->currentText();
    c.number = NrCon->text();
    c.signedOn = DataCon->date();
    c.per0 = Per0->date();
    c.per1 = Per1->date();
    // A text that cannot be read as an amount counts as 0.
    c.area = Currency::parse(Supraf->text()).value_or(Currency());
    c.parcel = parcel_;
    if (lease_) {
        c.rent = Currency::parse(Redeventa->text()).value_or(Currency());
        c.remarks = Mentiuni->text();
    }
    return c;
}

// Stops at the first problem and shows it at the control concerned. The order matters: the
// parties, number, period and parcel must be complete before the database is asked about the same
// parcel and period.
bool TAddContract::checksPass()
{
    // Returns false in every case, so that a check can report and leave in one statement.
    const auto problem = [](const QString &text, QWidget *control) {
        dialogkit::ShowProblem(text, control);
        return false;
    };
    if (Taker < 0)
        return problem(QStringLiteral("Alegeti Arendasul!"), ArendasB);
    if (dialogkit::CleanField(ArendatorE).isEmpty())
        return problem(QStringLiteral("Lipseste numele Arendatorului!"), ArendatorE);
    if (dialogkit::CleanField(ArendasE).isEmpty())
        return problem(QStringLiteral("Lipseste numele Arendasului!"), ArendasE);
    // The cleaned number goes back into the field before the test, so what is tested here is also
    // what ContractValues reads.
    NrCon->setText(records::CleanContractNumber(NrCon->text()));
    if (NrCon->text().isEmpty())
        return problem(QStringLiteral("Lipseste numarul de contract!"), NrCon);
    // Equal dates are refused as well: the end must be at least one day after the start.
    if (Per1->date() <= Per0->date())
        return problem(QStringLiteral("Perioada contractului este incorecta!"), Per1);
    // ClearParcel leaves "0" here, so this catches both a parcel not yet chosen and one dropped
    // with its giver.
    if (Currency::parse(Supraf->text()).value_or(Currency()) <= Currency())
        return problem(QStringLiteral("Alegeti parcela!"), ParcelaB);
    if (Store) {
        MemoBut->setEnabled(false);
        Currency taken;
        const bool read = ui::RunShowingError([&] {
            // A new contract has no number to pass; a modified one passes the number it was loaded
            // with.
            taken = records::AreaContractedElsewhere(
                Store->db(), Store->dataFolder(), lease_ ? records::ContractKind::Lease : records::ContractKind::Concession, Giver,
                parcel_, Per0->date(), Per1->date(), add_ ? std::nullopt : std::optional<QString>(loadedNumber_));
        });
        // Stands before the test of read, so the button works again after a failed read and the
        // user can retry.
        MemoBut->setEnabled(true);
        // With the area unknown, the contract is not accepted.
        if (!read)
            return false;
        // An overlap is a warning, not a refusal: with 0 taken there is no question, and any
        // answer other than yes returns to the dialog.
        if (taken > Currency()
            && ui::Mesaj(QStringLiteral("Verificare Parcela"),
                         QStringLiteral("\rDin aceasta parcela mai este contractata o suprafata de ") + areaText(taken)
                             + QStringLiteral(" ha.\rContinuam asa?"),
                         TErori::Warning, TErori::Da | TErori::Nu)
                   != TErori::ResultDa)
            return false;
    }
    // Rewrites the rent in its standard form, an unreadable one as 0, once every check has passed.
    Redeventa->setText(Currency::parse(Redeventa->text()).value_or(Currency()).toText());
    Mentiuni->setText(helpers::SqlSafe(Mentiuni->text()));
    return true;
}

void TAddContract::MemoButClick()
{
    if (!checksPass())
        return;
    // Set after the checks alone, as ExecuteContractDialog goes by Ok and not by the result of
    // exec().
    Ok = true;
    accept();
}
