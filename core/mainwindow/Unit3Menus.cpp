// TForm3, the main window "Halmex": the "Parcele" button, the reports and utilities menus and
// their thin handlers, each calling one operation of another part.
#include "core/mainwindow/Unit3.h"

#include "core/Unit1.h"
#include "core/admin/NotAvailable.h"
#include "core/mainwindow/DataNSelU.h"
#include "core/mainwindow/MainWindowRules.h"
#include "core/mainwindow/SelLocalitU.h"
#include "core/mainwindow/SelPerU.h"
#include "core/suggestions/SugestiiU.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/WindowHelpers.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QMenu>
#include <QToolButton>

namespace {

using ui::Mesaj;

// True when the call is in this build; otherwise the one message says that its part is not.
template <class Call>
bool Available(const Call &call, const QString &what, NameGender gender)
{
    if (call)
        return true;
    ShowNotAvailable(what, gender);
    return false;
}

// The call run with its errors shown, or the message that its part is not in this build.
void Run(const std::function<void()> &call, const QString &what, NameGender gender)
{
    if (Available(call, what, gender))
        ui::RunShowingError(call);
}

constexpr NameGender F = NameGender::Feminine;
constexpr NameGender M = NameGender::Masculine;

} // namespace

void TForm3::BuildMenus()
{
    const auto item = [this](QMenu *menu, const QString &caption, void (TForm3::*handler)()) {
        QAction *action = menu->addAction(caption);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    // Entries that share a handler tell themselves apart by the action passed.
    const auto shared = [this](QMenu *menu, const QString &caption, void (TForm3::*handler)(QAction *)) {
        QAction *action = menu->addAction(caption);
        connect(action, &QAction::triggered, this, [this, action, handler] { (this->*handler)(action); });
        return action;
    };

    PopupMenu1 = new QMenu(this);
    QMenu *persons = PopupMenu1->addMenu(QStringLiteral("Liste Persoane"));
    item(persons, QStringLiteral("Evidenta populatiei"), &TForm3::EviPopL);
    item(persons, QStringLiteral("Lista persoane dupa varsta"), &TForm3::ListPersVar);
    item(persons, QStringLiteral("Centralizator Familii - Numar membri"), &TForm3::CentralizatorFamiliiNumarmembri1Click);
    item(persons, QStringLiteral("Borderou Componenta gospodariei"), &TForm3::BorderouComponentagospodariei1Click);
    item(persons, QStringLiteral("Tip gospodarie"), &TForm3::ipgospodarie1Click);
    item(persons, QStringLiteral("Lista gospodariilor dupa Nr.membri"), &TForm3::ListagospodariilordupaNrmembri1Click);
    item(PopupMenu1, QStringLiteral("Tabele centralizatoare - Anexa 2"), &TForm3::abelecentralizatoareAnexa21Click);
    item(PopupMenu1, QStringLiteral("Totaluri pe capitole"), &TForm3::TotaluriBClick);
    QMenu *leases = PopupMenu1->addMenu(QStringLiteral("Contracte de Arenda"));
    item(leases, QStringLiteral("Verificare parcele arendate de doua ori"), &TForm3::CheckArenda);
    QMenu *daj = leases->addMenu(QStringLiteral("Situatie D.A.J."));
    FormatValcea = shared(daj, QStringLiteral("Format Valcea"), &TForm3::ArendaDAJ);
    shared(daj, QStringLiteral("Format Bacau"), &TForm3::ArendaDAJ);
    item(leases, QStringLiteral("Raport statistic"), &TForm3::Raportstatistic1Click);
    item(PopupMenu1, QStringLiteral("Borderou Acte de proprietate - Total"), &TForm3::ListaTitlurideproprietateTotal1Click);
    QMenu *accounts = PopupMenu1->addMenu(QStringLiteral("Raport Contabilitate / Curte Conturi"));
    item(accounts, QStringLiteral("Terenuri"), &TForm3::Terenuri1Click);
    item(accounts, QStringLiteral("Constructii"), &TForm3::Constructii1Click);
    item(accounts, QStringLiteral("Cumulat"), &TForm3::Cumulat1Click);
    item(PopupMenu1, QStringLiteral("Liste dupa bunuri in proprietate"), &TForm3::ListeBClick);
    QMenu *pastures = PopupMenu1->addMenu(QStringLiteral("Tabel detinatori Pasuni si Fanete"));
    item(pastures, QStringLiteral("Format 1"), &TForm3::PasuniF1);
    QMenu *format2 = pastures->addMenu(QStringLiteral("Format 2"));
    item(format2, QStringLiteral("Persoane fizice"), &TForm3::PasuniF2);
    item(format2, QStringLiteral("Persoane juridice"), &TForm3::PasuniF2J);
    item(pastures, QStringLiteral("Format 3"), &TForm3::Format31Click);
    item(PopupMenu1, QStringLiteral("Repertoar Pozitii"), &TForm3::RepertoarPozitii1Click);
    QMenu *streets = PopupMenu1->addMenu(QStringLiteral("Nomenclator stradal"));
    item(streets, QStringLiteral("Dupa gospodarii"), &TForm3::ListaLocuitoridupastrada1Click);
    item(streets, QStringLiteral("Dupa strazi"), &TForm3::Dupastrazi1Click);
    item(streets, QStringLiteral("Dupa strazi si numere pare/impare"), &TForm3::Dupastradasinumarcumulat1Click);
    item(streets, QStringLiteral("Format Galati"), &TForm3::FormatGalati1Click);
    item(PopupMenu1, QStringLiteral("PAID - Lista Constructiilor cu destinatia locuinta"), &TForm3::ListaPaidClick);
    ListRA1 = item(PopupMenu1, QStringLiteral("Listeaza Registrul Agricol"), &TForm3::ListRA1Click);
    item(PopupMenu1, QStringLiteral("Raport Statistic eSOP"), &TForm3::RaportStatisticeSOP1Click);
    QMenu *ran = PopupMenu1->addMenu(QStringLiteral("R.A.N. - Export date in R.A.N."));
    item(ran, QStringLiteral("Export Date"), &TForm3::ExportRAN);
    item(ran, QStringLiteral("Interpretare erori"), &TForm3::Interpretareerori1Click);
    QMenu *certificates = PopupMenu1->addMenu(QStringLiteral("Adeverinte eliberate"));
    item(certificates, QStringLiteral("Adeverinte A.P.I.A. - Centralizator"), &TForm3::AdeveAPIAElib);
    item(certificates, QStringLiteral("Toate Adeverintele"), &TForm3::ToateAdevBClick);
    QMenu *census = PopupMenu1->addMenu(QStringLiteral("Recensamant agricol 2020"));
    item(census, QStringLiteral("L1 .. L4"), &TForm3::L1L41Click);
    item(census, QStringLiteral("LN"), &TForm3::LN1Click);
    item(census, QStringLiteral("C1"), &TForm3::C11Click);
    item(census, QStringLiteral("S1"), &TForm3::s11Click);

    PopupMenu2 = new QMenu(this);
    SaveB = item(PopupMenu2, QStringLiteral("Salvare / Incarcare baza de date"), &TForm3::SaveBClick);
    AddSaveB = item(PopupMenu2, QStringLiteral("Adaugare date dintr-o salvare"), &TForm3::AddSaveBClick);
    item(PopupMenu2, QStringLiteral("Copie datele de pe un An pe altul"), &TForm3::CopiedateledepeunAnpealtan1Click);
    QMenu *manoeuvres = PopupMenu2->addMenu(QStringLiteral("Manevre diverse"));
    item(manoeuvres, QStringLiteral("Cap.2 a) - Copie Total vie (04) la Vie pe rod (05)."), &TForm3::Copie04pe05Click);
    item(manoeuvres, QStringLiteral("Cap.2 a) - Copie Total Livezi (07) la Livezi pe rod (08)."),
        &TForm3::Cap2aCopieTotalLivezi07laLiveziperod081Click);
    item(manoeuvres, QStringLiteral("Cap.2 a) - Copie Paduri si alte terenuri (11) la Din care paduri (12)"),
        &TForm3::Cap2aCopie1Click);
    item(manoeuvres, QStringLiteral("Cap.7 - Copie datele din Sem.I pe Sem.II"), &TForm3::Cap7CopiereSemIIClick);
    item(manoeuvres, QStringLiteral("Cap.7 - Muta datele de pe Sem.II pe Sem.I"), &TForm3::Cap7MutaSemIIpeSemIClick);
    item(manoeuvres, QStringLiteral("Cap.11 - Stabileste zonele pe localitati"), &TForm3::Cap11StabZonaClick);
    const QString firstYear = QString::number(mainwindow::FirstRegisterYear);
    Cap15AExpired = item(manoeuvres, QStringLiteral("Cap.15 a) - Sterge contractele expirate la 01.01.") + firstYear,
        &TForm3::Cap15aDelClick);
    Cap15BExpired = item(manoeuvres, QStringLiteral("Cap.15 b) - Sterge contractele expirate la 01.01.") + firstYear,
        &TForm3::Cap15bDelClick);
    item(manoeuvres, QStringLiteral("Recalculeaza Cap.3"), &TForm3::RecalculeazaCap31Click);
    QMenu *models = PopupMenu2->addMenu(QStringLiteral("Modificare modele de listare"));
    EditModelB = models->menuAction();
    QMenu *opis = models->addMenu(QStringLiteral("Model Opis"));
    EditOpis = shared(opis, QStringLiteral("Modifica Modelul"), &TForm3::EditModele);
    RefaOpis = shared(opis, QStringLiteral("Refa Modelul initial"), &TForm3::RefaModele);
    QMenu *pv = models->addMenu(QStringLiteral("Model PV Financiar"));
    EditPVFin = shared(pv, QStringLiteral("Modifica Modelul"), &TForm3::EditModele);
    RefaPVFin = shared(pv, QStringLiteral("Refa Modelul initial"), &TForm3::RefaModele);
    item(PopupMenu2, QStringLiteral("Condica de sugestii"), &TForm3::Condicadesugestii1Click);
    QMenu *laws = PopupMenu2->addMenu(QStringLiteral("Legislatie"));
    for (const char *law : {"Ordonanta 28/2008", "H.G.985/31.12.2019", "H.G.985/31.12.2019 - Anexa 1 si 2", "Ordinul 32/2020 - APIA"})
        shared(laws, QString::fromLatin1(law), &TForm3::LegeClick);
    QMenu *norms = laws->addMenu(QStringLiteral("M.O.307/2020 - Norme metodologice"));
    shared(norms, QStringLiteral("M.O.307 BIS/2020"), &TForm3::LegeClick);
    for (const char *annex : {"Anexa 1 - Declaratia", "Anexa 3 - Chestionar cu Productia vegetala",
             "Anexa 4 - Chestionar cu Productia animala"})
        shared(norms, QString::fromLatin1(annex), &TForm3::MO307Anexe);
    item(PopupMenu2, QStringLiteral("Manual de utilizare"), &TForm3::Manualdeutilizare1Click);
    item(PopupMenu2, QStringLiteral("Verificare integritate date"), &TForm3::Verificareintegritatedate1Click);
    Istoricmodificaridate1 = item(PopupMenu2, QStringLiteral("Istoricul modificarii datelor"), &TForm3::Istoricmodificaridate1Click);

    MBut2->setMenu(PopupMenu1);
    MBut3->setMenu(PopupMenu2);
    MBut2->setPopupMode(QToolButton::InstantPopup);
    MBut3->setPopupMode(QToolButton::InstantPopup);
}

void TForm3::ParceleBClick()
{
    Run(Calls.parcelSearch, QStringLiteral("Cautarea parcelelor"), F);
}

void TForm3::EviPopL()
{
    Run(Calls.populationRecords, QStringLiteral("Evidenta populatiei"), F);
}

void TForm3::ListPersVar()
{
    if (!Available(Calls.personsByAge, QStringLiteral("Lista persoanelor dupa varsta"), F) || !DataNSel)
        return;
    if (!DataNSel->Execute())
        return;
    ui::RunShowingError([this] {
        Calls.personsByAge(DataNSel->SiDecedati->isChecked(), DataNSel->Data0->date(), DataNSel->Data1->date());
    });
}

void TForm3::CentralizatorFamiliiNumarmembri1Click()
{
    Run(Calls.familySizeSummary, QStringLiteral("Centralizatorul familiilor"), M);
}

void TForm3::BorderouComponentagospodariei1Click()
{
    Run(Calls.membersSlip, QStringLiteral("Borderoul componentei gospodariei"), M);
}

void TForm3::ListagospodariilordupaNrmembri1Click()
{
    Run(Calls.householdsByMemberCount, QStringLiteral("Lista gospodariilor dupa numarul de membri"), F);
}

void TForm3::abelecentralizatoareAnexa21Click()
{
    Run(Calls.annex2Workbook, QStringLiteral("Anexa 2 cu tabelele centralizatoare"), F);
}

void TForm3::TotaluriBClick()
{
    Run(Calls.chapterTotals, QStringLiteral("Raportul totalurilor pe capitole"), M);
}

void TForm3::CheckArenda()
{
    if (!Available(Calls.doubleLeases, QStringLiteral("Verificarea parcelelor arendate de doua ori"), F) || !SelPer)
        return;
    if (!SelPer->Execute(QStringLiteral("Contracte de arenda active in perioada")))
        return;
    ui::RunShowingError([this] { Calls.doubleLeases(SelPer->Data0->date(), SelPer->Data1->date()); });
}

void TForm3::ArendaDAJ(QAction *sender)
{
    if (!Available(Calls.leaseSituationDaj, QStringLiteral("Situatia contractelor de arenda pentru D.A.J."), F))
        return;
    const int layout = sender == FormatValcea ? 1 : 2;
    ui::RunShowingError([&] { Calls.leaseSituationDaj(layout); });
}

void TForm3::Raportstatistic1Click()
{
    Run(Calls.leaseStatistics, QStringLiteral("Raportul statistic al contractelor de arenda"), M);
}

void TForm3::ListaTitlurideproprietateTotal1Click()
{
    Run(Calls.titleDeedSlip, QStringLiteral("Borderoul actelor de proprietate"), M);
}

void TForm3::Terenuri1Click()
{
    if (!Available(Calls.landReport, QStringLiteral("Raportul terenurilor pe proprietari"), M) || !SelLocalit)
        return;
    if (SelLocalit->Execute())
        ui::RunShowingError([this] { Calls.landReport(SelLocalit->TipC->currentIndex()); });
}

void TForm3::Constructii1Click()
{
    if (!Available(Calls.buildingsReport, QStringLiteral("Raportul constructiilor pe proprietari"), M) || !SelLocalit)
        return;
    if (SelLocalit->Execute())
        ui::RunShowingError([this] { Calls.buildingsReport(SelLocalit->TipC->currentIndex()); });
}

void TForm3::Cumulat1Click()
{
    if (!Available(Calls.cumulatedReport, QStringLiteral("Raportul cumulat pe proprietari"), M) || !SelLocalit)
        return;
    if (SelLocalit->Execute())
        ui::RunShowingError(Calls.cumulatedReport);
}

void TForm3::ListeBClick()
{
    if (!RefuseReadOnly(QStringLiteral("Liste Bunuri")))
        Run(Calls.propertyLists, QStringLiteral("Lista dupa bunuri in proprietate"), F);
}

void TForm3::PasuniF1()
{
    Run(Calls.pasturesF1, QStringLiteral("Tabelul detinatorilor de pasuni si fanete"), M);
}

void TForm3::PasuniF2()
{
    Run(Calls.pasturesF2Persons, QStringLiteral("Tabelul detinatorilor de pasuni si fanete"), M);
}

void TForm3::PasuniF2J()
{
    Run(Calls.pasturesF2Entities, QStringLiteral("Tabelul detinatorilor de pasuni si fanete"), M);
}

void TForm3::Format31Click()
{
    Run(Calls.pasturesF3, QStringLiteral("Tabelul detinatorilor de pasuni si fanete"), M);
}

void TForm3::RepertoarPozitii1Click()
{
    Run(Calls.positionsDirectory, QStringLiteral("Repertoarul pozitiilor"), M);
}

void TForm3::ListaLocuitoridupastrada1Click()
{
    Run(Calls.streetsByHousehold, QStringLiteral("Nomenclatorul stradal"), M);
}

void TForm3::Dupastrazi1Click()
{
    Run(Calls.streetsList, QStringLiteral("Nomenclatorul stradal"), M);
}

void TForm3::Dupastradasinumarcumulat1Click()
{
    Run(Calls.streetsEvenOdd, QStringLiteral("Nomenclatorul stradal"), M);
}

void TForm3::FormatGalati1Click()
{
    Run(Calls.streetsGalatiFormat, QStringLiteral("Nomenclatorul stradal"), M);
}

void TForm3::ListaPaidClick()
{
    Run(Calls.paidList, QStringLiteral("Lista PAID a constructiilor"), F);
}

void TForm3::ListRA1Click()
{
    if (Form1 && Form1->ReadOnlyUser != 0)
        return; // the entry is disabled for a read-only user
    Run(Calls.printRegister, QStringLiteral("Listarea Registrului Agricol"), F);
}

void TForm3::RaportStatisticeSOP1Click()
{
    Run(Calls.esopReport, QStringLiteral("Raportul statistic eSOP"), M);
}

void TForm3::ExportRAN()
{
    // The export writes corrected codes back into the register.
    if (!RefuseReadOnly(QStringLiteral("Export date in R.A.N.")))
        Run(Calls.exportRan, QStringLiteral("Exportul datelor in R.A.N."), M);
}

void TForm3::Interpretareerori1Click()
{
    Run(Calls.ranErrors, QStringLiteral("Interpretarea erorilor R.A.N."), F);
}

void TForm3::L1L41Click()
{
    Run(Calls.censusL1L4, QStringLiteral("Recensamantul agricol (L1 .. L4)"), M);
}

void TForm3::LN1Click()
{
    Run(Calls.censusLN, QStringLiteral("Recensamantul agricol (LN)"), M);
}

void TForm3::ipgospodarie1Click()
{
    Run(Calls.householdTypeList, QStringLiteral("Tip gospodarie"), M);
}

void TForm3::AdeveAPIAElib()
{
    Run(Calls.apiaSummary, QStringLiteral("Adeverinte A.P.I.A. - Centralizator"), M);
}

void TForm3::C11Click()
{
    Run(Calls.censusC1, QStringLiteral("C1"), M);
}

void TForm3::s11Click()
{
    Run(Calls.censusS1, QStringLiteral("S1"), M);
}

void TForm3::ToateAdevBClick()
{
    Run(Calls.certificatesOfPeriod, QStringLiteral("Toate Adeverintele"), F);
}

void TForm3::CopiedateledepeunAnpealtan1Click()
{
    if (!Form1 || !Form1->LoggedIn || Form1->ReadOnlyUser != 0) {
        Mesaj(QStringLiteral("Copiere An"), QStringLiteral("Nu aveti dreptul sa va jucati aici!"), TErori::Error, TErori::OK);
        return;
    }
    if (!Available(Calls.chooseYearCopy, QStringLiteral("Copierea datelor de pe un an pe altul"), F))
        return;
    ui::RunShowingError([this] {
        const std::optional<YearCopyChoice> chosen = Calls.chooseYearCopy();
        if (!chosen)
            return;
        const QString question = QStringLiteral("Atentie!! Datele din Anul ") + chosen->toYear + QStringLiteral(" se pierd!")
                                 + QStringLiteral("\r") + QStringLiteral("Doriti sa copiati datele din anul ") + chosen->fromYear
                                 + QStringLiteral(" in anul ") + chosen->toYear + QStringLiteral("?");
        if (Mesaj(QStringLiteral("Copiere An"), question, TErori::Warning, TErori::Da | TErori::Nu) == TErori::ResultDa
            && Available(Calls.copyYear, QStringLiteral("Copierea datelor de pe un an pe altul"), F))
            Calls.copyYear();
    });
}

void TForm3::copyCap2aRow(const QString &title, const QString &questionTitle, const QString &question,
                          const std::function<void(const QString &)> &copy, const QString &what)
{
    if (RefuseReadOnly(title) || !Available(copy, what, F))
        return;
    const QString year = QString::number(YearInWork());
    if (Mesaj(questionTitle, question + year + QStringLiteral(" ?"), TErori::Confirmation, TErori::Da | TErori::Nu)
        == TErori::ResultDa)
        ui::RunShowingError([&] { copy(year); });
}

void TForm3::Copie04pe05Click()
{
    copyCap2aRow(QStringLiteral("Copiere Vie"), QStringLiteral("Copie Cap.2a) Rand 04 pe 05"),
        QStringLiteral("Doriti sa treceti toata via pe rod pe anul "), Calls.vineToYield, QStringLiteral("Copierea viei pe rod"));
}

void TForm3::Cap2aCopieTotalLivezi07laLiveziperod081Click()
{
    copyCap2aRow(QStringLiteral("Copiere Livezi"), QStringLiteral("Copie Cap.2a) Rand 07 pe 08"),
        QStringLiteral("\rDoriti sa treceti toate Livezile pe rod pe anul "), Calls.orchardToYield,
        QStringLiteral("Copierea livezilor pe rod"));
}

void TForm3::Cap2aCopie1Click()
{
    copyCap2aRow(QStringLiteral("Copiere Paduri"), QStringLiteral("Copie Cap.2a) Rand 11 pe 12"),
        QStringLiteral("\rDoriti sa treceti Vegetatia forestiera pe Paduri pe anul "), Calls.woodsToForest,
        QStringLiteral("Copierea vegetatiei forestiere la paduri"));
}

void TForm3::moveCap7Semester(const QString &title, const QString &question, const std::function<void()> &operation,
                              const QString &what, const QString &action, const QString &doneTitle, const QString &doneText)
{
    if (RefuseReadOnly(title) || !Available(operation, what, F))
        return;
    if (Mesaj(title, question, TErori::Warning, TErori::Da | TErori::Nu) != TErori::ResultDa)
        return;
    if (!ui::RunShowingError(operation))
        return;
    writeHouseholdLog(action);
    Mesaj(doneTitle, doneText, TErori::Information, TErori::OK);
}

void TForm3::Cap7CopiereSemIIClick()
{
    const QString year = QString::number(YearInWork());
    moveCap7Semester(QStringLiteral("Cap.7 - Copiere Sem.I pe Sem.II"),
        QStringLiteral("\rDoriti sa copiem datele din Cap.7, anul ") + year + QStringLiteral(",") + QStringLiteral("\r")
            + QStringLiteral("de pe Sem.I pe Sem.II ?"),
        Calls.copySem1ToSem2, QStringLiteral("Copierea Cap.7 de pe Sem.I pe Sem.II"),
        QStringLiteral("Cap.7 - Copiere date de pe sem.I pe sem.II, anul ") + year, QStringLiteral("Cap.7 - copiere Sem.I pe Sem.II"),
        QStringLiteral("\rDatele au fost copiate cu succes!"));
}

void TForm3::Cap7MutaSemIIpeSemIClick()
{
    const QString year = QString::number(YearInWork());
    moveCap7Semester(QStringLiteral("Cap.7 - Mutare Sem.II pe Sem.I"),
        QStringLiteral("\rDoriti sa mutam datele din Cap.7, anul ") + year + QStringLiteral(",") + QStringLiteral("\r")
            + QStringLiteral("de pe Sem.II pe Sem.I ?"),
        Calls.moveSem2ToSem1, QStringLiteral("Mutarea Cap.7 de pe Sem.II pe Sem.I"),
        QStringLiteral("Cap.7 - Mutare date de pe sem.II pe sem.I, anul ") + year, QStringLiteral("Cap.7 - Mutare Sem.II pe Sem.I"),
        QStringLiteral("\rDatele au fost mutate cu succes!"));
}

void TForm3::Cap11StabZonaClick()
{
    if (!RefuseReadOnly(QStringLiteral("Cap.11 - Stabilire zone pe localitati")))
        Run(Calls.buildingZones, QStringLiteral("Stabilirea zonelor pe localitati"), F);
}

void TForm3::Condicadesugestii1Click()
{
    if (Sugestii)
        ui::RunShowingError([] { Sugestii->Execute(); });
}

void TForm3::MO307Anexe(QAction *sender)
{
    if (Available(Calls.openAnnex, sender->text(), F))
        Calls.openAnnex(sender->text());
}

void TForm3::Verificareintegritatedate1Click()
{
    // The check repairs register data.
    if (!RefuseReadOnly(QStringLiteral("Verificare integritate date")))
        Run(Calls.integrityCheck, QStringLiteral("Verificarea integritatii datelor"), F);
}
