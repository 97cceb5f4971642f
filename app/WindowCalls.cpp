#include "app/HalmexWindows.h"

#include "editor/positions/ProgramStore.h"
#include "maintenance/backup/RemoteBackupGate.h"
#include "records/attestationdialogs/AttestationPages.h"
#include "records/buildingdialogs/BuildingPage.h"
#include "records/contracts/Contracts.h"
#include "records/mentions/MentionList.h"
#include "records/parcelpage/ParcelsPage.h"

void SetWindowCalls(HalmexWindows &w)
{
    w.form4.ConnectSirutaPicker(w.siruta);

    TMainWindowCalls &main = w.form3.Calls;
    main.saveOrLoadDatabase = [&w] { return w.form21.Execute(); };
    main.saveArchive = [&w](const QString &archive) { return w.form21.SaveArchive(archive); };
    main.openRemoteBackup = [](const QString &archive) { OpenRemoteBackup(archive); };
    main.openRegisterEditor = [&w] { w.evidente.ShowRegisterEditor({}, {}, {}, {}); };
    main.currentHouseholdRol = [&w] { return w.evidente.HouseholdValue(QStringLiteral("ROL")).toString(); };
    main.deleteContractRows = [&w](bool lease, qint64 id, qint64 household) {
        return records::DeleteContractRows(*w.form1.Db, w.form1.DataFolder,
            lease ? records::ContractKind::Lease : records::ContractKind::Concession, id, household);
    };

    TEditorCalls &editor = w.evidente.Calls;
    ContractDialogs &contracts = w.contractDialogs;
    editor.editContract = [&w, &contracts](bool lease, qint64 id) {
        return contractpages::EditContract(contracts, w.evidente, lease, id);
    };
    editor.deleteContract = [&w](bool lease, qint64 id) { return contractpages::DeleteContract(w.evidente, lease, id); };
    editor.contractsToCap3 = [&w, &contracts](bool lease, std::optional<qint64> partner) {
        contractpages::ContractsToCap3(contracts, w.evidente, lease, partner);
    };
    editor.copyLease = [&w, &contracts](qint64 id) { return contractpages::CopyLease(contracts, w.evidente, id); };
    editor.searchContract = [&contracts](QString &number, QString &block) {
        return contractpages::SearchContract(contracts, number, block);
    };
    editor.buildingButton = [&w](const editor::BuildingButtonRun &run) {
        return records::RunBuildingButton(run, positions::ProgramStore(run.stepBusy), {w.addCap11, w.mutaCon});
    };
    editor.printMentions = [](const TEditorCalls::MentionListHeader &h) {
        records::PrintMentionList({h.locality, h.registerType, h.volume, h.position, h.name, h.idid});
    };
    editor.parcelsPage = [](TEvidente &e, QWidget *page) -> TRecordPage * { return new TParcelsPage(e, page); };
    editor.editRecord = [&w](int chapter, qint64 id) { return recordpages::EditRecord(w.recordDialogs, w.evidente, chapter, id); };
    editor.deleteRecord = [](int chapter, qint64 id) { recordpages::DeleteRecord(chapter, id); };
    editor.exportAttestations = [&w] { recordpages::ExportAttestations(w.evidente); };
}
