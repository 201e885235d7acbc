// The windows' icon is inside the program in every installed size.
#include <gtest/gtest.h>

#include "QtApplication.h"
#include "shell/ApplicationIcon.h"

TEST(ApplicationIcon, HasEveryInstalledSize) {
    ensureQtApplication();
    const QIcon icon = applicationIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int n : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(sizes.contains(QSize(n, n)));
        EXPECT_EQ(icon.pixmap(n, n).size(), QSize(n, n));
    }
}
