// TAdevTab, the certificates issued to one household.
#pragma once

#include "documents/certissue/IssuedList.h"
#include "documents/certwindows/AdeverintaU.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class TNiceGrid;

namespace reg {
class RegisterContext;
}

// Lists the household's certificates by date and number, the most recent selected; issues a new
// one through TAdeverintaF, shows, deletes or copies the selected one. A read-only user may list
// and show only.
class TAdevTab : public QDialog {
    Q_OBJECT

public:
    TAdevTab(const reg::RegisterContext &context, TAdeverintaF &issue, QWidget *parent = nullptr);

    void Execute(const QString &caption, const QString &householdId);

    void ShowButClick();
    void AddButClick();
    void DelButClick();
    void CopyButClick();
    void AjSoc2024ButClick(); // the heating-aid income workbook
    void Button1Click();      // the minimum inclusion income workbook

    // The editor's current household, read at the moment a certificate is issued.
    std::function<documents::cert::HouseholdView()> Household;
    std::function<CertificateSettings()> Settings;
    std::function<QDate()> Today = [] { return QDate::currentDate(); }; // decides the semester

    TNiceGrid *Grid = nullptr;
    QPushButton *AddBut = nullptr;
    QPushButton *ShowBut = nullptr;
    QPushButton *DelBut = nullptr;
    QPushButton *CopyBut = nullptr;
    QPushButton *CloseBut = nullptr;
    QPushButton *AjSoc2024But = nullptr;
    QPushButton *Button1 = nullptr;
    QComboBox *JudCod = nullptr; // hidden: the county codes, one per entry of the county list

    const QList<documents::cert::IssuedCertificate> &Rows() const { return rows_; }
    int Selected() const; // -1 on an empty list

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void reload(qint64 select = 0);
    bool folderReady() const;
    void open(qint64 id);
    void writeAidForm(int form, const QString &countyCode);

    const reg::RegisterContext &context_;
    TAdeverintaF &issue_;
    QLabel *heading_ = nullptr;
    QGroupBox *social_ = nullptr;
    qint64 idid_ = 0;
    QList<documents::cert::IssuedCertificate> rows_;
};
