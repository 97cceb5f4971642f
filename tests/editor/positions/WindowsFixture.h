#pragma once

#include "tests/editor/positions/RegisterFixture.h"

#include "core/startup/Unit1.h"
#include "core/ui/ErrorUnit.h"
#include "editor/positions/ListActions.h"
#include "editor/positions/ModiROLU.h"
#include "editor/positions/VolAddU.h"

#include <functional>

namespace positionstest {

// The register with the windows the list page's buttons use.
struct Windows : Register {
    TForm1 form;
    TErori box;
    TVolAdd volumeDialog;
    TModiROL positionDialog;
    QStringList selected; // the volumes the list was asked to show, "locality/type/volume"
    positions::ListHooks hooks;

    Windows();
    // The balloon hint shown, empty when none is.
    QString hint() const;
    // The list page on the volume, its current row the position given.
    positions::ListPage page(const positions::VolumeRow &volume, const QString &current, int rowCount, int year = 2021);
};

// Acts on a dialog once it shows; a dialog left open fails the test.
void whenShown(QWidget &dialog, std::function<void()> act);

} // namespace positionstest
