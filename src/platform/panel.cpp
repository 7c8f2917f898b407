/*
 * Builds a form's controls at fixed places and paints the frames around them. The factory methods
 * create a control, then hand it to adopt, which names it, places it and colours it through the
 * two palette roles that suit its kind. Settings that adopt would overwrite, or that only one kind
 * needs, follow after that call. Nested panels pass on the same form, which receives the button
 * clicks.
 */
#include "platform/panel.h"

#include <QPainter>

#include "platform/form.h"

namespace {

void applyLook(QWidget& widget, const Look& look, QPalette::ColorRole textRole, QPalette::ColorRole backRole) {
    // Starting from an empty palette marks only the colours set here as the widget's own; the rest
    // are still inherited from the container.
    QPalette palette;
    if (look.text.isValid())
        palette.setColor(textRole, look.text);
    if (look.back.isValid())
        palette.setColor(backRole, look.back);
    widget.setPalette(palette);
    // A label or panel shows its Window colour only when Qt fills it in. Controls coloured through
    // Base or Button paint that background themselves.
    widget.setAutoFillBackground(look.back.isValid() && backRole == QPalette::Window);
    if (look.font)
        widget.setFont(toQFont(*look.font));
}

}  // namespace

Panel::Panel(Panel& parent, const QString& name, const QString& caption, const Twips& place, const Look& look)
    : QGroupBox(caption, &parent), form_(parent.form_), border_(look.border) {
    parent.adopt(this, name, place, look, QPalette::WindowText, QPalette::Window);
    // Has to follow adopt, which switches the filling off when the look has no back colour.
    // Filled, the panel covers what lies beneath it even in an inherited colour.
    setAutoFillBackground(true);
}

Panel::Panel(Form& form, const Look& look) : QGroupBox(&form), form_(form) {
    applyLook(*this, look, QPalette::WindowText, QPalette::Window);
}

const Numbers& Panel::numbers() const {
    return form_.numbers();
}

void Panel::reveal() {
    // Showing comes first, because isVisible is false for a child as long as its panel is hidden.
    show();
    if (auto* first = findChild<QLineEdit*>(); first && first->isVisible())
        first->setFocus();
}

void Panel::adopt(QWidget* control, const QString& name, const Twips& place, const Look& look,
                  QPalette::ColorRole textRole, QPalette::ColorRole backRole) {
    control->setObjectName(name);
    control->setGeometry(toPixels(place));
    applyLook(*control, look, textRole, backRole);
    // An explicit hide outlasts the showing of the container, which would otherwise bring the
    // control up with it.
    if (look.hidden)
        control->hide();
}

Panel* Panel::frame(const QString& name, const QString& caption, const Twips& place, const Look& look) {
    return new Panel(*this, name, caption, place, look);
}

Label* Panel::label(const QString& name, const QString& text, const Twips& place, const Look& look) {
    auto* label = new Label(this);
    adopt(label, name, place, look, QPalette::WindowText, QPalette::Window);
    // Vertical centring is added only if the look names no vertical alignment: AlignRight becomes
    // right and centred, while AlignRight with AlignTop stays as it is.
    label->setAlignment(look.align & Qt::AlignVertical_Mask ? look.align : look.align | Qt::AlignVCenter);
    if (look.border)
        label->setFrameShape(QFrame::Box);
    label->setText(text);
    return label;
}

Box* Panel::box(const QString& name, const QString& title, const Twips& place, const Look& look) {
    auto* box = new Box(form_, title, this);
    adopt(box, name, place, look, QPalette::Text, QPalette::Base);
    box->setAlignment(look.align | Qt::AlignVCenter);
    return box;
}

Box* Panel::hiddenBox(const QString& name, const QString& title) {
    return box(name, title, {}, {.hidden = true});
}

Button* Panel::button(const QString& name, const QString& caption, const Twips& place, Handler handler,
                      const Look& look) {
    auto* button = new Button(caption, this);
    adopt(button, name, place, look, QPalette::ButtonText, QPalette::Button);
    connect(button, &QPushButton::clicked, this, [this, handler = std::move(handler)] { form_.act(handler); });
    return button;
}

Option* Panel::option(const QString& name, const QString& caption, const Twips& place, Handler handler,
                      const Look& look) {
    auto* option = new Option(form_, caption, std::move(handler), this);
    adopt(option, name, place, look, QPalette::WindowText, QPalette::Window);
    return option;
}

// The grid keeps a reference to `source`, which must therefore outlive it. Its colours and font
// are fixed here, so those of the container do not reach it.
Grid* Panel::grid(const QString& name, DataSource& source, const Twips& place, GridLayout layout) {
    auto* grid = new Grid(form_, source, std::move(layout), this);
    adopt(grid, name, place, {.text = colour::black, .back = colour::face, .font = Font{}}, QPalette::WindowText,
          QPalette::Window);
    return grid;
}

// The base class is not called, so QGroupBox's own frame and title do not appear.
void Panel::paintEvent(QPaintEvent*) {
    if (!border_)
        return;
    constexpr int captionHeight = 18;
    constexpr int indent = 8;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Window).darker(150));
    // With a title the top edge runs at 9, half the caption's height, so that the caption sits on
    // the line.
    painter.drawRect(rect().adjusted(1, title().isEmpty() ? 1 : captionHeight / 2, -2, -2));
    if (title().isEmpty())
        return;

    const QRect room(indent + 2, 0, width() - 2 * indent - 4, captionHeight);
    painter.setFont(fitted(font(), title(), room.size()));
    // Blanks the border behind the caption, with 2 pixels to spare on either side. It therefore
    // comes after the border and before the text, and needs the fitted font set to measure the
    // title.
    painter.fillRect(indent, 0, painter.fontMetrics().horizontalAdvance(title()) + 4, captionHeight,
                     palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(room, Qt::AlignVCenter, title());
}
