#pragma once

#include "editor/logic/BuildingButtons.h"
#include "editor/logic/RecordPages.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QWidget;
class TEvidente;
class TRecordPage;

// What the register editor calls in folders built after its own (records, documents,
// maintenance). app/ sets each one; one left empty is a part not in this build, and the editor
// says so where it would call it.
struct TEditorCalls {
    // The one-time import of the previous generation's data, offered on a register without any
    // volume; true when it imported them and the program must end.
    std::function<bool()> importPreviousGeneration;
    // The integrity check, shown modally until the user closes it.
    std::function<void()> startIntegrityCheck;
    // The register page of one position, built and opened (not printed).
    std::function<void(const QString &locality, const QString &registerType, const QString &volume,
                       const QString &position)>
        printPosition;
    // The certificates issued to one household, captioned with its name.
    std::function<void(const QString &caption, const QString &idid)> householdCertificates;
    // The printed list of a household's chapter-16 mentions, opened in the word processor.
    struct MentionListHeader {
        QString locality, registerType, volume, position, name;
        qint64 idid = 0;
    };
    std::function<void(const MentionListHeader &header)> printMentions;

    // Pages P6, P22 and P26 (chapters 12, 13 and 14), for the current household.
    // The chapter's dialog: adds (id 0) or modifies the record of id; the id saved, 0 for none.
    std::function<qint64(int chapter, qint64 id)> editRecord;
    std::function<void(int chapter, qint64 id)> deleteRecord;
    // The household's attestations as the chapter-12 sheet, opened.
    std::function<void()> exportAttestations;

    // Pages P24 (lease: true) and P25 (concession), for the current household.
    // The contract dialog: adds (id 0) or modifies the contract of id; the id saved, 0 for none.
    std::function<qint64(bool lease, qint64 id)> editContract;
    // Deletes the contract of id with its mirror row; true when deleted.
    std::function<bool(bool lease, qint64 id)> deleteContract;
    // Chapter 3 from the contracts active at a date the user picks: for the household and its
    // partners, or after a delete (partner set) for that partner and the household.
    std::function<void(bool lease, std::optional<qint64> partner)> contractsToCap3;
    // The copy of the lease of id to a new contract; true when a copy was made.
    std::function<bool(qint64 id)> copyLease;
    // The contract search dialog; true with the number and the block typed.
    std::function<bool(QString &number, QString &block)> searchContract;
    // A button of the buildings page P21; the display row to show once the page is loaded again
    // from the table, none when nothing changed.
    std::function<std::optional<qint64>(const editor::BuildingButtonRun &run)> buildingButton;

    // The parcel page's content, made into page P5 the first time it opens.
    std::function<TRecordPage *(TEvidente &editor, QWidget *page)> parcelsPage;
};
