#pragma once

// TAddDeclF: the dialog of the household's declarations text.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Declaratii pe propria raspundere": the caller fills NrData, runs Execute and reads NrData.
class TAddDeclF : public QDialog {
    Q_OBJECT

public:
    explicit TAddDeclF(QWidget *parent = nullptr);

    // Shows title in TitluL; true when the text was confirmed.
    bool Execute(const QString &title);

    QLabel *TitluL = nullptr;
    QLineEdit *NrData = nullptr;       // up to 200 characters
    QPushButton *MemoBut = nullptr;    // "&Memoreaza"
    QPushButton *CloseBut = nullptr;   // "&Renunt"

public Q_SLOTS:
    void MemoButClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool result_ = false;
};
