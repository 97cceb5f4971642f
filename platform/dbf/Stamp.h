#pragma once

#include "platform/dbf/FileIo.h"
#include "platform/dbf/Header.h"
#include "platform/dbf/Table.h"

namespace dbf {

inline ChangeStamp stampOf(const header::Prefix &p, const struct ::stat &info)
{
    ChangeStamp s;
    s.counter = p.counter;
    s.recordCount = p.count;
    s.updateDate = p.dateBytes;
    s.fileSize = info.st_size;
    s.mtimeNs = io::mtimeNsOf(info);
    s.fileId = io::fileIdOf(info);
    return s;
}

} // namespace dbf
