#pragma once

#include <QString>

#include <functional>

// What the main window calls in folders built after core (maintenance now; the editor, records,
// documents and reports as they come). app/ sets each one; one left empty is a part of the
// program not in this build, and its button says so.
struct TMainWindowCalls {
    // "Salvare / Incarcare baza de date" shown modally; true when the data were replaced and the
    // program must end.
    std::function<bool()> saveOrLoadDatabase;
    // The archive of the data folder at the file; true when it was written. Raises
    // platform::Error when writing fails.
    std::function<bool(const QString &archive)> saveArchive;
    // The remote backup with the archive to send (empty for none).
    std::function<void(const QString &archive)> openRemoteBackup;
    // The register editor, modally for the year in work, with no position chosen.
    std::function<void()> openRegisterEditor;
};
