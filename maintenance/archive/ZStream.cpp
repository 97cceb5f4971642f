/*
 * Ties the start and end of a zlib state to its owner's lifetime, a failed start raising
 * platform::Error.
 */
#include "maintenance/archive/ZStream.h"

#include "platform/base/Error.h"

#include <QString>

namespace hbk::detail {

Deflater::Deflater(Framing framing)
{
    // zlib takes the sign as the choice of framing: the window stays the same size.
    const int windowBits = framing == Framing::Zlib ? MAX_WBITS : -MAX_WBITS;
    if (deflateInit2(&z_, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw platform::Error(QStringLiteral("Nu pot porni compresia datelor (memorie insuficienta)."));
}

Deflater::~Deflater()
{
    deflateEnd(&z_);
}

Inflater::Inflater()
{
    if (inflateInit(&z_) != Z_OK)
        throw platform::Error(QStringLiteral("Nu pot porni decompresia datelor (memorie insuficienta)."));
}

Inflater::~Inflater()
{
    inflateEnd(&z_);
}

void Inflater::reset()
{
    // Keeps the memory already allocated, unlike ending and starting again.
    inflateReset(&z_);
}

} // namespace hbk::detail
