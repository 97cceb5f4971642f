// TDownload, the updater's download window.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

// The dialog that shows the changes of a newer version and asks whether to download it.
namespace upgrade {

struct UpdateList;

class TDownload : public QDialog {
    Q_OBJECT

public:
    explicit TDownload(QWidget *parent = nullptr);

    QLabel *Label2;
    QLabel *VerOld;
    QLabel *Label1;
    QLabel *VerNou;
    QLabel *Label3;
    QTextEdit *ModiList;
    QPushButton *MemoBut;
    QPushButton *CloseBut;

    // Fills the fields from the list read.
    void Fill(const UpdateList &list);

    // Fills the fields and shows the dialog modally; true for "&Actualizeaza programul".
    bool Offer(const UpdateList &list);
};

} // namespace upgrade
