#pragma once

#include "main_window/meal_panel.h"
#include "platform/report.h"

/// Replaces the rows of `menu` with those of `meal` and the summary rows, in one transaction.
void rebuildPrintedMenu(DataSource& menu, const Rows& meal, const MealResults& results);

ReportLayout printedMenuLayout();
