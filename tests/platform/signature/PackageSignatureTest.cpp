/*
 * Checks that a program's bytes come back from a signed package only when both the signature and
 * the key match. A package is the program followed by a trailer made of the signature and an
 * 8-byte mark, and verifiedPayload() returns the program without that trailer, or no value. One
 * test damages a good package in various ways; another assembles one with openssl.
 */
#include "platform/signature/PackageSignature.h"

#include "tests/support/TestSupport.h"

#include <QStandardPaths>

#include <gtest/gtest.h>
#include <functional>

using namespace signature;

TEST(PackageSignature, MakerKeyIsAnEd25519PublicKey)
{
    EXPECT_EQ(makerPublicKey().size(), PublicKeySize);
}

TEST(PackageSignature, OnlyTheUntouchedPackageByTheRightKeyIsAccepted)
{
    const KeyPair maker = generateKeyPair();
    const KeyPair other = generateKeyPair();
    const QByteArray program = QByteArray("#!/bin/sh\necho installer\n").repeated(50);
    const QByteArray good = signPackage(program, maker.secretKey);

    ASSERT_EQ(verifiedPayload(good, maker.publicKey), program);
    // An empty program is a valid payload: the result must hold an empty array, and a result
    // without a value would fail this comparison.
    EXPECT_EQ(verifiedPayload(signPackage(QByteArray(), maker.secretKey), maker.publicKey), QByteArray());

    struct Case {
        const char *name;
        std::function<QByteArray()> package;
        QByteArray key;
    };
    // The program is 25 bytes repeated 50 times, 1250 in all, so index 1253 is the fourth byte of
    // the signature. Each change is made on a copy, which leaves good intact for the following
    // cases. "only a trailer" differs from the empty program above because its signature belongs
    // to the 1250 bytes.
    const Case cases[] = {
        {"program byte changed", [&] { QByteArray p = good; p[10] = char(p[10] ^ 1); return p; }, maker.publicKey},
        {"signature byte changed", [&] { QByteArray p = good; p[program.size() + 3] ^= 0x40; return p; }, maker.publicKey},
        {"bytes appended", [&] { return good + "x"; }, maker.publicKey},
        {"truncated", [&] { return good.left(good.size() - 1); }, maker.publicKey},
        {"program cut short", [&] { return good.mid(1); }, maker.publicKey},
        {"no trailer", [&] { return program; }, maker.publicKey},
        {"only a trailer", [&] { return good.right(SignatureSize + 8); }, maker.publicKey},
        {"empty file", [&] { return QByteArray(); }, maker.publicKey},
        {"signed by another key", [&] { return signPackage(program, other.secretKey); }, maker.publicKey},
        {"key of the wrong size", [&] { return good; }, maker.publicKey.left(31)},
        {"empty key", [&] { return good; }, QByteArray()},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(verifiedPayload(c.package(), c.key).has_value()) << c.name;
}

// A package signed by an independent Ed25519 tool (OpenSSL) passes, so the maker can sign
// with standard tools: the trailer is the plain signature of the program's bytes.
TEST(PackageSignature, PackageSignedWithOpenSslIsAccepted)
{
    if (QStandardPaths::findExecutable("openssl").isEmpty())
        GTEST_SKIP() << "openssl is not installed (apt-get install openssl)";
    QTemporaryDir dir;
    const QString key = dir.filePath("maker.pem");
    const QString program = dir.filePath("program");
    const QString sig = dir.filePath("program.sig");
    const QByteArray bytes = QByteArray("#!/bin/sh\necho installer\n").repeated(100);
    ASSERT_TRUE(testsupport::writeFile(program, bytes));
    ASSERT_EQ(testsupport::runProgram("openssl", {"genpkey", "-algorithm", "ed25519", "-out", key}, 20000).exitCode, 0);
    // -rawin makes openssl sign the program's bytes themselves and not a digest prepared
    // beforehand.
    ASSERT_EQ(testsupport::runProgram("openssl", {"pkeyutl", "-sign", "-inkey", key, "-rawin", "-in", program, "-out", sig}, 20000)
                  .exitCode,
              0);
    const auto der = testsupport::runProgram("openssl", {"pkey", "-in", key, "-pubout", "-outform", "DER"}, 20000);
    ASSERT_EQ(der.exitCode, 0);
    // The DER form puts a header with the algorithm before the key; for Ed25519 the raw key is the
    // end of the output.
    const QByteArray publicKey = der.out.right(PublicKeySize);

    const QByteArray package = bytes + testsupport::readFile(sig) + "HLXSIG01";
    EXPECT_EQ(verifiedPayload(package, publicKey), bytes);
    EXPECT_FALSE(verifiedPayload(package, generateKeyPair().publicKey).has_value());
}
