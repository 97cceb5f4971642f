/*
 * Joins the test register to the main form and the list hooks, so that the list page's actions can
 * run without a real list. Requests to show a volume are written down in selected, and page puts
 * together by hand the state such an action starts from.
 */
#include "tests/editor/positions/WindowsFixture.h"

#include "core/hints/BalloonHint.h"
#include "tests/support/WindowSupport.h"

namespace positionstest {

Windows::Windows()
{
    form.Context.WindowsFolder = root.filePath(QStringLiteral("windows"));
    // A request for volume 2 of type 1 in ARINI is kept as ARINI/1/2. The hook holds this, so it
    // must not be used after the fixture is gone.
    hooks.selectVolumeFilter = [this](const QString &l, const QString &t, const QString &v) {
        selected << l + u'/' + t + u'/' + v;
    };
}

QString Windows::hint() const
{
    // The pointer is tested first because the form may not have a hint yet.
    return form.Hint1 && form.Hint1->isVisible() ? form.Hint1->Text() : QString();
}

positions::ListPage Windows::page(const positions::VolumeRow &volume, const QString &current, int rowCount, int year)
{
    positions::ListPage p;
    p.localities = {QStringLiteral("BOGDANESTI"), QStringLiteral("ARINI")};
    p.locality = volume.fields.localit;
    p.type = QString::number(volume.fields.tipra);
    p.volume = QString::number(volume.fields.volum);
    p.rowCount = rowCount;
    // Without an id the page has no current row.
    if (!current.isEmpty())
        p.current = position(current);
    p.year = year;
    return p;
}

void whenShown(QWidget &dialog, std::function<void()> act)
{
    testsupport::whenShown(dialog, std::move(act), testsupport::LeftOpen::IsAFailure);
}

} // namespace positionstest
