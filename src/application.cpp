/*
 * Moves the user between windows by handlers. The main window gets one handler for each of the
 * other four and one that leaves the program; each of those four gets `back`, which shows the main
 * window again. The handlers reach a window only when it is built, so those made at later switches
 * go unused.
 */
#include "application.h"

#include "food_base/dish_window.h"
#include "food_base/exchange_window.h"
#include "food_base/precalc_window.h"
#include "main_window/main_window.h"
#include "profiles/profile_window.h"

Application::Application(const QString& basesFolder, const QLocale& regional, Handler quit)
    : bases_(basesFolder), regional_(regional), quit_(std::move(quit)) {}

template <typename Window, typename... Exits>
void Application::switchTo(std::unique_ptr<Form>& window, Exits... exits) {
    // The new window is built before the old one hides: if building it throws, the old one stays
    // visible.
    if (!window)
        window = std::make_unique<Window>(bases_, regional_, std::move(exits)...);
    if (visible_)
        visible_->hide();
    visible_ = window.get();
    visible_->present();
}

void Application::showMainWindow() {
    const Handler back = [this] { showMainWindow(); };
    const Handler exit = [this] { shutDown(); };
    switchTo<Form_Calc>(main_, Form_Calc::Exits{
                                   .toDishWindow = [this, back] { switchTo<Form2>(dish_, back); },
                                   .toPrecalcWindow = [this, back] { switchTo<Precalc>(precalc_, back); },
                                   .toExchangeWindow = [this, back] { switchTo<Arhiv1>(exchange_, back); },
                                   .toProfileWindow = [this, back, exit] { switchTo<Graf>(profile_, back, exit); },
                                   .outOfProgram = exit,
                               });
}

void Application::shutDown() {
    bases_.shutDown();
    quit_();
}
