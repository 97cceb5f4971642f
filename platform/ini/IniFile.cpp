/*
 * Serves every call from the whole file: a read parses it afresh, and a write hands lockedRewrite
 * a callback that parses, edits and serialises the bytes it is given. The two update functions
 * differ just in the SameLength they pass on.
 */
#include "platform/ini/IniFile.h"

#include "platform/ini/FileUpdate.h"

#include <QFile>

namespace ini {

IniDocument load(const QString &path)
{
    QFile file(path);
    // The size is checked before readAll, so an oversized file isn't pulled into memory; one of
    // exactly kMaxFileSize still loads.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
        return {};
    return IniDocument::parse(file.readAll());
}

QString read(const QString &path, const QString &section, const QString &key, const QString &defaultValue)
{
    return load(path).value(section, key).value_or(defaultValue);
}

namespace {

void rewrite(const QString &path, const std::function<bool(IniDocument &)> &edit, SameLength sameLength)
{
    lockedRewrite(
        path,
        [&](const QByteArray &bytes) -> std::optional<QByteArray> {
            IniDocument doc = IniDocument::parse(bytes);
            // An edit that reports no change yields nullopt instead of bytes.
            if (!edit(doc))
                return std::nullopt;
            return doc.toBytes();
        },
        sameLength);
}

} // namespace

void update(const QString &path, const std::function<bool(IniDocument &)> &edit)
{
    rewrite(path, edit, SameLength::Replace);
}

void updateInPlace(const QString &path, const std::function<bool(IniDocument &)> &edit)
{
    rewrite(path, edit, SameLength::InPlace);
}

void write(const QString &path, const QString &section, const QString &key, const QString &value)
{
    // Check the names before touching the file.
    IniDocument().setValue(section, key, value);
    update(path, [&](IniDocument &doc) { return doc.setValue(section, key, value); });
}

} // namespace ini
