#include "records/attestationdialogs/AttestationPages.h"

#include "core/Unit1.h"
#include "core/fillers/xls/ExportXLSU.h"
#include "editor/window/EvidenteU.h"
#include "platform/base/Error.h"

using records::RecordChapter;

namespace recordpages {

namespace {

sql::Database &database()
{
    if (!Form1 || !Form1->Db)
        throw platform::Error(QStringLiteral("Baza de date nu este deschisa."));
    return *Form1->Db;
}

struct Titles {
    const char *add, *modify;
};

Titles titlesOf(RecordChapter chapter)
{
    switch (chapter) {
    case RecordChapter::Attestations: return {"Adaugare Atestat", "Modificare Atestat de producator"};
    case RecordChapter::Successions: return {"Adaugare mentiune", "Modificare mentiune"};
    case RecordChapter::PreEmptions: break;
    }
    return {"Adaugare inregistrare", "Modificare inregistrare"};
}

} // namespace

qint64 EditRecord(RecordDialogs &dialogs, TEvidente &editor, int chapterNumber, qint64 id)
{
    const auto chapter = static_cast<RecordChapter>(chapterNumber);
    const qint64 idid = editor.Household().idid;
    if (!idid)
        return 0;
    const bool add = id == 0;
    const Titles titles = titlesOf(chapter);
    const QString title = QString::fromLatin1(add ? titles.add : titles.modify);
    const QString dataFolder = Form1->DataFolder;
    TRecordDialog *dialog = nullptr;
    bool ok = false;
    switch (chapter) {
    case RecordChapter::Attestations:
        dialog = &dialogs.attestation;
        if (!add) {
            dialogs.attestation.ClearFields();
            dialogs.attestation.SetValues(records::ReadRecord(database(), dataFolder, chapter, id));
        }
        ok = dialogs.attestation.Execute(add, title);
        break;
    case RecordChapter::Successions: {
        dialog = &dialogs.succession;
        const int year = editor.YearText().toInt();
        dialogs.succession.ReadLists = [dataFolder, year](qint64 household) {
            return records::ReadSuccessionLists(database(), dataFolder, household, year);
        };
        if (!add) {
            if (!dialogs.succession.LoadSuccessionLists(QString::number(idid)))
                return 0;
            dialogs.succession.SetValues(records::ReadRecord(database(), dataFolder, chapter, id));
        }
        ok = dialogs.succession.Execute(add, QString::number(idid), title);
        break;
    }
    case RecordChapter::PreEmptions:
        dialog = &dialogs.preEmption;
        if (!add) {
            dialogs.preEmption.ClearFields();
            dialogs.preEmption.SetValues(records::ReadRecord(database(), dataFolder, chapter, id));
        }
        ok = dialogs.preEmption.Execute(add, title);
        break;
    }
    if (!ok)
        return 0;
    const records::RecordValues values = dialog->Values();
    if (add) {
        id = Form1->NextIdText(records::InfoOf(chapter).idColumn).toLongLong();
        records::InsertRecord(database(), dataFolder, chapter, idid, id, values);
    } else {
        records::UpdateRecord(database(), dataFolder, chapter, id, values);
    }
    return id;
}

void DeleteRecord(int chapter, qint64 id)
{
    records::DeleteRecord(database(), Form1->DataFolder, static_cast<RecordChapter>(chapter), id);
}

void ExportAttestations(TEvidente &editor)
{
    const qint64 idid = editor.Household().idid;
    if (!idid)
        return;
    TExportXLSModel filler(Form1->ProgramFolder);
    records::ExportCap12(filler, database(), Form1->DataFolder, Form1->TempFileName(QStringLiteral("Cap12"), QStringLiteral(".xls")),
                         idid);
}

} // namespace recordpages
