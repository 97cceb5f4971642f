// TForm4, the administration window "Administrare program".
#pragma once

#include "core/admin/AdminOptions.h"
#include "core/admin/AdminPassword.h"

#include <QDialog>
#include <QStringList>


class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TForm5;
class TSirutaF;

// The administration window "Administrare program": the identity of the administrative unit
// whose register this is, three options, the administrator password and three folders. The
// start-up loads them; every other part of the program reads them through Options().
class TForm4 : public QDialog {
    Q_OBJECT

public:
    explicit TForm4(QWidget *parent = nullptr);
    ~TForm4() override;

    // Fills every control from the settings (Halmex.set CONST, Kvx.dII); makes the default
    // save and certificates folders when none is stored. A refused settings write is a
    // platform::Error to the caller.
    void LoadSettings();
    // Writes the identity and the options to Halmex.set CONST; switching Indexare rebuilds or
    // drops the table indexes. A refused write is a platform::Error to the caller.
    void SaveSettings();
    // The unit's locality kind (0 COMUNA, 1 ORASUL, 2 MUNICIPIUL) and name as the code list gives
    // them, shown and saved with the rest (SaveSettings).
    void SaveUatIdentity(int localityKind, const QString &commune);
    // The identity and options as last loaded or saved (folders as last changed).
    const admin::AdminOptions &Options() const { return options_; }
    // The network data folder of this run on the server label (empty: none).
    void ShowServerFolder(const QString &folder);

    // Shows the window modally, then keeps its edits ("&Memoreaza") or reloads the settings.
    void ExecuteAdministration();
    // Before the register opens: true for a read-only user or a SIRUTA code found in the code
    // list (identity then refreshed from it and saved); otherwise a message, the window, false.
    bool CheckSiruta();
    // The old transform of the administrator password (values stored by earlier installations).
    static QString CodeazaStr(const QString &Text);

    // ---- The administrator log-in ----
    // True when INIT/WIN holds a password.
    bool HasAdminPassword() const;
    // True when Answer is the stored password. A value in the old form that matches is stored
    // again hashed. Each wrong answer waits longer than the one before.
    bool CheckAdminPassword(const QString &Answer);
    enum class LoginAnswer {
        NoPassword,    // none stored: full rights after the warning
        Cancelled,     // the prompt closed without "&Verifica"
        ReadOnly,      // empty answer
        FullRights,    // the right password
        WrongPassword, // any other answer
    };
    // The log-in's question: the prompt when a password is stored, and the answer's meaning.
    LoginAnswer AskAdminLogin(TForm5 &prompt);

    // Gives the code picker the county and UAT name of this window as its fallback.
    void ConnectSirutaPicker(TSirutaF &picker);

    // The roots under which the default save and certificates folders are made.
    QStringList DefaultFolderRoots;
    // PBKDF2 iterations of a newly stored password.
    int PasswordIterations = admin::DefaultPasswordIterations;
    admin::TPasswordDelay PasswordDelay;

    QLabel *Label1 = nullptr; // "Judetul"
    QComboBox *JudetC = nullptr;
    QLabel *Label2 = nullptr; // "U.A.T."
    QLineEdit *ComunaE = nullptr;
    QLabel *Label3 = nullptr; // "Tip localitate"
    QComboBox *TipLocC = nullptr;
    QLabel *Label4 = nullptr; // "SIRUTA U.A.T."
    QLabel *Siruta = nullptr;
    QPushButton *SirSearch = nullptr;
    QLabel *Label5 = nullptr; // "Cod fiscal"
    QLineEdit *CFE = nullptr;
    QLabel *Label6 = nullptr; // "Primar"
    QLineEdit *PrimarE = nullptr;
    QLabel *Label7 = nullptr; // "Secretar general"
    QLineEdit *SecretarE = nullptr;
    QCheckBox *Indexare = nullptr;
    QCheckBox *CuOffice = nullptr;
    QCheckBox *SatuMare = nullptr;
    QGroupBox *GroupBox1 = nullptr; // " Schimbare parola  "
    QLabel *Label8 = nullptr;       // "Parola noua"
    QLineEdit *Edit1 = nullptr;
    QLabel *Label9 = nullptr; // "Inca odata"
    QLineEdit *Edit2 = nullptr;
    QPushButton *MemoPassB = nullptr;
    QLabel *Label10 = nullptr; // "Cale Server :"
    QLabel *CaleServer = nullptr;
    QPushButton *ModiCaleB = nullptr;
    QPushButton *DelCaleB = nullptr;
    QLabel *Label11 = nullptr; // "Cale Salvari :"
    QLabel *CaleSalvari = nullptr;
    QPushButton *ModiSaveB = nullptr;
    QPushButton *DelSaveB = nullptr;
    QLabel *Label12 = nullptr; // "Cale Adeverinte :"
    QLabel *CaleAdev = nullptr;
    QPushButton *ModiAdevB = nullptr;
    QPushButton *DelAdevB = nullptr;
    QPushButton *SaveBut = nullptr;  // "&Memoreaza"
    QPushButton *CloseBut = nullptr; // "&Renunt"

Q_SIGNALS:
    // A network data folder was connected or disconnected: the program must end now (the
    // folder is taken at the next start).
    void EndProgramRequested();

public Q_SLOTS:
    void SaveButClick();
    void SirSearchClick();
    void ModiCaleBClick();
    void DelCaleBClick();
    void ModiSaveBClick();
    void DelSaveBClick();
    void ModiAdevBClick();
    void DelAdevBClick();
    void MemoPass();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct CodeRow;
    void applyCodeRow(const CodeRow &row);
    void loadFolder(QLabel *label, const QString &key, const QString &defaultName);
    void pickWritableFolder(QLabel *label, const QString &key, const QString &errorTitle,
                            const QString &infoTitle, const QString &infoText);
    void switchOffFolder(QLabel *label, const QString &key, const QString &hint, const QString &question,
                         const QString &questionTitle, const QString &infoTitle, const QString &infoText);
    void buildWindow();
    // Options() from the controls as they now stand.
    void refreshOptions();

    bool indexareLoaded_ = false;
    bool kept_ = false;
    admin::AdminOptions options_;
};

// The one administration window of the run (set by its constructor, cleared by its destructor).
extern TForm4 *Form4;
