// The entries of the main window "Halmex" in the order of its menus: the reports menu, the
// "Parcele" button and the utilities menu.
#include "core/mainwindow/CommandTable.h"

#include "core/mainwindow/MainWindowRules.h"
#include "core/mainwindow/Unit3.h"

namespace mainwindow {

namespace {

// Fills the table from which the main window's menus are built. MainWindowCommands starts with an
// empty table, and Entries writes into it through a reference while the reports, the "Parcele"
// button and the utilities are added in turn. Entries made with own carry their run at once; those
// made with later stay without one until SetRun finds them by their exact place. The place is
// therefore both the menu path and the key, and a changed caption must be changed wherever the
// entry is looked up.
constexpr NameGender F = NameGender::Feminine;
constexpr NameGender M = NameGender::Masculine;

// Adds the entries in the order given.
struct Entries {
    CommandTable &table;

    // An entry the window runs itself.
    void own(const QStringList &place, Command run, const QString &refusedTitle = {}, bool closedToReadOnly = false)
    {
        // The row is filled by position, so the values must follow the field order of CommandRow.
        // The empty text and F are only fillers: they serve the "not available" message, which an
        // entry with a run doesn't need.
        table.Add({place, refusedTitle, closedToReadOnly, QString(), F, std::move(run)});
    }
    // An entry run by a part built after core; until app/ gives its run it says it is not available.
    void later(const QStringList &place, const QString &what, NameGender gender, const QString &refusedTitle = {},
               bool closedToReadOnly = false)
    {
        // The final {} leaves the run empty, which marks the entry as not available yet.
        table.Add({place, refusedTitle, closedToReadOnly, what, gender, {}});
    }
};

// Add puts each entry after the last one sharing the longest start of its place, so the menu
// follows the order of these lines as long as a submenu's entries stay together. A line for an
// earlier submenu written further down would still go back into that submenu.
void AddReports(Entries &e)
{
    const QString r = QStringLiteral("Rapoarte");
    const QString persons = QStringLiteral("Liste Persoane");
    e.later({r, persons, "Evidenta populatiei"}, "Evidenta populatiei", F);
    e.later({r, persons, "Lista persoane dupa varsta"}, "Lista persoanelor dupa varsta", F);
    e.later({r, persons, "Centralizator Familii - Numar membri"}, "Centralizatorul familiilor", M);
    e.later({r, persons, "Borderou Componenta gospodariei"}, "Borderoul componentei gospodariei", M);
    e.later({r, persons, "Tip gospodarie"}, "Tip gospodarie", M);
    e.later({r, persons, "Lista gospodariilor dupa Nr.membri"}, "Lista gospodariilor dupa numarul de membri", F);
    e.later({r, "Tabele centralizatoare - Anexa 2"}, "Anexa 2 cu tabelele centralizatoare", F);
    e.later({r, "Totaluri pe capitole"}, "Raportul totalurilor pe capitole", M);
    const QString leases = QStringLiteral("Contracte de Arenda");
    e.later({r, leases, "Verificare parcele arendate de doua ori"}, "Verificarea parcelelor arendate de doua ori", F);
    // Each format becomes an entry one level deeper, under "Situatie D.A.J."; both use the same
    // text for the message because the work is the same.
    for (const char *format : {"Format Valcea", "Format Bacau"})
        e.later({r, leases, "Situatie D.A.J.", format}, "Situatia contractelor de arenda pentru D.A.J.", F);
    e.later({r, leases, "Raport statistic"}, "Raportul statistic al contractelor de arenda", M);
    e.later({r, "Borderou Acte de proprietate - Total"}, "Borderoul actelor de proprietate", M);
    const QString accounts = QStringLiteral("Raport Contabilitate / Curte Conturi");
    e.later({r, accounts, "Terenuri"}, "Raportul terenurilor pe proprietari", M);
    e.later({r, accounts, "Constructii"}, "Raportul constructiilor pe proprietari", M);
    e.later({r, accounts, "Cumulat"}, "Raportul cumulat pe proprietari", M);
    // The last argument is a refusal title, not a description: a read-only user who chooses this
    // report is stopped with a message titled "Liste Bunuri".
    e.later({r, "Liste dupa bunuri in proprietate"}, "Lista dupa bunuri in proprietate", F, "Liste Bunuri");
    const QString pastures = QStringLiteral("Tabel detinatori Pasuni si Fanete");
    const QString holders = QStringLiteral("Tabelul detinatorilor de pasuni si fanete");
    e.later({r, pastures, "Format 1"}, holders, M);
    e.later({r, pastures, "Format 2", "Persoane fizice"}, holders, M);
    e.later({r, pastures, "Format 2", "Persoane juridice"}, holders, M);
    e.later({r, pastures, "Format 3"}, holders, M);
    e.later({r, "Repertoar Pozitii"}, "Repertoarul pozitiilor", M);
    const QString streets = QStringLiteral("Nomenclator stradal");
    for (const char *list : {"Dupa gospodarii", "Dupa strazi", "Dupa strazi si numere pare/impare", "Format Galati"})
        e.later({r, streets, list}, "Nomenclatorul stradal", M);
    e.later({r, "PAID - Lista Constructiilor cu destinatia locuinta"}, "Lista PAID a constructiilor", F);
    // The empty braces skip the refusal title to reach closedToReadOnly, so this entry is disabled
    // after a read-only log-in instead of answering with a refusal.
    e.later({r, "Listeaza Registrul Agricol"}, "Listarea Registrului Agricol", F, {}, true);
    e.later({r, "Raport Statistic eSOP"}, "Raportul statistic eSOP", M);
    const QString ran = QStringLiteral("R.A.N. - Export date in R.A.N.");
    // The export writes corrected codes back into the register.
    e.later({r, ran, "Export Date"}, "Exportul datelor in R.A.N.", M, "Export date in R.A.N.");
    e.later({r, ran, "Interpretare erori"}, "Interpretarea erorilor R.A.N.", F);
    const QString certificates = QStringLiteral("Adeverinte eliberate");
    e.later({r, certificates, "Adeverinte A.P.I.A. - Centralizator"}, "Adeverinte A.P.I.A. - Centralizator", M);
    e.later({r, certificates, "Toate Adeverintele"}, "Toate Adeverintele", F);
    const QString census = QStringLiteral("Recensamant agricol 2020");
    e.later({r, census, "L1 .. L4"}, "Recensamantul agricol (L1 .. L4)", M);
    e.later({r, census, "LN"}, "Recensamantul agricol (LN)", M);
    e.later({r, census, "C1"}, "C1", M);
    e.later({r, census, "S1"}, "S1", M);
}

void AddUtilities(Entries &e)
{
    const QString u = QStringLiteral("Utilitare");
    // The runs capture no window; they receive it as an argument when chosen, so the table can be
    // built before any main window exists.
    e.own({u, "Salvare / Incarcare baza de date"}, [](TForm3 &m) { m.SaveBClick(); }, {}, true);
    e.own({u, "Adaugare date dintr-o salvare"}, [](TForm3 &m) { m.AddSaveBClick(); }, "Adaugare Date", true);
    e.own({u, "Copie datele de pe un An pe altul"}, [](TForm3 &m) { m.CopiedateledepeunAnpealtan1Click(); });
    const QString manoeuvres = QStringLiteral("Manevre diverse");
    // The full stop at the end of the caption is part of the key; a lookup without it finds
    // nothing.
    e.own({u, manoeuvres, "Cap.2 a) - Copie Total vie (04) la Vie pe rod (05)."}, [](TForm3 &m) { m.Copie04pe05Click(); },
        "Copiere Vie");
    e.own({u, manoeuvres, "Cap.2 a) - Copie Total Livezi (07) la Livezi pe rod (08)."},
        [](TForm3 &m) { m.Cap2aCopieTotalLivezi07laLiveziperod081Click(); }, "Copiere Livezi");
    e.own({u, manoeuvres, "Cap.2 a) - Copie Paduri si alte terenuri (11) la Din care paduri (12)"},
        [](TForm3 &m) { m.Cap2aCopie1Click(); }, "Copiere Paduri");
    e.own({u, manoeuvres, "Cap.7 - Copie datele din Sem.I pe Sem.II"}, [](TForm3 &m) { m.Cap7CopiereSemIIClick(); },
        "Cap.7 - Copiere Sem.I pe Sem.II");
    e.own({u, manoeuvres, "Cap.7 - Muta datele de pe Sem.II pe Sem.I"}, [](TForm3 &m) { m.Cap7MutaSemIIpeSemIClick(); },
        "Cap.7 - Mutare Sem.II pe Sem.I");
    // The one entry of this submenu that waits for its run from elsewhere; its refusal title is
    // already set, so SetRun has only the work to supply.
    e.later({u, manoeuvres, "Cap.11 - Stabileste zonele pe localitati"}, "Stabilirea zonelor pe localitati", F,
        "Cap.11 - Stabilire zone pe localitati");
    // The year becomes part of the two captions below and so of their places. Code that looks
    // these entries up must build the caption from FirstRegisterYear too, or it stops matching
    // when the constant changes.
    const QString firstYear = QString::number(FirstRegisterYear);
    e.own({u, manoeuvres, "Cap.15 a) - Sterge contractele expirate la 01.01." + firstYear}, [](TForm3 &m) { m.Cap15aDelClick(); },
        "Stergere contracte expirate Cap.15a)");
    e.own({u, manoeuvres, "Cap.15 b) - Sterge contractele expirate la 01.01." + firstYear}, [](TForm3 &m) { m.Cap15bDelClick(); },
        "Stergere contracte expirate Cap.15b)");
    e.own({u, manoeuvres, "Recalculeaza Cap.3"}, [](TForm3 &m) { m.RecalculeazaCap31Click(); }, "Recalculare Cap.3");
    const QString models = QStringLiteral("Modificare modele de listare");
    // Two passes give four entries: false makes the pair for "Model Opis", true the pair for
    // "Model PV Financiar". The flag is captured by value because the runs are called long after
    // the loop has ended.
    for (const bool financial : {false, true}) {
        const QString model = financial ? QStringLiteral("Model PV Financiar") : QStringLiteral("Model Opis");
        e.own({u, models, model, "Modifica Modelul"}, [financial](TForm3 &m) { m.EditModele(financial); });
        e.own({u, models, model, "Refa Modelul initial"}, [financial](TForm3 &m) { m.RefaModele(financial); });
    }
    e.own({u, "Condica de sugestii"}, [](TForm3 &m) { m.Condicadesugestii1Click(); });
    const QString laws = QStringLiteral("Legislatie");
    // The caption doubles as the argument of LegeClick, so rewording an entry also changes which
    // text is asked for. Capturing the bare pointer is enough because it points to a string
    // literal, which lives as long as the program.
    for (const char *law : {"Ordonanta 28/2008", "H.G.985/31.12.2019", "H.G.985/31.12.2019 - Anexa 1 si 2", "Ordinul 32/2020 - APIA"})
        e.own({u, laws, law}, [law](TForm3 &m) { m.LegeClick(QString::fromLatin1(law)); });
    const QString norms = QStringLiteral("M.O.307/2020 - Norme metodologice");
    // Written apart from the loop above because it sits one submenu deeper, under the norms; its
    // caption is repeated by hand and both copies must stay equal.
    e.own({u, laws, norms, "M.O.307 BIS/2020"}, [](TForm3 &m) { m.LegeClick(QStringLiteral("M.O.307 BIS/2020")); });
    // The annexes share the submenu with the entry above but have no run of their own yet; the
    // caption also serves as the name of the work in the message.
    for (const char *annex : {"Anexa 1 - Declaratia", "Anexa 3 - Chestionar cu Productia vegetala",
             "Anexa 4 - Chestionar cu Productia animala"})
        e.later({u, laws, norms, annex}, QString::fromLatin1(annex), F);
    e.own({u, "Manual de utilizare"}, [](TForm3 &m) { m.Manualdeutilizare1Click(); });
    // The check repairs register data.
    e.later({u, "Verificare integritate date"}, "Verificarea integritatii datelor", F, "Verificare integritate date");
    e.later({u, "Istoricul modificarii datelor"}, "Istoricul modificarii datelor", M);
}

} // namespace

CommandTable MainWindowCommands()
{
    CommandTable table;
    Entries e{table};
    AddReports(e);
    // Shares no start with any report, so Add appends it to the end. The first utility does the
    // same after it, which is why the order of these three steps sets the order of the table.
    e.later({"Parcele"}, "Cautarea parcelelor", F);
    AddUtilities(e);
    return table;
}

} // namespace mainwindow
