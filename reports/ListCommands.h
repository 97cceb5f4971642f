#pragma once

class TEviPop;
class TSelBordGospF;
namespace mainwindow {
class CommandTable;
}
namespace reg {
class RegisterContext;
}

namespace reports {

// The runs of the main window's population, owner, street and census entries, on the register
// of context; the windows outlive the table. A report's error is shown in the error box.
void AddListCommands(mainwindow::CommandTable &table, const reg::RegisterContext &context, TEviPop &eviPop,
                     TSelBordGospF &selBordGosp);

} // namespace reports
