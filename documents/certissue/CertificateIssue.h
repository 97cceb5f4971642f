#pragma once

#include "documents/certissue/IssueValues.h"
#include "documents/certkinds/CertificateKinds.h"

#include <functional>

namespace reg {
class RegisterContext;
}

// Issuing one certificate without a window: the dialog's checks, the id and number taken, the
// kind's model filled with the household's values and chapter texts, the file written into the
// certificates folder and the log row.
namespace documents::cert {

// A check that stops the issue: the balloon and the field it points at.
struct IssueProblem {
    enum Field { None, Kind, Holder, Second, Serves, PreparedBy } field = None;
    QString text;
    explicit operator bool() const { return field != None; }
};

// The dialog's checks in order; the holder, second person, purpose and clerk are cleaned as
// stored (a second person's relation goes when there is no second person).
IssueProblem CheckIssue(IssueForm &form, const HouseholdView &household);

// "\rModelul <path> nu exista!\rStergeti Adeverinta si creati-o din nou!" when the kind's model is
// missing, else empty.
QString MissingModelText(const QString &dataFolder, const Kind &kind);

struct IssueRequest {
    IssueForm form;
    QString offeredNumber; // the number the dialog offered; a form number still equal is taken anew
    HouseholdView household;
    admin::CommuneIdentity unit;
    QString certificatesFolder;
    QDate today;
};

struct IssueOutcome {
    QString id;         // IDADEVEL; empty when nothing was issued
    QString number;     // the number printed
    QString file;       // <certificates folder>/<id>.rtf
    QString warning;    // a model placeholder the filler cannot match (split by a word processor)
    QString error;      // why the issue failed; nothing recorded then
};

// Issues the certificate of the kind. On success the number counter continues from the number
// printed; on any failure after the id is taken the partial file is deleted, the number is given
// back while nobody took another, and "Eroare la eliberare Adeverinta <holder>." is logged.
IssueOutcome IssueCertificate(const reg::RegisterContext &context, const IssueRequest &request, const Kind &kind,
                              const std::function<void()> &step = {});

// The warning for lines of the model that hold "[" and the start of a known placeholder without
// its "]"; empty when there is none.
QString SplitPlaceholderWarning(const QString &modelFile, const QByteArray &model, const QStringList &known);

} // namespace documents::cert
