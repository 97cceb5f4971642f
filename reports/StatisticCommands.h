#pragma once

class TSelPasuniF;
namespace mainwindow {
class CommandTable;
}
namespace reg {
class RegisterContext;
}

namespace reports {

// The runs of the main window's pasture and hayfield tables, the PAID list, the deeds borderou, the
// lease reports and eSOP, on the register of context; the chooser outlives the table. A report's error is shown in the error box.
void AddStatisticCommands(mainwindow::CommandTable &table, const reg::RegisterContext &context, TSelPasuniF &selPasuni);

} // namespace reports
