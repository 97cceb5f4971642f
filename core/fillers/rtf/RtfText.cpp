/*
 * Turns plain text into RTF in one pass over its Windows-1250 bytes, so that a value put into a
 * document cannot open a group or start a control word.
 */
#include "core/fillers/rtf/RtfText.h"

#include "platform/text/Cp1250.h"

namespace rtf {

QByteArray plainText(const QString &text)
{
    static const char hex[] = "0123456789abcdef";
    const QByteArray bytes = text::toCp1250(text);
    QByteArray out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        switch (b) {
        case '\\': case '{': case '}':
            out += '\\';
            out += static_cast<char>(b);
            break;
        case '\t':
            // The space ends the control word; without it a following "a" would make it \taba.
            out += "\\tab ";
            break;
        case '\r':
            // CR LF counts as one line break, not two.
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            out += "\\line ";
            break;
        case '\n':
            out += "\\line ";
            break;
        default:
            if (b >= 0x80) {
                out += "\\'";
                // Two hex digits, high half first: byte 0xE3 becomes \'e3.
                out += hex[b >> 4];
                out += hex[b & 0xF];
            } else if (b >= 0x20) {
                out += static_cast<char>(b);
            }
        }
    }
    return out;
}

} // namespace rtf
