// TForm3, the main window "Halmex".
#pragma once

#include "core/mainwindow/CommandTable.h"
#include "core/mainwindow/MainWindowCalls.h"

#include <QDate>
#include <QDialog>

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QStatusBar;
class QToolButton;

// The main window "Halmex": a thin band at the top of the screen with the program's buttons,
// the register year in work and the status bar. Before the log-in it offers only the log-in,
// the exit and the year list; after it, the register, the reports and utilities menus and, with
// full rights, the administration window. Its close may save the database into an archive.
class TForm3 : public QDialog {
    Q_OBJECT

public:
    explicit TForm3(QWidget *parent = nullptr);
    ~TForm3() override;

    // The whole life of the window, run once by the start-up: the year from the settings, the
    // log rows, the modal run, the year back into the settings and the close-time save.
    void RunMainWindow();
    // The rights of the log-in that has just succeeded (TForm1::ReadOnlyUser already set).
    void ApplyLogin();
    // The close-time save into the open archive, or into the day's archive of the save folder.
    void SaveDatabaseAtClose();

    // The register year in work, as picked in Anul: FirstRegisterYear .. LastRegisterYear.
    int YearInWork() const;

    bool SaveOnClose = false;
    // The calls its own entries make into later folders, set where the program makes its windows.
    TMainWindowCalls Calls;
    // Its entries (mainwindow::MainWindowCommands() until set), the menus built again from them.
    void SetCommands(mainwindow::CommandTable commands);
    const mainwindow::CommandTable &Commands() const { return commands_; }
    // The entry at the place run as when chosen: the read-only refusal, the "not available"
    // message, or its run with its errors shown.
    void RunCommand(const QStringList &place);
    // Where the data of an archive that could not be written back are kept when the program's
    // own folder cannot take them: the user's documents folder, then the home folder.
    QStringList KeptSessionRoots;
    // Today's date; tests put a fixed day in its place.
    std::function<QDate()> Today = [] { return QDate::currentDate(); };
    // The maker's web server of the legal documents and the manual (the build's by default).
    QString WebServer;

    QToolButton *MBut1 = nullptr;   // "Evidenta"
    QToolButton *MButP = nullptr;   // "Parcele"
    QToolButton *MBut2 = nullptr;   // "Rapoarte", drops PopupMenu1
    QToolButton *MBut3 = nullptr;   // "Utilitare", drops PopupMenu2
    QToolButton *MButAdm = nullptr; // "Start", after the log-in "Administrare"
    QToolButton *OutBut = nullptr;  // "Iesire"
    QLabel *LabelX = nullptr;       // "ANUL"
    QComboBox *Anul = nullptr;      // the register year in work: "2020" .. "2024"
    QLabel *Image1 = nullptr;       // the glyph MButAdm takes after the log-in
    QStatusBar *StatusBar1 = nullptr;
    QLabel *StatusPanel0 = nullptr; // "ESC - Iesire din program"
    QLabel *StatusPanel1 = nullptr; // the work mode
    QMenu *PopupMenu1 = nullptr;    // reports
    QMenu *PopupMenu2 = nullptr;    // utilities
    QAction *ListRA1 = nullptr;     // "Listeaza Registrul Agricol"
    QAction *SaveB = nullptr;       // "Salvare / Incarcare baza de date"
    QAction *AddSaveB = nullptr;    // "Adaugare date dintr-o salvare"
    QAction *EditModelB = nullptr;  // "Modificare modele de listare"
    QAction *Istoricmodificaridate1 = nullptr; // "Istoricul modificarii datelor"

    // The message of the refused entry for a read-only user; true when refused.
    bool RefuseReadOnly(const QString &title);

public Q_SLOTS:
    void MButAdmClick();
    void MBut1Click();
    void AnulChange();
    void OutButClick();
    void SaveBClick();
    void AddSaveBClick();
    void done(int result) override;

    // The "Parcele" button and the utilities the window runs itself (Unit3Menus.cpp).
    void ParceleBClick();
    void CopiedateledepeunAnpealtan1Click();
    void Copie04pe05Click();
    void Cap2aCopieTotalLivezi07laLiveziperod081Click();
    void Cap2aCopie1Click();
    void Cap7CopiereSemIIClick();
    void Cap7MutaSemIIpeSemIClick();
    void Condicadesugestii1Click();
    // The chapter manoeuvres, models and documents (Unit3Manoeuvres.cpp).
    void Cap15aDelClick();
    void Cap15bDelClick();
    void RecalculeazaCap31Click();
    // The model Opis, or with financial the financial protocol's.
    void EditModele(bool financial);
    void RefaModele(bool financial);
    // The legal document of the menu caption.
    void LegeClick(const QString &caption);
    void Manualdeutilizare1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void BuildMenus();
    // The entries closed to a read-only user enabled or not.
    void applyEntryRights(bool fullRights);
    // A log row with the editor's current household as role number (none when it is closed).
    void writeHouseholdLog(const QString &action);
    // The row copies of chapter 2a and the semester manoeuvres of chapter 7.
    void copyCap2aRow(const QString &questionTitle, const QString &question, const std::function<void(const QString &)> &copy,
                      const QString &what);
    void moveCap7Semester(const QString &questionTitle, const QString &question, const std::function<void()> &operation,
                          const QString &what, const QString &action, const QString &doneTitle, const QString &doneText);
    void deleteExpiredContracts(bool leases);
    // The close questions: true when the window may close (SaveOnClose then says whether to save).
    bool FormClose();
    QToolButton *makeButton(const QString &caption, const QString &hint);
    void writeLog(const QString &action);
    // The working copy of an archive that could not be written back, moved where no clean-up
    // deletes it; the folder that now holds it, empty when no place could take it.
    QString keepSessionData();
    // Along the top of the screen's free area, at the first show only: later shows keep the
    // place the window has (restored, brought forward, moved by the user).
    void placeOnce();

    bool placed_ = false;
    mainwindow::CommandTable commands_ = mainwindow::MainWindowCommands();
    std::vector<std::pair<QStringList, QAction *>> entryActions_;
};

// The one main window of the run (set by its constructor, cleared by its destructor).
extern TForm3 *Form3;
