#pragma once

#include <QString>

class TForm3;

// The main window's own reports as its menu runs them: the year in work and today from the
// window, the commune from the administration window, the progress window shown and any error in
// the error box.
namespace reports {

void RunHouseholdTypeList(const TForm3 &main);
void RunApiaSummary(const TForm3 &main);
void RunCensusC1(const TForm3 &main);
void RunCensusS1(const TForm3 &main);
// After the period dialog; nothing when it is cancelled.
void RunCertificatesOfPeriod(const TForm3 &main);
// The annex of the methodological norms named by the menu caption, opened unfilled; a caption
// that names none says it is not available.
void RunAnnex(const QString &caption);

} // namespace reports
