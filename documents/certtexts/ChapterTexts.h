#pragma once

#include "documents/certtexts/CertPairs.h"
#include "documents/certtexts/ChapterSource.h"

#include <functional>

// The chapters of a certificate as texts, single values and row keys, in the order the issue
// gives them after the holder and chapter 1. A database error raises platform::Error.
namespace documents::cert {

// Chapters 2a to 16: step runs before each group (the progress window).
void AddChapterTexts(const ChapterSource &source, CertPairs &pairs, const std::function<void()> &step = {});

// Single groups, in that order.
void AddCap2a(const ChapterSource &source, CertPairs &pairs);
void AddFixedChapters(const ChapterSource &source, CertPairs &pairs, const std::function<void()> &step = {});
void AddCap11(const ChapterSource &source, CertPairs &pairs);
void AddCap12Rows(const ChapterSource &source, CertPairs &pairs);
void AddContractRows(const ChapterSource &source, CertPairs &pairs, bool leases);

} // namespace documents::cert
