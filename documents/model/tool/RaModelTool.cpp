// Build-time tool: writes the register page model into the file named by its argument.
#include "documents/model/RaModelWriter.h"

#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: ramodel <output.rtf>\n");
        return 2;
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    const QByteArray model = documents::ramodel::writeModel();
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(model) != model.size()) {
        std::fprintf(stderr, "ramodel: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
