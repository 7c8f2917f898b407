#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <optional>

/// A place inside a container, in twips.
struct Twips {
    int left;
    int top;
    int width;
    int height;
};

/// On the screen a logical pixel is 12 twips, and type is scaled alike: 7.8 pt is 13 px.
constexpr int toPixels(int twips) {
    return (twips + 6) / 12;
}
QRect toPixels(const Twips& place);

struct Font {
    enum Face { Sans, Serif };

    double points = 7.8;
    bool bold = false;
    Face face = Sans;
};

constexpr Font plain(double points) {
    return {points};
}
constexpr Font bold(double points = 7.8) {
    return {points, true};
}
constexpr Font serifBold(double points) {
    return {points, true, Font::Serif};
}

/// `font` for a painter whose unit is `twipsPerUnit` twips; by default, for the screen.
QFont toQFont(const Font& font, int twipsPerUnit = 12);

/// `font`, set as much smaller as `text` needs to fit `room` when drawn with the Qt text `flags`.
QFont fitted(QFont font, const QString& text, QSize room, int flags = Qt::TextSingleLine);

namespace colour {
constexpr QColor white(255, 255, 255);
constexpr QColor face(232, 232, 232);
constexpr QColor lightGrey(192, 192, 192);
constexpr QColor grey(128, 128, 128);
constexpr QColor darkGrey(88, 88, 88);
constexpr QColor black(0, 0, 0);
constexpr QColor red(255, 0, 0);
constexpr QColor darkRed(128, 0, 0);
constexpr QColor blue(0, 0, 255);
constexpr QColor darkBlue(0, 0, 128);
constexpr QColor yellow(255, 255, 0);
constexpr QColor lightYellow(255, 255, 192);
}  // namespace colour

/// How a control differs from the default. What is left out comes from its container.
struct Look {
    QColor text{};
    QColor back{};
    std::optional<Font> font{};
    Qt::Alignment align = Qt::AlignLeft;
    bool border = false;
    bool hidden = false;
};

/// Gives the application its fixed light palette and its font, and makes Qt's own dialogs speak Russian.
void applyApplicationLook();
