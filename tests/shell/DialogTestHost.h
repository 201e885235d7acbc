// A DialogHost for the dialogs' tests: runModal paints the dialog once (so
// clicks find the layout), feeds it the scripted input, and returns its
// result. Also renders a dialog into a screen image, and writes it as PNGs
// at scale 1 and 3 into $SUMORA_DIALOG_SHOTS when that is set (for looking).
#pragma once
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <cstdlib>
#include <functional>
#include <string>

#include "display/ScreenGeometry.h"
#include "shell/QtApplication.h"
#include "shell/QtPainter.h"
#include "shell/kit/DialogHost.h"
#include "shell/kit/ScreenDialog.h"

inline QImage renderDialog(const ScreenDialog& dialog) {
    ensureQtApplication();
    QImage image(screen::Width, screen::Height, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    {
        QtPainter painter(&image);
        dialog.paint(painter);
    }
    return image;
}

inline void saveShots(const ScreenDialog& dialog, const char* name) {
    const char* folder = std::getenv("SUMORA_DIALOG_SHOTS");
    if (!folder) return;
    const QImage image = renderDialog(dialog);
    const QString base = QString::fromUtf8(folder) + QLatin1Char('/') + QString::fromUtf8(name);
    image.save(base + QStringLiteral("@1.png"));
    image.scaled(image.width() * 3, image.height() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        .save(base + QStringLiteral("@3.png"));
}

inline uint32_t rgbAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

struct ScriptedHost : DialogHost {
    std::function<void(ScreenDialog&)> script;
    int runs = 0;
    std::u16string lastTitle;

    int runModal(ScreenDialog& dialog) override {
        ++runs;
        lastTitle = dialog.title();
        renderDialog(dialog);
        if (script) script(dialog);
        return dialog.result();
    }
};

inline void press(ScreenDialog& dialog, std::initializer_list<DialogKey> keys) {
    for (DialogKey k : keys) dialog.key(k);
}

// The row of `dialog` that starts with `start`, or "" when there is none.
inline std::u16string rowStarting(const ScreenDialog& dialog, std::u16string_view start) {
    for (const std::u16string& row : dialog.rows())
        if (row.starts_with(start)) return row;
    return {};
}
