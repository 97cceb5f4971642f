/*
 * Takes the user's way through adding a backup: choose a file, answer the questions, merge, and
 * see the result in the editor. SetUp packs one generated register into an archive and points
 * `saveAdd` at the other. Hooks stand in for the message box and the file dialog, so a test sets
 * the chooser and the answers first. OpenBackup comes before MergeBackup, which works on the
 * folder that the first step unpacked.
 */
#include "maintenance/merge/SaveAddU.h"

#include "core/admin/Unit4.h"
#include "core/mainwindow/Unit3.h"
#include "core/startup/Unit1.h"

#include "core/settings/RegisterSettings.h"
#include "core/ui/ErrorUnit.h"
#include "core/ui/ProductName.h"
#include "editor/window/EvidenteU.h"
#include "maintenance/archive/HbkArchive.h"
#include "tests/support/TestRegister.h"
#include "tests/support/WindowSupport.h"

#include <QDir>
#include <QFile>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QSet>
#include <QTableView>

#include <gtest/gtest.h>

using testsupport::TestRegister;

namespace {

class SaveAddWindow : public ::testing::Test {
protected:
    // The generator decides how many positions the two registers share, so the tests work that
    // number out and do not fix it.
    TestRegister ours{generator::Options{QString(), 40, 2, 30, 11}};
    TestRegister theirs{generator::Options{QString(), 30, 2, 30, 12}};
    TErori erori;
    QList<TErori::Message> messages;
    QList<int> answers; // to the confirmations, in turn; Yes when none is left
    TSaveAdd saveAdd;
    QString archive;

    void SetUp() override
    {
        // Every message is recorded, but only a confirmation uses up an answer. With none left it
        // gets Yes, so an unexpected question does not stop a test and shows only in `messages`.
        erori.SetAnswerHook([this](const TErori::Message &m) {
            messages << m;
            if (m.Kind != TErori::Confirmation)
                return int(TErori::ResultOK);
            return answers.isEmpty() ? int(TErori::ResultDa) : answers.takeFirst();
        });
        // Written before the release and the packing, so that the archive carries the version.
        theirs.context.WriteSettingNumber(settings::halmexset::ProductSection(), settings::halmexset::Ver,
                                          Currency::fromUnits(Currency::kScale + kMinorVersion));
        theirs.db.releaseAll();
        QStringList files;
        for (const QFileInfo &f : QDir(theirs.dataFolder()).entryInfoList(QDir::Files))
            files << f.absoluteFilePath();
        archive = ours.root.filePath(QStringLiteral("theirs.hbk"));
        hbk::WriteArchive(archive, files);
        ours.context.ResetIdCounters();
        saveAdd.Context = &ours.context;
    }
    void choose(const QString &file)
    {
        // The file is captured by value because the hook runs long after choose() has returned. An
        // empty name stands for a cancelled dialog.
        saveAdd.SetFileChooser([file](QFileDialog *dialog) {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Indicati salvarea de preluat"));
            return file;
        });
    }
    qint64 positions(TestRegister &r)
    {
        return r.db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(r.table(QStringLiteral("Identificare")))).toLongLong();
    }
    // Every position as locality|type|volume|position.
    static QSet<QString> places(TestRegister &r)
    {
        // A place reads like "Deal|1|3|2". Ids are left out because the merge gives new ones, and
        // values are trimmed so that padding cannot make equal places differ.
        sql::Dataset rows = r.db.select(QStringLiteral("SELECT V.LOCALIT, V.TIPRA, V.VOLUM, I.POZ FROM %1 I JOIN %2 V ON V.IDVOL = I.IDVOL")
                                            .arg(r.table(QStringLiteral("Identificare")), r.table(QStringLiteral("Volume"))));
        QSet<QString> out;
        for (rows.first(); !rows.eof(); rows.next()) {
            QStringList key;
            for (int i = 0; i < 4; ++i)
                key << rows.value(i).toString().trimmed();
            out << key.join(QLatin1Char('|'));
        }
        return out;
    }
};

TEST_F(SaveAddWindow, BothStepsAddTheBackupsPositionsAfterTheQuestion)
{
    const qint64 ourPositions = positions(ours);
    const qint64 theirPositions = positions(theirs);
    choose(archive);
    // The second answer is used only if there are common positions, as the question is not asked
    // otherwise.
    answers = {TErori::ResultDa, TErori::ResultNu}; // add, keep the common ones
    ASSERT_TRUE(saveAdd.OpenBackup());
    ASSERT_TRUE(saveAdd.MergeBackup());

    ASSERT_GE(messages.size(), 1);
    EXPECT_EQ(messages[0].Title, QStringLiteral("Adaugare date din salvare"));
    EXPECT_EQ(messages[0].Text, QStringLiteral("Salvarea indicata contine %1 pozitii.\rDoriti sa le adaugam la cele existente?")
                                    .arg(theirPositions));
    qint64 common = 0;
    if (messages.size() > 1) {
        EXPECT_TRUE(messages[1].Text.endsWith(QStringLiteral(" pozitii care exista deja!\rDoriti sa le inlocuim pe cele existente?")));
        // The number is the fourth word of the message, counted from 0 as section 3.
        common = messages[1].Text.section(QLatin1Char(' '), 3, 3).toLongLong();
    }
    // Common positions are kept, so they count once: 10 of ours and 8 of theirs with 3 in common
    // would make 15.
    EXPECT_EQ(positions(ours), ourPositions + theirPositions - common);
    EXPECT_TRUE(saveAdd.UnpackFolder.isEmpty());
    EXPECT_TRUE(QDir(ours.context.TempFolder).entryList({QStringLiteral("Kvx*")}, QDir::Dirs).isEmpty());
}

TEST_F(SaveAddWindow, RefusalsAndANoLeaveTheRegisterAlone)
{
    const qint64 ourPositions = positions(ours);
    const QString capitals = ours.root.filePath(QStringLiteral("theirs.HBK"));
    QFile::copy(archive, capitals);
    choose(capitals);
    EXPECT_FALSE(saveAdd.OpenBackup());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].Kind, int(TErori::Error));
    EXPECT_EQ(messages[0].Title, QStringLiteral("Adaugare date din salvare"));

    choose({}); // the dialog cancelled
    EXPECT_FALSE(saveAdd.OpenBackup());
    // Cancelling is silent: the one message is still that of the refused file.
    EXPECT_EQ(messages.size(), 1);

    choose(archive);
    // No to the first question ends the merge, and the folder unpacked by the first step must be
    // gone all the same.
    answers = {TErori::ResultNu};
    ASSERT_TRUE(saveAdd.OpenBackup());
    EXPECT_FALSE(saveAdd.MergeBackup());
    EXPECT_EQ(positions(ours), ourPositions);
    EXPECT_TRUE(QDir(ours.context.TempFolder).entryList({QStringLiteral("Kvx*")}, QDir::Dirs).isEmpty());
}

TEST_F(SaveAddWindow, TheMainWindowsEntryRunsBothStepsAndSaysSo)
{
    TForm1 form;
    // The form gets a copy of the context, so `saveAdd` is moved to that copy further down. Both
    // point at the same database, which lets positions(ours) see the result.
    form.Context = ours.context;
    TForm4 admin;
    admin.DefaultFolderRoots = {};
    admin.LoadSettings();
    TForm3 main;
    saveAdd.Context = &form.Context;
    // The merge runs only if a backup was opened, and the main window gets one answer for both
    // steps.
    main.Calls.mergeBackup = [this] { return saveAdd.OpenBackup() && saveAdd.MergeBackup(); };
    form.Context.ReadOnlyUser = 0;
    main.ApplyLogin();
    const qint64 before = positions(ours);
    choose(archive);
    answers = {TErori::ResultDa, TErori::ResultNu};

    // The union is built before the merge, while places(ours) still means our own positions. The
    // check below makes sure that the backup has at least one place new to us.
    const QSet<QString> both = places(ours) | places(theirs);
    ASSERT_LT(places(ours).size(), both.size());

    main.AddSaveB->trigger();

    ASSERT_FALSE(messages.isEmpty());
    EXPECT_EQ(messages.last().Text, QStringLiteral("Adaugarea s-a facut cu bine!"));
    EXPECT_GT(positions(ours), before);

    // The editor lists every position of both registers, volume by volume.
    TEvidente editor;
    QSet<QString> listed;
    // Set up before ShowRegisterEditor() opens the window; the reject() at the end closes it and
    // lets that call return.
    testsupport::whenShown(editor, [&] {
        QSet<QString> volumes;
        // Sections 0 to 2 cut "Deal|1|3|2" down to "Deal|1|3", and the set keeps each volume once.
        for (const QString &place : both)
            volumes << place.section(QLatin1Char('|'), 0, 2);
        for (const QString &volume : volumes) {
            const QStringList parts = volume.split(QLatin1Char('|'));
            editor.SelectVolumeFilter(parts[0], parts[1], parts[2]);
            // If the filter had not taken these values, the grid would list another volume's
            // positions under this volume's key.
            ASSERT_EQ(QStringList({editor.LocalitC->currentText(), editor.TipRAC->currentText(), editor.VolumC->currentText()}), parts);
            const auto *model = editor.SMDBGrid3->model();
            // Column 0 holds the position number, which completes the key in the same form as
            // places() builds it.
            for (int r = 0; r < model->rowCount(); ++r)
                listed << volume + QLatin1Char('|') + model->index(r, 0).data().toString().trimmed();
        }
        editor.reject();
    });
    editor.ShowRegisterEditor({}, {}, {}, {});
    EXPECT_EQ(listed, both);
}

} // namespace
