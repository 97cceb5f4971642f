/*
 * Pure functions that turn masks and server replies into panel choices, window height and the code
 * to check. MaskAfterLogin takes the result of CodeCheckShown, and its mask goes through
 * PanelsOfMask to WindowHeight.
 */
#include "maintenance/remote/RemotePanels.h"

#include "maintenance/remote/RemoteTexts.h"

namespace remote {

std::array<bool, 5> PanelsOfMask(const QString &mask) {
    std::array<bool, 5> shown{};
    for (int i = 0; i < 5; ++i)
        shown[i] = i < mask.size() && mask[i] != QLatin1Char('0');
    return shown;
}

int WindowHeight(const std::array<bool, 5> &shown, bool progress) {
    // Mask "011000" gives 30 + 96 + 136 = 262, or 298 with the progress panel.
    int height = 30 + (progress ? ProgressHeight : 0);
    for (int i = 0; i < 5; ++i)
        height += shown[i] ? PanelHeights[i] : 0;
    return height;
}

bool CodeCheckShown(bool before, const Reply &reply) {
    // A confirmed code hides the check, an unconfirmed one shows it.
    return reply.codeConfirmed ? !*reply.codeConfirmed : before;
}

QString MaskAfterLogin(const Reply &reply, bool codeCheckShown) {
    if (reply.passRefused)
        return {};
    return codeCheckShown ? QStringLiteral("011000") : QStringLiteral("001100");
}

std::optional<QString> CheckCodeArgument(const QString &typed) {
    if (typed.size() > 6)
        return std::nullopt;
    return SixDigitCode(typed.toLongLong());
}

} // namespace remote
