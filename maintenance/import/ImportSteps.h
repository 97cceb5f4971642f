#pragma once

#include <QString>

#include <functional>

namespace reg {
class RegisterContext;
}
namespace sql {
class Database;
}

// The conversion of the previous generation's tables into the first year of this register
// period: the years moved, the later years blanked, the annulled positions removed, the volumes
// rebuilt. It works on whatever data folder the context names, a copy made for it.
namespace importgen {

struct ImportOptions {
    bool reorder = true; // rebuild the volumes and position numbers
    int criterion = 0;   // 0: locality, type, old volume and position; 1: locality, type, street, number
    int perVolume = 50;  // positions of a new volume
};

// What a conversion tells its progress window: a new text, a new run of steps, one step.
struct ImportProgress {
    std::function<void(const QString &text)> text;
    std::function<void(int steps)> restart;
    std::function<void()> step;
};

// Every step of the conversion on the data folder of the context (its settings file and log
// included), ending with the log row of the import. A table the previous generation lacked is
// left to the next start, which makes it. platform::Error, naming the table, when a statement
// fails, except a failed delete of an annulled position's rows, which is skipped.
void ConvertOldData(const reg::RegisterContext &context, const ImportOptions &options, const ImportProgress &progress);

} // namespace importgen
