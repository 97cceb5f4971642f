// The documents of the record chapters: parcels (2b), buildings (11), attestations (12),
// successions (13), pre-emptions (14), contracts (15a, 15b) and special mentions (16).
#pragma once

#include "ranexport/CodeList.h"
#include "ranexport/IdentificationDocs.h"
#include "ranexport/RanDocument.h"

#include <QHash>
#include <QTime>

#include <functional>

namespace sql {
class Dataset;
}

namespace ranexport {

// The type code of a title deed from the words its text holds; "ALT" when none is known.
QString CodTipAct(const QString &act);

// A position as the contracts name it: its register type, name, personal and fiscal codes.
struct Party {
    int type = 0;
    QString nume1, cnp1, cuir, nume3;
};

// What the record writers read besides the record.
struct RecordSources {
    const CodeList &codes;
    const QHash<qint64, Head> &heads;
    const QHash<qint64, Party> &parties;
    int year = 0;
    std::function<QTime()> now; // the time written beside a record's dates
};

// Each writes the element of the record at the dataset's current row, read by column name.
class RecordWriter {
public:
    RecordWriter(const sql::Dataset &rows, const RecordSources &sources) : rows_(rows), sources_(sources) {}

    void Parcel(RanDocument &document) const;
    void Building(RanDocument &document) const;
    void Attestation(RanDocument &document) const;
    void Succession(RanDocument &document) const;
    void Preemption(RanDocument &document) const;
    // runningNumber: nrCrt, from 1 in each document.
    void Lease(RanDocument &document, int runningNumber) const;
    void Concession(RanDocument &document, int runningNumber) const;

private:
    QString Text(const char *column) const;
    double Number(const char *column) const;
    QString Date(const char *column) const; // with the time of now
    void Contract(RanDocument &document, int runningNumber, bool lease) const;

    const sql::Dataset &rows_;
    const RecordSources &sources_;
};

// The special mentions' text of a position for its document, from the mentions by date and
// number; empty when the position gets no document.
QString MentionText(const QString &remarks);

} // namespace ranexport
