// The help document as the window's viewer reads it: inside the program,
// every link's target an anchor that Qt's reader found.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "QtApplication.h"

namespace {

// The anchor names and the link targets of a document, in order.
void anchorsAndLinks(const QTextDocument& document, QStringList& names, QStringList& links) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            names += format.anchorNames();
            if (format.isAnchor() && !format.anchorHref().isEmpty()) links += format.anchorHref();
        }
}

TEST(HelpViewer, ShowsTheDocumentWithEveryLinkLeadingToItsAnchor) {
    ensureQtApplication();
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/help/sumora.html")));
    QTextBrowser browser;
    browser.setSource(QUrl(QStringLiteral("qrc:/help/sumora.html")));
    EXPECT_EQ(browser.documentTitle(), QStringLiteral("Sumora Help"));

    QStringList names, links;
    anchorsAndLinks(*browser.document(), names, links);
    ASSERT_FALSE(names.isEmpty());
    EXPECT_EQ(names.front(), QStringLiteral("Main_Contents"));
    EXPECT_GE(links.size(), 20);
    const QSet<QString> known(names.begin(), names.end());
    for (const QString& link : links) {
        SCOPED_TRACE(link.toStdString());
        ASSERT_TRUE(link.startsWith(u'#'));
        EXPECT_TRUE(known.contains(link.mid(1)));
    }
}

}  // namespace
