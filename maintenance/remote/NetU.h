// TNetF, "Copie / Recupereaza date la Distanta": the account of the remote backup service, the
// saves kept there, sending one and loading one.
#pragma once

#include "maintenance/remote/RemoteExchange.h"
#include "maintenance/remote/RemoteReply.h"
#include "maintenance/remote/SavesList.h"
#include "platform/tcp/TcpClient.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QTimer;
class TEditPassF;
class TNumericF;
namespace reg {
class RegisterContext;
}
namespace secret {
class Store;
}

class TNetF : public QDialog {
    Q_OBJECT

public:
    explicit TNetF(QWidget *parent = nullptr);
    ~TNetF() override;

    // Set by the program: the register, the password store, the new-password dialog, the
    // maker's web server (the address file comes from it), the unit's commune and county and
    // the backup window's save and restore.
    const reg::RegisterContext *Context = nullptr;
    secret::Store *Secrets = nullptr;
    TEditPassF *EditPass = nullptr;
    QString WebServer;
    std::function<QString()> Commune;
    std::function<QString()> County;
    std::function<bool(const QString &archive)> SaveArchive;
    std::function<bool(const QString &archive)> RestoreArchive;

    // Shows the window with its log-in panel; FileToSend (may be empty) goes up after a log-in.
    // A build without an https web server says the service is not available.
    void Execute(const QString &FileToSend);
    void ArataPanouri(const QString &Mask);

    void LoginBClick();
    void CheckCodBClick();
    void SendPassBClick();
    void PassChangeBClick();
    void SaveButClick();
    void LoadButClick();
    void BackButClick();
    void DelSBClick();
    void LoadSBClick();

    QString FisierDeTrimis;
    // A save was loaded into the data folder: the program must end.
    bool Restored = false;
    // The saves shown (S1), in the grid's order.
    QList<remote::SavedCopy> S1;

    tcp::TcpClient Cli1;
    remote::Exchange Net{Cli1};

    QWidget *Panel2 = nullptr; // log-in
    QLineEdit *Email = nullptr;
    QLineEdit *Pass = nullptr;
    QCheckBox *MemoCheck = nullptr;
    QPushButton *LoginB = nullptr;
    QPushButton *SendPassB = nullptr;
    QWidget *Panel1 = nullptr; // code check
    TNumericF *CodConf = nullptr;
    QPushButton *CheckCodB = nullptr;
    QWidget *Panel4 = nullptr; // the account
    QLabel *EmailL = nullptr;
    QLabel *PassOkL = nullptr;
    QLabel *DataInL = nullptr;
    QPushButton *PassChangeB = nullptr;
    QWidget *Panel5 = nullptr; // save and load
    QPushButton *SaveBut = nullptr;
    QPushButton *LoadBut = nullptr;
    QWidget *Panel6 = nullptr; // the saves kept on the server
    QTableView *SMDBGrid3 = nullptr;
    QStandardItemModel *S1Model = nullptr;
    QPushButton *LoadSB = nullptr;
    QPushButton *DelSB = nullptr;
    QPushButton *BackBut = nullptr;
    QWidget *Panel3 = nullptr; // an exchange's progress
    QLabel *Descr = nullptr;
    QProgressBar *Bar1 = nullptr;
    QDialog *RemarkBox = nullptr; // "Transmitere salvare"
    QLineEdit *RemarkEdit = nullptr;

protected:
    void done(int result) override;

private:
    // One request: the exchange, then the reply read (its lines applied, its attachments
    // written); the error said and nothing when it failed. The control is disabled meanwhile.
    std::optional<remote::Reply> Request(const QStringList &lines, const QStringList &attachments, QWidget *disabled);
    void CitesteRaspuns(const remote::Reply &reply);
    bool ReadOnly() const;
    bool RefuseReadOnly();
    QString StocFile() const;
    // Opens S1 on Stoc.dbf; false (told) when it cannot be read.
    bool OpenS1();
    void CloseS1();
    std::optional<qint64> ChosenSave() const;
    void ShowProgress(const QString &text, qint64 position, qint64 maximum);
    void Resize();
    void TellNoStore();

    QString mask_;
    bool progress_ = false;
    bool toldNoStore_ = false;
    QTimer *wake_ = nullptr;
};

extern TNetF *NetF;
