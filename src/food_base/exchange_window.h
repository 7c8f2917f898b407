#pragma once

#include "data/bases.h"
#include "platform/form.h"

/// The exchange window: copies, moves and deletes ready products between the working base and the archive, and sets
/// their categories. Every operation covers the current view only.
class Arhiv1 : public Form {
public:
    Arhiv1(Bases& bases, const QLocale& regional, Handler back);

private:
    void addGrids();
    void addCategoryPanels();
    void addConfirmations();
    void addMenus(Handler back);

    void showingSteps() override;
    void exchange(DataSource& from, DataSource& to, const Fields& copy);
    void copyAllToArchive();
    void copyAllToWorkingBase();
    void showCategoryPanel(const Panel* chosen);

    DataSource& working_;
    DataSource& archive_;

    Option* copy_ = nullptr;
    Option* move_ = nullptr;
    Option* delete_ = nullptr;
    Label* categoryHeading_ = nullptr;
    Panel* workingCategories_ = nullptr;
    Panel* archiveCategories_ = nullptr;
    Panel* confirmWorking_ = nullptr;
    Panel* confirmArchive_ = nullptr;
};
