/*
 * Draws small named symbols into a painter, a pixmap or an icon. paint() is the centre: it looks
 * the name up first among the font glyphs and then among the built-in SVG shapes, and icon()
 * reaches it through pixmap(), which prepares one picture per pixel ratio. themedIcon() puts the
 * desktop's icon theme in front of that path for a few names. The lookup tables stay constant
 * after their first use, and the font family is loaded once under a lock. Fonts and pixmaps need a
 * running QGuiApplication.
 */
#include "widgets/CoreSymbols.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace CoreSymbols {

namespace {

// 16 × 16 shapes; "C" stands for the colour, "W" for the colour of marks on a filled shape.
const QHash<QString, QString>& shapes()
{
    // Each value holds only the inner elements; paint() replaces the colour marks and wraps the
    // result in an svg root. A mark must be the whole quoted attribute value, since a bare C is
    // also the curve command in path data, as in the "brain" shape. The table is built on the
    // first call and not changed afterwards, so iterators into it stay valid between calls.
    static const QHash<QString, QString> all {
        { QStringLiteral("chevron.down"),
          QStringLiteral(R"(<path d="M3.5 6l4.5 4.5L12.5 6" fill="none" stroke="C" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>)") },
        { QStringLiteral("checkmark"),
          QStringLiteral(R"(<path d="M3.2 8.6l3.1 3.1 6.5-7.4" fill="none" stroke="C" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>)") },
        { QStringLiteral("circle"), QStringLiteral(R"(<circle cx="8" cy="8" r="6.4" fill="none" stroke="C" stroke-width="1.3"/>)") },
        { QStringLiteral("checkmark.circle"),
          QStringLiteral(R"(<circle cx="8" cy="8" r="6.4" fill="none" stroke="C" stroke-width="1.3"/>)"
                         R"(<path d="M5 8.3l2 2 4-4.5" fill="none" stroke="C" stroke-width="1.4" stroke-linecap="round" stroke-linejoin="round"/>)") },
        { QStringLiteral("checkmark.circle.fill"),
          QStringLiteral(R"(<circle cx="8" cy="8" r="7" fill="C"/>)"
                         R"(<path d="M5 8.3l2 2 4-4.5" fill="none" stroke="W" stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round"/>)") },
        { QStringLiteral("xmark.circle"),
          QStringLiteral(R"(<circle cx="8" cy="8" r="6.4" fill="none" stroke="C" stroke-width="1.3"/>)"
                         R"(<path d="M5.7 5.7l4.6 4.6M10.3 5.7l-4.6 4.6" stroke="C" stroke-width="1.3" stroke-linecap="round"/>)") },
        { QStringLiteral("questionmark.circle"),
          QStringLiteral(R"(<circle cx="8" cy="8" r="6.4" fill="none" stroke="C" stroke-width="1.3"/>)"
                         R"(<path d="M6.1 6.4a1.9 1.9 0 1 1 2.7 1.7c-.5.3-.8.6-.8 1.2v.4" fill="none" stroke="C" stroke-width="1.3" stroke-linecap="round"/>)"
                         R"(<circle cx="8" cy="11.6" r=".85" fill="C"/>)") },
        { QStringLiteral("exclamationmark.triangle"),
          QStringLiteral(R"(<path d="M8 1.9l6.6 11.6H1.4z" fill="none" stroke="C" stroke-width="1.3" stroke-linejoin="round"/>)"
                         R"(<path d="M8 6v3.7" stroke="C" stroke-width="1.4" stroke-linecap="round"/><circle cx="8" cy="11.6" r=".85" fill="C"/>)") },
        { QStringLiteral("exclamationmark.triangle.fill"),
          QStringLiteral(R"(<path d="M8 1.4l7 12.4H1z" fill="C" stroke="C" stroke-width=".8" stroke-linejoin="round"/>)"
                         R"(<path d="M8 5.8v3.9" stroke="W" stroke-width="1.5" stroke-linecap="round"/><circle cx="8" cy="11.7" r=".9" fill="W"/>)") },
        { QStringLiteral("pencil.slash"),
          QStringLiteral(R"(<path d="M3.2 12.8l.6-2.7 6.6-6.6 2.1 2.1-6.6 6.6z" fill="none" stroke="C" stroke-width="1.2" stroke-linejoin="round"/>)"
                         R"(<path d="M2 2l12 12" stroke="C" stroke-width="1.3" stroke-linecap="round"/>)") },
        { QStringLiteral("tablecells"),
          QStringLiteral(R"(<rect x="1.8" y="3" width="12.4" height="10" rx="1.5" fill="none" stroke="C" stroke-width="1.2"/>)"
                         R"(<path d="M1.8 6.4h12.4M1.8 9.7h12.4M6 3v10M10 3v10" stroke="C" stroke-width="1"/>)") },
        { QStringLiteral("tablecells.badge.ellipsis"),
          QStringLiteral(R"(<rect x="1.2" y="2.4" width="10.6" height="8.8" rx="1.3" fill="none" stroke="C" stroke-width="1.1"/>)"
                         R"(<path d="M1.2 5.3h10.6M1.2 8.2h10.6M4.7 2.4v8.8M8.3 2.4v8.8" stroke="C" stroke-width=".9"/>)"
                         R"(<circle cx="12.2" cy="12" r="3.5" fill="C"/>)"
                         R"(<circle cx="10.7" cy="12" r=".65" fill="W"/><circle cx="12.2" cy="12" r=".65" fill="W"/><circle cx="13.7" cy="12" r=".65" fill="W"/>)") },
        { QStringLiteral("trash"),
          QStringLiteral(R"(<path d="M2.8 4.4h10.4M6.2 4.4V2.8h3.6v1.6M4.2 4.4l.7 9.1h6.2l.7-9.1M6.8 6.9v4.4M9.2 6.9v4.4" fill="none" stroke="C" stroke-width="1.2" stroke-linecap="round" stroke-linejoin="round"/>)") },
        { QStringLiteral("arrow.down.circle"),
          QStringLiteral(R"(<circle cx="8" cy="8" r="6.4" fill="none" stroke="C" stroke-width="1.3"/>)"
                         R"(<path d="M8 4.6v6.4M5.4 8.5L8 11.1l2.6-2.6" fill="none" stroke="C" stroke-width="1.3" stroke-linecap="round" stroke-linejoin="round"/>)") },
        { QStringLiteral("arrow.up.forward.square"),
          QStringLiteral(R"(<rect x="2.2" y="2.2" width="11.6" height="11.6" rx="2.2" fill="none" stroke="C" stroke-width="1.2"/>)"
                         R"(<path d="M6 10l4.4-4.4M6.6 5.6h3.8v3.8" fill="none" stroke="C" stroke-width="1.2" stroke-linecap="round" stroke-linejoin="round"/>)") },
        { QStringLiteral("exclamationmark.circle"),
          QStringLiteral(R"(<circle cx="8" cy="8" r="6.4" fill="none" stroke="C" stroke-width="1.3"/>)"
                         R"(<path d="M8 4.6v4.2" stroke="C" stroke-width="1.4" stroke-linecap="round"/><circle cx="8" cy="11.2" r=".85" fill="C"/>)") },
        { QStringLiteral("exclamationmark.circle.fill"),
          QStringLiteral(R"(<circle cx="8" cy="8" r="7" fill="C"/>)"
                         R"(<path d="M8 4.4v4.4" stroke="W" stroke-width="1.6" stroke-linecap="round"/><circle cx="8" cy="11.4" r=".95" fill="W"/>)") },
        { QStringLiteral("xmark.circle.fill"),
          QStringLiteral(R"(<circle cx="8" cy="8" r="7" fill="C"/>)"
                         R"(<path d="M5.6 5.6l4.8 4.8M10.4 5.6l-4.8 4.8" stroke="W" stroke-width="1.5" stroke-linecap="round"/>)") },
        { QStringLiteral("questionmark.circle.fill"),
          QStringLiteral(R"(<circle cx="8" cy="8" r="7" fill="C"/>)"
                         R"(<path d="M6.1 6.4a1.9 1.9 0 1 1 2.7 1.7c-.5.3-.8.6-.8 1.2v.4" fill="none" stroke="W" stroke-width="1.5" stroke-linecap="round"/>)"
                         R"(<circle cx="8" cy="11.7" r=".95" fill="W"/>)") },
        { QStringLiteral("info.circle"),
          QStringLiteral(R"(<circle cx="8" cy="8" r="6.4" fill="none" stroke="C" stroke-width="1.3"/>)"
                         R"(<path d="M8 7.2v4.2" stroke="C" stroke-width="1.4" stroke-linecap="round"/><circle cx="8" cy="4.9" r=".85" fill="C"/>)") },
        { QStringLiteral("clock"),
          QStringLiteral(R"(<circle cx="8" cy="8" r="6.4" fill="none" stroke="C" stroke-width="1.3"/>)"
                         R"(<path d="M8 4.5V8l2.4 1.6" fill="none" stroke="C" stroke-width="1.3" stroke-linecap="round" stroke-linejoin="round"/>)") },
        { QStringLiteral("clock.fill"),
          QStringLiteral(R"(<circle cx="8" cy="8" r="7" fill="C"/>)"
                         R"(<path d="M8 4.3V8l2.6 1.7" fill="none" stroke="W" stroke-width="1.5" stroke-linecap="round" stroke-linejoin="round"/>)") },
        { QStringLiteral("magnifyingglass"),
          QStringLiteral(R"(<circle cx="6.8" cy="6.8" r="4.4" fill="none" stroke="C" stroke-width="1.4"/>)"
                         R"(<path d="M10.1 10.1l3.7 3.7" stroke="C" stroke-width="1.6" stroke-linecap="round"/>)") },
        { QStringLiteral("checkmark"),
          QStringLiteral(R"(<path d="M3.2 8.4l3.2 3.2 6.4-7.2" fill="none" stroke="C" stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round"/>)") },
        { QStringLiteral("arrow.clockwise"),
          QStringLiteral(R"(<path d="M12.6 6.2A5 5 0 1 1 8 3" fill="none" stroke="C" stroke-width="1.3" stroke-linecap="round"/>)"
                         R"(<path d="M7.6 .9l2.6 2.1-2.6 2.1z" fill="C" stroke="C" stroke-width=".5" stroke-linejoin="round"/>)") },
        // The pages of the settings window's sidebar.
        { QStringLiteral("brain"),
          QStringLiteral(R"(<path d="M8 3.2C7.3 2.3 5.6 2.2 4.8 3.3 3.6 3.2 2.7 4.3 3 5.4 2 6 1.8 7.6 2.7 8.4 2.2 9.6 2.9 11 4.1 11.1 4.4 12.4 5.9 13.2 7.1 12.6 7.5 12.9 7.8 13 8 13)"
                         R"(M8 3.2C8.7 2.3 10.4 2.2 11.2 3.3 12.4 3.2 13.3 4.3 13 5.4 14 6 14.2 7.6 13.3 8.4 13.8 9.6 13.1 11 11.9 11.1 11.6 12.4 10.1 13.2 8.9 12.6 8.5 12.9 8.2 13 8 13)"
                         R"(M8 3.2V13M5.2 6.1c.8 0 1.4.5 1.5 1.2M10.8 6.1c-.8 0-1.4.5-1.5 1.2M4.7 9.3c.6.2 1.3 0 1.7-.5M11.3 9.3c-.6.2-1.3 0-1.7-.5" fill="none" stroke="C" stroke-width="1.2" stroke-linecap="round" stroke-linejoin="round"/>)") },
        { QStringLiteral("text.alignleft"),
          QStringLiteral(R"(<path d="M2.5 3.5h11M2.5 6.5h7.5M2.5 9.5h11M2.5 12.5h6" stroke="C" stroke-width="1.4" stroke-linecap="round"/>)") },
        { QStringLiteral("doc.text.magnifyingglass"),
          QStringLiteral(R"(<path d="M7 14.2H4.1a1.3 1.3 0 0 1-1.3-1.3V3.1a1.3 1.3 0 0 1 1.3-1.3H9l3.2 3.2v2.4M9 1.8V5h3.2" fill="none" stroke="C" stroke-width="1.2" stroke-linejoin="round"/>)"
                         R"(<path d="M5 7.4h3.4M5 9.8h1.8" stroke="C" stroke-width="1.1" stroke-linecap="round"/>)"
                         R"(<circle cx="10.6" cy="10.8" r="2.2" fill="none" stroke="C" stroke-width="1.2"/><path d="M12.2 12.4l1.9 1.9" stroke="C" stroke-width="1.4" stroke-linecap="round"/>)") },
        { QStringLiteral("arrow.down.doc"),
          QStringLiteral(R"(<path d="M9 1.8H4.1a1.3 1.3 0 0 0-1.3 1.3v9.8a1.3 1.3 0 0 0 1.3 1.3h7.8a1.3 1.3 0 0 0 1.3-1.3V6zM9 1.8V6h4.2" fill="none" stroke="C" stroke-width="1.2" stroke-linejoin="round"/>)"
                         R"(<path d="M8 7.2v4.6M6 9.9l2 2 2-2" fill="none" stroke="C" stroke-width="1.2" stroke-linecap="round" stroke-linejoin="round"/>)") },
        { QStringLiteral("wrench.and.screwdriver"),
          QStringLiteral(R"(<path d="M2.4 3.9a2.7 2.7 0 0 0 3.5 3.4l6 6a1.1 1.1 0 0 0 1.6-1.6l-6-6A2.7 2.7 0 0 0 4.1 2.2l1.4 1.4-.4 1.5-1.5.4z" fill="none" stroke="C" stroke-width="1.2" stroke-linejoin="round"/>)"
                         R"(<path d="M11 5l2.4-2.4" stroke="C" stroke-width="2.4" stroke-linecap="round"/>)"
                         R"(<path d="M10.2 5.8L3.6 12.4l-.9 1.7 1.7-.9 6.6-6.6" fill="none" stroke="C" stroke-width="1.1" stroke-linecap="round" stroke-linejoin="round"/>)") },
        { QStringLiteral("sparkles"),
          QStringLiteral(R"(<path d="M6.5 4.6c.4 2.5 1.4 3.5 3.9 3.9-2.5.4-3.5 1.4-3.9 3.9-.4-2.5-1.4-3.5-3.9-3.9 2.5-.4 3.5-1.4 3.9-3.9z" fill="none" stroke="C" stroke-width="1.2" stroke-linejoin="round"/>)"
                         R"(<path d="M12 1.6c.2 1.3.7 1.8 2 2-1.3.2-1.8.7-2 2-.2-1.3-.7-1.8-2-2 1.3-.2 1.8-.7 2-2zM12.4 10.4c.15.9.5 1.25 1.4 1.4-.9.15-1.25.5-1.4 1.4-.15-.9-.5-1.25-1.4-1.4.9-.15 1.25-.5 1.4-1.4z" fill="C"/>)") },
        // The sibling product's lines on the "More local AI" page.
        { QStringLiteral("bubble.left.and.bubble.right"),
          QStringLiteral(R"(<path d="M3.5 2.5H8a2 2 0 0 1 2 2v2a2 2 0 0 1-2 2H5.2L3 10.3V8.4A2 2 0 0 1 1.5 6.5v-2a2 2 0 0 1 2-2z" fill="none" stroke="C" stroke-width="1.2" stroke-linejoin="round"/>)"
                         R"(<path d="M10.8 6.5h1.7a2 2 0 0 1 2 2v2a2 2 0 0 1-1.6 1.96v1.84l-2.2-1.8H8a2 2 0 0 1-2-2v-.7" fill="none" stroke="C" stroke-width="1.2" stroke-linejoin="round"/>)") },
        { QStringLiteral("network"),
          QStringLiteral(R"(<circle cx="8" cy="8" r="6.3" fill="none" stroke="C" stroke-width="1.2"/><ellipse cx="8" cy="8" rx="2.7" ry="6.3" fill="none" stroke="C" stroke-width="1.1"/>)"
                         R"(<path d="M2.1 6h11.8M2.1 10h11.8" stroke="C" stroke-width="1.1"/>)") },
        // The media bar's skips of 15 seconds.
        { QStringLiteral("gobackward.15"),
          QStringLiteral(R"(<path d="M8 2.2A5.8 5.8 0 1 1 2.2 8" fill="none" stroke="C" stroke-width="1.3" stroke-linecap="round"/>)"
                         R"(<path d="M5.5 2.2l2.9-1.9v3.8z" fill="C"/>)"
                         R"(<text x="8.4" y="10.7" font-family="sans-serif" font-size="5.6" font-weight="bold" text-anchor="middle" fill="C">15</text>)") },
        { QStringLiteral("goforward.15"),
          QStringLiteral(R"(<path d="M8 2.2A5.8 5.8 0 1 0 13.8 8" fill="none" stroke="C" stroke-width="1.3" stroke-linecap="round"/>)"
                         R"(<path d="M10.5 2.2l-2.9-1.9v3.8z" fill="C"/>)"
                         R"(<text x="7.6" y="10.7" font-family="sans-serif" font-size="5.6" font-weight="bold" text-anchor="middle" fill="C">15</text>)") },
        // Drawn in place of a font glyph when the font is not installed.
        { QStringLiteral("folder.outline"),
          QStringLiteral(R"(<path d="M1.8 4.2a1 1 0 0 1 1-1h3.4l1.4 1.5h5.6a1 1 0 0 1 1 1v6.9a1 1 0 0 1-1 1H2.8a1 1 0 0 1-1-1z" fill="none" stroke="C" stroke-width="1.2" stroke-linejoin="round"/>)") },
        { QStringLiteral("arrow.triangle.2.circlepath"),
          QStringLiteral(R"(<path d="M13 7a5 5 0 0 0-9.1-1.8M3 9a5 5 0 0 0 9.1 1.8" fill="none" stroke="C" stroke-width="1.3" stroke-linecap="round"/>)"
                         R"(<path d="M2.5 3.2l.3 3.4 3.1-1.2zM13.5 12.8l-.3-3.4-3.1 1.2z" fill="C" stroke="C" stroke-width=".5" stroke-linejoin="round"/>)") },
        // The chat's answer blocks, command bar, context marks and quick-command editor.
        { QStringLiteral("chevron.right"),
          QStringLiteral(R"(<path d="M6 3.5l4.5 4.5L6 12.5" fill="none" stroke="C" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>)") },
        { QStringLiteral("doc.on.doc"),
          QStringLiteral(R"(<rect x="5.2" y="4.8" width="8" height="9.6" rx="1.5" fill="none" stroke="C" stroke-width="1.2"/>)"
                         R"(<path d="M3.6 11.2h-.3A1.3 1.3 0 0 1 2 9.9V2.9a1.3 1.3 0 0 1 1.3-1.3h5.4A1.3 1.3 0 0 1 10 2.9v.3" fill="none" stroke="C" stroke-width="1.2" stroke-linecap="round"/>)") },
        { QStringLiteral("photo.badge.exclamationmark"),
          QStringLiteral(R"(<path d="M9.4 13.2H2.9a1.3 1.3 0 0 1-1.3-1.3V3.9a1.3 1.3 0 0 1 1.3-1.3h9.2a1.3 1.3 0 0 1 1.3 1.3v3.2" fill="none" stroke="C" stroke-width="1.2" stroke-linejoin="round"/>)"
                         R"(<path d="M2.2 11.4l3.3-3.5 2.4 2.5 1.5-1.4" fill="none" stroke="C" stroke-width="1.1" stroke-linejoin="round"/><circle cx="9.6" cy="5.5" r="1.1" fill="C"/>)"
                         R"(<circle cx="12.6" cy="12.2" r="3.3" fill="C"/><path d="M12.6 10.2v2.2" stroke="W" stroke-width="1.2" stroke-linecap="round"/><circle cx="12.6" cy="14" r=".65" fill="W"/>)") },
        { QStringLiteral("arrow.down.right.and.arrow.up.left"),
          QStringLiteral(R"(<path d="M2.5 2.5l4.2 4.2M13.5 13.5L9.3 9.3" stroke="C" stroke-width="1.3" stroke-linecap="round"/>)"
                         R"(<path d="M7 3.2v3.8H3.2M9 12.8V9h3.8" fill="none" stroke="C" stroke-width="1.3" stroke-linecap="round" stroke-linejoin="round"/>)") },
        { QStringLiteral("pin"),
          QStringLiteral(R"(<path d="M5.6 1.8h4.8l-.8 1.4v3.1l2.2 2.4v1H4.2v-1l2.2-2.4V3.2z" fill="none" stroke="C" stroke-width="1.2" stroke-linejoin="round"/>)"
                         R"(<path d="M8 9.7v4.5" stroke="C" stroke-width="1.2" stroke-linecap="round"/>)") },
        { QStringLiteral("pin.fill"),
          QStringLiteral(R"(<path d="M5.6 1.8h4.8l-.8 1.4v3.1l2.2 2.4v1H4.2v-1l2.2-2.4V3.2z" fill="C" stroke="C" stroke-width="1.2" stroke-linejoin="round"/>)"
                         R"(<path d="M8 9.7v4.5" stroke="C" stroke-width="1.2" stroke-linecap="round"/>)") },
        { QStringLiteral("pin.slash"),
          QStringLiteral(R"(<path d="M5.6 1.8h4.8l-.8 1.4v3.1l2.2 2.4v1H4.2v-1l2.2-2.4V3.2z" fill="none" stroke="C" stroke-width="1.2" stroke-linejoin="round"/>)"
                         R"(<path d="M8 9.7v4.5M2 2l12 12" stroke="C" stroke-width="1.2" stroke-linecap="round"/>)") },
        { QStringLiteral("eye"),
          QStringLiteral(R"(<path d="M1.3 8C2.8 5.1 5.2 3.6 8 3.6s5.2 1.5 6.7 4.4c-1.5 2.9-3.9 4.4-6.7 4.4S2.8 10.9 1.3 8z" fill="none" stroke="C" stroke-width="1.2" stroke-linejoin="round"/>)"
                         R"(<circle cx="8" cy="8" r="2.1" fill="C"/>)") },
        { QStringLiteral("eye.slash"),
          QStringLiteral(R"(<path d="M1.3 8C2.8 5.1 5.2 3.6 8 3.6s5.2 1.5 6.7 4.4c-1.5 2.9-3.9 4.4-6.7 4.4S2.8 10.9 1.3 8z" fill="none" stroke="C" stroke-width="1.2" stroke-linejoin="round"/>)"
                         R"(<circle cx="8" cy="8" r="2.1" fill="C"/><path d="M2.2 2.2l11.6 11.6" stroke="C" stroke-width="1.3" stroke-linecap="round"/>)") },
        { QStringLiteral("plus"),
          QStringLiteral(R"(<path d="M8 2.8v10.4M2.8 8h10.4" stroke="C" stroke-width="1.6" stroke-linecap="round"/>)") },
    };
    return all;
}

// The symbols drawn from the Material Icons font: the knowledge stores' stock icons and the
// media bar's buttons, by the code point of the glyph that shows the same thing.
const QHash<QString, char16_t>& glyphs()
{
    // The code points all lie below U+10000, so one char16_t holds each; paintGlyph() makes a
    // one-character string of it, which would not work for a higher code point. A name may stand
    // in shapes() as well, as "checkmark.circle.fill" does: the glyph is then preferred and the
    // shape serves when the font is missing.
    static const QHash<QString, char16_t> all {
        { QStringLiteral("folder"), 0xE2C8 },                  // folder_open: the outline beside the filled one
        { QStringLiteral("folder.fill"), 0xE2C7 },             // folder
        { QStringLiteral("car.fill"), 0xE531 },                // directions_car
        { QStringLiteral("house.fill"), 0xE88A },              // home
        { QStringLiteral("banknote"), 0xEF63 },                // payments
        { QStringLiteral("creditcard"), 0xE870 },              // credit_card
        { QStringLiteral("briefcase.fill"), 0xE8F9 },          // work
        { QStringLiteral("cross.case.fill"), 0xF109 },         // medical_services
        { QStringLiteral("book.fill"), 0xEA19 },               // menu_book
        { QStringLiteral("graduationcap.fill"), 0xE80C },      // school
        { QStringLiteral("airplane"), 0xE539 },                // flight
        { QStringLiteral("cart.fill"), 0xE8CC },               // shopping_cart
        { QStringLiteral("pawprint.fill"), 0xE91D },           // pets
        { QStringLiteral("leaf.fill"), 0xEA35 },               // eco
        { QStringLiteral("bolt.fill"), 0xEA0B },               // bolt
        { QStringLiteral("wrench.and.screwdriver.fill"), 0xF10B }, // handyman
        { QStringLiteral("shield.fill"), 0xE9E0 },             // shield
        { QStringLiteral("person.2.fill"), 0xE7FB },           // people
        { QStringLiteral("building.2.fill"), 0xEA40 },         // apartment
        { QStringLiteral("archivebox.fill"), 0xE149 },         // archive
        { QStringLiteral("doc.text.fill"), 0xE873 },           // description
        { QStringLiteral("bicycle"), 0xEB29 },                 // pedal_bike
        { QStringLiteral("heart.fill"), 0xE87D },              // favorite
        { QStringLiteral("fish.fill"), 0xF1EA },               // set_meal
        { QStringLiteral("soccerball"), 0xEA2F },              // sports_soccer
        { QStringLiteral("figure.skiing.downhill"), 0xE509 },  // downhill_skiing
        { QStringLiteral("drop.fill"), 0xE798 },               // water_drop
        { QStringLiteral("sun.max.fill"), 0xE430 },            // wb_sunny
        { QStringLiteral("star.fill"), 0xE838 },               // star
        { QStringLiteral("checkmark.circle.fill"), 0xE86C },   // check_circle
        { QStringLiteral("shippingbox.fill"), 0xE1A1 },        // inventory_2
        { QStringLiteral("truck.box.fill"), 0xE558 },          // local_shipping
        { QStringLiteral("truck.pickup.side.fill"), 0xEB3C },  // airport_shuttle
        { QStringLiteral("checkmark.square.fill"), 0xE834 },   // check_box
        { QStringLiteral("square"), 0xE835 },                  // check_box_outline_blank
        { QStringLiteral("slash.circle"), 0xE14B },            // block
        { QStringLiteral("play.circle.fill"), 0xE038 },        // play_circle_filled
        { QStringLiteral("pause.circle.fill"), 0xE035 },       // pause_circle_filled
    };
    return all;
}

// Only this path is tried. Without a file there materialFamily() gives an empty name, and paint()
// turns to the shapes.
const QString materialFontFile = QStringLiteral("/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf");

// The font's family, loaded once from Debian's package; empty when it is not installed.
QString materialFamily()
{
    // Guards both statics below, so that of several first callers on different threads one loads
    // the font and the others wait for its result.
    static QMutex mutex;
    static bool tried = false;
    static QString family;
    QMutexLocker lock(&mutex);
    if (!tried) {
        // Set before the attempt, so a failure is remembered as well: a font installed while the
        // program runs is seen only after a restart.
        tried = true;
        // Copes with a failed load too: addApplicationFont() gives -1 for a file it can't load,
        // the list of families is then empty, and value(0) turns that into an empty string where
        // first() would be out of range.
        if (QFile::exists(materialFontFile))
            family = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(materialFontFile)).value(0);
    }
    // The copy is made while the lock is still held.
    return family;
}

// A glyph as an outline filling its em square, so it can be drawn at any size.
bool paintGlyph(QPainter& painter, const QRectF& box, char16_t codePoint, const QColor& colour)
{
    // Returns before the painter is touched, so after false the caller can go on and draw a shape
    // in the same box.
    const QString family = materialFamily();
    if (family.isEmpty())
        return false;
    // The outline is made at this pixel size and scaled afterwards, so the same contour serves a
    // box of any size: for a box of 24 the factor is 24 / 240 = 0.1.
    constexpr int reference = 240;
    QFont font(family);
    font.setPixelSize(reference);
    // Hinting would shift the contour to the pixel grid of the 240 pixel size, and the scaling
    // would carry those shifts into the result.
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath path;
    // addText() takes the position of the baseline, not of the top edge. Putting the baseline at
    // the font's ascent brings the top of the line to y = 0, which the mapping onto the box below
    // expects.
    path.addText(0, QFontMetricsF(font).ascent(), font, QString(QChar(codePoint)));
    // The transform and the render hint are changed below; save and restore give the caller's
    // painter back as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The order matters: the later call acts on the coordinates first, so the outline is scaled
    // and then moved. With the two swapped the offset would be scaled as well: a box at x = 48 and
    // 24 wide would start at 48 × 0.1 = 4.8.
    painter.translate(box.topLeft());
    // Width and height scale separately, so a box that isn't square stretches the glyph.
    painter.scale(box.width() / reference, box.height() / reference);
    // The brush made from the colour carries its alpha, so this way needs no separate opacity,
    // unlike the SVG branch of paint().
    painter.fillPath(path, colour);
    painter.restore();
    return true;
}

// Names of the desktop icon theme that draw the same thing, the line ("symbolic") form first.
// Only symbols that are shown in the text colour have one: a theme icon keeps its own colour.
QStringList themeNamesFor(const QString& name)
{
    static const QHash<QString, QString> themed {
        { QStringLiteral("text.alignleft"), QStringLiteral("format-justify-left") },
        { QStringLiteral("magnifyingglass"), QStringLiteral("edit-find") },
        { QStringLiteral("wrench.and.screwdriver"), QStringLiteral("applications-engineering") },
        { QStringLiteral("arrow.clockwise"), QStringLiteral("view-refresh") },
    };
    // value() gives an empty string for a name without an entry, which becomes an empty list:
    // themedIcon() then skips its loop and draws the symbol itself.
    const QString theme = themed.value(name);
    if (theme.isEmpty())
        return {};
    // "magnifyingglass" gives "edit-find-symbolic" and "edit-find"; themedIcon() takes the first
    // that the theme has.
    return { theme + QStringLiteral("-symbolic"), theme };
}

} // namespace

// Opens the file-local table to other code: the names in the order themedIcon() tries them, or an
// empty list for a symbol without a theme counterpart.
QStringList themeNames(const QString& name)
{
    return themeNamesFor(name);
}

// When the theme has a match, colour and size have no effect: the icon comes as the theme supplies
// it. They count only for the drawn fallback.
QIcon themedIcon(const QString& name, const QColor& colour, int size)
{
    // hasThemeIcon() is asked first because fromTheme() also returns an icon object, an empty one,
    // for a name that can't be found, and the loop would then stop with nothing to show.
    for (const QString& theme : themeNamesFor(name))
        if (QIcon::hasThemeIcon(theme))
            return QIcon::fromTheme(theme);
    // Names without a theme counterpart and desktops without these icons both end here. An unknown
    // name gives an empty icon.
    return icon(name, colour, size);
}

// True means that paint() has something to draw, not that the symbol's own picture is available: a
// glyph name counts even without the font, because the folder stands in for it. Asking doesn't
// load the font.
bool exists(const QString& name)
{
    return shapes().contains(name) || glyphs().contains(name);
}

// Goes through three sources and stops at the first that serves: the font glyph, the shape of that
// name, and for glyph names the folder outline. With the font, "car.fill" is its glyph; without
// it, the folder. A name in neither table draws nothing and returns false. The painter's
// transform, hints and opacity are as before on return.
bool paint(QPainter& painter, const QRectF& box, const QString& name, const QColor& colour)
{
    // A found name isn't yet a drawn one: paintGlyph() fails without the font, and control then
    // goes on to the shapes.
    if (const auto glyph = glyphs().constFind(name); glyph != glyphs().constEnd()) {
        if (paintGlyph(painter, box, *glyph, colour))
            return true;
    }
    // A glyph whose font is missing shows the built-in folder instead of nothing.
    auto found = shapes().constFind(name);
    // Limited to names of the glyph table, so a misspelt name is reported by false instead of
    // appearing as a folder.
    if (found == shapes().constEnd() && glyphs().contains(name))
        found = shapes().constFind(QStringLiteral("folder.outline"));
    if (found == shapes().constEnd())
        return false;
    // A copy, because the replacements below must not change the table that later calls read.
    QString body = *found;
    // The quotes belong to the search text: they keep the letter C in path data untouched. HexRgb
    // writes six digits without alpha, so a half-transparent red becomes "#ff0000" and its
    // transparency has to come from the opacity set below.
    body.replace(QStringLiteral("\"C\""), QLatin1Char('"') + colour.name(QColor::HexRgb) + QLatin1Char('"'));
    // Marks on a filled shape are white whatever colour is passed in.
    body.replace(QStringLiteral("\"W\""), QStringLiteral("\"#ffffff\""));
    // The view box gives the fragment its 16 by 16 coordinates; render() maps it onto the box,
    // whatever its size.
    const QString svg = QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 16 16" width="16" height="16">)") + body
        + QStringLiteral("</svg>");
    // The conversion to bytes matters: QSvgRenderer reads a QString as a file name and a
    // QByteArray as the SVG content itself.
    QSvgRenderer renderer(svg.toUtf8());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Multiplied, so an opacity the caller has already set still counts: 0.5 on the painter and an
    // alpha of 0.5 give 0.25. It applies to the white marks as well.
    painter.setOpacity(painter.opacity() * colour.alphaF());
    renderer.render(&painter, box);
    painter.restore();
    return true;
}

// The size is in logical pixels and the picture is square; how many real pixels it has depends on
// the ratio too. An unknown name or a size of 0 or less gives a null pixmap, which icon() leaves
// out.
QPixmap pixmap(const QString& name, const QColor& colour, int size, qreal devicePixelRatio)
{
    if (!exists(name) || size <= 0)
        return QPixmap();
    // A ratio of 0 or below would give a picture without pixels, so it counts as 1.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    // QSize rounds each side to whole pixels: 16 at ratio 1.5 gives 24, and 15 at 1.25 gives 18.75
    // and so 19.
    QPixmap out(QSize(size, size) * ratio);
    // Set before the painter is opened, which takes its scale from it: at ratio 2 a size of 16 has
    // 32 pixels a side but is still painted as 16 units.
    out.setDevicePixelRatio(ratio);
    // A new pixmap has undefined content, and the symbol covers only part of it.
    out.fill(Qt::transparent);
    QPainter painter(&out);
    // The result can be ignored: exists() was asked above, and for each name it accepts paint()
    // finds something to draw.
    paint(painter, QRectF(0, 0, size, size), name, colour);
    return out;
}

// Renders the symbol itself at both ratios, so a screen of doubled density gets a sharp picture
// instead of an enlarged one. For size 16 the icon holds pictures of 16 and 32 pixels a side.
QIcon icon(const QString& name, const QColor& colour, int size)
{
    QIcon result;
    for (qreal ratio : { 1.0, 2.0 }) {
        const QPixmap picture = pixmap(name, colour, size, ratio);
        // Skipping null pictures leaves the icon null for an unknown name or a size below 1, so a
        // caller can test isNull().
        if (!picture.isNull())
            result.addPixmap(picture);
    }
    return result;
}

} // namespace CoreSymbols
