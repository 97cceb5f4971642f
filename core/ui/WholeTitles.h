#pragma once

// Column titles shown whole: a column narrower than its title widens to it.

class QHeaderView;

namespace ui {

// The width that the title of section shows whole in: its widest line with the header's margins.
int TitleWidth(const QHeaderView &header, int section);

// Widens every section of header that is narrower than its title, now and whenever the model's
// columns or titles change. Sections that the header sizes itself (stretched or sized to their
// contents) are left to it.
void KeepTitlesWhole(QHeaderView &header);

} // namespace ui
