/*
 * Produces one page in a fixed order: fetch the model, collect the position's values, repeat the
 * member row, pour, write. The values come before the repeat because they hold the number of
 * copies. The repeat yields views onto the model's bytes, so the model must stay alive until the
 * pour has built the filled text. Success shows only in the file name: it stays empty on each
 * early return, while values already collected are still handed back.
 */
#include "documents/page/RegisterPage.h"

#include "core/register/RegisterContext.h"
#include "documents/model/RaModel.h"
#include "documents/model/RaModelLayout.h"
#include "documents/page/PagePour.h"
#include "documents/page/RepeatModelRow.h"

#include <QFile>

#include <cstring>

namespace documents::page {

namespace {

constexpr int LinesPerStep = 500;

qsizetype lineCount(QByteArrayView text)
{
    qsizetype count = 0;
    // Counts line feeds, so a last line without one is left out: "a\nb" gives 1.
    for (const char *at = text.data(), *end = at + text.size();
         (at = static_cast<const char *>(std::memchr(at, '\n', size_t(end - at)))); ++at)
        ++count;
    return count;
}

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
    // Set up before the first return, so finish also runs where start was never called, as with an
    // empty model.
    ProgressScope scope(progress);
    // The model is filled straight from the program's copy: no model file is written and read back.
    const QByteArray model = ramodel::modelBytes();
    if (model.isEmpty())
        return page;
    if (progress.start)
        progress.start(QStringLiteral("Pregatesc datele..."), positionCount);
    if (progress.step)
        progress.step();

    page.values = BuildPageValues(*context.Db, settings, idid, progress.caption);
    TextPieces text;
    RepeatModelRowPieces(model, ramodel::MemberMarker, "#", ramodel::MemberMarkRow, page.values.memberCopies, text);

    const QString output = context.TempFileName(QStringLiteral("POZ"), QStringLiteral(".rtf"));
    if (output.isEmpty())
        return page;
    const qsizetype lines = lineCount(model);
    if (progress.caption)
        progress.caption(QStringLiteral("Completez documentul..."));
    // Restarts the bar for the pour, with one step per 500 lines of the unrepeated model: 12345
    // lines give a maximum of 24.
    if (progress.bar)
        progress.bar(0, int(lines / LinesPerStep));
    const QByteArray filled = PourValues(text, page.values.values, [&](qsizetype line) {
        if (line % LinesPerStep == 0 && progress.step)
            progress.step();
    });

    QFile out(output);
    const bool written = out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(filled) == filled.size()
                      && out.flush();
    out.close();
    // close() returns nothing, so a failure while closing shows only in error().
    if (!written || out.error() != QFileDevice::NoError) {
        out.remove(); // no half page is left to print
        return page;
    }
    scope.finish();
    page.file = output;
    return page;
}

} // namespace documents::page
