// Build tool: makes an xls template from its text form.
//   xlstemplate <source.xlt> <output.xls>
#include "platform/base/Error.h"
#include "templates/TemplateSource.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>

// Returns 2 for a wrong call, 1 when the source cannot be read or an error is raised, and 0 once
// the workbook is saved.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: xlstemplate <source.xlt> <output.xls>\n");
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString output = QString::fromLocal8Bit(argv[2]);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    try {
        // Only the file name goes into the messages, which then begin like "NAME.xlt:12:". Saving
        // is inside the try as well, so its platform::Error is reported the same way.
        const auto book = templates::buildWorkbook(QString::fromUtf8(in.readAll()), QFileInfo(source).fileName());
        book->save(output);
    } catch (const platform::Error &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
