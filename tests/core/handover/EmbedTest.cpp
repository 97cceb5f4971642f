#include "core/handover/HandOver.h"
#include "core/resources/Resources.h"

#include "tests/support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(EmbeddedUpdater, TheBuiltUpdaterIsWrittenOutWhole)
{
    const QByteArray built = testsupport::readFile(QStringLiteral(UPGRADE_FILE));
    ASSERT_GT(built.size(), 1000);
    QTemporaryDir dir;
    const QString written = dir.filePath(handover::UpdaterFileName());
    ASSERT_TRUE(resources::ExtractResource("update", "Update", written));
    EXPECT_TRUE(testsupport::readFile(written) == built);
}
