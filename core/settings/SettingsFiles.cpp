/*
 * Finds the settings files on disk and reads and writes their values as text, with numbers passing
 * through Currency. An empty path stands for a folder that is not set: fileInFolder produces it,
 * reads treat it as having no value, and writes and removals refuse it through requireFile before
 * the ini layer is called.
 */
#include "core/settings/SettingsFiles.h"

#include "platform/base/Error.h"
#include "platform/ini/IniFile.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace settings {

QString defaultWindowsFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Halmex"));
}

QString fileInFolder(const QString &folder, const QString &name)
{
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    const QString exact = dir.filePath(name);
    // The exact name wins over one differing in case, so the folder is listed only when the exact
    // name is absent.
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    // Nothing matches yet, so the exact name is the path a first write will use.
    return exact;
}

QString readText(const QString &file, const QString &section, const QString &key)
{
    return file.isEmpty() ? QString() : ini::read(file, section, key);
}

Currency numberOf(const QString &text)
{
    // Text that cannot be parsed and a stored 0 look the same to the caller.
    return Currency::parse(text).value_or(Currency());
}

Currency readNumber(const QString &file, const QString &section, const QString &key)
{
    return numberOf(readText(file, section, key));
}

namespace {

void requireFile(const QString &file, const QString &key)
{
    if (file.isEmpty())
        throw platform::Error(QStringLiteral("Cheia %1 nu poate fi scrisa: folderul fisierului de setari nu este stabilit!")
                                  .arg(key));
}

} // namespace

void writeText(const QString &file, const QString &section, const QString &key, const QString &value)
{
    requireFile(file, key);
    ini::write(file, section, key, value);
}

void writeNumber(const QString &file, const QString &section, const QString &key, Currency value)
{
    writeText(file, section, key, value.toText());
}

void removeKey(const QString &file, const QString &section, const QString &key)
{
    requireFile(file, key);
    // Without a file the key is already absent, so there is nothing to update.
    if (!QFileInfo::exists(file))
        return;
    ini::update(file, [&](ini::IniDocument &doc) { return doc.removeKey(section, key); });
}

void writeNumbers(const QString &file, const QString &section, const QList<std::pair<QString, Currency>> &values)
{
    if (values.isEmpty())
        return;
    // One key is enough for the error text, as all values share the file.
    requireFile(file, values.first().first);
    ini::update(file, [&](ini::IniDocument &doc) {
        bool changed = false;
        for (const auto &[key, value] : values)
            changed = doc.setValue(section, key, value.toText()) || changed;
        return changed;
    });
}

} // namespace settings
