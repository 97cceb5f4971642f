// TMutaAnF, "Copie datele dintr-un An in altul", and the chapter 2a corrections' messages.
#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QPushButton;

namespace reg {
class RegisterContext;
}

class TMutaAnF : public QDialog {
    Q_OBJECT

public:
    explicit TMutaAnF(QWidget *parent = nullptr);
    ~TMutaAnF() override;

    reg::RegisterContext *Context = nullptr;
    // The register years of the main window, in order (item i is year 2020 + i).
    std::function<QStringList()> Years;

    // Refills the lists, shows the window modally; true when the choice was accepted.
    bool Execute();
    // The copy of the accepted choice; shows its own messages.
    void CopyYear();
    void VineToYield(const QString &year);
    void OrchardToYield(const QString &year);
    void WoodsToForest(const QString &year);

    void FillChoices();
    void MemoButClick();

    QComboBox *DinAnul = nullptr;
    QComboBox *InAnul = nullptr;
    QComboBox *TipRA = nullptr;
    QComboBox *Localit = nullptr;
    QComboBox *Volum = nullptr;
    QComboBox *Poz = nullptr;
    QCheckBox *AnulateC = nullptr;
    QList<QCheckBox *> ChapterBoxes; // in the order of maint::chapterBoxes()
    QPushButton *MemoBut = nullptr;  // "&Copie"
    QPushButton *CloseBut = nullptr; // "&Renunt"

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool ok_ = false;
};

extern TMutaAnF *MutaAnF;
