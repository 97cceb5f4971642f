// TAnexa2, the run of the Annex 2 workbook from the main window with its save dialog.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QFileDialog;
namespace reg {
class RegisterContext;
}

// The Annex 2 run: the workbook of the central tables, offered through the save dialog Save2
// ("Unde punem Anexa 2?") and opened.
class TAnexa2 : public QObject {
    Q_OBJECT

public:
    explicit TAnexa2(const reg::RegisterContext &context, QObject *parent = nullptr);
    ~TAnexa2() override;

    // Builds, offers and opens the workbook; an error is shown after the closing steps.
    void CreeazaAnexa2();

    // The report the last run wrote (empty before).
    QString LastReport() const { return lastReport_; }

    QFileDialog *Save2 = nullptr;

    // Test seam: while set, Save2 is answered by the hook (empty text = cancelled) in place of
    // being shown.
    using FileChooser = std::function<QString(QFileDialog *)>;
    void SetFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

private:
    QString chooseFile(const QString &report);

    const reg::RegisterContext &context_;
    FileChooser chooser_;
    QString lastReport_;
};
