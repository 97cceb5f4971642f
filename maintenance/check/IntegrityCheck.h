// The integrity check and repair of the register tables, step by step.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace reg {
class RegisterContext;
}
namespace sql {
class Dataset;
}

namespace maint {

// What the check tells its window and asks it.
struct CheckWindow {
    std::function<void(const QString &)> addLine;      // a report line of its own
    std::function<void(const QString &)> appendToLine; // a short result at the end of the last line
    std::function<void(const QString &)> setLabel;     // the step in progress
    std::function<void()> advance;                     // the overall progress
    std::function<bool()> stopRequested;               // read at the checkpoints only
    std::function<void()> pump;                        // lets the window repaint during long passes
};

// One run. Each step that repairs is one transaction, so an interruption or an error between
// two steps leaves every table as one step left it. A database error raises platform::Error;
// step() then tells where the run was.
class IntegrityCheck {
public:
    enum class End { Finished, Interrupted };

    // years: the register years of the main window, the first one the first of the five.
    IntegrityCheck(reg::RegisterContext &context, QStringList years, CheckWindow window);

    // The whole run; Finished writes LASTCHECK, the closing line and the log row; Interrupted
    // the log row "Scanare intrerupta la pasul <n>.".
    End Run();
    // The step counter: the step in progress (from step 8 on, one more).
    int step() const { return counter_; }

    static constexpr int kOverallSteps = 48;

private:
    using Marks = std::array<bool, 5>;

    bool checkpoint();
    void emptyVolumes();
    void duplicateVolumeIds();
    void sameVolumeNumbers();
    void positionsWithoutVolume();
    void positionIds();
    void headRowsPhase1();
    void headRowsPhase2();
    void removeExtraRows(const QString &name, bool perYear);
    void addMissingRows(const QString &name, const QString &zeroing);
    void duplicateScans();
    void buildingNumbers();

    QString file(const QString &table) const;
    QString tableOfName(const QString &name) const;
    int yearSlot(const QVariant &anul) const; // 0..4, or -1 outside the five years
    void numberedLine(const QString &label, const QString &text);
    void reportDeleted(int count, const QString &noneText);
    // Walks the table's columns in file order; rows the test picks are deleted. The rows deleted.
    int walk(const QString &tableFile, const QStringList &columns, const std::function<bool(sql::Dataset &)> &remove);
    void resetMarks();

    reg::RegisterContext &context_;
    QStringList years_;
    CheckWindow window_;
    int firstYear_ = 2020;
    int counter_ = 0;
    QStringList households_;
    QHash<QString, int> householdIndex_;
    QList<Marks> marks_;
};

} // namespace maint
