/*
 * Turns a folder of HTML reports into one sorted workbook. InterpretareEroriRAN collects the
 * files, ReadReports renames each one and reads a row from those of refused files, and the id in
 * the file name then ties the row to a position of the register. The completed rows pass through a
 * temporary table, whose ordered select fills the workbook template. Renaming comes before the id
 * is read, yet ReportId copes with both forms of the name.
 */
#include "ranexport/ErrorReports.h"

#include "core/fillers/xls/ExportXLSU.h"
#include "core/helpers/Texts.h"
#include "core/register/RegisterContext.h"
#include "core/resources/Resources.h"
#include "core/schema/TableShapes.h"
#include "core/ui/ErrorUnit.h"
#include "platform/base/Error.h"
#include "platform/shell/Shell.h"
#include "platform/sql/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ranexport {

namespace {

void CollectHtml(const QDir &folder, QStringList &files, int depth)
{
    // Links that lead back up are not followed for ever.
    if (depth > 64)
        return;
    for (const QFileInfo &entry : folder.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::NoSort)) {
        // A folder is walked even when its own name ends in ".html"; the name test applies to
        // files alone.
        if (entry.isDir())
            CollectHtml(QDir(entry.filePath()), files, depth + 1);
        else if (entry.fileName().endsWith(QLatin1String(".html"), Qt::CaseInsensitive))
            files << entry.filePath();
    }
}

// The id of a report: the digits at the start of its name, or of the part after its first "-"
// when a rename did not happen.
QVariant ReportId(const QString &file)
{
    // With "88-4567R.html" the part after the dash is "4567R.html", and its leading digits give
    // 4567. The renamed file "4567R.html" has no dash and gives the same id. A name with no
    // leading digit there, or with more than ten, gives a null id.
    QString name = QFileInfo(file).fileName();
    const qsizetype dash = name.indexOf(QLatin1Char('-'));
    if (dash >= 0)
        name = name.mid(dash + 1);
    const QString digits = CifreInitiale(name);
    // IDID holds ten digits.
    if (digits.isEmpty() || digits.size() > 10)
        return QVariant();
    return digits.toLongLong();
}

} // namespace

QStringList CautaFisiereHtml(const QString &folder)
{
    QStringList files;
    CollectHtml(QDir(folder), files, 0);
    return files;
}

QString CifreInitiale(const QString &text)
{
    // Compares with '0' to '9' and not with isDigit, which would also accept the digits of other
    // scripts.
    qsizetype n = 0;
    while (n < text.size() && text[n] >= QLatin1Char('0') && text[n] <= QLatin1Char('9'))
        ++n;
    return text.left(n);
}

QString RenameReport(const QString &file)
{
    const QFileInfo info(file);
    const qsizetype dash = info.fileName().indexOf(QLatin1Char('-'));
    if (dash < 0)
        return file;
    const QString renamed = info.dir().filePath(info.fileName().mid(dash + 1));
    // When the target exists or the rename fails, the old path is returned, so the caller can
    // still open the file under it.
    if (QFileInfo::exists(renamed) || !QFile::rename(file, renamed))
        return file;
    return renamed;
}

bool IsRefusalReport(const QString &file)
{
    const QString name = QFileInfo(file).fileName();
    // The test dot > 0 covers both a name without a dot and one that starts with it, so the index
    // dot - 1 is within the name. The "R" must be a capital: "4567R.html" counts, "4567r.html"
    // does not.
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    return dot > 0 && name[dot - 1] == QLatin1Char('R');
}

QList<ReportRow> ReadReports(const QStringList &files, const std::function<void()> &step)
{
    QList<ReportRow> rows;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString file = RenameReport(files[i]);
        if (IsRefusalReport(file)) {
            QFile in(file);
            if (in.open(QIODevice::ReadOnly)) {
                const ReportReason read = ReadReportText(in.readAll());
                rows.append({ReportId(file), QString(), 0, 0, 0, read.chapter, read.reason});
            }
        }
        // Counted over all files, not over refusals: the step comes at index 0, 100, 200 and so
        // on, which fits the stage length of files / 100 that InterpretareEroriRAN announces.
        if (i % 100 == 0 && step)
            step();
    }
    return rows;
}

QString InterpretareEroriRAN(const reg::RegisterContext &context, const ReportUi &ui)
{
    const std::optional<QString> folder = shell::desktop().pickFolder(QStringLiteral("Alegeti Directorul cu html-uri"), QString());
    if (!folder || folder->isEmpty())
        return {};
    const QStringList files = CautaFisiereHtml(*folder);
    auto message = [&](const QString &title, const QString &text, int kind, int buttons) {
        return ui.message ? ui.message(title, text, kind, buttons) : int(TErori::ResultRenunt);
    };
    if (files.isEmpty()) {
        message(QStringLiteral("Interpretare erori"), QStringLiteral("\rNu exista niciun fisier html!"), TErori::Error, TErori::OK);
        return {};
    }
    if (ui.stageStart)
        ui.stageStart(QStringLiteral("Scanez fisierele..."), int(files.size() / 100));
    QList<ReportRow> rows = ReadReports(files, ui.step);

    sql::Database &db = context.Database(QStringLiteral("Interpretarea erorilor R.A.N."));
    sql::Dataset positions = db.select(
        QStringLiteral("SELECT I.IDID, V.LOCALIT, V.TIPRA, V.VOLUM, I.POZ FROM %1 I JOIN %2 V ON V.IDVOL = I.IDVOL"
                       " WHERE (I.ANULAT IS NULL OR I.ANULAT <> ?) ORDER BY I.IDID")
            .arg(sql::table(schema::tableFile(context.DataFolder, QStringLiteral("Identificare"))),
                 sql::table(schema::tableFile(context.DataFolder, QStringLiteral("Volume")))),
        {QStringLiteral("DA")});
    // Maps an id to its record number in positions, so each report needs one hash lookup and one
    // moveTo, not a query of its own.
    QHash<qint64, int> byId;
    for (positions.first(); !positions.eof(); positions.next())
        byId.insert(positions.value(0).toLongLong(), positions.recNo());
    if (ui.stageStart)
        ui.stageStart(QStringLiteral("Identific pozitiile..."), int(rows.size()));
    for (ReportRow &row : rows) {
        // A null id is kept apart here because toLongLong would turn it into 0. Rows without a
        // match keep their empty place and zero numbers and still go into the workbook.
        const auto found = row.idid.isNull() ? byId.cend() : byId.constFind(row.idid.toLongLong());
        if (found != byId.cend()) {
            positions.moveTo(*found);
            row.localit = positions.value(1).toString();
            row.tipra = positions.value(2).toInt();
            row.volum = positions.value(3).toInt();
            row.poz = positions.value(4).toInt();
        }
        if (ui.step)
            ui.step();
    }
    if (ui.finish)
        ui.finish();

    // The error table lives for the run only.
    const QString table = context.TempFileName(QStringLiteral("RANErr"), QStringLiteral(".dbf"));
    if (table.isEmpty())
        throw platform::Error(QStringLiteral("Nu pot crea tabela erorilor in folderul temporar!"));
    // Drops the table on each way out of the function, exceptions included. The error is swallowed
    // because a destructor that throws while another exception is under way ends the program. The
    // guard is declared before the datasets that read the table, so it is destroyed after them.
    struct DropTable {
        sql::Database &db;
        QString file;
        ~DropTable()
        {
            try {
                db.execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(sql::table(file)));
            } catch (const platform::Error &) {
                // A table left in the temp folder goes with it.
            }
        }
    } drop{db, table};
    db.execute(QStringLiteral("CREATE TABLE %1 (IDID DECIMAL(10,0), LOCALIT CHAR(40), TIPRA DECIMAL(6,0), VOLUM DECIMAL(6,0), "
                              "POZ DECIMAL(6,0), CAP CHAR(8), EROARE CHAR(254))")
                   .arg(sql::table(table)));
    {
        sql::Transaction transaction(db);
        sql::Query insert(db, QStringLiteral("INSERT INTO %1 (IDID, LOCALIT, TIPRA, VOLUM, POZ, CAP, EROARE) VALUES (?, ?, ?, ?, ?, ?, ?)")
                                  .arg(sql::table(table)));
        // Values are bound by position, so the order of this list must match the column list of
        // the INSERT. The bindings are cleared first because addBindValue appends to those already
        // there.
        for (const ReportRow &row : std::as_const(rows)) {
            insert.clearBindings();
            for (const QVariant &v : {row.idid, QVariant(row.localit), QVariant(row.tipra), QVariant(row.volum), QVariant(row.poz),
                                      QVariant(row.chapter), QVariant(row.reason)})
                insert.addBindValue(v);
            insert.exec();
        }
        transaction.commit();
    }
    sql::Dataset ordered =
        db.select(QStringLiteral("SELECT * FROM %1 ORDER BY LOCALIT, TIPRA, VOLUM, POZ, CAP").arg(sql::table(table)));

    const QString templateFile =
        resources::TemplateCopy(QStringLiteral("RANERROR"), context.TempFileName(QStringLiteral("RAN"), QStringLiteral(".xls")));
    TExportXLSModel model(context.ProgramFolder);
    if (templateFile.isEmpty() || !model.OpenTemplate(templateFile))
        throw platform::Error(QStringLiteral("Nu pot scrie modelul RANERROR in folderul temporar!"));
    model.FillFromDataset(ordered);
    ordered.close();
    return model.SaveReport(true);
}

} // namespace ranexport
