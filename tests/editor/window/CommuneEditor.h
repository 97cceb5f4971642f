#pragma once

#include "core/startup/Unit1.h"
#include "core/mainwindow/Unit3.h"
#include "core/ui/ErrorUnit.h"
#include "editor/dialogs/VerifAntetU.h"
#include "editor/window/EvidenteU.h"
#include "platform/sql/Database.h"

#include <QDate>
#include <QTemporaryDir>

#include <functional>

// The register editor over a small generated commune (2021 in work), with the windows it reads.
// Today is Day for the editor and its check reminder, and the register was checked on it.
struct CommuneEditor {
    static inline const QDate Day{2021, 6, 15};

    QTemporaryDir root;
    sql::Database db;
    TForm1 form;
    TErori box;
    TForm3 main;
    TVerifAntetF reminder;
    TEvidente editor;

    // No households: the register's tables, empty.
    explicit CommuneEditor(int households = 12, int localities = 1);

    QString table(const QString &name) const; // quoted, of the data folder
    qint64 idid() const;                      // the current household
    void checkedDaysAgo(int days);            // the register's last check, days before Day
    // Opens the editor over the filter given, runs act once it shows, then closes the editor.
    void open(const std::function<void()> &act, const QString &loc = {}, const QString &type = {},
              const QString &vol = {}, const QString &pos = {});
    // Opens the editor on its first household and the page, runs act, then closes the editor.
    void openOnPage(int page, const std::function<void()> &act);
};
