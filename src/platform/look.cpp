/*
 * Turns measures and type sizes given in twips and points into Qt geometry and fonts, and sets the
 * look shared by the whole application. The screen and the printout both take their fonts from
 * toQFont, each with its own unit, and fitted then shrinks them where room is short.
 */
#include "platform/look.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QPalette>
#include <QStyleFactory>
#include <QTranslator>

// Position and size are rounded separately, so equal widths in twips stay equal in pixels wherever
// the controls stand.
QRect toPixels(const Twips& place) {
    return {toPixels(place.left), toPixels(place.top), toPixels(place.width), toPixels(place.height)};
}

QFont toQFont(const Font& font, int twipsPerUnit) {
    constexpr int twipsPerPoint = 20;
    QFont result(font.face == Font::Sans ? QStringList{"Liberation Sans", "Arial"}
                                         : QStringList{"Liberation Serif", "Times New Roman"});
    result.setPixelSize(qRound(font.points * twipsPerPoint / twipsPerUnit));
    result.setBold(font.bold);
    return result;
}

QFont fitted(QFont font, const QString& text, QSize room, int flags) {
    constexpr int smallestPixels = 6;
    while (!text.isEmpty() && font.pixelSize() > smallestPixels) {
        const QSize needed = QFontMetrics(font).boundingRect(QRect({}, room), flags, text).size();
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
        // A step is a 32nd of the size, at least 1: from 156 it is 4, from 13 it is 1. At 6 the
        // loop gives up, even if the text is still too large.
        font.setPixelSize(font.pixelSize() - std::max(1, font.pixelSize() / 32));
    }
    return font;
}

void applyApplicationLook() {
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setFont(toQFont({}));

    QPalette palette(colour::face, colour::face);
    palette.setColor(QPalette::Base, colour::white);
    palette.setColor(QPalette::Highlight, QColor(48, 104, 176));
    palette.setColor(QPalette::HighlightedText, colour::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // Without a group the colour goes to all groups, so the disabled grey has to be set after
        // it.
        palette.setColor(role, colour::black);
        palette.setColor(QPalette::Disabled, role, colour::darkGrey);
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, colour::face);
    QApplication::setPalette(palette);

    auto* russian = new QTranslator(qApp);
    if (russian->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(russian);
}
