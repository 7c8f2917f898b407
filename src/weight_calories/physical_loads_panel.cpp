/*
 * Shows an editable grid of loads and fills in how long each takes to burn a surplus.
 */
#include "weight_calories/physical_loads_panel.h"

#include "weight_calories/day_balance.h"

PhysicalLoadsPanel::PhysicalLoadsPanel(Panel& parent, DataSource& loads)
    : Panel(parent, "Frame17", "Предлагаемые нагрузки для \"сжигания\"лишних ккал", {6360, 120, 5532, 7572},
            {.back = colour::face, .border = true, .hidden = true}),
      loads_(loads) {
    const std::vector<GridColumn> columns{
        {"Наименование нагрузки", "Name", 3180},
        {"Расход ккал за минуту", "kal1", 840},
        {"kal2", "kal2", 24},
        {"Рекомен- дуемое аремя (мин.)", "time", 900},
    };
    grid("DBGrid3", loads_, {120, 300, 5292, 7152},
         {.columns = columns, .headerLines = 4, .allowAdd = true, .fillsWidth = true});
}

void PhysicalLoadsPanel::suggestFor(double surplusKcal) {
    loads_.refresh();
    Transaction transaction(loads_.database());
    // Each row is written, so a load without a usable rate loses the minutes of an earlier
    // surplus. 300 kcal at 7 a minute gives 43. The index must follow the order of rows().
    for (qsizetype index = 0; const Row& load : loads_.rows())
        loads_.edit(index++, {{"time", minutesToBurn(surplusKcal, load.number("kal1"))}});
    transaction.commit();
    show();
}
