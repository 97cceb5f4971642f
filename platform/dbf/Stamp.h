/*
 * Builds a ChangeStamp from a header prefix and a file's stat, so both should describe the same
 * moment of the same file.
 */
#pragma once

#include "platform/dbf/FileIo.h"
#include "platform/dbf/Header.h"
#include "platform/dbf/Table.h"

namespace dbf {

inline ChangeStamp stampOf(const header::Prefix &p, const io::FileInfo &info)
{
    ChangeStamp s;
    s.counter = p.counter;
    s.recordCount = p.count;
    s.updateDate = p.dateBytes;
    s.fileSize = info.size;
    s.mtimeNs = info.mtimeNs;
    s.fileId = info.id;
    return s;
}

} // namespace dbf
