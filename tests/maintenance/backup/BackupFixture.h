#pragma once

#include "core/register/RegisterContext.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/ScriptedAnswers.h"
#include "core/ui/Unit7.h"
#include "maintenance/backup/Unit6.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A program folder with its Data folder, the register context over it (no database: the save and
// restore work on the files), and the message box, progress window and backup window of a run.
class BackupFixture : public ::testing::Test {
protected:
    BackupFixture();

    QString program() const { return tmp.path() + "/Prog"; }
    QString data() const { return program() + "/Data"; }
    QString path(const QString &name) const { return tmp.path() + "/" + name; }

    // A small dBase table whose production-index flag is set.
    static QByteArray table(const QByteArray &body);
    // Every file under a folder (relative path -> content).
    static QMap<QString, QByteArray> tree(const QString &folder);
    // Answers the next messages in turn.
    void answer(QList<int> answers)
    {
        script.reset(); // the old script takes its hook with it
        script = std::make_unique<TScriptedAnswers>(erori, std::move(answers), TErori::ResultOK);
    }
    const QList<TScriptedAnswers::Shown> &shown() const { return script->shown(); }

    QTemporaryDir tmp;
    reg::RegisterContext context;
    TErori erori;
    TContor contor;
    TForm21 form21;
    std::unique_ptr<TScriptedAnswers> script;
};

// Keeps every file write of this process below the limit while alive, so that a copy or a write
// fails as on a full disk (also for root, whom file modes do not stop).
class FileSizeLimit {
public:
    explicit FileSizeLimit(long long bytes);
    ~FileSizeLimit();

private:
    long long old_ = 0;
    long long oldMax_ = 0;
};
