#pragma once

#include <memory>

#include "data/bases.h"
#include "platform/form.h"

/// The bases and the five windows, and who opens whom. Exactly one window is visible; the others are hidden, never
/// closed, and each is made when it is first shown.
class Application {
public:
    /// `quit` ends the process, and is called once the bases are closed and compacted.
    Application(const QString& basesFolder, const QLocale& regional, Handler quit);

    void showMainWindow();

private:
    template <typename Window, typename... Exits>
    void switchTo(std::unique_ptr<Form>& window, Exits... exits);
    void shutDown();

    DoubleClickGuard doubleClickGuard_;
    Bases bases_;
    QLocale regional_;
    Handler quit_;
    std::unique_ptr<Form> main_;
    std::unique_ptr<Form> dish_;
    std::unique_ptr<Form> precalc_;
    std::unique_ptr<Form> exchange_;
    std::unique_ptr<Form> profile_;
    Form* visible_ = nullptr;
};
