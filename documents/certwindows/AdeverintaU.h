// TAdeverintaF, the certificate issue dialog "Adeverinte": the kinds and their models, and the
// issue of one certificate for the editor's current household.
#pragma once

#include "core/controls/DialogKit.h"
#include "documents/certissue/CertificateIssue.h"

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TDefAdev;
class TNumericF;

namespace reg {
class RegisterContext;
}

// What the certificates take from the administration: the unit and its folders.
struct CertificateSettings {
    admin::CommuneIdentity unit;
    QString certificatesFolder;
    bool cuOffice = false;
};

class TAdeverintaF : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    TAdeverintaF(const reg::RegisterContext &context, TDefAdev &defAdev, QWidget *parent = nullptr);

    // Issues a certificate for the household: its IDADEVEL, empty when none was issued. After it
    // returns TipAdev, DataAdev, NrAdev (the number printed), Titular and Serveste hold the values.
    QString Execute(const documents::cert::HouseholdView &household);
    void LoadDialog();

    void TipAdevChange();
    void AddModelButClick();
    void Button2Click(); // deletes the chosen kind
    void Button3Click(); // opens the chosen kind's model
    void ObsClick();     // edits the chosen kind's description
    void BitBtn1Click(); // the help document
    void ListButonClick();

    std::function<CertificateSettings()> Settings;
    std::function<QDate()> Today = [] { return QDate::currentDate(); };

    QComboBox *TipAdev = nullptr;
    QLabel *Obs = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *Serveste = nullptr;
    QPlainTextEdit *AlteMentiuni = nullptr;
    QPushButton *AddModelBut = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *BitBtn1 = nullptr;
    TNumericF *NrAdev = nullptr;
    QDateEdit *DataAdev = nullptr;
    TNumericF *NrChit = nullptr;
    QDateEdit *DataChit = nullptr;
    QComboBox *Titular = nullptr;
    QComboBox *Titular2 = nullptr;
    QComboBox *Calitate = nullptr;
    QLineEdit *Intocmit = nullptr;
    QPushButton *ListButon = nullptr;
    QPushButton *CloseBut = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;

private:
    std::optional<documents::cert::Kind> locatedKind() const;
    void fillKinds(const QString &select = {});
    bool readOnly(const QString &title) const;

    const reg::RegisterContext &context_;
    TDefAdev &defAdev_;
    documents::cert::HouseholdView household_;
    QString offeredNumber_;
    QString issuedId_;
    bool filling_ = false;
};
