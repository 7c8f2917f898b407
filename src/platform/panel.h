#pragma once

#include <QGroupBox>

#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/look.h"

/// A frame that holds controls at fixed places. A control made later lies on top, and its name is its objectName.
class Panel : public QGroupBox {
public:
    /// Draws its border and caption only if `look.border` is set.
    Panel(Panel& parent, const QString& name, const QString& caption, const Twips& place, const Look& look = {});
    /// The client area of `form`.
    Panel(Form& form, const Look& look);

    Form& form() const { return form_; }
    const Numbers& numbers() const;

    /// Shows the panel and leads the focus to its first box, if it has one in view.
    void reveal();

    Panel* frame(const QString& name, const QString& caption, const Twips& place, const Look& look = {});
    Label* label(const QString& name, const QString& text, const Twips& place, const Look& look = {});
    Box* box(const QString& name, const QString& title, const Twips& place, const Look& look = {});
    Box* hiddenBox(const QString& name, const QString& title);
    Button* button(const QString& name, const QString& caption, const Twips& place, Handler handler,
                   const Look& look = {});
    Option* option(const QString& name, const QString& caption, const Twips& place, Handler handler = {},
                   const Look& look = {});
    Grid* grid(const QString& name, DataSource& source, const Twips& place, GridLayout layout);

protected:
    void paintEvent(QPaintEvent* event) override;
    /// Keeps the focus, which QGroupBox would pass on to a control that nobody chose.
    void focusInEvent(QFocusEvent*) override {}

private:
    void adopt(QWidget* control, const QString& name, const Twips& place, const Look& look,
               QPalette::ColorRole textRole, QPalette::ColorRole backRole);

    Form& form_;
    bool border_ = false;
};
