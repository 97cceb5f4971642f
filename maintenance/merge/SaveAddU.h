// TSaveAdd: the merge of another register's backup, run from the main window in two steps.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QFileDialog;

namespace reg {
class RegisterContext;
}

// Never shown itself: its file dialog, its questions and the progress window are.
class TSaveAdd : public QObject {
    Q_OBJECT

public:
    explicit TSaveAdd(QObject *parent = nullptr);
    ~TSaveAdd() override;

    const reg::RegisterContext *Context = nullptr;

    // The archive chosen, unpacked, complete and at our version in UnpackFolder; each refusal
    // shown with its own message.
    bool OpenBackup();
    // The positions of UnpackFolder merged after the user's answers; the unpack folder is
    // deleted whatever happens.
    bool MergeBackup();

    // Tests answer the file dialog through this.
    using FileChooser = std::function<QString(QFileDialog *)>;
    void SetFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

    QFileDialog *Open1 = nullptr; // "Indicati salvarea de preluat"
    QString ArchiveFile;
    QString UnpackFolder;

private:
    FileChooser chooser_;
};
