// TDefAdev, the definition of a new certificate kind "Definire Adeverinta Noua".
#pragma once

#include "core/controls/DialogKit.h"
#include "documents/certkinds/CertificateKinds.h"

#include <QStringList>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TNumericF;

namespace reg {
class RegisterContext;
}

// The name, stamp duty, purpose, description and the chapters of a new kind. The description
// keeps the text of the previous definition. A read-only user changes nothing here.
class TDefAdev : public dialogkit::TKeyPreviewDialog {
    Q_OBJECT

public:
    explicit TDefAdev(const reg::RegisterContext &context, QWidget *parent = nullptr);

    // True when closed by "&Memoreaza" with the checks passed; existingNames: the kinds listed.
    bool Execute(const QStringList &existingNames);
    const documents::cert::KindDefinition &Definition() const { return definition_; }

    void MemoButClick();
    void Button3Click(); // opens the master model
    void Button1Click(); // restores the master model

    QLineEdit *TipAdev = nullptr;
    TNumericF *TaxaT = nullptr;
    QLineEdit *Serveste = nullptr;
    QLineEdit *Obs = nullptr;
    QList<QCheckBox *> CheckBoxes; // CheckBox1 .. CheckBox21
    QPushButton *MemoBut = nullptr;
    QPushButton *CloseBut = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button1 = nullptr;

private:
    bool refusedReadOnly(const QString &title) const;

    const reg::RegisterContext &context_;
    QStringList existing_;
    documents::cert::KindDefinition definition_;
};
