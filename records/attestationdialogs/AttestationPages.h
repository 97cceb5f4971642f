#pragma once

#include "records/attestationdialogs/RecordDialogs.h"

class TEvidente;

// The dialogs of the editor's pages P6, P22 and P26, made once with the program's windows.
struct RecordDialogs {
    TAddAtestat attestation;
    TAddCap13 succession;
    TAddCap14 preEmption;
};

// What pages P6 (chapter 12), P22 (chapter 13) and P26 (chapter 14) do with the records of the
// editor's current household; the editor reaches them through its calls.
namespace recordpages {

// Adds (id 0) or modifies the record of id through its dialog; the id saved, 0 for none.
qint64 EditRecord(RecordDialogs &dialogs, TEvidente &editor, int chapter, qint64 id);
// Deletes the record of id.
void DeleteRecord(int chapter, qint64 id);
// The household's attestations as the chapter-12 sheet, opened.
void ExportAttestations(TEvidente &editor);

} // namespace recordpages
