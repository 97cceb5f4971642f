/*
 * Gathers the program's windows and dialogs as direct members of one structure, so that a single
 * local object in main keeps them alive for the whole run. A window that needs another one at
 * construction gets it through its member initialiser; the links made afterwards are set by
 * SetWindowCalls, which takes the finished structure. The work therefore has two phases: construct
 * everything, then connect. Pointers and calls set in the second phase refer back into the same
 * object, so it must stay in place for as long as they can be used.
 */
#pragma once

#include "core/startup/Unit1.h"
#include "core/admin/Unit4.h"
#include "core/admin/Unit5.h"
#include "core/desktop/SelStopU.h"
#include "core/mainwindow/DataNSelU.h"
#include "core/mainwindow/SelLocalitU.h"
#include "core/mainwindow/SelPerU.h"
#include "core/mainwindow/Unit3.h"
#include "core/siruta/SirutaU.h"
#include "core/suggestions/SugestiiU.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/Unit7.h"
#include "documents/certwindows/AdevTabU.h"
#include "documents/certwindows/AdeverintaU.h"
#include "documents/certwindows/DefAdevU.h"
#include "documents/dialog/SelListRAU.h"
#include "editor/dialogs/PreluareModU.h"
#include "editor/dialogs/RecalcSelectU.h"
#include "editor/dialogs/VerifAntetU.h"
#include "editor/window/EvidenteU.h"
#include "maintenance/backup/Unit6.h"
#include "maintenance/check/VerificareU.h"
#include "maintenance/history/LogViewU.h"
#include "maintenance/history/SelNrNextU.h"
#include "maintenance/merge/SaveAddU.h"
#include "maintenance/remote/EditPassU.h"
#include "maintenance/remote/NetU.h"
#include "maintenance/yearcopy/MutaAnUnit.h"
#include "maintenance/zones/ZonareU.h"
#include "ranexport/AddSirutaU.h"
#include "records/buildingdialogs/AddCap11U.h"
#include "records/buildingdialogs/MutaConU.h"
#include "records/attestationdialogs/RecordChapterPage.h"
#include "records/contractdialogs/ContractsPage.h"
#include "reports/Anexa2U.h"
#include "reports/FiltruAddU.h"
#include "reports/EviPopU.h"
#include "reports/SelPasuniFU.h"
#include "reports/ListeU.h"
#include "reports/TotalCapU.h"
#include "reports/ParceleU.h"
#include "platform/secret/SecretStore.h"

#include <memory>

// The windows of the run, made once at start in this order (each sets its Form global) and
// destroyed in the reverse order.
struct HalmexWindows {
    // Stands first because later initialisers read form1.Context; moved below one of them, it
    // would be handed over before its construction.
    TForm1 form1;
    TForm3 form3;
    TForm4 form4;
    TForm5 form5;
    TForm21 form21;
    TContor contor;
    TErori erori;
    TSirutaF siruta;
    TSelStop selStop;
    TSelRAL selRAL{form1.Context};
    // defAdev goes into adeverinta, which goes into adevTab, so these three must keep their
    // relative order.
    TDefAdev defAdev{form1.Context};
    TAdeverintaF adeverinta{form1.Context, defAdev};
    TAdevTab adevTab{form1.Context, adeverinta};
    TEvidente evidente;
    TRecalcSelect recalcSelect;
    TPreluareMod preluareMod;
    TVerifAntetF verifAntetF;
    ContractDialogs contractDialogs;
    TAddCap11 addCap11;
    TMutaCon mutaCon;
    RecordDialogs recordDialogs;
    TSelPer selPer;
    TDataNSel dataNSel;
    TSelLocalit selLocalit;
    TSugestii sugestii;
    TAddSiruta addSiruta;
    TFiltruAdd filtruAdd;
    TListe liste{form1.Context, filtruAdd};
    TParcele parcele{form1.Context};
    TTotalCap totalCap{form1.Context};
    TEviPop eviPop{form1.Context};
    TSelBordGospF selBordGosp{form1.Context};
    TSelPasuniF selPasuni{form1.Context};
    TAnexa2 anexa2{form1.Context};
    TMutaAnF mutaAn;
    TZonareF zonare;
    TVerificareF verificare;
    TSaveAdd saveAdd;
    TLogView logView{form1.Context};
    TSelNrNext selNrNext;
    // Owns the store, while netF is given a raw pointer to it. Declared ahead of netF, it is
    // destroyed after it, so the pointer stays valid through netF's destructor.
    std::unique_ptr<secret::Store> secrets = secret::DesktopStore();
    TEditPassF editPass;
    TNetF netF;
};

// The one place where a window is given its calls into folders built after its own.
void SetWindowCalls(HalmexWindows &windows);
