#pragma once

#include "systemappearance.h"

#include <QColor>
#include <QFont>

// The dark palette and the fonts shared by the painted rows and the header of the tray menu.
namespace TrayStyle {

inline const QColor Background(0x14, 0x17, 0x1C);
inline const QColor Label(0xEC, 0xEE, 0xF2);
inline const QColor Glyph(0xA4, 0xAB, 0xB8);
inline const QColor Muted(0x6B, 0x72, 0x80);
inline const QColor TrackOn(0xF4, 0xA6, 0x5A);
inline const QColor TrackOff(0x3A, 0x42, 0x4F);
inline const QColor Hover(255, 255, 255, 18);
inline const QColor OverlayOnDot(0x5E, 0xC2, 0x7A);

// The menu is drawn in the chrome's own family, as the rest of the program, not in the desktop's widget font: its
// geometry is made for it. Resolved at paint time, since the embedded fonts are registered after the tray is built.
inline QFont chromeFont(qreal points, QFont::Weight weight = QFont::Normal)
{
    QFont font(SystemAppearance::firstAvailableFamily(
        QStringLiteral("Geist, Segoe UI Variable, Inter, Noto Sans, sans-serif")));
    font.setPointSizeF(points);
    font.setWeight(weight);
    return font;
}

}
