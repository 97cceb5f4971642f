#include "documents/page/RegisterPage.h"

#include "core/register/RegisterContext.h"
#include "core/resources/Resources.h"
#include "documents/model/RaModel.h"
#include "documents/model/RaModelLayout.h"
#include "documents/page/PagePour.h"
#include "documents/page/RepeatModelRow.h"

#include <QFile>
#include <QSaveFile>

namespace documents::page {

namespace {

constexpr int LinesPerStep = 500;

// Finishes the progress on every way out.
class ProgressScope {
public:
    explicit ProgressScope(const PageProgress &progress) : progress_(progress) {}
    ~ProgressScope() { finish(); }
    ProgressScope(const ProgressScope &) = delete;
    ProgressScope &operator=(const ProgressScope &) = delete;
    void finish()
    {
        if (!finished_ && progress_.finish)
            progress_.finish();
        finished_ = true;
    }

private:
    const PageProgress &progress_;
    bool finished_ = false;
};

} // namespace

WrittenPage WriteRegisterPage(const reg::RegisterContext &context, const PageSettings &settings, qint64 idid,
                              int positionCount, const PageProgress &progress)
{
    WrittenPage page;
    ProgressScope scope(progress);
    const QString modelCopy = context.TempFileName(QStringLiteral("RAModel"), QStringLiteral(".rtf"));
    if (modelCopy.isEmpty()
        || !resources::ExtractResource(QLatin1String(ramodel::ResourceType), QLatin1String(ramodel::ResourceName),
                                       modelCopy))
        return page;
    if (progress.start)
        progress.start(QStringLiteral("Pregatesc datele..."), positionCount);
    if (progress.step)
        progress.step();

    page.values = BuildPageValues(*context.Db, settings, idid, progress.caption);
    RepeatModelRow(modelCopy, ramodel::MemberMarker, "#", ramodel::MemberMarkRow, page.values.memberCopies);

    const QString output = context.TempFileName(QStringLiteral("POZ"), QStringLiteral(".rtf"));
    if (output.isEmpty())
        return page; // the model copy stays in the temp folder
    QFile in(modelCopy);
    if (!in.open(QIODevice::ReadOnly))
        return page;
    QList<QByteArray> lines = SplitLines(in.readAll());
    in.close();
    in.remove();

    const int steps = int(lines.size()) / LinesPerStep;
    if (progress.caption)
        progress.caption(QStringLiteral("Completez documentul..."));
    if (progress.bar)
        progress.bar(0, steps);
    PourValues(lines, page.values.values, [&](qsizetype line) {
        if (line % LinesPerStep == 0 && progress.step)
            progress.step();
    });

    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly) || out.write(JoinLines(lines)) < 0 || !out.commit())
        return page;
    scope.finish();
    page.file = output;
    return page;
}

} // namespace documents::page
