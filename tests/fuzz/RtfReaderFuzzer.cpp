// libFuzzer entry for the RTF reader: the input is a stored mention's text. Reading it, its plain
// text and writing it back must never fail; what is written back must read again.
#include "platform/rtf/RichText.h"
#include "platform/text/Cp1250.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = text::fromCp1250(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    const richtext::Document doc = richtext::Load(text);
    (void)richtext::PlainText(doc);
    const QString again = richtext::ToRtf(doc);
    if (!richtext::Parse(again))
        std::abort();
    return 0;
}
