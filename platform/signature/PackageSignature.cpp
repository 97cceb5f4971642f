/*
 * Appends an Ed25519 signature and a marker to a payload, and checks such a trailer before giving
 * back the payload or its length. Both checking entry points go through verifiedLength, so bytes
 * in memory and a mapped file are judged by the same rules. A package that fails the check gives
 * an empty optional, while a failed library start or a secret key of the wrong size throws.
 */
#include "platform/signature/PackageSignature.h"

#include <QFile>

#include <sodium.h>
#include <stdexcept>

namespace signature {
namespace {

void ensureSodium()
{
    // sodium_init is safe to call repeatedly; a failure means no usable random source.
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot be initialised");
}

const unsigned char *bytes(QByteArrayView view)
{
    return reinterpret_cast<const unsigned char *>(view.data());
}

} // namespace

QByteArray makerPublicKey()
{
    return QByteArray::fromHex(HALMEX_UPDATE_PUBLIC_KEY);
}

namespace {

// The program's length when the package's trailer holds a valid signature by the key.
std::optional<qsizetype> verifiedLength(QByteArrayView package, QByteArrayView publicKey)
{
    static_assert(crypto_sign_BYTES == SignatureSize && crypto_sign_PUBLICKEYBYTES == PublicKeySize);
    const qsizetype trailer = SignatureSize + TrailerMagic.size();
    // The size test stands before last(), which needs that many bytes to be there. With a trailer
    // of 64 + 8 = 72 bytes, a 100-byte package has 28 payload bytes and its signature at offsets
    // 28 to 91.
    if (publicKey.size() != PublicKeySize || package.size() < trailer
        || package.last(TrailerMagic.size()) != TrailerMagic)
        return std::nullopt;
    ensureSodium();
    const QByteArrayView payload = package.first(package.size() - trailer);
    const QByteArrayView sig = package.sliced(payload.size(), SignatureSize);
    if (crypto_sign_verify_detached(bytes(sig), bytes(payload), size_t(payload.size()), bytes(publicKey)) != 0)
        return std::nullopt;
    return payload.size();
}

} // namespace

std::optional<QByteArray> verifiedPayload(QByteArrayView package, QByteArrayView publicKey)
{
    const std::optional<qsizetype> length = verifiedLength(package, publicKey);
    if (!length)
        return std::nullopt;
    // The copy lets the result outlive the package the view looks at.
    return package.first(*length).toByteArray();
}

std::optional<qint64> verifiedFile(const QString &path, QByteArrayView publicKey)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxPackageBytes || file.size() <= 0)
        return std::nullopt;
    const uchar *mapped = file.map(0, file.size());
    if (!mapped)
        return std::nullopt;
    const std::optional<qsizetype> length =
        verifiedLength(QByteArrayView(reinterpret_cast<const char *>(mapped), file.size()), publicKey);
    // The mapping is needed until the signature has been checked; after that a plain number is all
    // that is kept.
    file.unmap(const_cast<uchar *>(mapped));
    if (!length)
        return std::nullopt;
    return qint64(*length);
}

QByteArray signPackage(QByteArrayView payload, QByteArrayView secretKey)
{
    if (secretKey.size() != SecretKeySize)
        throw std::invalid_argument("wrong Ed25519 secret key size");
    ensureSodium();
    QByteArray sig(SignatureSize, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char *>(sig.data()), nullptr, bytes(payload),
                         size_t(payload.size()), bytes(secretKey));
    // The order must match the slicing in verifiedLength: payload, signature, marker.
    return payload.toByteArray() + sig + TrailerMagic.toByteArray();
}

KeyPair generateKeyPair()
{
    ensureSodium();
    KeyPair pair{QByteArray(PublicKeySize, '\0'), QByteArray(SecretKeySize, '\0')};
    crypto_sign_keypair(reinterpret_cast<unsigned char *>(pair.publicKey.data()),
                        reinterpret_cast<unsigned char *>(pair.secretKey.data()));
    return pair;
}

} // namespace signature
