#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// A signed installer package is the program's bytes followed by a trailer: the 64-byte Ed25519
// signature of those bytes, then the 8 bytes "HLXSIG01". The package travels as one file, so the
// signature can never be separated from, or paired with, the wrong program.
namespace signature {

inline constexpr int PublicKeySize = 32;
inline constexpr int SecretKeySize = 64;
inline constexpr int SignatureSize = 64;
inline constexpr QByteArrayView TrailerMagic = "HLXSIG01";

// No package is larger than this; a larger file is refused before it is looked at.
inline constexpr qint64 MaxPackageBytes = qint64(512) * 1024 * 1024;

// The maker's public key set at build time (HALMEX_UPDATE_PUBLIC_KEY).
QByteArray makerPublicKey();

// The program bytes of a signed package when its trailer holds a valid signature by the key;
// nothing for a package without a trailer, with a bad signature or for a key of the wrong size.
std::optional<QByteArray> verifiedPayload(QByteArrayView package, QByteArrayView publicKey);

// The length of the program bytes of the signed package file at path when its trailer holds a
// valid signature by the key. The file is mapped, never read into memory whole; nothing for a
// file that cannot be read, is larger than MaxPackageBytes or fails the check.
std::optional<qint64> verifiedFile(const QString &path, QByteArrayView publicKey);

// The package for a program: its bytes and the trailer, signed with the secret key.
QByteArray signPackage(QByteArrayView payload, QByteArrayView secretKey);

struct KeyPair {
    QByteArray publicKey;
    QByteArray secretKey;
};
KeyPair generateKeyPair();

} // namespace signature
