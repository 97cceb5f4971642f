#pragma once

#include <functional>

namespace reg {
class RegisterContext;
}

namespace upgrade {

// Brings the tables of the context's data folder to the current shapes, keeping their data: the
// steps of the older versions (by Versiune20 of Halmex.set, written once they all ran through)
// and the steps that probe the tables. A table that another workstation holds is widened at a
// later start. Errors are platform::Error. step is called during a long step, so that a window
// can paint.
void UpgradeDatabase(const reg::RegisterContext &context, const std::function<void()> &step = {});

} // namespace upgrade
