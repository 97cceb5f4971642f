#include "documents/page/PagePour.h"

namespace documents::page {

void PourValues(QList<QByteArray> &lines, const QList<QByteArray> &values,
                const std::function<void(qsizetype line)> &lineDone)
{
    qsizetype next = 0;
    for (qsizetype i = 1; i < lines.size() && next < values.size(); ++i) {
        QByteArray &line = lines[i];
        qsizetype column = line.indexOf('#');
        while (column >= 0 && next < values.size()) {
            const QByteArray &value = values[next++];
            line.replace(column, 1, value);
            column = line.indexOf('#', column + value.size());
        }
        if (lineDone)
            lineDone(i);
    }
}

} // namespace documents::page
