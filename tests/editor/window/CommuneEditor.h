#pragma once

#include "core/Unit1.h"
#include "core/mainwindow/Unit3.h"
#include "core/ui/ErrorUnit.h"
#include "editor/window/EvidenteU.h"
#include "platform/sql/Database.h"

#include <QTemporaryDir>

#include <functional>

// The register editor over a small generated commune (one locality, 2021 in work), with the
// windows it reads.
struct CommuneEditor {
    QTemporaryDir root;
    sql::Database db;
    TForm1 form;
    TErori box;
    TForm3 main;
    TEvidente editor;

    explicit CommuneEditor(int households = 12);

    QString table(const QString &name) const; // quoted, of the data folder
    qint64 idid() const;                      // the current household
    // Opens the editor on its first household and the page, runs act, then closes the editor.
    void openOnPage(int page, const std::function<void()> &act);
};
