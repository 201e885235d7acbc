// The help document as the window's viewer reads it: inside the program,
// every link's target an anchor that Qt's reader found, every picture there.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSet>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "QtApplication.h"

namespace {

// The anchor names, the link targets and the images of a document, in
// order. (Table cells are blocks of the document's frames; the flat walk
// over all blocks visits them too.)
struct Contents {
    QStringList names, links, images;
};
Contents contentsOf(const QTextDocument& document) {
    Contents c;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            c.names += format.anchorNames();
            if (format.isAnchor() && !format.anchorHref().isEmpty()) c.links += format.anchorHref();
            if (format.isImageFormat()) c.images += format.toImageFormat().name();
        }
    return c;
}

TEST(HelpViewer, ShowsTheDocumentWithEveryLinkLeadingToItsAnchor) {
    ensureQtApplication();
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/help/sumora.html")));
    QTextBrowser browser;
    browser.setSource(QUrl(QStringLiteral("qrc:/help/sumora.html")));
    EXPECT_EQ(browser.documentTitle(), QStringLiteral("Sumora Help"));

    const Contents c = contentsOf(*browser.document());
    ASSERT_FALSE(c.names.isEmpty());
    EXPECT_EQ(c.names.front(), QStringLiteral("Main_Contents"));
    EXPECT_GE(c.links.size(), 20);
    const QSet<QString> known(c.names.begin(), c.names.end());
    for (const QString& link : c.links) {
        SCOPED_TRACE(link.toStdString());
        ASSERT_TRUE(link.startsWith(u'#'));
        EXPECT_TRUE(known.contains(link.mid(1)));
    }
    ASSERT_FALSE(c.images.isEmpty());
    for (const QString& image : c.images) {
        SCOPED_TRACE(image.toStdString());
        // The viewer hands the picture's file over as bytes.
        const QByteArray bytes = browser.loadResource(QTextDocument::ImageResource, QUrl(image)).toByteArray();
        EXPECT_FALSE(QImage::fromData(bytes).isNull());
    }
}

}  // namespace
