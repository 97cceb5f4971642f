#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class TRTFReplace;

// The placeholder values of one certificate, in the order the model filler takes them.
namespace documents::cert {

struct CertPair {
    QString placeholder;
    QString text;   // a plain value: escaped when poured
    QByteArray rtf; // a fragment made by the program, poured as it stands
    bool isRtf = false;
};

class CertPairs {
public:
    void add(const QString &placeholder, const QString &value) { pairs_.append({placeholder, value, {}, false}); }
    void addRtf(const QString &placeholder, const QByteArray &fragment) { pairs_.append({placeholder, {}, fragment, true}); }

    const QList<CertPair> &pairs() const { return pairs_; }
    int count() const { return int(pairs_.size()); }
    // The first value given for a placeholder (compared without regard to case), as the filler
    // uses it; null when none was given.
    const CertPair *find(const QString &placeholder) const;
    // Every value given for a placeholder, in order.
    QList<const CertPair *> all(const QString &placeholder) const;

    void appendTo(TRTFReplace &rtf) const;

private:
    QList<CertPair> pairs_;
};

} // namespace documents::cert
