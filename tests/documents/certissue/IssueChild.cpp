// Issues Count certificates of one kind for household 7 and prints "<id> <number>" for each, one
// a line, each number the one a dialog opened just before would offer. Run twice at once by the
// issue tests, as two workstations issuing on one data folder.
// Usage: documents_certissue_child <data folder> <sql folder> <certificates folder> <count> <kind>
#include "core/register/RegisterContext.h"
#include "documents/certissue/CertificateIssue.h"
#include "platform/base/Error.h"
#include "platform/sql/Database.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 6)
        return 2;
    const QStringList args = app.arguments();
    try {
        sql::Database db(args.at(2));
        reg::RegisterContext context;
        context.Db = &db;
        context.DataFolder = args.at(1);
        context.ProgramFolder = args.at(2);
        context.UserLabel = QStringLiteral("child");
        const auto kind = documents::cert::FindKind(context, args.at(5));
        if (!kind)
            return 3;
        documents::cert::IssueRequest request;
        request.certificatesFolder = args.at(3);
        request.today = QDate(2023, 6, 15);
        request.household.idid = 7;
        request.household.type = 1;
        request.household.year = 2023;
        request.household.fields = {{"ROL", "17"}, {"NUMEAF", "POP ION"}};
        request.form.kind = kind->name;
        request.form.date = request.today;
        request.form.holder = QStringLiteral("POP ION");
        request.form.serves = QStringLiteral("A.P.I.A.");
        request.form.preparedBy = QStringLiteral("Ana");
        for (int i = 0; i < args.at(4).toInt(); ++i) {
            request.offeredNumber = context.CurrentIdText(QStringLiteral("NRADEV"));
            request.form.number = request.offeredNumber;
            const documents::cert::IssueOutcome outcome = documents::cert::IssueCertificate(context, request, *kind);
            if (!outcome.error.isEmpty()) {
                std::fprintf(stderr, "%s\n", outcome.error.toUtf8().constData());
                return 1;
            }
            std::printf("%s %s\n", outcome.id.toUtf8().constData(), outcome.number.toUtf8().constData());
            std::fflush(stdout);
        }
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
