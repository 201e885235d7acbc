// Paints Sumora's application icon: a handheld with a summation sign on its
// screen and a keypad below, in the hicolor sizes, as OUTDIR/NxN/sumora.png.
// The smallest sizes leave out the keypad, which would only blur.
//
// usage: make-icon OUTDIR SIZE...
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <cstdlib>

namespace {

// Drawn on a 256-unit square.
constexpr QColor Body(0x2E, 0x3A, 0x4C);
constexpr QColor BodyEdge(0x1B, 0x23, 0x2F);
constexpr QColor Screen(0xE4, 0xEC, 0xD8);
constexpr QColor Ink(0x1F, 0x4E, 0x8C);
constexpr QColor Key(0xC9, 0xD2, 0xDE);
constexpr QColor ExeKey(0x3C, 0xA0, 0x5A);

void paintIcon(QPainter& p, int size) {
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    const bool small = size < 48;

    // The handheld.
    const QRectF body = small ? QRectF(28, 8, 200, 240) : QRectF(40, 8, 176, 240);
    p.setPen(QPen(BodyEdge, small ? 10 : 6));
    p.setBrush(Body);
    p.drawRoundedRect(body, 28, 28);

    // Its screen, with a summation sign.
    const QRectF screen = small ? QRectF(50, 30, 156, 150) : QRectF(58, 28, 140, 104);
    p.setPen(Qt::NoPen);
    p.setBrush(Screen);
    p.drawRoundedRect(screen, 8, 8);
    const qreal w = screen.width() * (small ? 0.62 : 0.46), h = screen.height() * 0.74;
    const qreal left = screen.center().x() - w / 2, top = screen.center().y() - h / 2;
    QPainterPath sigma;
    sigma.moveTo(left + w, top + h * 0.12);
    sigma.lineTo(left + w, top);
    sigma.lineTo(left, top);
    sigma.lineTo(left + w * 0.55, top + h / 2);
    sigma.lineTo(left, top + h);
    sigma.lineTo(left + w, top + h);
    sigma.lineTo(left + w, top + h * 0.88);
    p.setPen(QPen(Ink, small ? 22 : 14, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sigma);

    if (small) {
        // One row of keys, the last one EXE.
        p.setPen(Qt::NoPen);
        for (int c = 0; c < 3; ++c) {
            p.setBrush(c == 2 ? ExeKey : Key);
            p.drawRoundedRect(QRectF(54 + c * 54, 196, 40, 32), 6, 6);
        }
        return;
    }
    // The keypad: three columns of four keys, EXE lit green.
    p.setPen(Qt::NoPen);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            p.setBrush(r == 3 && c == 2 ? ExeKey : Key);
            p.drawRoundedRect(QRectF(66 + c * 44, 146 + r * 24, 36, 17), 5, 5);
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: make-icon OUTDIR SIZE...\n", stderr);
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "make-icon: bad size '%s'\n", argv[i]);
            return 2;
        }
        const QString folder = QStringLiteral("%1/%2x%2").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!QDir().mkpath(folder)) {
            std::fprintf(stderr, "make-icon: cannot create %s\n", qPrintable(folder));
            return 1;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            paintIcon(p, size);
        }
        if (!image.save(folder + QStringLiteral("/sumora.png"), "PNG")) {
            std::fprintf(stderr, "make-icon: cannot write %s/sumora.png\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
