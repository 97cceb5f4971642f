/*
 * Sets up the folders and wiring that the backup tests share, reads folder trees back for
 * comparison, and lowers the process's file size limit while a FileSizeLimit lives.
 */
#include "tests/maintenance/backup/BackupFixture.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QDirIterator>

#include <csignal>
#include <sys/resource.h>

BackupFixture::BackupFixture()
{
    QDir().mkpath(data());
    context.ProgramFolder = program();
    context.DataFolder = data();
    context.LocalDataFolder = data();
    context.TempFolder = program() + "/Temp";
    form21.Context = &context;
    answer({});
}

QByteArray BackupFixture::table(const QByteArray &body)
{
    // The header is exactly 32 bytes, so the body starts at offset 32 and the flag sits at offset
    // 28.
    QByteArray header(32, '\0');
    header[0] = 0x03;
    header[28] = 0x01;
    return header + body;
}

QMap<QString, QByteArray> BackupFixture::tree(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        files.insert(f.mid(folder.size() + 1), testsupport::readFile(f));
    }
    return files;
}

FileSizeLimit::FileSizeLimit(long long bytes)
{
    // By default SIGXFSZ ends the process at the first write past the limit; ignored, the write
    // fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    old_ = (long long)limit.rlim_cur;
    oldMax_ = (long long)limit.rlim_max;
    // Only the soft limit drops, so the destructor can raise it again without privileges.
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    rlimit limit{rlim_t(old_), rlim_t(oldMax_)};
    setrlimit(RLIMIT_FSIZE, &limit);
}
